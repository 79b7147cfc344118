#pragma once
// The print module's message catalogue: every row of its message table loaded once, then
// looked up by code, type and language. Not the main program's message catalogue.
#include <string>

#include "printmodule/support/clsTablaMensajes.h"

namespace db {
class Database;
}

namespace mi {

class clsGestorMensajes {
public:
    // Loads every row of the table; false when the query failed or a key was repeated
    // (the first row of a key stays, after an "Agregar Mensaje" box).
    bool booCargarMensajes(db::Database& p_Dtb, const std::string& p_strTabla);
    // The trimmed text ("E" Basque, anything else Castilian); empty after a warning box
    // when the table has no such message.
    std::string strMensaje(const std::string& p_strCodigo, const std::string& p_strTipo,
                           const std::string& p_strIdioma) const;

private:
    clsTablaMensajes objTabla;
};

}  // namespace mi
