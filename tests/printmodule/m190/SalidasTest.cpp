// A diskette-road run of the form-190 module in process: what its printed outputs show in the
// progress window, and the copies they are asked for.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <fstream>

#include "common/UTL_FINI.h"
#include "e2e/Datos190.h"
#include "outside/wrappers/clsGestorMarImpMI.h"
#include "platform/db/Database.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "printmodule/m190/clsMain.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "printmodule/support/frmProgreso.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;

class Salidas : public ::testing::Test {
protected:
    Salidas() : base(db::Database::open(catalogo, db::OpenMode::ReadOnly)) {
        e2e::Datos190 datos(catalogo);
        e2e::Datos190::escribir(dir.file("QVDDAT.TXT"), datos.fichero({e2e::Declarante190{}}, nullptr));
        fs::create_directories(dir.path() / "disco");
        fs::create_directories(dir.path() / "impresos");
        setenv("TELVO_PRINT_DIR", (dir.path() / "impresos").c_str(), 1);
    }

    // The run on a parameter file with the copies given; the codes of its error file.
    std::vector<std::string> ejecutar(const std::string& interesado, const std::string& administracion) {
        const std::string ini = dir.file("QVDPAR.TXT");
        for (const auto& [clave, valor] : std::map<std::string, std::string>{
                 {"FICHERODATOS", dir.file("QVDDAT.TXT")},
                 {"FICHEROERRORES", dir.file("QVDERR.TXT")},
                 {"IDIOMA", "C"},
                 {"COPIASINTERESADO", interesado},
                 {"COPIASADMINISTRACION", administracion},
                 {"UNIDAD", (dir.path() / "disco").string()},
                 {"TIPO_ORIGEN", "C"}})
            UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
        m190::clsMain run;
        run.booRealizarDeclaraciones(progreso, *base, marcas, std::string(TELVO_DATA_DIR) + "/MODIMP", ini);
        std::vector<std::string> codigos;
        std::ifstream f(dir.file("QVDERR.TXT"), std::ios::binary);
        for (std::string linea; std::getline(f, linea);) {
            const std::string tipo = vb::Trim(vb::Mid(linea, 26, 5));
            if (tipo != "-----") codigos.push_back(vb::Trim(vb::Mid(linea, 21, 4)));
        }
        return codigos;
    }

    bool impreso() const { return !fs::is_empty(dir.path() / "impresos"); }

    const bool aplicacion = (testing_support::qtApplication(), true);  // before the progress window
    const std::string catalogo = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::TempDir dir;
    std::unique_ptr<db::Database> base;
    wrappers::clsGestorMarImpMI marcas;
    mi::clsGestorProgreso progreso;
};

TEST_F(Salidas, AStepWithoutASecondMessageEmptiesTheGeneralLine) {
    // No copy at all: the printed outputs only show their steps, none with a second message,
    // after the diskette writer named its destination on the general line. The notice of the
    // run names the submission file alone.
    dialogos->expectMessage("El fichero de presentación se ha grabado en:\r\n" +
                            (dir.path() / "disco" / "RT2006").string());
    EXPECT_EQ(ejecutar("0", "0").back(), "102");
    EXPECT_TRUE(fs::exists(dir.path() / "disco" / "RT2006"));
    EXPECT_FALSE(impreso());
    EXPECT_EQ(progreso.Ventana().lblProcesoGeneral->text().toStdString(), "");
}

TEST_F(Salidas, AnEmptyCountOfCopiesIsAFaultAndNothingIsPrinted) {
    for (const auto& [interesado, administracion] :
         {std::pair<std::string, std::string>{"", "1"}, std::pair<std::string, std::string>{"1", ""}}) {
        SCOPED_TRACE("COPIASINTERESADO='" + interesado + "' COPIASADMINISTRACION='" + administracion + "'");
        dialogos->expectMessage("").titled("Obtener Salidas");
        dialogos->expectMessage("El fichero de presentación se ha grabado en:");  // written before the fault
        EXPECT_EQ(ejecutar(interesado, administracion).back(), "103");
        EXPECT_FALSE(impreso());
        EXPECT_TRUE(dialogos->unused().empty());
    }
}

}  // namespace
