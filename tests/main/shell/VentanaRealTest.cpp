// The main window and the emblem screen on a real X server (run by CTest on an X server of its own),
// kept as pictures for review in build/e2e/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <filesystem>

#include "CarpetaPrograma.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "main/shell/F_BUSCAR_BD.h"
#include "main/shell/F_ESCUDO.h"
#include "main/shell/F_RD190.h"
#include "main/shell/F_RED.h"
#include "main/shell/F_RUTA_BD.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "screens/runtime/F_INICIO.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

namespace fs = std::filesystem;

// The pictures go to an e2e folder beside the data directory: with TELVO_DATA_DIR at /b/data,
// "f_red.png" becomes /b/e2e/f_red.png. The folder is made at each call, which does nothing when
// it exists, so a test run on its own or in another order still finds somewhere to write.
std::string salida(const std::string& nombre) {
    const fs::path carpeta = fs::path(TELVO_DATA_DIR).parent_path() / "e2e";
    fs::create_directories(carpeta);
    return (carpeta / nombre).string();
}

// The application has to exist before the question is put, because Qt knows its platform name only
// once it has been created. "xcb" is Qt's X11 plugin; under another one, such as "offscreen", the
// answer is false and the tests skip.
bool pantallaReal() {
    testing_support::qtApplication();
    return QGuiApplication::platformName() == "xcb";
}

// Activation is granted by the window manager some time after it is asked for, so the events are
// run in rounds of 20 until the window is active, at most 100 rounds (2000 / 20). A window that
// never becomes active is no failure here: the caller goes on. The last round leaves time for
// painting before a picture is taken.
void activar(QWidget& w) {
    w.activateWindow();
    w.raise();
    for (int t = 0; t < 2000 && !w.isActiveWindow(); t += 20) testing_support::processEvents(20);
    testing_support::processEvents(200);
}

TEST(VentanaReal, MainWindowWithItsMenuInBothLanguages) {
    if (!pantallaReal()) {
        // With TELVO_REAL_WINDOW set, a missing X server fails the test, so a run that is meant to
        // have a screen cannot pass by skipping. FAIL() returns from the test, so the skip below
        // is reached only when the variable is absent.
        if (std::getenv("TELVO_REAL_WINDOW")) FAIL() << "no X server";
        GTEST_SKIP() << "needs an X server";
    }
    // Declared in this order so that the program is destroyed first, while its folder and the
    // scripted dialogs are still there.
    shell_test::CarpetaPrograma carpeta;
    carpeta.yaInstalado();
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa(carpeta.carpeta());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    Mdi& ventana = *programa.ventana();
    // A fixed size keeps the layout of the pictures the same from one run to the next.
    ventana.resize(1024, 700);
    activar(ventana);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, salida("mdi_cas.png")));
    // The utilities menu opened, as a user sees its entries.
    QMenu* util = ventana.findChild<QMenu*>("mnuUtil");
    ASSERT_NE(util, nullptr);
    // popup() returns at once, where exec() would wait for a choice, so the test itself runs the
    // events and takes the picture. It wants screen coordinates, hence the mapping of (120, 20)
    // from the window. The menu is a window of its own, so it is the menu that is photographed.
    util->popup(ventana.mapToGlobal(QPoint(120, 20)));
    testing_support::processEvents(200);
    EXPECT_TRUE(testing_support::saveScreenshot(*util, salida("mdi_menu_utilidades.png")));
    util->close();
    ventana.Ejecutar("mnuIdEus");
    testing_support::processEvents(100);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, salida("mdi_eus.png")));
    // Back to Castilian before the contact screen opens, so that its picture is in that language.
    ventana.Ejecutar("mnuIdCas");
    // The contact screen, as the help menu opens it.
    QTimer::singleShot(400, [] {
        // This runs inside the event loop of the modal screen. The ASSERT leaves only the lambda,
        // not the test.
        QWidget* contacto = QApplication::activeModalWidget();
        ASSERT_NE(contacto, nullptr);
        EXPECT_TRUE(testing_support::saveScreenshot(*contacto, salida("f_attcon.png")));
        contacto->close();
    });
    // The timer is armed before this call, since the modal screen holds it until the lambda closes
    // that screen.
    ventana.Ejecutar("mnuAyCons");
    ventana.close();
}

