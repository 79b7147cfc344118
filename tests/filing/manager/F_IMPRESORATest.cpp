/*
 * Drives the print options dialog as a user would: fills its fields, presses its buttons and
 * checks the parameters and the remembered options it leaves behind. Each test sets up the profile
 * on a dialog made by the fixture, then shows it with a handler that runs while the dialog is open
 * and has to close it. Expected messages are queued before the action that raises them. The
 * results are read from the dialog object after it closes, and from the options file.
 */
#include "filing/manager/F_IMPRESORA.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>
#include <fstream>

#include "platform/ini/IniFile.h"
#include "platform/qtui/FormControls.h"
#include "platform/vb/Clock.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/TextosQueCaben.h"

namespace {

using testing_support::NextModalWindow;

// The text boxes by index, as the tests use them: 0 the place, 1 the copies for the interested
// party, 2 those for the administration, 3 the date. The cast is unchecked, so the index must
// exist on the form.
QLineEdit* caja(QWidget& w, int i) { return static_cast<QLineEdit*>(qtui::findControl(w, "txt", i)); }
// Button 0 accepts and button 1 cancels.
void pulsar(QWidget& w, int i) { static_cast<QPushButton*>(qtui::findControl(w, "Cmd", i))->click(); }

class Impresora : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::qtApplication();
        // Set before the dialog is created, so that whatever the dialog reads from the environment
        // already points at the test folder.
        setenv("TELVO_WINDIR", carpeta.path().c_str(), 1);
        dialogo = std::make_unique<F_IMPRESORA>();
    }
    // Shows the dialog; `accion` acts on it and must close it.
    void mostrar(std::function<void(QWidget&)> accion) {
        // Armed before exec, which blocks until the dialog closes. A handler that left the dialog
        // open would leave the test waiting.
        auto siguiente = NextModalWindow::act(std::move(accion));
        dialogo->exec();
    }
    // Answers "?" when the key is absent, which tells an option never written from one written
    // empty.
    std::string opcion(const char* clave) { return ini::readString(F_IMPRESORA::FicheroOpciones(), "OPCIONES IMPRESION", clave, "?"); }

    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::TempDir carpeta;
    std::unique_ptr<F_IMPRESORA> dialogo;
};

TEST_F(Impresora, CreationDefaultsAndTheFixedKeySet) {
    // The empty values and the single blanks are different defaults: an option such as PREV holds
    // one blank while off and X once it is checked.
    const std::pair<const char*, const char*> defectos[] = {{"LOC", ""},   {"FEC", ""},   {"IMP", ""},  {"INT", "1"},
                                                            {"ADM", "1"},  {"FIN", ""},   {"APL", "N"}, {"DEU", "N"},
                                                            {"SUS", " "},  {"COM", " "},  {"PREV", " "}, {"HJS", " "}};
    for (const auto& [clave, valor] : defectos) EXPECT_EQ(dialogo->strValorParametro(clave), valor) << clave;
    // Keys are matched without regard to case: written as "fin", read as "FIN".
    dialogo->strValorParametro("fin", "/x/y.190");
    EXPECT_EQ(dialogo->strValorParametro("FIN"), "/x/y.190");
    // The key set is closed. Reading an unknown key reports it and gives an empty text, and
    // writing one reports it too, under another title.
    dialogos->expectMessage("No existe la clave: XYZ").titled("Get Parametros");
    EXPECT_EQ(dialogo->strValorParametro("XYZ"), "");
    dialogos->expectMessage("Intentaba insertar una Clave XYZ incorrecta").titled("Let Parametro");
    dialogo->strValorParametro("XYZ", "1");
}

TEST_F(Impresora, PrintOptionsComeFromTheSharedIniAndAreRememberedNormalised) {
    // Only the place and the administration copies are written to the file, so the other copies
    // box must fall back on its default of 1.
    ini::writeString(F_IMPRESORA::FicheroOpciones(), "OPCIONES IMPRESION", "Localidad", "BILBO");
    ini::writeString(F_IMPRESORA::FicheroOpciones(), "OPCIONES IMPRESION", "Administracion", "3");
    mostrar([&](QWidget& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Opciones de Impresión");
        EXPECT_EQ(caja(w, 0)->text().toStdString(), "BILBO");
        EXPECT_EQ(caja(w, 1)->text().toStdString(), "1");
        EXPECT_EQ(caja(w, 2)->text().toStdString(), "3");
        EXPECT_EQ(caja(w, 3)->text().toStdString(), vb::Now().format("DD/MM/YYYY"));
        EXPECT_TRUE(qtui::findControl(w, "ChkPreVi", 0)->isVisibleTo(&w));
        // Input that needs tidying: the place is trimmed and put in capitals, "07" becomes 7, and
        // "1-2-06" becomes 01/02/2006, read day first with the century filled in.
        caja(w, 0)->setText("  gasteiz ");
        caja(w, 1)->setText("07");
        caja(w, 3)->setText("1-2-06");
        static_cast<QCheckBox*>(qtui::findControl(w, "ChkPreVi", 0))->setChecked(true);
        pulsar(w, 0);
    });
    EXPECT_TRUE(dialogo->booAceptarPulsado);
    EXPECT_EQ(dialogo->strValorParametro("LOC"), "GASTEIZ");
    EXPECT_EQ(dialogo->strValorParametro("INT"), "7");
    EXPECT_EQ(dialogo->strValorParametro("FEC"), "01/02/2006");
    EXPECT_EQ(dialogo->strValorParametro("PREV"), "X");
    EXPECT_EQ(opcion("Localidad"), "GASTEIZ");
    EXPECT_EQ(opcion("Interesado"), "7");
    // Compared with the dialog's own value, since the printer name depends on the machine that
    // runs the test.
    EXPECT_EQ(opcion("Impresora"), dialogo->strValorParametro("IMP"));

    // The next show starts afresh; its close box is Cancel.
    mostrar([&](QWidget& w) {
        EXPECT_EQ(caja(w, 0)->text().toStdString(), "GASTEIZ");
        // The place comes back from the options file, but the preview check does not: it is off
        // again although the last run accepted with it on.
        EXPECT_FALSE(static_cast<QCheckBox*>(qtui::findControl(w, "ChkPreVi", 0))->isChecked());
        w.close();
    });
    EXPECT_FALSE(dialogo->booAceptarPulsado);
}

