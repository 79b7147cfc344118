// The windows of the main program, the filing manager and the installation, opened as the
// program opens them, in Castilian and in Basque: every caption fits its control by the
// font's metrics and no two controls share an access key. Under a real X server each is kept
// as a picture for review in build/e2e/ventanas/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "CarpetaPrograma.h"
#include "filing/errortree/clsArbolErrores.h"
#include "filing/manager/F_AVISOFORMAPAGO.h"
#include "filing/manager/F_CAMBIARFP.h"
#include "filing/manager/F_CARTAPAGO.h"
#include "filing/manager/F_IMPRESORA.h"
#include "filing/manager/F_MOSTRAR.h"
#include "filing/manager/clsGesPresentacion.h"
#include "main/shell/F_ESCUDO.h"
#include "main/shell/F_RED.h"
#include "main/shell/F_RUTA_BD.h"
#include "main/shell/F_SELECDIRECT.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/os/Process.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/Controles.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "support/qt/TeclasAcceso.h"
#include "support/qt/TextosQueCaben.h"

namespace {

using testing_support::pulsar;
using testing_support::ventanaVisible;

namespace fs = std::filesystem;

// Adds the extension itself, so callers give the bare name: "f_red_x" is kept as
// e2e/ventanas/f_red_x.png.
std::string foto(const std::string& nombre) {
    const fs::path carpeta = fs::path(TELVO_DATA_DIR).parent_path() / "e2e" / "ventanas";
    fs::create_directories(carpeta);
    return (carpeta / (nombre + ".png")).string();
}

// Runs `abrir`; once the window `nombre` shows, checks it, keeps its picture and lets `cerrar`
// close it.
void revisar(const QString& nombre, const std::string& fotoNombre, const std::function<void()>& abrir,
             const std::function<void(QWidget&)>& cerrar) {
    SCOPED_TRACE(fotoNombre);
    bool vista = false;
    // A repeating timer, not a single shot, because the time a window takes to show is not known.
    // It ticks inside the event loop that `abrir` runs. The lambda may hold the locals by
    // reference, since the timer ends with this function.
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        QWidget* w = ventanaVisible(nombre);
        // The events run further down could bring in another tick, so the flag is set and the
        // timer stopped before them; each window is checked and closed once.
        if (!w || vista) return;
        vista = true;
        sondeo.stop();
        w->activateWindow();
        w->raise();
        testing_support::processEvents(150);
        // The findings are joined and compared with an empty text, so a failure prints the
        // offending captions themselves and not just their number.
        EXPECT_EQ(testing_support::textosQueNoCaben(*w).join("\n").toStdString(), "") << fotoNombre;
        EXPECT_EQ(testing_support::teclasRepetidas(*w).join("\n").toStdString(), "") << fotoNombre;
        // The two checks above run on whatever platform Qt uses; only the picture needs the X
        // server.
        if (QGuiApplication::platformName() == "xcb") {
            EXPECT_TRUE(testing_support::saveScreenshot(*w, foto(fotoNombre)));
        }
        // `cerrar` has to end the window, or `abrir` would not return from a modal one. It may
        // call revisar() again for a window opened from this one, which then has its own timer and
        // flag.
        cerrar(*w);
    });
    // Started before `abrir`, which may not return until the window has been closed.
    sondeo.start(20);
    abrir();
    // Without this a window that never showed would pass with none of its checks made.
    EXPECT_TRUE(vista) << "not shown";
}

// Starts the program on an installed folder and gives it a presenter, a declarant and one
// recipient. The folder comes first among the members because the program is built from its path,
// and is destroyed after it.
class Ventanas : public ::testing::Test {
protected:
    Ventanas() {
        testing_support::qtApplication();
        carpeta.yaInstalado();
        programa.booMostrarEscudo = false;
        EXPECT_TRUE(programa.Main());
        db::Database& datos = *programa.goBDEscritura->Dtb();
        datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ASESORIA FISCAL SL'), "
                      "('A48000001', 'TALLERES ERANDIO SA'), ('54362315K', 'GARCIA PEREZ LUIS')");
        datos.execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')");
        datos.execute("INSERT INTO RETENEDOR (NIF, EJERCICIO, TOTAL) VALUES ('A48000001', 2006, 1150)");
        datos.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, IMP_PERC_INT, "
                      "RETEN_PRACT) VALUES (1, 'A48000001', '54362315K', '0', '48', 'A', 10000, 1000)");
        ventana().resize(1024, 700);
    }
    Mdi& ventana() { return *programa.ventana(); }
    // A filing manager of the program, with its messages in the window's language.
    std::unique_ptr<clsGesPresentacion> gestor() {
        // The caller owns the manager. Its language is read from the window at that moment, so it
        // has to be made after the language command, as the loop below does. The fields are filled
        // before the configuration is loaded.
        auto g = std::make_unique<clsGesPresentacion>();
        g->strIdioma = ventana().strIdioma();
        g->strModelo = "190";
        g->strBD = programa.strRutaTrabajo("RERARI06.MDB");
        g->strConsulta = "LST03";
        g->strFicConfiguracion = carpeta.ini();
        EXPECT_TRUE(g->booCargarConfiguracion(programa.strRutaPrograma("DIVIVE06.MDB")));
        return g;
    }

    shell_test::CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{carpeta.carpeta()};
};

