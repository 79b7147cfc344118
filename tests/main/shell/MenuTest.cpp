// Menu commands of the main window: guards on the data and on exclusive access, the
// contact screen, closing and the language.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <filesystem>
#include <fstream>

#include "CarpetaPrograma.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "tools/viewer/F_PANTALLA_VISOR.h"
#include "tools/viewer/clsVisor.h"
#include "platform/db/Database.h"
#include "platform/os/HeldFile.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/TeclasAcceso.h"

namespace {

// Starts the real program in a folder of its own, with no presenter and no declarants, so that the
// checks for missing data can be tested. Tests that need a presenter add one themselves. Commands
// are run through Ejecutar, and the screens they wait on are handled by actions or timers set up
// beforehand.
class Menu : public ::testing::Test {
protected:
    Menu() {
        testing_support::qtApplication();
        carpeta.yaInstalado();
        // Set before Main(), so that no splash screen is shown.
        programa.booMostrarEscudo = false;
        EXPECT_TRUE(programa.Main());
    }
    Mdi& ventana() { return *programa.ventana(); }
    db::Database& datos() { return *programa.goBDEscritura->Dtb(); }
    // The presenter is two rows joined by the tax number: the person and the presenter record that
    // points to it.
    void conPresentador() {
        datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'PRESENTADOR')");
        datos().execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')");
    }
    // Read at the moment of use, since the messages concerned carry the main window's own title.
    std::string titulo() { return ventana().windowTitle().toStdString(); }

    // The program is declared last because it is built from the folder, and it is therefore
    // destroyed first.
    shell_test::CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{carpeta.carpeta()};
};

TEST_F(Menu, CommandsThatNeedDataSayWhatIsMissing) {
    cuadros->expectMessage("No hay ningún declarante.").titled(titulo());
    ventana().Ejecutar("mnuConsultas");
    EXPECT_EQ(cuadros->last()->icon, ui::Icon::Exclamation);
    // Without a presenter the declarant list and the import open the presenter screen instead.
    for (const char* comando : {"MnuRet", "MnuImportacion"}) {
        // The comparison goes through std::string so that the text is compared and not the
        // pointers.
        cuadros->expectMessage(comando == std::string("MnuRet") ? "Debe introducir primero los datos del presentador."
                                                                : "Antes de importar datos debe introducir los datos")
            .titled("Narvesko Foru Aldundia");
        std::string abierta;
        // The presenter screen is closed without entering anything, so the second command of the
        // loop still finds no presenter.
        auto presentador = testing_support::NextModalWindow::act([&](QWidget& w) {
            abierta = w.objectName().toStdString();
            w.close();
        });
        ventana().Ejecutar(comando, comando == std::string("MnuRet") ? 1 : 0);
        EXPECT_EQ(abierta, "F_PRESENTADOR") << comando;
        // Leaving the presenter screen empty must not go on to open the list or the import.
        EXPECT_TRUE(ventana().mdiArea().subWindowList().isEmpty()) << comando;
    }
}

TEST_F(Menu, TheQueryCommandOpensTheQueryScreenAndWaitsForIt) {
    datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000001', 'TALLERES SA')");
    datos().execute("INSERT INTO RETENEDOR (NIF) VALUES ('A48000001')");
    std::string combo;
    bool desactivada = false, activa = false;
    // The command returns only after the query screen has closed, so the checks run from a timer
    // inside its event loop. Zero delay means the first turn of that loop.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "F_CONSULTA_PER" && w->isVisible()) {
                if (auto* c = qtui::findControl(*w, "Cbo", 0)) combo = static_cast<QComboBox*>(c)->currentText().toStdString();
                // The main window is disabled while the query screen is open, and the screen
                // itself must stay usable.
                desactivada = !ventana().isEnabled();
                activa = w->isEnabled();
                w->close();
            }
    });
    ventana().Ejecutar("mnuConsultas");
    EXPECT_EQ(combo, "TALLERES SA");
    EXPECT_TRUE(desactivada);
    EXPECT_TRUE(activa);
    // The command enables the main window again before it returns.
    EXPECT_TRUE(ventana().isEnabled());
}

TEST_F(Menu, ExclusiveCommandsAreRefusedWhileAnotherWorkstationIsConnected) {
    conPresentador();
    // While this shared connection is open, nobody can open the data for exclusive use.
    auto otro = db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::Shared);
    for (const char* comando : {"MnuHacerCopia", "MnuRecuperarCopia", "MnuImportacion", "mnuImpresion"}) {
        cuadros->expectMessage("Hay otros puestos conectados a los datos.").titled(titulo());
        ventana().Ejecutar(comando);
        // A refused command must leave the program connected to the shared data as it was before.
        EXPECT_TRUE(programa.goGestorRed->booConectado()) << comando;
    }
    otro->close();
    // With the data to itself the command runs (here: its first window, closed at once) and
    // gives exclusive access back.
    bool abierta = false;
    // Set up before the command, which waits on its window; closing the window lets the command
    // end.
    QTimer::singleShot(300, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "F_SELECCION") {
                abierta = true;
                w->close();
            }
    });
    ventana().Ejecutar("mnuImpresion");
    EXPECT_TRUE(abierta);
    // Opening the file in shared mode would throw if the command still held it exclusively.
    EXPECT_NO_THROW(db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::Shared));
}

