#pragma once
// The import marks of the user data database: one identifier (the declarant's NIF) in table
// MARCAS_IMPORTACION for every declarant that came in through an import, and the marks file
// that the filing hands to the form-190 print module. Keeps no state between calls.
#include <string>

namespace db {
class Database;
}

class clsGestorMarImpTLV {
public:
    bool booMarcar(const std::string& p_strIdentificador, db::Database& p_Dtb);
    bool booDesMarcar(const std::string& p_strIdentificador, db::Database& p_Dtb, bool p_booTodosLosQueComiencenPor);
    bool booMarcado(const std::string& p_strIdentificador, db::Database& p_Dtb);
    // True when the table is there with its column or was made; a table of that name without
    // the column is dropped only when the user agrees.
    bool booComprobarBD(db::Database& p_Dtb);
    // Writes every mark, sorted, one a line (Windows-1252, CR LF) and names the file under
    // [QVD] FicheroMarcasImportacion of the parameter file.
    bool booGenerarFicheroMarcas(db::Database& p_Dtb, const std::string& p_strFicheroMarcas,
                                 const std::string& p_strFicheroParametros);
};
