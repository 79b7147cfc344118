// A run of the form-10T module cancelled from its progress window.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <fstream>

#include "common/UTL_FINI.h"
#include "e2e/Datos10T.h"
#include "platform/db/Database.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "printmodule/m10t/clsMain.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "printmodule/support/frmProgreso.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace {

// Two certificates are written to a data file and the run is cancelled from inside its own
// blocking call. A timer presses the button when the run lets Qt handle events, since the test has
// no control until booRealizarDeclaraciones returns. Afterwards the cancelled state, the exit
// state and the codes in the error file show how far the run went.
TEST(Cancelacion, ACancelDuringTheFirstCertificateClosesItUnprintedAndStopsTheReading) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::TempDir dir;
    const std::string catalogo = std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB";
    e2e::Datos10T datos(catalogo);
    e2e::Certificado10T a, b;
    b.nif = "12345678Z";
    b.nombre = "GARCIA LOPEZ ANE";
    {
        // The enclosing block closes the stream, so the data is on disk before the run reads it.
        std::ofstream f(dir.file("DATOS.TXT"), std::ios::binary);
        for (const auto& linea : datos.fichero({a, b})) f << vb::encodeOrRaise(linea, vb::CodePage::Windows1252) << "\r\n";
    }
    const std::string ini = dir.file("PARAM.INI");
    for (const auto& [clave, valor] : std::map<std::string, std::string>{{"FICHERODATOS", dir.file("DATOS.TXT")},
                                                                         {"FICHEROERRORES", dir.file("ERR.TXT")},
                                                                         {"IDIOMA", "C"},
                                                                         {"COPIASADMINISTRACION", "1"}})
        UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
    auto base = db::Database::open(catalogo, db::OpenMode::ReadOnly);

    mi::clsGestorProgreso progreso;
    // The answer is scripted beforehand because the box opens while the run still holds the
    // thread.
    dialogos->expectMessage("", ui::Answer::Yes);
    // The run yields once when the first "R01" arrives with nothing gathered, then at the
    // start of the first certificate: the cancel is pressed there.
    QTimer pulsar;
    int vueltas = 0;
    QObject::connect(&pulsar, &QTimer::timeout, [&] {
        if (++vueltas < 2) return;
        // Stopping first keeps events handled during the click from pressing the button again.
        pulsar.stop();
        progreso.Ventana().cmdCancelar->click();
    });
    // A zero interval fires whenever the event loop is served, which lets the handler count the
    // run's yields.
    pulsar.start(0);
    m10t::clsMain run;
    run.booRealizarDeclaraciones(progreso, *base, std::string(TELVO_DATA_DIR) + "/M10T", ini);
    EXPECT_TRUE(progreso.booCancelado());
    EXPECT_NE(run.intEstadoSalida(), 0);

    std::vector<std::string> codigos;
    std::ifstream f(dir.file("ERR.TXT"), std::ios::binary);
    for (std::string linea; std::getline(f, linea);) {
        // Mid counts from 1: the type sits in columns 26 to 30 and the code in 21 to 24, so "1009"
        // fills its columns and "094" needs the trim. Rows of dashes are skipped.
        const std::string tipo = vb::Trim(vb::Mid(linea, 26, 5));
        if (tipo != "-----") codigos.push_back(vb::Trim(vb::Mid(linea, 21, 4)) + " " + tipo);
    }
    // The comparison is exact, so a line added for the second certificate would fail it.
    EXPECT_EQ(codigos, (std::vector<std::string>{"094 MEN", "111 MEN", "1009 GRV", "099 MEN"}));
}

}  // namespace
