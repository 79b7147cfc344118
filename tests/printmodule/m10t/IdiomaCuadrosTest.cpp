// The boxes of a form-10T run speak the language of its parameter IDIOMA, buttons included.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "common/UTL_FINI.h"
#include "platform/db/Database.h"
#include "platform/qtui/QtDialogs.h"
#include "printmodule/m10t/clsMain.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

// The module runs twice without its data file, and the message box it opens is read for its text
// and button label. Real Qt dialogs are installed for this, since scripted ones would show no
// button. Each round writes its own INI with another IDIOMA, arranges the answer, runs the module
// and checks what was seen.
TEST(IdiomaCuadros, TheMissingDataFileIsToldInTheLanguageOfTheRunButtonsIncluded) {
    testing_support::qtApplication();
    // Keeps the previous dialog service, which the last line puts back for the tests that follow
    // in the same process.
    const auto anteriores = ui::installDialogs(std::make_shared<qtui::QtDialogs>());
    const std::filesystem::path datos(TELVO_DATA_DIR);
    auto base = db::Database::open((datos / "TELKAR06.MDB").string(), db::OpenMode::ReadOnly);
    // One service for both runs, Basque first: the second run's language replaces the first's.
    for (const auto& [idioma, texto, boton] : {std::tuple{"E", "Ez da datu fitxategia aurkitu", "Onartu"},
                                               {"C", "No se encuentra el fichero de datos", "Aceptar"}}) {
        SCOPED_TRACE(idioma);
        testing_support::TempDir dir;
        const std::string ini = dir.file("PARAM.INI");
        for (const auto& [clave, valor] : std::map<std::string, std::string>{{"FICHERODATOS", dir.file("NO_HAY.TXT")},
                                                                             {"FICHEROERRORES", dir.file("ERR.TXT")},
                                                                             {"IDIOMA", idioma}})
            UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
        // Arranged before the run because the box is modal: the call below does not return until
        // it is answered.
        const auto aviso = testing_support::NextModalWindow::answerMessageBox(ui::Answer::OK);
        m10t::clsMain run;
        mi::clsGestorProgreso progreso;
        EXPECT_FALSE(run.booRealizarDeclaraciones(progreso, *base, (datos / "M10T").string(), ini));
        EXPECT_TRUE(aviso.done());
        EXPECT_EQ(aviso.seen().text, QString("%1 (%2)").arg(texto, QString::fromStdString(dir.file("NO_HAY.TXT"))));
        // Joining all labels also proves that there is one button, as a second would add a comma
        // and its text.
        EXPECT_EQ(aviso.seen().buttons.join(", ").toStdString(), boton);
    }
    ui::installDialogs(anteriores);
}

}  // namespace
