#pragma once
// The engine's error numbers and Castilian texts, and the mapping of SQLite failures to them.
#include <string>
#include <string_view>

#include "platform/db/Database.h"

struct sqlite3;

namespace db {

// The engine's text for a number; `name` fills the "..." of the texts that quote an object.
std::string jetErrorText(long number, std::string_view name = {});
[[noreturn]] void raiseJet(long number, std::string_view name = {});

// What a failed statement was doing, for telling constraint kinds apart.
struct StatementTarget {
    enum class Kind { Other, Select, Insert, Update, Delete };
    Kind kind = Kind::Other;
    std::string table;  // the table written, as the statement names it
};

// Raises the DbError of the connection's last failure (its extended result code and message).
[[noreturn]] void raiseFromSqlite(sqlite3* connection, int resultCode, const StatementTarget& target = {});

}  // namespace db