TEST(VentanaReal, MainWindowWithTheDeclarantListAndTheRecipientList) {
    if (!pantallaReal()) GTEST_SKIP() << "needs an X server";
    shell_test::CarpetaPrograma carpeta;
    carpeta.yaInstalado();
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa(carpeta.carpeta());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    // The rows go in through the program's own database, after Main() has opened it. Persons are
    // inserted before the rows that name them by NIF.
    db::Database& datos = *programa.goBDEscritura->Dtb();
    datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ASESORIA FISCAL SL')");
    datos.execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')");
    datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, MUNICIPIO, PRO_COD, PRO_DES, CP) VALUES "
                  "('A13585625', 'INDUSTRIAS DEL NORTE SA', 'AV', 'LEHENDAKARI AGIRRE', 10, 'BILBAO', '48', "
                  "'VIZCAYA', '48014'), ('B48000002', 'TALLERES ERANDIO SL', 'CL', 'MAYOR', 3, 'ERANDIO', '48', "
                  "'VIZCAYA', '48950')");
    // One declarant has amounts and a date, time and destination, the other zeros and NULLs, so
    // the list is pictured with both filled and empty cells.
    datos.execute("INSERT INTO RETENEDOR (NIF, EJERCICIO, ACCESO, ENERO, TOTAL, FECHA, HORA, DESTINO) VALUES "
                  "('A13585625', 2006, 'S', 1150, 1150, '27-12-2006', '12:30:45', 'I'), "
                  "('B48000002', 2006, 'S', 0, 0, NULL, NULL, NULL)");
    datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES "
                  "('54362315K', 'GARCIA PEREZ LUIS', '48', 'VIZCAYA'), ('22222222J', 'LOPEZ ARANA MIREN', '48', "
                  "'VIZCAYA')");
    datos.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, IMP_PERC_INT, "
                  "RETEN_PRACT, GAS_SEG_SOC) VALUES (1, 'A13585625', '54362315K', '0', '48', 'A', 10000, 1000, 100), "
                  "(2, 'A13585625', '22222222J', '0', '48', 'G', 1500, 150, 0)");
    // More recipients than the list shows at once: its scroll bar takes its place.
    for (int i = 3; i <= 20; ++i) {
        // The padding keeps each NIF at nine characters: 3 gives '70000003X' and 12 gives
        // '70000012X'. The quotes are part of the string, ready for the SQL. Counting starts at 3
        // because COD_PER 1 and 2 are taken, which makes 20 recipients in all.
        const std::string n = std::to_string(i), nif = "'700000" + std::string(i < 10 ? "0" : "") + n + "X'";
        datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES (" + nif + ", 'PERCEPTOR " + n +
                      "', '48', 'VIZCAYA')");
        datos.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, IMP_PERC_INT, "
                      "RETEN_PRACT) VALUES (" + n + ", 'A13585625', " + nif + ", '0', '48', 'B', 100, 10)");
    }
    Mdi& ventana = *programa.ventana();
    ventana.resize(1024, 700);
    activar(ventana);
    ventana.Ejecutar("MnuRet", 1);
    testing_support::processEvents(300);
    // The cast gives null both when no child is active and when the active one is another form, so
    // the ASSERT stops the test before the pointer is used.
    auto* retenedores = dynamic_cast<F_RETENEDOR_LISTA*>(ventana.activeChild());
    ASSERT_NE(retenedores, nullptr);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, salida("mdi_lista_retenedores.png")));
    retenedores->Cmd[6]->click();
    testing_support::processEvents(300);
    auto* perceptores = dynamic_cast<F_PERCEPTOR_LISTA*>(ventana.activeChild());
    ASSERT_NE(perceptores, nullptr);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, salida("mdi_lista_perceptores.png")));
    // A list has no control box: no system menu of its child window in the menu bar.
    QWidget* control = ventana.menuBar()->cornerWidget(Qt::TopLeftCorner);
    // Qt puts the system menu of a maximized child in this corner, so either no widget there or a
    // hidden one will do.
    EXPECT_TRUE(!control || !control->isVisible());
    perceptores->cmd[4]->click();
    testing_support::processEvents(100);
    // The declarant list may or may not be the active child again, so it is closed only if found.
    // The Basque pass then opens its lists anew.
    if (auto* lista = dynamic_cast<F_RETENEDOR_LISTA*>(ventana.activeChild())) lista->Cmd[4]->click();
    testing_support::processEvents(100);

    // The same lists in Basque, whose captions are longer.
    ventana.Ejecutar("mnuIdEus");
    ventana.Ejecutar("MnuRet", 1);
    testing_support::processEvents(300);
    // Both pointers are fetched again, as the earlier ones belong to the lists closed above.
    retenedores = dynamic_cast<F_RETENEDOR_LISTA*>(ventana.activeChild());
    ASSERT_NE(retenedores, nullptr);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, salida("mdi_lista_retenedores_eus.png")));
    retenedores->Cmd[6]->click();
    testing_support::processEvents(300);
    perceptores = dynamic_cast<F_PERCEPTOR_LISTA*>(ventana.activeChild());
    ASSERT_NE(perceptores, nullptr);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, salida("mdi_lista_perceptores_eus.png")));
    perceptores->cmd[4]->click();
    testing_support::processEvents(100);
    if (auto* lista = dynamic_cast<F_RETENEDOR_LISTA*>(ventana.activeChild())) lista->Cmd[4]->click();
    testing_support::processEvents(100);
    ventana.Ejecutar("mnuIdCas");
}