TEST_F(Menu, ThePresenterLockedElsewhereIsNotOpened) {
    conPresentador();
    {
        // The connection closes with the block, so only the lock row remains when the command
        // looks for it.
        auto red = db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::Shared);
        red->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('PRESENTADOR', '11111111H', "
                     "'Usuario_0002.TXT')");
    }
    // Its holder's marker is held: the holder runs.
    os::HeldFile otro(carpeta.ruta("_Usuarios/Usuario_0002.TXT"));
    cuadros->expectMessage("Los datos del presentador se están utilizando en otro puesto.")
        .titled("Narvesko Foru Aldundia");
    // No action waits for the presenter screen: the message is all that may appear.
    ventana().Ejecutar("MnuPresentador");
}

TEST_F(Menu, TheWindowDoesNotCloseWhileAChildOrALongCommandIsOpen) {
    auto* hijo = ventana().addChild(new QLabel("lista"));
    EXPECT_FALSE(ventana().close());
    hijo->close();
    // Taken out of the area before it is deleted, so that the running command is the only reason
    // left for the next refusal.
    ventana().mdiArea().removeSubWindow(hijo);
    delete hijo;
    ventana().booProcesando = true;
    EXPECT_FALSE(ventana().close());
    // A refused close must not have begun to take the program apart.
    EXPECT_NE(programa.goGestorRed, nullptr);
    ventana().booProcesando = false;
    EXPECT_TRUE(ventana().close());
    // An accepted close also releases the write database, so data cannot be reached after it.
    EXPECT_EQ(programa.goBDEscritura, nullptr);
}

// An edit screen shown over a list and then let go, in both ways the screens let go of
// their child window: the list under it fills the window again.
TEST_F(Menu, AChildWindowShownOverAnotherGivesItBackMaximisedWhenItGoes) {
    ventana().resize(800, 600);
    ventana().show();
    auto* lista = new QLabel("lista");
    ventana().MostrarHija(*lista, nullptr, true);
    testing_support::processEvents(20);
    QMdiSubWindow* debajo = ventana().mdiArea().subWindowList().value(0);
    ASSERT_NE(debajo, nullptr);
    // The first pass deletes the child window straight away; the second closes it first.
    for (const bool cerrando : {false, true}) {
        SCOPED_TRACE(cerrando ? "closed" : "deleted");
        QLabel edicion("edición");
        ventana().MostrarHija(edicion, nullptr, false);
        testing_support::processEvents(20);
        auto* encima = qobject_cast<QMdiSubWindow*>(edicion.parentWidget());
        ASSERT_NE(encima, nullptr);
        if (cerrando) encima->close();
        // The label lives on the stack. Deleting the child window would delete the label inside it
        // too, so it is taken out first.
        encima->setWidget(nullptr);
        delete encima;
        testing_support::processEvents(20);
        EXPECT_TRUE(debajo->isMaximized());
        // The size is checked as well as the state, because a window can be marked as maximised
        // without filling the area.
        EXPECT_EQ(debajo->size(), ventana().mdiArea().viewport()->size());
    }
    debajo->close();
}

TEST_F(Menu, EveryMenuHasUniqueAccessKeysInBothLanguages) {
    for (const char* idioma : {"mnuIdEus", "mnuIdCas"}) {
        ventana().Ejecutar(idioma);
        // The repeated keys are joined into one text, so a failure prints which ones clash; an
        // empty text means there are none.
        EXPECT_EQ(testing_support::teclasRepetidas(*ventana().menuBar()).join("\n").toStdString(), "") << idioma;
    }
}

TEST_F(Menu, ChoosingTheActiveLanguageOnlyWritesItAgain) {
    const QString antes = ventana().accion("MnuRet", 3)->text();
    ventana().Ejecutar("mnuIdCas");
    EXPECT_EQ(ventana().accion("MnuRet", 3)->text(), antes);
    EXPECT_EQ(carpeta.leerIni("Opciones", "Idioma"), "C");
}

}  // namespace


