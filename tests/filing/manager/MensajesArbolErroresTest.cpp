// Every message table handed to the error tree holds, in both languages, every code that the
// tree's window and its progress windows ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "common/UTL_BAS.h"
#include "platform/db/Database.h"
#include "platform/vb/Strings.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

// Takes the codes from the source text itself, so a code newly used there is checked without a
// list to maintain here. Only files directly in the directory are read, and a code used several
// times is kept once.
std::set<std::string> codigosDelArbol() {
    std::set<std::string> codigos;
    // The group leaves out the quotation marks. A code is found only when it is written whole as
    // one literal.
    const std::regex literal(R"re("(M_[A-Z0-9_]+)")re");
    for (const auto& entrada :
         std::filesystem::directory_iterator(std::filesystem::path(TELVO_SOURCE_DIR) / "src/filing/errortree")) {
        std::ifstream fichero(entrada.path());
        std::stringstream texto;
        texto << fichero.rdbuf();
        // Kept in a named string because the regex iterators point into it during the loop.
        const std::string s = texto.str();
        for (std::sregex_iterator i(s.begin(), s.end(), literal), fin; i != fin; ++i) codigos.insert((*i)[1]);
    }
    return codigos;
}

TEST(MensajesArbolErrores, EveryTableHandedToTheTreeHoldsItsCodesInBothLanguages) {
    testing_support::ScopedScriptedDialogs dialogos;
    const std::set<std::string> codigos = codigosDelArbol();
    // Without this check an empty scan would let the loops below pass without testing anything.
    ASSERT_TRUE(codigos.contains("M_LISTA_ERRORES") && codigos.contains("M_GENERANDO_INFORME"));
    auto catalogo = db::Database::open(TELVO_DATA_DIR "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    // The filing manager's table and the import wizard's.
    for (const char* tabla : {"PRESENTACION_MENSAJES", "IMPORTACION_MENSAJES"}) {
        FilasConsulta filas;
        ASSERT_TRUE(UTL_BAS::booBAS_CargarColeccion(*catalogo, filas,
                                                    std::string("SELECT CODIGO, DES_CAS, DES_EUS FROM ") + tabla, 0,
                                                    "CODIGO"))
            << tabla;
        for (const std::string& codigo : codigos) {
            const FilaConsulta* fila = filas.find(codigo);
            if (!fila) {
                ADD_FAILURE() << tabla << " lacks " << codigo;
                // Goes on to the next code, so one run reports all the missing ones and the null
                // row is not used.
                continue;
            }
            // A text made up only of blanks counts as missing.
            EXPECT_FALSE(vb::Trim(fila->item("DES_CAS")).empty()) << tabla << " " << codigo << " DES_CAS";
            EXPECT_FALSE(vb::Trim(fila->item("DES_EUS")).empty()) << tabla << " " << codigo << " DES_EUS";
        }
    }
}

}  // namespace
