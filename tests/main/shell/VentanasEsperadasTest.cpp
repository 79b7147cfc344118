// The windows the program waits for end the wait whichever way the user, or the program going
// away, closes them: Esc, the window manager's close request (close box, Alt+F4), their
// buttons, and the program leaving its event loops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "CarpetaPrograma.h"
#include "filing/manager/F_IMPRESORA.h"
#include "filing/manager/clsGesPresentacion.h"
#include "main/query/F_CONSULTA_PER.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Process.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"

namespace {

QWidget* visible(const QString& nombre) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == nombre) return w;
    return nullptr;
}

void pulsar(QWidget& ventana, const char* control, int indice) {
    QWidget* boton = qtui::findControl(ventana, control, indice);
    ASSERT_NE(boton, nullptr) << control << indice;
    static_cast<QPushButton*>(boton)->click();
}

// The ways a waited window goes.
void escape(QWidget& w) {
    w.activateWindow();
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape);
}
// What the platform delivers when the window manager asks the window to close.
void cierreDelGestorDeVentanas(QWidget& w) {
    QCloseEvent peticion;
    QCoreApplication::sendEvent(w.windowHandle(), &peticion);
}
void salidaDelPrograma(QWidget&) { QCoreApplication::exit(0); }

class VentanasEsperadas : public ::testing::Test {
public:
    VentanasEsperadas() {
        testing_support::qtApplication();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        carpeta.yaInstalado();
        programa.booMostrarEscudo = false;
        EXPECT_TRUE(programa.Main());
        db::Database& datos = *programa.goBDEscritura->Dtb();
        datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'PRESENTADOR'), "
                      "('A48000001', 'TALLERES SA')");
        datos.execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')");
        datos.execute("INSERT INTO RETENEDOR (NIF, EJERCICIO) VALUES ('A48000001', 2006)");
        // Yes of the online-service offer opens nothing for real.
        os::setOpener("true");
    }
    ~VentanasEsperadas() override {
        os::setOpener({});
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }
    Mdi& ventana() { return *programa.ventana(); }

    shell_test::CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{carpeta.carpeta()};
};

struct Ventana {
    const char* nombre;
    // Opens the window as the program does and waits for it; the answer it gave.
    std::function<bool(VentanasEsperadas&)> esperar;
};

struct Manera {
    const char* nombre;
    std::function<void(QWidget&)> cerrar;
    bool respuesta;  // what the wait gives back
};

