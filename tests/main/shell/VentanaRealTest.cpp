// The main window and the emblem screen on a real X server (run by CTest under xvfb-run),
// kept as pictures for review in build/e2e/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <filesystem>

#include "CarpetaPrograma.h"
#include "main/shell/F_ESCUDO.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

namespace fs = std::filesystem;

std::string salida(const std::string& nombre) {
    const fs::path carpeta = fs::path(TELVO_DATA_DIR).parent_path() / "e2e";
    fs::create_directories(carpeta);
    return (carpeta / nombre).string();
}

bool pantallaReal() {
    testing_support::qtApplication();
    return QGuiApplication::platformName() == "xcb";
}

void activar(QWidget& w) {
    w.activateWindow();
    w.raise();
    for (int t = 0; t < 2000 && !w.isActiveWindow(); t += 20) testing_support::processEvents(20);
    testing_support::processEvents(200);
}

TEST(VentanaReal, MainWindowWithItsMenuInBothLanguages) {
    if (!pantallaReal()) {
        if (std::getenv("TELVO_REAL_WINDOW")) FAIL() << "no X server";
        GTEST_SKIP() << "needs an X server";
    }
    shell_test::CarpetaPrograma carpeta;
    carpeta.yaInstalado();
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa(carpeta.carpeta());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    Mdi& ventana = *programa.ventana();
    ventana.resize(1024, 700);
    activar(ventana);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, salida("mdi_cas.png")));
    // The utilities menu opened, as a user sees its entries.
    QMenu* util = ventana.findChild<QMenu*>("mnuUtil");
    ASSERT_NE(util, nullptr);
    util->popup(ventana.mapToGlobal(QPoint(120, 20)));
    testing_support::processEvents(200);
    EXPECT_TRUE(testing_support::saveScreenshot(*util, salida("mdi_menu_utilidades.png")));
    util->close();
    ventana.Ejecutar("mnuIdEus");
    testing_support::processEvents(100);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, salida("mdi_eus.png")));
    ventana.Ejecutar("mnuIdCas");
    ventana.close();
}

TEST(VentanaReal, EmblemScreen) {
    if (!pantallaReal()) GTEST_SKIP() << "needs an X server";
    F_ESCUDO escudo;
    escudo.strMsgCas1 = "Este programa ha sido elaborado con la finalidad de facilitarle la confección de su "
                        "declaración de Retenciones e ingresos a Cuenta";
    escudo.strMsgEus1 = "Programa hau, atxikipenen eta konturako sarreren aitorpena egiten laguntzeko prestatu dugu.";
    escudo.strTituloCas = "RETENCIONES E INGRESOS A CUENTA";
    escudo.strTituloEus = "ATXIKIPENAK ETA KONTURAKO SARRERAK";
    QTimer::singleShot(300, &escudo, [&] {
        EXPECT_TRUE(testing_support::saveScreenshot(escudo, salida("f_escudo.png")));
        escudo.accept();
    });
    escudo.exec();
}

}  // namespace
