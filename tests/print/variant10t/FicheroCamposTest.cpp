// A field file turned into print records by the form-10T build's rules, beside the other
// builds' rules on the same files.
#include <gtest/gtest.h>

#include "platform/vb/Strings.h"
#include "print/packed/clsConversorFormatos.h"
#include "print/variant10t/Variante10T.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

std::string definicion(const std::string& nombre) { return std::string(TELVO_TEST_DIR) + "/definiciones/" + nombre; }

class FicheroCampos : public ::testing::Test {
protected:
    FicheroCampos() { B_FUN_IMAGEN::booLogActivoGlobal = true; }
    ~FicheroCampos() override { B_FUN_IMAGEN::booLogActivoGlobal = false; }

    bool convertir(PoliticaXRP politica) {
        clsConversorFormatos conversor(politica);
        conversor.booOmitirMsgCampoNoEncontrado = true;
        std::string sinFichero;
        return conversor.booXRP_to_RIM(definicion("DATOS.XRP"), definicion("DOCS.TXT"), definicion("PAGS.TXT"),
                                       definicion("CPOS.TXT"), definicion("FXML.TXT"), sinFichero, "KQM10T06", "1.0",
                                       "10T", "C", true, &registros, log, falta);
    }
    std::string lineas() const { return vb::Join(registros, "\n"); }
    std::string registro(std::size_t i) const { return i < registros.size() ? registros[i] : std::string(); }
    std::string informe() const { return log ? vb::Join(*log, "\n") : std::string(); }

    testing_support::ScopedScriptedDialogs cuadros;
    std::vector<std::string> registros;
    B_FUN_IMAGEN::Log log;
    bool falta = false;
};

TEST_F(FicheroCampos, TheForm10TBuildKeepsQuotesStoresFieldsDespiteTheirFaultsAndGoesOnAfterAFailedPage) {
    cuadros->expectMessage("").titled("AgregarCampoXRP").repeated(2);
    // A page without field rows fails the conversion, the pages after it are still written.
    EXPECT_FALSE(convertir(variante10t::PoliticaFicheroCampos));
    ASSERT_EQ(registros.size(), 6u) << lineas();
    EXPECT_TRUE(registro(1).starts_with("PAG: COD_PAGINA='1001' PREIMPRESO_WMF='1001C.SVG' NUM_CAMPOS='2'")) << registro(1);
    EXPECT_NE(registro(2).find("VALOR='12345678Z"), std::string::npos) << registro(2);
    // Quotes reach the print field as they stand (the record writer then blanks them, as the
    // record's own delimiters); tab, CR and LF vanish.
    EXPECT_NE(registro(3).find("VALOR='O Neil  Jr  Peña"), std::string::npos) << registro(3);
    EXPECT_TRUE(registro(4).starts_with("PAG: COD_PAGINA='1002' PREIMPRESO_WMF='1002C.SVG' NUM_CAMPOS='1'")) << registro(4);
    // A repeated NAME attribute is shown, and the field still takes the later name.
    EXPECT_NE(registro(5).find("VALOR='#1"), std::string::npos) << registro(5);
    EXPECT_FALSE(falta);
    EXPECT_NE(informe().find("No se pudo recuperar los campos de la página 'SINCAMPOS'."), std::string::npos);
    // A repeated field is a message box, not a log line; the first of the name stays.
    EXPECT_EQ(informe().find("Campo duplicado"), std::string::npos) << informe();
}

TEST_F(FicheroCampos, TheOtherBuildsStopWritingAtTheFirstFailureAndLogTheirFieldFaults) {
    EXPECT_FALSE(convertir(PoliticaXRP{}));
    ASSERT_EQ(registros.size(), 4u) << lineas();
    EXPECT_TRUE(registro(1).starts_with("PAG: COD_PAGINA='1001C' ")) << registro(1);
    EXPECT_NE(registro(3).find("VALOR='O#Neil #Jr# Peña"), std::string::npos) << registro(3);
    EXPECT_TRUE(falta) << "the field with a repeated attribute is left out";
    EXPECT_NE(informe().find("Campo duplicado en el XML: 'NIF' (se ignora)."), std::string::npos) << informe();
    EXPECT_TRUE(cuadros->shown().empty());
}

}  // namespace
