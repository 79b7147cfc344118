// Every message code that the filing library's code names, in a call or as a control's tag,
// is a row of its message table with both texts, and every code of the error tree is a row of
// each table handed to the tree; the list and combo tables name columns of the declarations
// query.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <set>
#include <sstream>

#include "common/UTL_BAS.h"
#include "platform/db/Database.h"
#include "platform/vb/Strings.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

// Scans the entries that lie directly in each folder, without descending, and gathers the codes
// into a set, so a code named in ten places is checked once. The folders are relative to
// TELVO_SOURCE_DIR.
std::set<std::string> codigosDelCodigo(std::initializer_list<const char*> carpetas) {
    std::set<std::string> codigos;
    // Matches a whole quoted literal and captures it without its quotes: "M_SALIR" gives M_SALIR.
    // A code pieced together at run time is not found, and a quoted code inside a source comment
    // is.
    const std::regex literal(R"re("(M_[A-Z0-9_]+|\(TODOS\))")re");
    for (const char* carpeta : carpetas)
        for (const auto& entrada : std::filesystem::directory_iterator(std::string(TELVO_SOURCE_DIR) + "/" + carpeta)) {
            std::ifstream fichero(entrada.path());
            // A fresh stream for each file, so neither the text nor the state of one file carries
            // over to the next.
            std::stringstream texto;
            texto << fichero.rdbuf();
            const std::string s = texto.str();
            for (std::sregex_iterator i(s.begin(), s.end(), literal), fin; i != fin; ++i) codigos.insert((*i)[1]);
        }
    return codigos;
}

TEST(CatalogoPresentacion, EveryMessageCodeOfTheCodeExistsInBothLanguages) {
    testing_support::ScopedScriptedDialogs dialogos;
    auto catalogo = db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    FilasConsulta filas;
    // Keying the rows by CODIGO is what lets find() look a code up below.
    ASSERT_TRUE(UTL_BAS::booBAS_CargarColeccion(*catalogo, filas, "SELECT CODIGO, DES_CAS, DES_EUS FROM PRESENTACION_MENSAJES", 0,
                                                "CODIGO"));
    const std::set<std::string> codigos = codigosDelCodigo({"src/filing/manager", "src/filing/errortree"});
    // Keeps the loop from passing over an empty or nearly empty set: at least 26 codes must come
    // out of the scan.
    EXPECT_GT(codigos.size(), 25u);
    for (const std::string& codigo : codigos) {
        const FilaConsulta* fila = filas.find(codigo);
        // Stops at the first missing code, because the next two checks read through the pointer.
        ASSERT_NE(fila, nullptr) << codigo;
        EXPECT_FALSE(fila->item("DES_CAS").empty()) << codigo;
        EXPECT_FALSE(fila->item("DES_EUS").empty()) << codigo;
    }
}

TEST(CatalogoPresentacion, EveryTableHandedToTheErrorTreeHoldsItsCodesInBothLanguages) {
    testing_support::ScopedScriptedDialogs dialogos;
    const std::set<std::string> codigos = codigosDelCodigo({"src/filing/errortree"});
    // These six must come out of the scan; if one no longer did, the tables would go unchecked for
    // it and the test would still pass.
    for (const char* codigo : {"M_LISTA_ERRORES", "M_SALIR", "M_CARGA_ERRORES", "M_CANCELAR", "M_ESPERE",
                               "M_GENERANDO_INFORME"})
        ASSERT_TRUE(codigos.contains(codigo)) << codigo;
    auto catalogo = db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    // The filing manager's table and the import wizard's.
    for (const char* tabla : {"PRESENTACION_MENSAJES", "IMPORTACION_MENSAJES"}) {
        FilasConsulta filas;
        ASSERT_TRUE(UTL_BAS::booBAS_CargarColeccion(*catalogo, filas,
                                                    std::string("SELECT CODIGO, DES_CAS, DES_EUS FROM ") + tabla, 0,
                                                    "CODIGO"))
            << tabla;
        for (const std::string& codigo : codigos) {
            const FilaConsulta* fila = filas.find(codigo);
            // Goes on after a missing code, so one run reports the gaps of both tables.
            if (!fila) {
                ADD_FAILURE() << tabla << " lacks " << codigo;
                continue;
            }
            // Trimmed first, so a text of blanks counts as missing too.
            EXPECT_FALSE(vb::Trim(fila->item("DES_CAS")).empty()) << tabla << " " << codigo;
            EXPECT_FALSE(vb::Trim(fila->item("DES_EUS")).empty()) << tabla << " " << codigo;
        }
    }
}

TEST(CatalogoPresentacion, ListColumnsAreColumnsOfTheDeclarationsQuery) {
    testing_support::ScopedScriptedDialogs dialogos;
    auto catalogo = db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    auto datos = db::Database::open(std::string(TELVO_DATA_DIR) + "/RERARI06.MDB", db::OpenMode::ReadOnly);
    FilasConsulta campos;
    ASSERT_TRUE(UTL_BAS::booBAS_CargarColeccion(*catalogo, campos, "SELECT * FROM PRESENTACION_CAMPOS", 0));
    std::string columnas;
    for (const FilaConsulta& c : campos) {
        // A query column may be left empty or repeat CAMPO. That is why asking the query for CAMPO
        // alone, below, covers all three.
        for (const char* columna : {"CAMPO_TABLA_CAS", "CAMPO_TABLA_EUS"})
            EXPECT_TRUE(c.item(columna).empty() || c.item(columna) == c.item("CAMPO")) << c.item("CAMPO");
        // The comma goes in front of each name but the first: NIF and then NOMBRE give
        // "NIF,NOMBRE".
        columnas += (columnas.empty() ? "" : ",") + c.item("CAMPO");
    }
    FilasConsulta filas;
    // Names the columns one by one instead of using *, so that a name LST03 does not have can make
    // the load fail. The rows themselves are not looked at.
    EXPECT_TRUE(UTL_BAS::booBAS_CargarColeccion(*datos, filas, "SELECT " + columnas + " FROM LST03", 0));
}

}  // namespace
