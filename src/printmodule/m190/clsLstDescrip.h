#pragma once
// A code table of the catalogue loaded whole, keyed by one column (upper-cased, trimmed);
// a key counts only when its Castilian description is not blank.
#include <string>

#include "common/UTL_BAS.h"

namespace db {
class Database;
}

namespace m190 {

class clsLstDescrip {
public:
    explicit clsLstDescrip(db::Database* p_Dtb = nullptr) : base(p_Dtb) {}
    void Base(db::Database* p_Dtb) { base = p_Dtb; }

    bool booCargar_Descripciones(const std::string& p_strTabla, const std::string& p_strCampoClave);
    // The TXT_CAS of the key; false and an empty description for a key not listed.
    bool booObtenerDescripcion(const std::string& p_strClave, std::string& p_strDescripcion) const;

private:
    db::Database* base;
    FilasConsulta filas;
};

}  // namespace m190
