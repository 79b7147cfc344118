// A diskette-road run of the form-190 module in process: what its printed outputs show in the
// progress window, and the copies they are asked for.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "EjecucionEnProceso.h"
#include "e2e/Datos190.h"
#include "printmodule/support/frmProgreso.h"

namespace {

namespace fs = std::filesystem;

class Salidas : public EjecucionEnProceso {
protected:
    Salidas() {
        e2e::Datos190 datos(catalogo);
        e2e::Datos190::escribir(dir.file("QVDDAT.TXT"), datos.fichero({e2e::Declarante190{}}, nullptr));
    }

    bool impreso() const { return !fs::is_empty(dir.path() / "impresos"); }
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