TEST_F(Impresora, EnterMovesToTheNextFieldAsTabDoes) {
    mostrar([&](QWidget& w) {
        // Key presses move the focus only in an active window, and focusWidget reports on that
        // window.
        w.activateWindow();
        caja(w, 0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caja(w, 0), Qt::Key_Tab);
        // Keeps the control that Tab reaches instead of naming it, so the test still holds if the
        // tab order changes.
        QWidget* porTab = QApplication::focusWidget();
        EXPECT_NE(porTab, caja(w, 0));
        // Back to the same field, so that Return starts where Tab did.
        caja(w, 0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caja(w, 0), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), porTab);
        EXPECT_TRUE(w.isVisible()) << "Enter in a field does not accept the dialog";
        w.close();
    });
    EXPECT_FALSE(dialogo->booAceptarPulsado);
}

TEST_F(Impresora, ChecksKeepTheDialogOpen) {
    struct Caso {
        std::string lugar, fecha, interesado, administracion, mensaje;
    };
    // Each row breaks one rule: a place or date left blank, a day that April or February 2006 does
    // not have, mixed separators, and copies that come to nothing. In the last row neither count
    // is 0 but 1 and -1 add up to 0.
    const Caso casos[] = {{"", "01/01/2006", "1", "1", "Falta dato obligatorio"},
                          {"BILBO", "   ", "1", "1", "Falta dato obligatorio"},
                          {"BILBO", "31/04/2006", "1", "1", "Fecha incorrecta"},
                          {"BILBO", "29/02/2006", "1", "1", "Fecha incorrecta"},
                          {"BILBO", "01/02-2006", "1", "1", "Fecha incorrecta"},
                          {"BILBO", "01/01/2006", "0", "0", "El número de copias no puede ser 0"},
                          {"BILBO", "01/01/2006", "1", "-1", "El número de copias no puede ser 0"}};
    for (const Caso& c : casos) {
        // Queued anew in each round, since each press of the accept button shows one message.
        dialogos->expectMessage(c.mensaje).titled("Opciones de Impresión");
        mostrar([&](QWidget& w) {
            caja(w, 0)->setText(QString::fromStdString(c.lugar));
            caja(w, 3)->setText(QString::fromStdString(c.fecha));
            caja(w, 1)->setText(QString::fromStdString(c.interesado));
            caja(w, 2)->setText(QString::fromStdString(c.administracion));
            pulsar(w, 0);
            EXPECT_TRUE(w.isVisible()) << c.mensaje;
            EXPECT_FALSE(dialogo->booAceptarPulsado);
            // Cancels, because the refused acceptance left the dialog open and exec would not
            // return.
            pulsar(w, 1);
        });
    }
    EXPECT_EQ(opcion("Localidad"), "?");  // nothing remembered
}

TEST_F(Impresora, InternetModeAsksBeforeReplacingAnExistingFile) {
    const std::string fichero = carpeta.file("2006A00i12345678.190");
    std::ofstream(fichero) << "x";
    // Switches the dialog from printing to producing a file, which changes its title and hides the
    // print frame.
    dialogo->booImpresion = false;
    dialogo->booHabilPrevisualizacion = false;
    dialogo->strValorParametro("FIN", fichero);
    // The answers are used in this order: No leaves the dialog open after the first press, Yes
    // lets the second press accept and close it. The handler therefore needs no close of its own.
    dialogos->expectMessage("El Fichero ya existe", ui::Answer::No);
    dialogos->expectMessage("El Fichero ya existe", ui::Answer::Yes);
    mostrar([&](QWidget& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Obtener fichero para presentar por Internet");
        EXPECT_FALSE(qtui::findControl(w, "Fra", 0)->isVisibleTo(&w));
        EXPECT_EQ(static_cast<QLineEdit*>(qtui::findControl(w, "txtFichero"))->text().toStdString(), fichero);
        pulsar(w, 0);
        EXPECT_TRUE(w.isVisible());
        pulsar(w, 0);
    });
    EXPECT_TRUE(dialogo->booAceptarPulsado);
    EXPECT_EQ(dialogo->strValorParametro("FIN"), fichero);
}

