// Windows with a fixed border under a window manager: it offers neither maximise nor resize; and a
// notice too long for the screen, with its frame, stays inside the work area. Pictures of each
// are kept in build/e2e/fijas/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "support/qt/PantallaX.h"
#include "main/shell/F_BUSCAR_BD.h"
#include "main/shell/F_CONVER.h"
#include "main/shell/F_RD190.h"
#include "main/shell/F_RED.h"
#include "main/shell/F_RUTA_BD.h"
#include "main/shell/F_SELECDIRECT.h"
#include "platform/qtui/QtDialogs.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PantallaX;
using testing_support::VentanaX;

// Fixture for tests that show real windows: `SetUp` ends a test before its body runs unless Qt is
// on the xcb platform and a window manager answers, because frames and allowed actions exist only
// there.
class VentanasFijas : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::qtApplication();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by tests/support/xvfb-openbox-run";
        ASSERT_TRUE(x.hayGestor()) << "no window manager on the X server";
        // Made beforehand because saving a picture does not create its folder; a folder left by an
        // earlier run is accepted.
        fs::create_directories(fotos);
    }

    // Waits until the window manager has framed the window and has handled it.
    void enPantalla(QWidget& ventana) {
        // An ASSERT in a helper returns from the helper only: the failure is recorded, but the
        // calling test goes on with its next line.
        ASSERT_TRUE(testing_support::processEventsUntil([&] { return x.enmarcada(static_cast<VentanaX>(ventana.winId())); }))
            << ventana.objectName().toStdString() << " was never framed";
        // The order matters: first the manager finishes its part, then Qt handles the events that
        // this produced.
        x.esperarAlGestor();
        QCoreApplication::processEvents();
    }

    // Grabs the whole screen, not the widget, so the picture includes the frame that the window
    // manager draws.
    void foto(const std::string& nombre) {
        x.esperarAlGestor();
        QCoreApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString((fotos / nombre).string()));
    }

    PantallaX x;
    const fs::path fotos = fs::path(TELVO_DATA_DIR).parent_path() / "e2e" / "fijas";
};

// The first-run windows, and the main program's other windows that open before or outside the
// main window's menu walk.
TEST_F(VentanasFijas, TheShellsWindowsOfferNoMaximiseAndNoResize) {
    // Functions that build the windows, not the windows themselves, so that each is made in its
    // own turn of the loop.
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> ventanas[] = {
        {"F_RED", [] { return std::make_unique<F_RED>(); }},
        {"F_RUTA_BD", [] { return std::make_unique<F_RUTA_BD>(); }},
        {"F_SELECDIRECT", [] { return std::make_unique<F_SELECDIRECT>(); }},
        {"F_RD190", [] { return std::make_unique<F_RD190>(); }},
        {"F_BUSCAR_BD", [] { return std::make_unique<F_BUSCAR_BD>(); }},
        {"F_CONVER", [] { return std::make_unique<F_CONVER>(); }},
    };
    for (const auto& [nombre, crear] : ventanas) {
        SCOPED_TRACE(nombre);
        // Destroyed at the end of the turn, so one window's picture does not show the window
        // before it.
        const std::unique_ptr<QDialog> ventana = crear();
        // `show` returns at once, where `exec` would block here until the dialog was closed.
        ventana->show();
        enPantalla(*ventana);
        const std::string acciones = x.acciones(static_cast<VentanaX>(ventana->winId()));
        // Proves that the list of actions was really read: an empty answer would pass the two
        // checks for absence below.
        EXPECT_NE(acciones.find("_NET_WM_ACTION_MOVE"), std::string::npos) << acciones;
        // Part of a name on purpose: it matches both the horizontal and the vertical maximise
        // action.
        EXPECT_EQ(acciones.find("MAXIMIZE"), std::string::npos) << acciones;
        EXPECT_EQ(acciones.find("_NET_WM_ACTION_RESIZE"), std::string::npos) << acciones;
        foto(std::string(nombre) + ".png");
    }
}

TEST_F(VentanasFijas, ANoticeNamingSixtyFilesFitsTheWorkAreaInBothLanguages) {
    std::string aviso = "Se han generado los siguientes ficheros:";
    // Adding 10 keeps the number at two digits: i = 1 gives B48000011 and i = 60 gives B48000070,
    // so all sixty lines are equally long.
    for (int i = 1; i <= 60; ++i)
        aviso += "\r\n/home/asesoria/Documentos/TELVO_2006/Certificados 10T/B480000" + std::to_string(10 + i) +
                 " INDUSTRIAS DEL NORTE SOCIEDAD ANONIMA.pdf";
    auto dialogos = std::make_shared<qtui::QtDialogs>();
    // Keeps the dialogs installed until now, to put them back at the end of the test.
    const auto antes = ui::installDialogs(dialogos);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        dialogos->setLanguage(idioma);
        // Declared outside the lambda because they are filled in while the notice is open and
        // compared once it has closed.
        QRect marco, boton;
        const QRect area = x.areaDeTrabajo();
        // Arranged before `msgBox` is called, since that call returns only after the notice is
        // closed, which the click at the end of this lambda does.
        auto siguiente = testing_support::NextModalWindow::act([&](QWidget& caja) {
            enPantalla(caja);
            marco = x.marco(static_cast<VentanaX>(caja.winId()));
            auto* aceptar = caja.findChild<QPushButton*>();
            // Turned into screen coordinates, the same ones the work area uses.
            boton = QRect(aceptar->mapToGlobal(QPoint(0, 0)), aceptar->size());
            foto(std::string("aviso_") + idioma + ".png");
            aceptar->click();
        });
        ui::msgBox(aviso, ui::style::Information, "10T");
        // Without the lambda having run, both rectangles would still be null and the checks below
        // would measure nothing.
        ASSERT_TRUE(siguiente.done());
        EXPECT_TRUE(area.contains(marco)) << marco.width() << "x" << marco.height() << "+" << marco.x() << "+"
                                          << marco.y() << " in " << area.width() << "x" << area.height();
        EXPECT_TRUE(area.contains(boton));
    }
    ui::installDialogs(antes);
}

}  // namespace
