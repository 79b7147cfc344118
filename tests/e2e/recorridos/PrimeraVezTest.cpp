// First run on a fresh machine: the installation question, the work folder, the user
// database made from its template, the main window in Castilian; then a later run in the
// language of the program INI, Basque, without any question.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "Recorrido.h"
#include "main/shell/F_RED.h"
#include "main/shell/F_RUTA_BD.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/os/HeldFile.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/Screenshot.h"

namespace {

namespace fs = std::filesystem;

// Texts are taken as the actions hold them, in menu bar order and with the & of each shortcut
// letter, so the comparisons below check the mnemonics as well as the words.
QStringList menus(const Mdi& ventana) {
    QStringList textos;
    for (const QAction* a : ventana.menuBar()->actions()) textos << a->text();
    return textos;
}

TEST(PrimeraVez, InstallsOnANetworkFolderFromTheTemplatesAndShowsTheWindowInEachLanguage) {
    e2e::Recorrido r("primera_vez");
    const std::string trabajo = r.dir.file("Compartida/Datos");
    {
        // This block is the first run. Leaving it destroys the program, then the pilot, then the
        // script, so the check after it sees the folder as an ended program leaves it and the
        // second run meets no live first one.
        testing_support::ScopedScriptedDialogs cuadros;
        cuadros->expectMessage("No se ha encontrado la instalación del programa del ejercicio anterior", ui::Answer::No)
            .titled("Narvesko Foru Aldundia");
        // The installation question answered "network", then the folder question.
        e2e::Piloto piloto([&](QWidget& w) {
            // Returning true marks a window as dealt with, so the pilot's next tick does not click
            // it again; any other window gets false and is left alone.
            if (auto* tipo = dynamic_cast<F_RED*>(&w)) {
                qobject_cast<QRadioButton*>(qtui::findControl(*tipo, "Opt", 1))->setChecked(true);
                qobject_cast<QPushButton*>(qtui::findControl(*tipo, "Cmd"))->click();
                return true;
            }
            if (auto* ruta = dynamic_cast<F_RUTA_BD*>(&w)) {
                qobject_cast<QLineEdit*>(qtui::findControl(*ruta, "Txt"))->setText(QString::fromStdString(trabajo));
                qobject_cast<QPushButton*>(qtui::findControl(*ruta, "Cmd", 1))->click();
                return true;
            }
            return false;
        });
        ProgramaPrincipal programa(r.programa());
        programa.booMostrarEscudo = false;
        ASSERT_TRUE(programa.Main());
        // One for the kind of installation and one for the folder. A question shown again in a new
        // window would make it three.
        EXPECT_EQ(piloto.vistas(), 2);
        // These entries stay in the program folder, which the second run below shares.
        EXPECT_EQ(r.leerIni("Instalacion", "PrimeraVez"), "N");
        EXPECT_EQ(r.leerIni("Instalacion", "TipoInstalacion"), "RED");
        EXPECT_EQ(programa.gstrCarpetaTrabajo, trabajo);
        // The shared databases come from the templates; the user database is empty and whole.
        {
            // Opened read-only so that the checks cannot alter the data of the running program,
            // and let go at the end of this inner block.
            auto datos = db::Database::open(trabajo + "/RERARI06.MDB", db::OpenMode::ReadOnly);
            EXPECT_EQ(datos->openRecordset("PRAGMA integrity_check")->field(0).text(), "ok");
            EXPECT_EQ(datos->openRecordset("SELECT COUNT(*) FROM RETENEDOR")->field(0).text(), "0");
            EXPECT_EQ(datos->openRecordset("SELECT COUNT(*) FROM PRESENTADOR")->field(0).text(), "0");
        }
        EXPECT_TRUE(fs::is_regular_file(trabajo + "/TELVON06.MDB"));
        // The first program on the folder holds station file 0001 while it runs; after the block
        // the file must be gone.
        EXPECT_TRUE(os::isHeld(trabajo + "/_Usuarios/Usuario_0001.TXT"));
        EXPECT_TRUE(fs::is_regular_file(trabajo + "/TELVO_2006.VRX"));
        Mdi& ventana = *programa.ventana();
        ASSERT_TRUE(ventana.isVisible());
        EXPECT_EQ(ventana.windowTitle().toStdString(),
                  "Resumen anual de retenciones e ingresos a cuenta - Modelo 190 - Ejercicio 2006 (v6.0)");
        EXPECT_EQ(menus(ventana).join("|").toStdString(),
                  "&Declarante|&Consultas|&Utilidades|D&isquetes-Impresos/Internet|&Presentador|&Otras Opciones|&Ayuda");
        ventana.resize(1024, 700);
        EXPECT_TRUE(testing_support::saveScreenshot(ventana, r.salida("mdi_cas.png")));
        EXPECT_TRUE(ventana.close());
    }
    EXPECT_FALSE(fs::exists(trabajo + "/_Usuarios/Usuario_0001.TXT"));

    // The next run asks nothing and speaks the language of the INI.
    r.escribirIni("Opciones", "Idioma", "E");
    testing_support::ScopedScriptedDialogs cuadros;
    // This pilot only counts. It answers true for either question without pressing anything, so
    // one that appears raises vistas() above 0.
    e2e::Piloto ninguna([](QWidget& w) { return dynamic_cast<F_RED*>(&w) || dynamic_cast<F_RUTA_BD*>(&w); });
    ProgramaPrincipal programa(r.programa());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    EXPECT_EQ(ninguna.vistas(), 0);
    // No folder was typed in this run, so the path can only come from what the first run stored.
    EXPECT_EQ(programa.gstrCarpetaTrabajo, trabajo);
    Mdi& ventana = *programa.ventana();
    EXPECT_EQ(ventana.strIdioma(), "E");
    EXPECT_EQ(ventana.windowTitle().toStdString(),
              "Atxikipenen eta konturako sarreren urteko laburpena - 190 eredua - 2006 ekitaldia (v6.0)");
    EXPECT_EQ(menus(ventana).join("|").toStdString(),
              "&Aitorlea|&Kontsultak|&Tresnak|D&isketeak-Inprimakiak/Internet|Au&rkezlea|&Beste aukera batzuk|&Laguntza");
    // The language entry in the menu must agree with the INI, not just the translated texts.
    EXPECT_TRUE(ventana.accion("mnuIdEus")->isChecked());
    ventana.resize(1024, 700);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, r.salida("mdi_eus.png")));
}

}  // namespace
