// A run of the form-10T module without a display, where no window can be answered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "common/UTL_FINI.h"
#include "e2e/Datos10T.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/ui/DialogService.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "print/engine/F_PREVIEW.h"
#include "printmodule/m10t/clsMain.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace {

TEST(SinPantalla, APreviewAskedForIsLeftOutAndTheCertificatePrintedAsAsked) {
    testing_support::qtApplication();
    std::ostringstream cuadros;
    // The dialogs installed here write to cuadros instead of waiting for an answer. The previous
    // ones are kept, since the installation is shared by the process and is put back at the end.
    const auto anteriores = ui::installDialogs(std::make_shared<ui::BatchDialogs>(cuadros));
    testing_support::TempDir dir;
    const std::string catalogo = std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB";
    {
        std::ofstream f(dir.file("DATOS.TXT"), std::ios::binary);
        for (const auto& linea : e2e::Datos10T(catalogo).fichero({e2e::Certificado10T{}}))
            f << vb::encodeOrRaise(linea, vb::CodePage::Windows1252) << "\r\n";
    }
    const std::string ini = dir.file("PARAM.INI");
    for (const auto& [clave, valor] : std::map<std::string, std::string>{{"FICHERODATOS", dir.file("DATOS.TXT")},
                                                                         {"FICHEROERRORES", dir.file("ERR.TXT")},
                                                                         {"IDIOMA", "C"},
                                                                         {"COPIASADMINISTRACION", "1"},
                                                                         {"PREVISUALIZAR", "X"}})
        UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
    // The printer object is shared too, so its output folder is emptied again after the run. The
    // "impresos" subfolder keeps the printed documents apart from the data, parameter and error
    // files.
    print::printer().setOutputFolder(dir.path() / "impresos");
    // Nobody could close a preview: were one shown, the test closes it and says so.
    bool previsualizado = false;
    QTimer vigilante;
    // A timeout is delivered only while events are being processed, as in the loop of a window
    // waiting to be closed. Closing that window lets the run go on, so a preview ends in a failed
    // expectation rather than a test that hangs. The timer repeats, so a later preview would be
    // closed as well.
    QObject::connect(&vigilante, &QTimer::timeout, [&] {
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (dynamic_cast<F_PREVIEW*>(ventana) && ventana->isVisible()) {
                previsualizado = true;
                ventana->close();
            }
    });
    vigilante.start(2000);

    auto base = db::Database::open(catalogo, db::OpenMode::ReadOnly);
    m10t::clsMain run;
    {
        // The block ends the progress window's life before the previous dialogs are put back.
        mi::clsGestorProgreso progreso;
        // The returned value is not looked at here; the outcome is judged below by the exit
        // status, the codes in the error file and the number of documents.
        run.booRealizarDeclaraciones(progreso, *base, std::string(TELVO_DATA_DIR) + "/M10T", ini);
    }
    vigilante.stop();
    print::printer().setOutputFolder({});
    ui::installDialogs(anteriores);

    EXPECT_FALSE(previsualizado);
    EXPECT_EQ(run.intEstadoSalida(), 0) << cuadros.str();
    std::vector<std::string> codigos;
    std::ifstream f(dir.file("ERR.TXT"), std::ios::binary);
    // Columns count from 1: the code takes columns 21 to 24 and is trimmed, and a line with
    // "-----" in columns 26 to 30 is skipped because it stands for a file, not a message.
    for (std::string linea; std::getline(f, linea);)
        if (vb::Trim(vb::Mid(linea, 26, 5)) != "-----") codigos.push_back(vb::Trim(vb::Mid(linea, 21, 4)));
    EXPECT_EQ(codigos, (std::vector<std::string>{"094", "098"}));
    std::size_t impresos = 0;
    std::error_code sinCarpeta;
    // With the error_code argument a folder that was not created gives an empty iteration instead
    // of an exception, so the count stays 0 and the expectation below reports it.
    for (const auto& entrada : std::filesystem::directory_iterator(dir.path() / "impresos", sinCarpeta))
        impresos += entrada.path().extension() == ".pdf";
    EXPECT_EQ(impresos, 1u);
}

}  // namespace