TEST_F(Ventanas, TheirCaptionsFitAndTheirAccessKeysAreUniqueInBothLanguages) {
    // The letter picks the menu command and the suffix of the pictures, and is handed directly to
    // the forms created here, which do not take the language from the main window.
    for (const std::string idioma : {"C", "E"}) {
        ventana().Ejecutar(idioma == "C" ? "mnuIdCas" : "mnuIdEus");
        const std::string sufijo = idioma == "C" ? "_cas" : "_eus";
        revisar("F_CONSULTA_PER", "f_consulta_per" + sufijo, [&] { ventana().Ejecutar("mnuConsultas"); },
                [](QWidget& w) { pulsar(w, "Cmd", 2); });
        revisar("F_SELECCION", "f_seleccion" + sufijo, [&] { ventana().Ejecutar("mnuImpresion"); },
                [&](QWidget& w) {
                    // The order window is opened from the selection window, so this check runs
                    // wholly inside the outer one. Only when it has returned is the selection
                    // window closed by the next press.
                    revisar("F_ORDEN", "f_orden" + sufijo, [&] { pulsar(w, "cmd", 0); },
                            [](QWidget& o) { pulsar(o, "cmdSalir", -1); });
                    pulsar(w, "cmd", 4);
                });
        // The same form is checked in its two modes, each with a new manager and a picture name of
        // its own: in Castilian, f_impresora_cas and f_impresora_internet_cas.
        for (const bool impresion : {true, false}) {
            auto g = gestor();
            g->frmImpresora->strIdioma = idioma;
            g->frmImpresora->booImpresion = impresion;
            g->frmImpresora->strValorParametro("FIN", carpeta.ruta("2006A48000001i.190"));
            revisar("F_IMPRESORA", std::string(impresion ? "f_impresora" : "f_impresora_internet") + sufijo,
                    [&] { g->MostrarFormularioImpresion(); }, [](QWidget& w) { pulsar(w, "Cmd", 1); });
        }
        {
            auto g = gestor();
            revisar("F_NARVESNET", "f_narvesnet" + sufijo, [&] { g->booMostrarConexionNarvesNet(); },
                    [](QWidget& w) { w.close(); });
            // The tree is built from the top down: group R1, then P1 under R1, then the error
            // under P1. Each entry names its parent by key, so the parent is added first.
            g->objArbolErrores->AgregarGrupo("TALLERES ERANDIO SA (A48000001)", "R1", "", true, "GRUPO");
            g->objArbolErrores->AgregarGrupo("Perceptores", "P1", "R1", true, "ERROR");
            g->objArbolErrores->booAgregarError("P1", "El NIF no es correcto", "NIF", "54362315X");
            revisar("F_ARBOL_ERRORES", "f_arbol_errores" + sufijo,
                    [&] { g->objArbolErrores->MostrarVentana(*g->objGestorMensajes, false); },
                    [](QWidget& w) { pulsar(w, "cmdSalir", -1); });
            // A plain pointer back to the manager, which stays owned by `g`; the block keeps it
            // alive until the windows below have closed.
            g->frmAvisoCartaPago->objGesPresentacion = g.get();
            revisar("F_AVISOFORMAPAGO", "f_avisoformapago" + sufijo, [&] { g->MostrarFormularioAvisoCartaPago(nullptr); },
                    [&](QWidget& w) {
                        // The payment change window is opened from the notice, checked and closed
                        // before the notice itself is closed.
                        revisar("F_CAMBIARFP", "f_cambiarfp" + sufijo, [&] { pulsar(w, "Cmd", 1); },
                                [](QWidget& c) { pulsar(c, "cmd", 1); });
                        pulsar(w, "Cmd", 2);
                    });
        }
        F_CARTAPAGO carta;
        carta.strIdioma = idioma;
        // Two lines of two texts each, the model and a NIF, so that the list is not checked empty.
        // Each line is moved in, and a new one is made on the next turn.
        for (const char* nif : {"A48000001", "B48000002"}) {
            vb::Collection<std::string> linea;
            linea.add("Modelo 190");
            linea.add(nif);
            carta.colMensajes.add(std::move(linea));
        }
        // The cast rests on the name: the window found as F_CARTAPAGO is the `carta` opened here.
        revisar("F_CARTAPAGO", "f_cartapago" + sufijo, [&] { carta.exec(); },
                [](QWidget& w) { static_cast<F_CARTAPAGO&>(w).Pulsar(1); });
        F_SELECDIRECT carpetas;
        carpetas.strIdioma = idioma;
        carpetas.strArchivoDefecto = carpeta.carpeta();
        revisar("F_SELECDIRECT", "f_selecdirect" + sufijo, [&] { carpetas.exec(); },
                [](QWidget& w) { pulsar(w, "Cmd", 1); });
    }
    // The windows of one language only.
    F_MOSTRAR visor;
    for (const char* linea : {"101 GRV El NIF del declarante A48000001 no es correcto", "103 MEN Fin con errores"})
        visor.AddMensaje(linea);
    // From here on the windows are checked once, outside the loop, so their pictures carry no
    // language suffix.
    revisar("F_MOSTRAR", "f_mostrar", [&] { visor.Mostrar(); }, [](QWidget& w) { w.close(); });
    F_ESCUDO escudo;
    escudo.strTituloCas = "RETENCIONES E INGRESOS A CUENTA";
    escudo.strTituloEus = "ATXIKIPENAK ETA KONTURAKO SARRERAK";
    // This screen has its Castilian and Basque titles set together, so one pass covers both.
    revisar("F_ESCUDO", "f_escudo", [&] { escudo.exec(); }, [](QWidget& w) { static_cast<QDialog&>(w).accept(); });
    F_RED red;
    revisar("F_RED", "f_red", [&] { red.exec(); }, [](QWidget& w) { pulsar(w, "Cmd", -1); });
    F_RUTA_BD ruta;
    revisar("F_RUTA_BD", "f_ruta_bd", [&] { ruta.exec(); }, [](QWidget& w) { pulsar(w, "Cmd", 2); });
}

}  // namespace
