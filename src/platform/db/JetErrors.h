#pragma once
// The engine's error numbers and Castilian texts, and the mapping of SQLite failures to them.
#include <string>
#include <string_view>

#include "platform/db/Database.h"

struct sqlite3;

namespace db {

// The engine's text for a number; `name` fills the "..." of the texts that quote an object.
// A full disk (3026) or a disk that failed (3043) is followed by the folder given as `name`
// ("Disco lleno: /datos"), as the runtime's file errors name theirs.
std::string jetErrorText(long number, std::string_view name = {});
[[noreturn]] void raiseJet(long number, std::string_view name = {});

// What a failed statement was doing, for telling constraint kinds apart.
struct StatementTarget {
    enum class Kind { Other, Select, Insert, Update, Delete };
    Kind kind = Kind::Other;
    std::string table;  // the table written, as the statement names it
};

// Raises the DbError of the connection's last failure (its extended result code and message);
// a full disk or a disk that failed names the folder of the connection's database.
[[noreturn]] void raiseFromSqlite(sqlite3* connection, int resultCode, const StatementTarget& target = {});

}  // namespace db