namespace {

// Sends just the release of the button, straight to the control, which is the event the labels
// answer to.
void pulsar(QWidget* control) {
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(control, &suelta);
}

TEST_F(Menu, TheContactScreenShowsOneLineOfHoursAndOpensAMessageForAnAddress) {
    // The desktop's opener stands in as a script that writes down what it was given.
    const std::string abierto = carpeta.ruta("abierto.txt"), guion = carpeta.ruta("abrir.sh");
    // The script writes its first argument as it came, with no line end, so the file can be
    // compared exactly.
    std::ofstream(guion) << "#!/bin/sh\nprintf '%s' \"$1\" > " << abierto << "\n";
    // The owner needs the execute permission for the script to be started as a program.
    std::filesystem::permissions(guion, std::filesystem::perms::owner_all);
    // The opener is set for the whole process, so it is cleared at the end of the test.
    os::setOpener(guion);
    ventana().Ejecutar("mnuIdEus");
    auto contacto = testing_support::NextModalWindow::act([](QWidget& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Kontsulten arreta");
        EXPECT_FALSE(qtui::findControl(w, "LblDat", 1)->isVisible());  // the Friday hours
        EXPECT_TRUE(qtui::findControl(w, "LblDat", 2)->isVisible());
        QWidget* correo = qtui::findControl(w, "LblDat", 7);
        EXPECT_EQ(qobject_cast<QLabel*>(correo)->text().toStdString(), "laguntza@narvesko.eus");
        pulsar(correo);
        pulsar(qtui::findControl(w, "LblDat", 2));  // a telephone opens nothing
        w.close();
    });
    ventana().Ejecutar("mnuAyCons");
    EXPECT_TRUE(contacto.done());
    // The script runs as a separate process, so the test waits for its file for up to 100 turns of
    // 20 ms, about 2 seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(abierto); ++i) testing_support::processEvents(20);
    // The shell creates the file before printf fills it, hence the extra wait. It also gives a
    // wrong second opening, from the telephone, time to overwrite the text.
    testing_support::processEvents(100);
    std::ifstream f(abierto);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "mailto:laguntza@narvesko.eus");
    os::setOpener({});
}

TEST_F(Menu, TheHelpCommandOpensTheRulesPageOfTheProgramFolderInTheCurrentLanguage) {
    const std::string abierto = carpeta.ruta("ayuda.txt"), guion = carpeta.ruta("ayuda.sh");
    // The text goes to a temporary file that is then renamed, so the awaited file is complete as
    // soon as it exists. "$*" joins all the arguments, so an unexpected extra one would show.
    std::ofstream(guion) << "#!/bin/sh\nprintf '%s' \"$*\" > " << abierto << ".tmp && mv " << abierto << ".tmp "
                         << abierto << "\n";
    std::filesystem::permissions(guion, std::filesystem::perms::owner_all);
    os::setOpener(guion);
    // The page has to exist in the test's own folder, as the expected path lies there and not in
    // the real program folder.
    std::filesystem::copy(os::programFolder() / "_html", carpeta.ruta("_html"));
    ventana().Ejecutar("mnuIdEus");
    ventana().Ejecutar("mnuAyInd");
    // Up to 150 turns of 20 ms, about 3 seconds.
    for (int i = 0; i < 150 && !std::filesystem::exists(abierto); ++i) testing_support::processEvents(20);
    std::ifstream f(abierto);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}),
              carpeta.ruta("_html/Normativa_E.HTML"));
    // The help must open without any message.
    EXPECT_TRUE(cuadros->shown().empty());
    os::setOpener({});
}

}  // namespace

TEST_F(Menu, TheViewerCommandShowsTheViewerWithTheMainWindowDisabledAndItsSettingsInTheUserFolder) {
    // The second flag starts as true, so the test also fails if the viewer does not appear and
    // nothing sets it.
    bool visto = false, principalHabilitada = true;
    QTimer::singleShot(200, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* visor = dynamic_cast<F_PANTALLA_VISOR*>(w); visor && visor->isVisible()) {
                visto = true;
                // Noted while the viewer is open, since the command enables the main window again
                // when it ends.
                principalHabilitada = ventana().isEnabled();
                EXPECT_EQ(visor->objVisor.lngTamaño, 5);
                EXPECT_EQ(visor->objVisor.strFicheroConfiguracion,
                          (std::filesystem::path(std::getenv("TELVO_WINDIR")) / "Visor.ini").string());
                visor->close();
            }
    });
    ventana().Ejecutar("MnuVisor");
    EXPECT_TRUE(visto);
    EXPECT_FALSE(principalHabilitada);
    EXPECT_TRUE(ventana().isEnabled());
    // A flag left set would keep the main window from closing.
    EXPECT_FALSE(ventana().booProcesando);
}
namespace {

TEST_F(Menu, TheFilingCommandOpensTheDeclarationSelectionOfTheFilingManager) {
    conPresentador();
    std::string visto;
    // The command waits on the selection window, so the timer notes its title and closes it, which
    // lets the command return.
    QTimer::singleShot(300, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "F_SELECCION") {
                visto = w->windowTitle().toStdString();
                w->close();
            }
    });
    ventana().Ejecutar("mnuImpresion");
    EXPECT_EQ(visto, "Presentación de declaraciones");
    EXPECT_TRUE(ventana().isEnabled());
}

}  // namespace
