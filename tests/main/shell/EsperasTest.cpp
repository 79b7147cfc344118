// Every window the program waits for, closed in every way a user, the window system or the end
// of the program can close it: Esc, the close box, Alt+F4 (on an X server), its buttons, what
// it stands on going away, the session ending and the program leaving its event loops. The
// wait ends, the caller reads what that way means, the window is gone, and the program goes on
// with its main window enabled again. A way that must leave the window open (Esc on a window
// without a close box, a close refused) leaves it open; the window's own cancel then ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "../../tools/import/ImportacionPrueba.h"
#include "../../tools/viewer/VisorPrueba.h"
#include "CarpetaPrograma.h"
#include "filing/manager/F_IMPRESORA.h"
#include "filing/manager/clsGesPresentacion.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Process.h"
#include "platform/qtui/FormControls.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/Controles.h"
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
using testing_support::pulsar;
using testing_support::ventanaVisible;

enum class Forma {
    Esc,            // the Esc key where the focus is
    CasillaCierre,  // the close box; for a child window of the main window, its Ctrl+F4
    AltF4,          // the window manager's close request, as Alt+F4 sends it (X server only)
    Boton,          // one of the window's buttons
    AnfitrionSeVa,  // what the window stands on goes: its list closes, or the main window is asked to
    FinSesion,      // the session ends: every window of the program is asked to close
    FinPrograma,    // the program leaves its event loops while the window waits
    EscOcupada,     // Esc while the window works (at the box its work shows)
    CierreOcupada,  // the close box while the window works
};

const char* nombre(Forma f) {
    switch (f) {
    case Forma::Esc: return "Esc";
    case Forma::CasillaCierre: return "casilla de cierre";
    case Forma::AltF4: return "Alt+F4";
    case Forma::Boton: return "botón";
    case Forma::AnfitrionSeVa: return "se va el anfitrión";
    case Forma::FinSesion: return "fin de sesión";
    case Forma::FinPrograma: return "fin del programa";
    case Forma::EscOcupada: return "Esc ocupada";
    case Forma::CierreOcupada: return "casilla ocupada";
    }
    return "";
}

struct Caso {
    const char* ventana;  // a window of the table below
    Forma forma;
    std::string leido;  // what the caller reads once its wait ended
    bool queda = false;  // the way leaves the window open
    const char* boton = "";  // for Forma::Boton: control name and index
    int indice = -1;
    const char* pregunta = nullptr;  // a question the way brings, answered Yes
};

void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.ventana << ", " << nombre(caso.forma)
            << (caso.indice >= 0 ? " " + std::to_string(caso.indice) : "");
}

QMdiSubWindow* ventanaHija(QWidget& w) { return qobject_cast<QMdiSubWindow*>(w.parentWidget()); }

#ifdef TELVO_XCB
// What a window manager sends the window when the user presses Alt+F4 on it.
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

// The test's dialog service with a hand on the next message box: what the user does while a box
// shows that a window is at work.
class AlAvisar : public ui::DialogService {
public:
    explicit AlAvisar(ui::DialogService& servicio) : servicio_(servicio) { setDefaultTitle(servicio.defaultTitle()); }
    std::function<void()> alSiguiente;

    ui::Answer message(const ui::MessageBoxRequest& box) override {
        if (auto mano = std::exchange(alSiguiente, nullptr)) mano();
        return servicio_.message(box);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        return servicio_.inputBox(prompt, title, defaultText);
    }
    std::optional<std::string> openFile(const ui::FileDialogRequest& r) override { return servicio_.openFile(r); }
    std::optional<std::string> saveFile(const ui::FileDialogRequest& r) override { return servicio_.saveFile(r); }
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& initial) override {
        return servicio_.chooseFolder(title, initial);
    }
    std::optional<std::string> choosePrinter(const std::string& actual) override {
        return servicio_.choosePrinter(actual);
    }
    void setBusy(bool ocupado) override { servicio_.setBusy(ocupado); }

private:
    ui::DialogService& servicio_;
};

