/*
 * Checks how a list of marked identifiers is loaded from the text file that an INI key names, then
 * queried. Each case writes the files into a temporary folder and passes the INI path to the
 * loader.
 */
#include "outside/wrappers/clsGestorMarImpMI.h"

#include <gtest/gtest.h>

#include "FicherosPrueba.h"
#include "common/UTL_FINI.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

using wrappers::clsGestorMarImpMI;
using wrappers_test::escribir;

namespace {

class MarcasTest : public ::testing::Test {
protected:
    // An empty name leaves the key out altogether, which is how the case without a marks file is
    // set up.
    std::string parametros(const std::string& marcas) {
        const std::string ini = carpeta.file("PARAM.INI");
        escribir(ini, "[QVD]\r\nOtro=1\r\n");
        if (!marcas.empty()) UTL_FINI::GuardarValorINI(ini, "QVD", "FicheroMarcasImportacion", marcas);
        return ini;
    }

    testing_support::TempDir carpeta;
    testing_support::ScopedScriptedDialogs dialogos;
};

}  // namespace

TEST_F(MarcasTest, LinesBecomeOneTrimmedUpperCaseIdentifierEach) {
    // The input mixes CRLF, lone CR and lone LF endings, a blank line and a repeated identifier.
    // The literal is split after \xD1 because the hex escape would otherwise swallow the digits
    // 12.
    escribir(carpeta.file("QVDMAR.TXT"), "  b12345678  \r\n\r\nB12345678\r\n12345678Z\n\xD1" "12\r\n");
    clsGestorMarImpMI marcas;
    EXPECT_FALSE(marcas.booMarcado("B12345678"));
    ASSERT_TRUE(marcas.booCargarFicheroMarcas(parametros(carpeta.file("QVDMAR.TXT"))));
    EXPECT_TRUE(marcas.booMarcado("b12345678"));
    EXPECT_TRUE(marcas.booMarcado(" 12345678z "));
    EXPECT_TRUE(marcas.booMarcado("ñ12"));
    EXPECT_FALSE(marcas.booMarcado("A00000000"));
    EXPECT_FALSE(marcas.booMarcado(""));
}

TEST_F(MarcasTest, NoKeyMarksNothingAndAMissingFileIsReported) {
    clsGestorMarImpMI marcas;
    marcas.AgregarIdentificador("X1");
    EXPECT_TRUE(marcas.booCargarFicheroMarcas(parametros("")));
    EXPECT_FALSE(marcas.booMarcado("X1"));

    const std::string falta = carpeta.file("NO_HAY.TXT");
    dialogos->expectMessage("No se puede acceder al fichero '" + falta + "'.");
    // Added again so that the failed load, too, is seen to drop earlier marks.
    marcas.AgregarIdentificador("X1");
    EXPECT_FALSE(marcas.booCargarFicheroMarcas(parametros(falta)));
    EXPECT_FALSE(marcas.booMarcado("X1"));
}
