// The main window asked to close while the recipient query, which it waits for, is open: it
// stays, and the query keeps working on the program's managers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "CarpetaPrograma.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/Controles.h"
#include "support/qt/QtTestApplication.h"

namespace {

using testing_support::pulsar;
using testing_support::ventanaVisible;

// The key goes to the widget with the focus, as a user's key press would, or to the window itself
// when no widget has it.
void escape(QWidget& w) {
    w.activateWindow();
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape);
}
// What the platform delivers when the window manager asks the window to close.
void cierreDelGestorDeVentanas(QWidget& w) {
    // Sent to the native window instead of calling close(), so the request takes the platform's
    // path. The window must have been shown before, since windowHandle() is null until it exists.
    QCloseEvent peticion;
    QCoreApplication::sendEvent(w.windowHandle(), &peticion);
}

class VentanasEsperadas : public ::testing::Test {
public:
    VentanasEsperadas() {
        testing_support::qtApplication();
        // Otherwise closing the last window would tell the application to quit, which would carry
        // over into later tests. The destructor puts the setting back.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        carpeta.yaInstalado();
        programa.booMostrarEscudo = false;
        EXPECT_TRUE(programa.Main());
        db::Database& datos = *programa.goBDEscritura->Dtb();
        datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'PRESENTADOR'), "
                      "('A48000001', 'TALLERES SA')");
        datos.execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')");
        datos.execute("INSERT INTO RETENEDOR (NIF, EJERCICIO) VALUES ('A48000001', 2006)");
    }
    ~VentanasEsperadas() override { QGuiApplication::setQuitOnLastWindowClosed(true); }
    Mdi& ventana() { return *programa.ventana(); }

    // The order matters: the program is built from the folder's path and destroyed before the
    // folder.
    shell_test::CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{carpeta.carpeta()};
};

TEST_F(VentanasEsperadas, TheMainWindowStaysWhileTheQueryIsOpenAndTheQueryKeepsWorking) {
    // The flags are set in the lambda and checked once the command returns. If the ASSERT leaves
    // the lambda early, they stay false and the test fails.
    bool pedida = false, abierta = false, buscado = false;
    // Scripted beforehand because the fixture inserts no recipients, so the search finds none and
    // says so.
    cuadros->expectMessage("No se ha encontrado ningún perceptor");
    QTimer::singleShot(100, [&] {
        QWidget* consulta = ventanaVisible("F_CONSULTA_PER");
        ASSERT_NE(consulta, nullptr);
        cierreDelGestorDeVentanas(ventana());
        pedida = true;
        abierta = ventana().isVisible() && programa.goBDEscritura && programa.goGestorMensajes;
        // The screen still reads the data through the program's managers.
        pulsar(*consulta, "Cmd", 0);
        // A status text that is no longer empty shows that the search ran after the refused close.
        buscado = !qtui::findControl(*consulta, "lblEstado", 0)->property("text").toString().isEmpty();
        // Closes the query, so that the waiting command below can return.
        escape(*consulta);
    });
    ventana().Ejecutar("mnuConsultas");
    EXPECT_TRUE(pedida);
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(buscado);
    EXPECT_TRUE(ventana().isEnabled());
    EXPECT_FALSE(ventana().booProcesando);
    // With the query gone the same window does close, and only then is the program's database let
    // go.
    EXPECT_TRUE(ventana().close());
    EXPECT_EQ(programa.goBDEscritura, nullptr);
}

}  // namespace