class Esperas : public ::testing::TestWithParam<Caso> {
public:
    Esperas() {
        testing_support::qtApplication();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        anterior_ = ui::installDialogs(avisos);
    }
    ~Esperas() override {
        ui::installDialogs(anterior_);
        os::setOpener({});
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    // The main program started on a program folder of its own, with a presenter, a declarant and
    // its recipient.
    ProgramaPrincipal& programa() {
        if (!programa_) {
            carpeta.emplace();
            carpeta->yaInstalado();
            programa_ = std::make_unique<ProgramaPrincipal>(carpeta->carpeta());
            programa_->booMostrarEscudo = false;
            EXPECT_TRUE(programa_->Main());
            shell_test::guardarDeclaranteConPerceptor(*programa_->goBDEscritura->Dtb());
            // Yes of the online-service offer opens nothing for real.
            os::setOpener("true");
        }
        return *programa_;
    }
    Mdi& principal() { return *programa().ventana(); }
    bool conPrograma() const { return programa_ != nullptr; }
    std::string sql(const std::string& consulta) {
        return programa().goBDEscritura->Dtb()->openRecordset(consulta)->field(0).text();
    }

    // The child window of the main window that shows the screen of that name.
    QWidget* hija(const char* objeto) {
        for (QMdiSubWindow* v : principal().mdiArea().subWindowList())
            if (v->widget() && v->widget()->objectName() == objeto) return v->widget();
        ADD_FAILURE() << objeto << " is not open";
        return nullptr;
    }
    // The declarant list as the menu opens it, and the recipient list it opens for its declarant.
    QWidget* declarantes() {
        principal().Ejecutar("MnuRet", 1);
        testing_support::processEvents(50);
        return hija("F_RETENEDOR_LISTA");
    }
    QWidget* perceptores() {
        QWidget* lista = declarantes();
        if (!lista) return nullptr;
        pulsar(*lista, "Cmd", 6);
        testing_support::processEvents(50);
        return hija("F_PERCEPTOR_LISTA");
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    std::shared_ptr<AlAvisar> avisos = std::make_shared<AlAvisar>(*cuadros);
    std::shared_ptr<ui::DialogService> anterior_;
    std::optional<shell_test::CarpetaPrograma> carpeta;
    std::unique_ptr<ProgramaPrincipal> programa_;
    std::optional<visor_prueba::Entorno> visor;
};

using Accion = std::function<void(QWidget&)>;

Accion boton(const char* control, int indice) {
    return [control, indice](QWidget& w) { pulsar(w, control, indice); };
}

struct Ventana {
    const char* objeto;  // the window's object name
    // Opens the window as the program does and waits for it; what the caller read.
    std::function<std::string(Esperas&)> esperar;
    // Ends the window as a user cancels it, once a way has left it open.
    Accion cancelar;
    // Makes what the window stands on go away.
    std::function<void(Esperas&, QWidget&)> seVa = nullptr;
    // Sets the window to work that shows a message box meanwhile.
    std::function<void(Esperas&, QWidget&)> trabajar = nullptr;
};

// The edit screen's list goes: every other child window of the main window closes.
void seVaLaLista(Esperas& t, QWidget& w) {
    for (QMdiSubWindow* v : t.principal().mdiArea().subWindowList())
        if (v->widget() != &w) v->close();
}

// The main window is asked to close, as its close box or Alt+F4 asks it.
void seVaLaPrincipal(Esperas& t, QWidget&) { t.principal().windowHandle()->close(); }

// The screen opened by a button of the declarant list, with its one declarant chosen.
std::string desdeDeclarantes(Esperas& t, int indice) {
    if (QWidget* lista = t.declarantes()) pulsar(*lista, "Cmd", indice);
    return t.sql("SELECT COUNT(*) FROM RETENEDOR") + " " + t.sql("SELECT NIF FROM RETENEDOR");
}

const std::map<std::string, Ventana>& ventanas() {
    static const std::map<std::string, Ventana> tabla = {
        {"F_RETENEDOR",
         {"F_RETENEDOR", [](Esperas& t) { return desdeDeclarantes(t, 0); }, boton("cmd", 1), seVaLaLista}},
        {"F_PERCEPTOR",
         {"F_PERCEPTOR",
          [](Esperas& t) {
              if (QWidget* lista = t.perceptores()) pulsar(*lista, "Cmd", 0);
              return t.sql("SELECT COUNT(*) FROM PERCEPTOR");
          },
          boton("cmd", 1), seVaLaLista}},
        {"F_DECLARACION190", {"F_DECLARACION190", [](Esperas& t) { return desdeDeclarantes(t, 3); }, boton("cmd", 1)}},
        {"F_NIF", {"F_NIF", [](Esperas& t) { return desdeDeclarantes(t, 5); }, boton("Cmd", 1)}},
        {"F_PRESENTADOR",
         {"F_PRESENTADOR",
          [](Esperas& t) {
              t.principal().Ejecutar("MnuPresentador");
              return t.sql("SELECT COUNT(*) FROM PRESENTADOR");
          },
          boton("cmd", 1)}},
        {"frmListaOrdenar",
         {"frmListaOrdenar",
          [](Esperas& t) {
              if (QWidget* lista = t.declarantes()) pulsar(*lista, "cmdOrden", -1);
              return std::string();
          },
          boton("cmdOrdenar", 1)}},
        {"F_LISTA",
         {"F_LISTA",
          [](Esperas& t) {
              std::string codigo, descripcion;
              ProgramaPrincipal& p = t.programa();
              const bool elegido = p.goGestorPantallas->booDesplegarListaDescripciones(
                  p.gcolListas->item("SIGLAS"), "C", codigo, descripcion, "");
              return (elegido ? "elegido " : "nada ") + codigo;
          },
          boton("cmd", 1)}},
        {"frmListaBuscar",
         {"frmListaBuscar",
          [](Esperas& t) {
              if (QWidget* lista = t.perceptores()) pulsar(*lista, "cmdBuscar", -1);
              return std::string();
          },
          boton("cmdBuscar", 2),
          // The list's Exit, while its search window is open.
          [](Esperas& t, QWidget&) { pulsar(*t.hija("F_PERCEPTOR_LISTA"), "Cmd", 4); }}},
        {"F_CONSULTA_PER",
         {"F_CONSULTA_PER",
          [](Esperas& t) {
              t.principal().Ejecutar("mnuConsultas");
              return std::string();
          },
          boton("Cmd", 2), seVaLaPrincipal}},
        {"F_SELECCION",
         {"F_SELECCION",
          [](Esperas& t) {
              t.principal().Ejecutar("mnuImpresion");
              return std::string();
          },
          boton("cmd", 4), seVaLaPrincipal,
          // Printing with no declaration chosen: the filing refuses the selection.
          [](Esperas& t, QWidget& w) {
              t.cuadros->expectMessage("No ha seleccionado ninguna declaración.");
              pulsar(w, "cmd", 1);
          }}},
        {"F_NARVESNET",
         {"F_NARVESNET",
          [](Esperas& t) {
              clsGesPresentacion gestor;
              gestor.strFicConfiguracion = t.programa().strRutaPrograma("TELVO_2006.INI");
              const bool si = gestor.booMostrarConexionNarvesNet();
              // Only the buttons record whether to ask again.
              return std::string(si ? "sí" : "no") + ", Mostrar=" +
                     ini::readString(gestor.strFicConfiguracion, "Narvesnet", "Mostrar", "-");
          },
          boton("cmd", 1)}},
        {"F_IMPRESORA",
         {"F_IMPRESORA",
          [](Esperas& t) {
              clsGesPresentacion gestor;
              gestor.frmImpresora->booImpresion = false;
              gestor.frmImpresora->strValorParametro("FIN", t.programa().strRutaTrabajo("NUEVO.190"));
              gestor.MostrarFormularioImpresion();
              const bool aceptado = gestor.frmImpresora->booAceptarPulsado;
              gestor.frmImpresora->hide();
              return std::string(aceptado ? "aceptado" : "cancelado");
          },
          boton("Cmd", 1)}},
        {"F_RD190",
         {"F_RD190",
          [](Esperas& t) {
              ProgramaPrincipal& p = t.programa();
              std::ofstream(t.dir.file("TELVOW05.MDB")) << "";
              ini::writeString(t.carpeta->ruta("windows/QVD.INI"), "PROGRAMAS DE AYUDA", "KQ05",
                               t.dir.file("TELVO_2005.EXE"));
              return std::string(p.RecuperarDatosEjercicioAnterior("C") ? "sigue" : "termina");
          },
          boton("Cmd", 2)}},
        // The viewer and the import wizard as the main window opens them, disabling itself.
        {"F_PANTALLA_VISOR del menú",
         {"F_PANTALLA_VISOR",
          [](Esperas& t) {
              t.principal().Ejecutar("MnuVisor");
              return std::string();
          },
          boton("cmd", 3), seVaLaPrincipal,
          // Loading an internet file that is no archive: the load shows why it failed.
          [](Esperas& t, QWidget& w) {
              std::ofstream(t.dir.file("roto.190")) << "no zip";
              t.cuadros->expectOpenFile(t.dir.file("roto.190"));
              t.cuadros->expectMessage("No se ha podido descomprimir");
              pulsar(w, "cmd", 0);
          }}},
        {"F_IMPORTAR del menú",
         {"F_IMPORTAR",
          [](Esperas& t) {
              t.principal().Ejecutar("MnuImportacion");
              return t.sql("SELECT COUNT(*) FROM RETENEDOR");
          },
          boton("cmd", 2), seVaLaPrincipal}},
        // The tools' windows as their own callers wait for them.
        {"F_PANTALLA_VISOR",
         {"F_PANTALLA_VISOR",
          [](Esperas& t) {
              t.visor.emplace();
              t.visor->visor->Mostrar();
              return std::string("cerrado");
          },
          boton("cmd", 3)}},
        {"F_IMPORTAR",
         {"F_IMPORTAR",
          [](Esperas& t) {
              clsVorEduortacion gestor;
              importacion_test::preparar(gestor, t.dir.path().string());
              gestor.objAppImportacion = std::make_shared<importacion_test::ImportadorPrueba>();
              gestor.MostrarVentana();
              return std::string("cerrado");
          },
          boton("cmd", 2)}},
        {"F_INFORME_CS",
         {"F_INFORME_CS",
          [](Esperas& t) {
              fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", t.dir.path() / "copia.MDB");
              std::ofstream(t.dir.file("copia.QVD")) << "x";
              copia::ClsLLamarInforme informe;
              informe.strBDL = (fs::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string();
              informe.strBDE = t.dir.file("copia.MDB");
              informe.strConfiguracion = t.dir.file("TELVO_2006.INI");
              informe.strRutaCs = t.dir.file("copia.QVD");
              informe.booAgregarConsultas("RESUMEN_DECLARANTES");
              informe.booAgregarConsultas("RESUMEN_PRESENTADOR");
              informe.MostrarFormularioInforme();
              return std::string(informe.booAceptar ? "aceptado" : "rechazado");
          },
          boton("Cmd", 1)}},
        {"F_GUARDAR",
         {"F_GUARDAR",
          [](Esperas& t) {
              copia::VentanasCopiaQt ventanas;
              const auto elegido =
                  ventanas.elegirArchivoGuardar("C", t.dir.path().string(), "Copia Seguridad 190 2006");
              return elegido ? *elegido : "cancelado";
          },
          boton("cmd", 1)}},
        {"F_ELEGIR",
         {"F_ELEGIR",
          [](Esperas& t) {
              copia::VentanasCopiaQt ventanas;
              const auto elegido = ventanas.elegirArchivoRestaurar("C", t.dir.path().string());
              return elegido ? *elegido : "cancelado";
          },
          boton("cmd", 1)}},
    };
    return tabla;
}

void actuar(Esperas& t, QWidget& w, const Caso& caso, const Ventana& ventana) {
    switch (caso.forma) {
    case Forma::Esc: {
        w.activateWindow();
        QApplication::setActiveWindow(w.window());
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && (foco == &w || w.isAncestorOf(foco)) ? foco : &w, Qt::Key_Escape);
        break;
    }
    case Forma::CasillaCierre:
        if (QMdiSubWindow* v = ventanaHija(w)) v->close();
        else w.windowHandle()->close();
        break;
    case Forma::AltF4:
#ifdef TELVO_XCB
        // A child window of the main window has no window of its own: the key reaches the main window.
        pedirCierreAlGestorDeVentanas(*w.window());
#endif
        break;
    case Forma::Boton:
        pulsar(w, caso.boton, caso.indice);
        break;
    case Forma::AnfitrionSeVa:
        ventana.seVa(t, w);
        break;
    case Forma::FinSesion:
        QApplication::closeAllWindows();
        break;
    case Forma::FinPrograma:
        QCoreApplication::exit(0);
        break;
    case Forma::EscOcupada:
    case Forma::CierreOcupada: {
        const Forma mientras = caso.forma == Forma::EscOcupada ? Forma::Esc : Forma::CasillaCierre;
        const QPointer<QWidget> ventanaOcupada(&w);
        t.avisos->alSiguiente = [&t, ventanaOcupada, mientras, &caso, &ventana] {
            if (!ventanaOcupada) return;
            Caso durante = caso;
            durante.forma = mientras;
            actuar(t, *ventanaOcupada, durante, ventana);
            EXPECT_TRUE(ventanaOcupada && ventanaOcupada->isVisible()) << "closed while at work";
        };
        ventana.trabajar(t, w);
        EXPECT_FALSE(t.avisos->alSiguiente) << "no box showed the window at work";
        t.avisos->alSiguiente = nullptr;
        break;
    }
    }
}

TEST_P(Esperas, EveryWayOfClosingEndsTheWaitAndTheProgramGoesOn) {
    const Caso& caso = GetParam();
    if (caso.forma == Forma::AltF4 && QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    const Ventana& ventana = ventanas().at(caso.ventana);
    const QString objeto = ventana.objeto;
    if (caso.pregunta) cuadros->expectMessage(caso.pregunta, ui::Answer::Yes);

    bool actuado = false, visto = false, quedo = false, vencido = false, volvio = false;
    std::string leido;
    QPointer<QWidget> vigilada;
    QElapsedTimer reloj;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
        if (!actuado) {
            QWidget* w = ventanaVisible(objeto);
            if (!w) return;
            actuado = true;
            vigilada = w;
            reloj.start();
            actuar(*this, *w, caso, ventana);
            return;
        }
        // The program's end closes the window, if at all, once the wait has handed control back.
        if (visto || caso.forma == Forma::FinPrograma) return;
        if (!vigilada || !vigilada->isVisible()) {
            visto = true;
            return;
        }
        // Still open after the wait's turn (the window system answers Alt+F4 a moment later).
        if (reloj.elapsed() < (caso.forma == Forma::AltF4 ? 600 : 250)) return;
        visto = quedo = true;
        ventana.cancelar(*vigilada);
    });
    // A wait that does not end fails the case; the window is cancelled and the program told to end.
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, [&] {
        vencido = true;
        if (QWidget* w = ventanaVisible(objeto)) ventana.cancelar(*w);
        QCoreApplication::exit(0);
    });
    // Inside the program's own event loop, so that the program can leave it.
    QTimer::singleShot(0, [&] {
        mano.start(20);
        plazo.start(10000);
        leido = ventana.esperar(*this);
        volvio = true;
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    mano.stop();
    plazo.stop();

    // A window the program's end leaves open goes with the program.
    if (caso.forma == Forma::FinPrograma && (quedo = vigilada && vigilada->isVisible())) vigilada->close();
    EXPECT_TRUE(actuado) << "never shown";
    EXPECT_TRUE(volvio);
    EXPECT_FALSE(vencido) << "the wait did not end";
    EXPECT_EQ(quedo, caso.queda) << (caso.queda ? "closed" : "left open");
    std::string esperado = caso.leido;
    if (esperado.starts_with("{carpeta}")) esperado.replace(0, 9, dir.path().string());
    EXPECT_EQ(leido, esperado);
    EXPECT_EQ(ventanaVisible(objeto), nullptr);
    // Its caller let it go: nothing of the window outlives the wait.
    EXPECT_TRUE(vigilada.isNull() || quedo) << "still there: " << vigilada->metaObject()->className();
    if (conPrograma()) {
        // The main window is given back whatever way the wait ended.
        EXPECT_TRUE(principal().isEnabled());
        EXPECT_FALSE(principal().booProcesando);
    }
}

std::vector<Caso> casos() {
    std::vector<Caso> lista;
    const auto caso = [&](const char* ventana, Forma forma, const std::string& leido, bool queda = false) {
        lista.push_back({ventana, forma, leido, queda});
    };
    const auto boton = [&](const char* ventana, const char* control, int indice, const std::string& leido,
                           const char* pregunta = nullptr) {
        lista.push_back({ventana, Forma::Boton, leido, false, control, indice, pregunta});
    };
    // The edit screens: no close box, so Esc keeps what was typed; Cancelar closes them.
    for (const char* edicion : {"F_RETENEDOR", "F_PERCEPTOR"}) {
        const std::string leido = std::string(edicion) == "F_RETENEDOR" ? "1 A48000001" : "1";
        boton(edicion, "cmd", 1, leido);
        caso(edicion, Forma::Esc, leido, true);
        caso(edicion, Forma::CasillaCierre, leido);
        // Alt+F4 reaches the main window, which stays while a child window is open.
        caso(edicion, Forma::AltF4, leido, true);
        // The list goes: the screen stays, and its wait ends with it.
        caso(edicion, Forma::AnfitrionSeVa, leido, true);
        caso(edicion, Forma::FinPrograma, leido);
    }
    for (const char* modal : {"F_DECLARACION190", "F_PRESENTADOR"}) {
        const std::string leido = std::string(modal) == "F_PRESENTADOR" ? "1" : "1 A48000001";
        boton(modal, "cmd", 1, leido);
        caso(modal, Forma::Esc, leido, true);
        caso(modal, Forma::CasillaCierre, leido);
        caso(modal, Forma::AltF4, leido);
        caso(modal, Forma::FinPrograma, leido);
    }
    boton("F_NIF", "Cmd", 1, "1 A48000001");
    for (Forma f : {Forma::Esc, Forma::CasillaCierre, Forma::AltF4, Forma::FinPrograma})
        caso("F_NIF", f, "1 A48000001");
    boton("frmListaOrdenar", "cmdOrdenar", 0, "");
    boton("frmListaOrdenar", "cmdOrdenar", 1, "");
    for (Forma f : {Forma::Esc, Forma::CasillaCierre, Forma::AltF4, Forma::FinPrograma}) caso("frmListaOrdenar", f, "");
    // Accepted at once, the list gives its first row.
    boton("F_LISTA", "cmd", 0, "elegido AL");
    boton("F_LISTA", "cmd", 1, "nada ");
    for (Forma f : {Forma::Esc, Forma::CasillaCierre, Forma::AltF4, Forma::FinPrograma}) caso("F_LISTA", f, "nada ");
    // The search window has no close box: Esc does nothing; the system's close is its Close.
    boton("frmListaBuscar", "cmdBuscar", 2, "");
    caso("frmListaBuscar", Forma::Esc, "", true);
    for (Forma f : {Forma::CasillaCierre, Forma::AltF4, Forma::AnfitrionSeVa}) caso("frmListaBuscar", f, "");
    // A wait that ends in any other state leaves the window to the list.
    caso("frmListaBuscar", Forma::FinPrograma, "", true);
    // The modeless windows of the main window's commands: the main window, asked to close
    // meanwhile, stays and keeps them.
    for (const auto& [ventana, salir, leido] : std::vector<std::tuple<const char*, int, std::string>>{
             {"F_CONSULTA_PER", 2, ""}, {"F_SELECCION", 4, ""}, {"F_PANTALLA_VISOR del menú", 3, ""},
             {"F_IMPORTAR del menú", 2, "1"}}) {
        boton(ventana, std::string(ventana) == "F_CONSULTA_PER" ? "Cmd" : "cmd", salir, leido);
        for (Forma f : {Forma::Esc, Forma::CasillaCierre, Forma::AltF4, Forma::FinPrograma}) caso(ventana, f, leido);
        caso(ventana, Forma::AnfitrionSeVa, leido, true);
    }
    // Closing is refused while the filing or a file's load runs; Esc is refused as the close is.
    for (const char* ventana : {"F_SELECCION", "F_PANTALLA_VISOR del menú"})
        for (Forma f : {Forma::EscOcupada, Forma::CierreOcupada}) caso(ventana, f, "", true);
    // The offer of the online service: Esc does what the close box does, which answers nothing.
    boton("F_NARVESNET", "cmd", 0, "sí, Mostrar=S");
    boton("F_NARVESNET", "cmd", 1, "no, Mostrar=S");
    for (Forma f : {Forma::Esc, Forma::CasillaCierre, Forma::AltF4, Forma::FinPrograma})
        caso("F_NARVESNET", f, "no, Mostrar=-");
    boton("F_IMPRESORA", "Cmd", 0, "aceptado");
    boton("F_IMPRESORA", "Cmd", 1, "cancelado");
    for (Forma f : {Forma::Esc, Forma::CasillaCierre, Forma::AltF4, Forma::FinPrograma})
        caso("F_IMPRESORA", f, "cancelado");
    // The previous year's offer: its three choices are the only ways out.
    boton("F_RD190", "Cmd", 2, "sigue");
    for (Forma f : {Forma::Esc, Forma::CasillaCierre, Forma::AltF4}) caso("F_RD190", f, "sigue", true);
    caso("F_RD190", Forma::FinPrograma, "sigue");
    // The tools' windows as their callers wait for them. The session's end asks the program's
    // windows in no set order, and the main window refuses while it waits: a way of its own
    // only where no main window is open.
    const auto todas = [&](const char* ventana, const std::string& leido) {
        for (Forma f : {Forma::Esc, Forma::CasillaCierre, Forma::AltF4, Forma::FinSesion, Forma::FinPrograma})
            caso(ventana, f, leido);
    };
    todas("F_PANTALLA_VISOR", "cerrado");
    boton("F_PANTALLA_VISOR", "cmd", 3, "cerrado");
    todas("F_INFORME_CS", "rechazado");
    boton("F_INFORME_CS", "Cmd", 1, "rechazado");
    boton("F_INFORME_CS", "Cmd", 0, "aceptado", "perderá todos los datos");
    todas("F_IMPORTAR", "cerrado");
    boton("F_IMPORTAR", "cmd", 2, "cerrado");
    todas("F_GUARDAR", "cancelado");
    boton("F_GUARDAR", "cmd", 1, "cancelado");
    // Accepted at once: the folder offered is the one the caller proposed.
    boton("F_GUARDAR", "cmd", 0, "{carpeta}/Copia Seguridad 190 2006.QVD");
    todas("F_ELEGIR", "cancelado");
    boton("F_ELEGIR", "cmd", 1, "cancelado");
    return lista;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Esperas, ::testing::ValuesIn(casos()), [](const auto& info) {
    std::string n = std::string(info.param.ventana) + "_" + nombre(info.param.forma) +
                    (info.param.indice >= 0 ? "_" + std::to_string(info.param.indice) : "");
    std::string limpio;
    for (unsigned char c : n)
        if (std::isalnum(c)) limpio += static_cast<char>(c);
        else if (c < 0x80 || (c & 0xC0) == 0xC0) limpio += '_';
    return limpio;
});

}  // namespace
