#pragma once
// Whether a database holds a table or a stored query of a given name.
#include <string>

namespace db {
class Database;
}

namespace UTL_BAS {

// Opens the database exclusively and read-only; kind 1 asks for a table, 2 for a stored query.
bool booComprobarBaseDatos(const std::string& base, int tipo, const std::string& nombre);
// Any failure counts as absence, without a message.
bool booExisteTablaDef(db::Database& base, const std::string& nombre);
bool booExisteQueryDef(db::Database& base, const std::string& nombre);

}  // namespace UTL_BAS
