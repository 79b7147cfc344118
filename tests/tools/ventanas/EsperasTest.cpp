// The windows of the tools that their caller waits for (the viewer, the backup's content report,
// the import wizard, the two backup choosers): every way a user or the system closes one ends
// the caller's wait, and the caller reads the answer that way gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../import/ImportacionPrueba.h"
#include "../viewer/VisorPrueba.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"
#include "tools/backup/F_INFORME_CS.h"
#include "tools/backup/VentanasCopiaQt.h"
#include "tools/import/clsVorEduortacion.h"

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TELVO_XCB 1
#endif

namespace {

namespace fs = std::filesystem;

enum class Forma {
    Esc,          // the Esc key where the focus is
    CasillaCierre,  // the close box of the title bar
    AltF4,        // the window manager's close request, as Alt+F4 sends it (X server only)
    Boton,        // the window's own button
    FinSesion,    // the session ends: every window of the program is asked to close
    FinPrograma,  // the program is told to end while the window waits
};

const char* nombre(Forma f) {
    switch (f) {
    case Forma::Esc: return "Esc";
    case Forma::CasillaCierre: return "casilla de cierre";
    case Forma::AltF4: return "Alt+F4";
    case Forma::Boton: return "botón";
    case Forma::FinSesion: return "fin de sesión";
    case Forma::FinPrograma: return "fin del programa";
    }
    return "";
}

QWidget* ventanaVisible(const char* objeto) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objeto && w->isVisible()) return w;
    return nullptr;
}

#ifdef TELVO_XCB
// What a window manager sends when the user presses Alt+F4 on the window.
void pedirCierreAlGestorDeVentanas(QWidget& ventana) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* c = x11->connection();
    const auto atomo = [c](const char* n) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(n), n), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    xcb_client_message_event_t mensaje{};
    mensaje.response_type = XCB_CLIENT_MESSAGE;
    mensaje.format = 32;
    mensaje.window = static_cast<xcb_window_t>(ventana.winId());
    mensaje.type = atomo("WM_PROTOCOLS");
    mensaje.data.data32[0] = atomo("WM_DELETE_WINDOW");
    mensaje.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, mensaje.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mensaje));
    xcb_flush(c);
}
#endif

// Ends the program's quitting that a case started, so that later windows run their loops.
void reanudarPrograma() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

struct Caso {
    const char* ventana;  // the window's object name
    Forma forma;
    const char* boton;     // for Forma::Boton: control name and index
    int indice;
    std::string esperado;  // what the caller reads once its wait ended
};

void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.ventana << ", " << nombre(caso.forma) << (caso.indice >= 0 ? " " + std::to_string(caso.indice) : "");
}

class Esperas : public ::testing::TestWithParam<Caso> {
protected:
    Esperas() { testing_support::qtApplication(); }