TEST_F(VentanasEsperadas, EveryWayOfClosingAWaitedWindowEndsItsWait) {
    const Ventana consulta{"F_CONSULTA_PER", [](VentanasEsperadas& t) {
                               t.ventana().Ejecutar("mnuConsultas");
                               return false;
                           }};
    const Ventana seleccion{"F_SELECCION", [](VentanasEsperadas& t) {
                                t.ventana().Ejecutar("mnuImpresion");
                                return false;
                            }};
    const Ventana narvesnet{"F_NARVESNET", [](VentanasEsperadas& t) {
                                clsGesPresentacion gestor;
                                gestor.strFicConfiguracion = t.carpeta.ini();
                                return gestor.booMostrarConexionNarvesNet();
                            }};
    const Ventana opciones{"F_IMPRESORA", [](VentanasEsperadas& t) {
                               clsGesPresentacion gestor;
                               gestor.frmImpresora->booImpresion = false;
                               gestor.frmImpresora->strValorParametro("FIN", t.carpeta.ruta("NUEVO.190"));
                               gestor.MostrarFormularioImpresion();
                               const bool aceptado = gestor.frmImpresora->booAceptarPulsado;
                               gestor.frmImpresora->hide();
                               return aceptado;
                           }};
    const std::vector<std::pair<Ventana, Manera>> casos = {
        {consulta, {"Esc", escape, false}},
        {consulta, {"close box or Alt+F4", cierreDelGestorDeVentanas, false}},
        {consulta, {"Salir", [](QWidget& w) { pulsar(w, "Cmd", 2); }, false}},
        {consulta, {"the program quits", salidaDelPrograma, false}},
        {seleccion, {"Esc", escape, false}},
        {seleccion, {"close box or Alt+F4", cierreDelGestorDeVentanas, false}},
        {seleccion, {"Salir", [](QWidget& w) { pulsar(w, "cmd", 4); }, false}},
        {seleccion, {"the program quits", salidaDelPrograma, false}},
        {narvesnet, {"Esc", escape, false}},
        {narvesnet, {"close box or Alt+F4", cierreDelGestorDeVentanas, false}},
        {narvesnet, {"Sí", [](QWidget& w) { pulsar(w, "cmd", 0); }, true}},
        {narvesnet, {"No", [](QWidget& w) { pulsar(w, "cmd", 1); }, false}},
        {narvesnet, {"the program quits", salidaDelPrograma, false}},
        {opciones, {"Esc", escape, false}},
        {opciones, {"close box or Alt+F4", cierreDelGestorDeVentanas, false}},
        {opciones, {"Aceptar", [](QWidget& w) { pulsar(w, "Cmd", 0); }, true}},
        {opciones, {"Cancelar", [](QWidget& w) { pulsar(w, "Cmd", 1); }, false}},
        {opciones, {"the program quits", salidaDelPrograma, false}},
    };
    for (const auto& [v, manera] : casos) {
        SCOPED_TRACE(std::string(v.nombre) + ", " + manera.nombre);
        bool cerrada = false, volvio = false, respuesta = !manera.respuesta;
        QTimer accion;
        QObject::connect(&accion, &QTimer::timeout, [&] {
            QWidget* w = visible(v.nombre);
            if (!w || cerrada) return;
            cerrada = true;
            manera.cerrar(*w);
        });
        // A wait that does not end fails the case and is ended by force.
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the wait did not end";
            if (auto* q = dynamic_cast<F_CONSULTA_PER*>(visible(v.nombre))) q->booActivo = false;
            if (auto* d = qobject_cast<QDialog*>(visible(v.nombre))) d->QDialog::done(0);
        });
        // Inside the program's own event loop, so that it can leave it.
        QTimer::singleShot(0, [&] {
            accion.start(20);
            limite.start(5000);
            respuesta = v.esperar(*this);
            volvio = true;
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
        accion.stop();
        limite.stop();
        EXPECT_TRUE(cerrada) << "never shown";
        EXPECT_TRUE(volvio);
        EXPECT_EQ(respuesta, manera.respuesta);
        EXPECT_FALSE(visible(v.nombre));
        // The main window is given back whatever way the wait ended.
        EXPECT_TRUE(ventana().isEnabled());
        EXPECT_FALSE(ventana().booProcesando);
    }
}

TEST_F(VentanasEsperadas, TheMainWindowStaysWhileTheQueryIsOpenAndTheQueryKeepsWorking) {
    bool pedida = false, abierta = false, buscado = false;
    cuadros->expectMessage("No se ha encontrado ningún perceptor");
    QTimer::singleShot(100, [&] {
        QWidget* consulta = visible("F_CONSULTA_PER");
        ASSERT_NE(consulta, nullptr);
        cierreDelGestorDeVentanas(ventana());
        pedida = true;
        abierta = ventana().isVisible() && programa.goBDEscritura && programa.goGestorMensajes;
        // The screen still reads the data through the program's managers.
        pulsar(*consulta, "Cmd", 0);
        buscado = !qtui::findControl(*consulta, "lblEstado", 0)->property("text").toString().isEmpty();
        escape(*consulta);
    });
    ventana().Ejecutar("mnuConsultas");
    EXPECT_TRUE(pedida);
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(buscado);
    EXPECT_TRUE(ventana().isEnabled());
    EXPECT_FALSE(ventana().booProcesando);
    EXPECT_TRUE(ventana().close());
    EXPECT_EQ(programa.goBDEscritura, nullptr);
}

}  // namespace