TEST(VentanaReal, EmblemScreen) {
    if (!pantallaReal()) GTEST_SKIP() << "needs an X server";
    F_ESCUDO escudo;
    escudo.strMsgCas1 = "Este programa ha sido elaborado con la finalidad de facilitarle la confección de su "
                        "declaración de Retenciones e ingresos a Cuenta";
    escudo.strMsgEus1 = "Programa hau, atxikipenen eta konturako sarreren aitorpena egiten laguntzeko prestatu dugu.";
    escudo.strTituloCas = "RETENCIONES E INGRESOS A CUENTA";
    escudo.strTituloEus = "ATXIKIPENAK ETA KONTURAKO SARRERAK";
    // The dialog is the timer's context, so the lambda cannot run once the dialog is gone. It
    // fires within exec(), and accept() is what lets exec() return.
    QTimer::singleShot(300, &escudo, [&] {
        EXPECT_TRUE(testing_support::saveScreenshot(escudo, salida("f_escudo.png")));
        escudo.accept();
    });
    escudo.exec();
}

// A dialog as it first shows, kept as a picture, then closed.
void fotografiar(QDialog& d, const std::string& nombre) {
    // The name is copied into the lambda, and the dialog can be held by reference because exec()
    // keeps this function from returning. done(0) ends the loop without going through the dialog's
    // buttons.
    QTimer::singleShot(300, &d, [&d, nombre] {
        EXPECT_TRUE(testing_support::saveScreenshot(d, salida(nombre)));
        d.done(0);
    });
    d.exec();
}

TEST(VentanaReal, InstallationAndRecoveryDialogs) {
    if (!pantallaReal()) GTEST_SKIP() << "needs an X server";
    F_RED red;
    fotografiar(red, "f_red.png");
    F_RUTA_BD ruta;
    fotografiar(ruta, "f_ruta_bd.png");
    F_BUSCAR_BD buscar;
    buscar.strAplicacion = "Modelo 190";
    buscar.strBDE = "C:\\QVD\\MOD_190\\2005\\TELVOW05.MDB";
    fotografiar(buscar, "f_buscar_bd.png");
    F_RD190 recuperacion;
    // Shown without a modal loop, so no timer is needed: activar() runs the events and the picture
    // is taken in line.
    recuperacion.show();
    activar(recuperacion);
    EXPECT_TRUE(testing_support::saveScreenshot(recuperacion, salida("f_rd190.png")));
    recuperacion.hide();
}

TEST(VentanaReal, StartScreenAsTheChainFillsIt) {
    if (!pantallaReal()) GTEST_SKIP() << "needs an X server";
    F_INICIO inicio;
    // The application and the model are set apart by an empty line, and a line end closes the
    // text.
    inicio.strAplicacion = ProgramaPrincipal::Aplicacion + "\r\n\r\n" + ProgramaPrincipal::Modelo + "\r\n";
    inicio.strEjercicio = ProgramaPrincipal::Ejercicio;
    inicio.show();
    inicio.strMensaje("Cargando el gestor de conexiones SQL");
    activar(inicio);
    EXPECT_TRUE(testing_support::saveScreenshot(inicio, salida("f_inicio.png")));
}

}  // namespace