    // Runs the caller of the window; returns what it read.
    std::string lanzar(const std::string& ventana) {
        if (ventana == "F_PANTALLA_VISOR") {
            visor.visor->Mostrar();
            return "cerrado";
        }
        if (ventana == "F_IMPORTAR") {
            gestor.MostrarVentana();
            return "cerrado";
        }
        if (ventana == "F_INFORME_CS") {
            copia::ClsLLamarInforme informe;
            informe.strBDL = (fs::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string();
            informe.strBDE = dir.file("copia.MDB");
            informe.strConfiguracion = dir.file("TELVO_2006.INI");
            informe.strRutaCs = dir.file("copia.QVD");
            informe.booAgregarConsultas("RESUMEN_DECLARANTES");
            informe.booAgregarConsultas("RESUMEN_PRESENTADOR");
            informe.MostrarFormularioInforme();
            return informe.booAceptar ? "aceptado" : "rechazado";
        }
        copia::VentanasCopiaQt ventanas;
        const auto elegido = ventana == "F_GUARDAR"
                                 ? ventanas.elegirArchivoGuardar("C", dir.path().string(), "Copia Seguridad 190 2006")
                                 : ventanas.elegirArchivoRestaurar("C", dir.path().string());
        return elegido ? *elegido : "cancelado";
    }

    void actuar(QWidget& ventana, const Caso& caso) {
        switch (caso.forma) {
        case Forma::Esc: {
            ventana.activateWindow();
            QApplication::setActiveWindow(&ventana);
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClick(foco && foco->window() == &ventana ? foco : &ventana, Qt::Key_Escape);
            break;
        }
        case Forma::CasillaCierre:
            ventana.windowHandle()->close();
            break;
        case Forma::AltF4:
#ifdef TELVO_XCB
            pedirCierreAlGestorDeVentanas(ventana);
#endif
            break;
        case Forma::Boton:
            qobject_cast<QPushButton*>(qtui::findControl(ventana, caso.boton, caso.indice))->click();
            break;
        case Forma::FinSesion:
            QApplication::closeAllWindows();
            break;
        case Forma::FinPrograma:
            QCoreApplication::exit(0);
            break;
        }
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    visor_prueba::Entorno visor;
    clsVorEduortacion gestor;
};

TEST_P(Esperas, EveryWayOfClosingEndsTheCallersWait) {
    const Caso& caso = GetParam();
    if (caso.forma == Forma::AltF4 && QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    importacion_test::preparar(gestor, dir.path().string());
    gestor.objAppImportacion = std::make_shared<importacion_test::ImportadorPrueba>();
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "copia.MDB");
    std::ofstream(dir.file("copia.QVD")) << "x";
    if (std::string(caso.ventana) == "F_INFORME_CS" && caso.forma == Forma::Boton && caso.indice == 0)
        cuadros->expectMessage("perderá todos los datos", ui::Answer::Yes);

    bool actuado = false, vencido = false;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
        QWidget* ventana = ventanaVisible(caso.ventana);
        if (actuado || !ventana) return;
        actuado = true;
        actuar(*ventana, caso);
    });
    mano.start(50);
    // A wait that does not end would hang the suite: after a while the program is told to end.
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, [&] {
        vencido = true;
        QCoreApplication::exit(0);
    });
    plazo.start(10000);
    const std::string leido = lanzar(caso.ventana);
    mano.stop();
    plazo.stop();
    if (caso.forma == Forma::FinPrograma || vencido) reanudarPrograma();

    EXPECT_TRUE(actuado);
    EXPECT_FALSE(vencido) << "the wait did not end";
    std::string esperado = caso.esperado;
    if (esperado.starts_with("{carpeta}")) esperado.replace(0, 9, dir.path().string());
    EXPECT_EQ(leido, esperado);
    EXPECT_EQ(ventanaVisible(caso.ventana), nullptr);
}

std::vector<Caso> casos() {
    std::vector<Caso> lista;
    const auto todas = [&](const char* ventana, const std::string& cerrado) {
        for (Forma f : {Forma::Esc, Forma::CasillaCierre, Forma::AltF4, Forma::FinSesion, Forma::FinPrograma})
            lista.push_back({ventana, f, "", -1, cerrado});
    };
    todas("F_PANTALLA_VISOR", "cerrado");
    lista.push_back({"F_PANTALLA_VISOR", Forma::Boton, "cmd", 3, "cerrado"});
    todas("F_INFORME_CS", "rechazado");
    lista.push_back({"F_INFORME_CS", Forma::Boton, "Cmd", 1, "rechazado"});
    lista.push_back({"F_INFORME_CS", Forma::Boton, "Cmd", 0, "aceptado"});
    todas("F_IMPORTAR", "cerrado");
    lista.push_back({"F_IMPORTAR", Forma::Boton, "cmd", 2, "cerrado"});
    todas("F_GUARDAR", "cancelado");
    lista.push_back({"F_GUARDAR", Forma::Boton, "cmd", 1, "cancelado"});
    // Accepted at once: the folder offered is the one the caller proposed.
    lista.push_back({"F_GUARDAR", Forma::Boton, "cmd", 0, "{carpeta}/Copia Seguridad 190 2006.QVD"});
    todas("F_ELEGIR", "cancelado");
    lista.push_back({"F_ELEGIR", Forma::Boton, "cmd", 1, "cancelado"});
    return lista;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Esperas, ::testing::ValuesIn(casos()), [](const auto& info) {
    std::string n = std::string(info.param.ventana) + "_" + nombre(info.param.forma) +
                    (info.param.indice >= 0 ? "_" + std::to_string(info.param.indice) : "");
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