TEST_F(Impresora, TheTenTProfileLabelsTheOnlyCount) {
    dialogo->strIdioma = "E";
    // Without administration copies the second count box is hidden, and the label of the remaining
    // one speaks of copies in general.
    dialogo->booAdministracion = false;
    mostrar([&](QWidget& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Inprimatzeko aukerak");
        EXPECT_EQ(static_cast<QLabel*>(qtui::findControl(w, "Lbl", 1))->text().toStdString(), "Aldakien Kopurua");
        EXPECT_FALSE(caja(w, 2)->isVisibleTo(&w));
        static_cast<QCheckBox*>(qtui::findControl(w, "Chk", 4))->setChecked(true);
        // Checking box 0 must clear box 4, which was checked just before: the two exclude each
        // other.
        static_cast<QCheckBox*>(qtui::findControl(w, "Chk", 0))->setChecked(true);
        EXPECT_FALSE(static_cast<QCheckBox*>(qtui::findControl(w, "Chk", 4))->isChecked());
        pulsar(w, 1);
    });
}

// The print data as the form-190 and form-10T runs show them, in both languages: the whole date
// in its field, as loaded and in the year-first form, every caption in its control, and no two
// controls sharing room. On an X server each dialog is kept as a picture in build/pictures/filing/.
TEST_F(Impresora, ThePrintDataShowWholeInEitherLanguage) {
    // Fixes today's date while the object lives, so it has to last through the four rounds. The
    // 29th of December gives two digits to both day and month, and with them the full ten
    // characters.
    const vb::FixedClock reloj{vb::Date::fromYMD(2026, 12, 29)};
    // Screen pictures are taken only on an X server; on other platforms the layout checks still
    // run.
    const bool real = QGuiApplication::platformName() == "xcb";
    // The two switches that set the runs apart: whether administration copies are asked for and
    // whether a preview is offered.
    struct Perfil {
        const char* nombre;
        bool administracion, previsualizacion;
    };
    // Two languages by two profiles make four rounds on the same dialog object, so each round sets
    // the language and both switches again.
    for (const std::string idioma : {"C", "E"})
        for (const Perfil& p : {Perfil{"190", true, false}, Perfil{"10T", false, true}}) {
            SCOPED_TRACE(idioma + " " + p.nombre);
            dialogo->strIdioma = idioma;
            dialogo->booAdministracion = p.administracion;
            dialogo->booHabilPrevisualizacion = p.previsualizacion;
            mostrar([&](QWidget& w) {
                QLineEdit& fecha = *caja(w, 3);
                EXPECT_EQ(fecha.text().toStdString(), "29/12/2026");
                // Zero means that nothing of the text is cut off. The year-first form is measured
                // without being typed into the field.
                for (const QString& dia : {fecha.text(), QString("2026/12/29")})
                    EXPECT_EQ(testing_support::faltaEnCampo(fecha, dia), 0) << dia.toStdString();
                // Comparing the joined list with an empty text makes a failure print the captions
                // that do not fit.
                EXPECT_EQ(testing_support::textosQueNoCaben(w).join("\n").toStdString(), "");
                // Overlap is checked within one parent at a time, hence the window itself and then
                // two of its frames.
                for (QWidget* padre : {&w, qtui::findControl(w, "Fra", 0), qtui::findControl(w, "Fra", 5)})
                    EXPECT_EQ(testing_support::controlesQueSeSolapan(*padre).join("\n").toStdString(), "")
                        << padre->objectName().toStdString();
                if (real) {
                    w.activateWindow();
                    // Waits up to 15 seconds for the window manager to activate the dialog; the
                    // picture is taken even if that time runs out.
                    testing_support::processEventsUntil([&] { return w.isActiveWindow(); }, 15000);
                    fecha.setFocus();
                    fecha.deselect();
                    fecha.setCursorPosition(fecha.text().size());  // the caret at its end, as after typing
                    testing_support::processEvents(200);
                    // This local hides the fixture's test folder of the same name: the pictures go
                    // beside the data directory, where they outlast the run.
                    const std::filesystem::path carpeta =
                        std::filesystem::path(TELVO_DATA_DIR).parent_path() / "pictures" / "filing";
                    std::filesystem::create_directories(carpeta);
                    const std::string nombre = "F_IMPRESORA-" + std::string(p.nombre) + "_" + idioma + ".png";
                    // Grabs the frame's rectangle from the screen, so the picture includes the
                    // title bar that the window manager draws.
                    const QRect marco = w.frameGeometry();
                    EXPECT_TRUE(QGuiApplication::primaryScreen()
                                    ->grabWindow(0, marco.x(), marco.y(), marco.width(), marco.height())
                                    .save(QString::fromStdString((carpeta / nombre).string())));
                }
                pulsar(w, 1);
            });
        }
}

}  // namespace
