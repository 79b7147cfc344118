// The main program's windows on an X server with a window manager, opened from the main
// window's menu as a user opens them: a window the main window waits for stays above it when
// the user clicks the main window, and every window opens where it belongs, measured on the X
// server against its own reference: the screen's work area or its owner's frame, and none of
// them can be resized or maximised. Each window is kept as a picture of the screen in
// build/e2e/ventanas/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../shell/CarpetaPrograma.h"
#include "support/qt/PantallaX.h"
#include "documents/screens/F_CABECERA.h"
#include "documents/screens/F_CARTA.h"
#include "documents/screens/F_PERSONAS.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/QtDialogs.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/Controles.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;
using testing_support::clic;
using testing_support::hex;
using testing_support::texto;
using testing_support::PantallaX;
using testing_support::VentanaX;
using testing_support::pulsar;

// How far a frame is from the place centred on `sobre`, kept inside `area` where it fits.
int distancia(const QRect& marco, const QRect& sobre, const QRect& area) {
    const int x = std::clamp(sobre.x() + (sobre.width() - marco.width()) / 2, area.left(),
                             area.left() + area.width() - marco.width());
    const int y = std::clamp(sobre.y() + (sobre.height() - marco.height()) / 2, area.top(),
                             area.top() + area.height() - marco.height());
    return std::max(std::abs(marco.x() - x), std::abs(marco.y() - y));
}

QWidget* buscar(const QString& objeto) {
    if (objeto == "QFileDialog") {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QFileDialog*>(w) && w->isVisible()) return w;
        return nullptr;
    }
    return testing_support::ventanaVisible(objeto);
}

// The window manager has put the window on the screen.
QWidget* enPantalla(PantallaX& x, const QString& objeto) {
    QWidget* w = buscar(objeto);
    return w && x.enmarcada(static_cast<VentanaX>(w->winId())) ? w : nullptr;
}

// Each window still open is closed, so that the program's waits end after a failure.
void cerrarTodas() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->objectName() == "Mdi") continue;
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
    }
}

enum class Sitio { Pantalla, Propietario };

// One window of a user's way through the program: where it opens and what the user does there.
struct Paso {
    QString ventana;  // object name; "QFileDialog" for the file dialog
    Sitio sitio;
    QString propietario;  // the window it is centred on, for Sitio::Propietario
    std::function<void(QWidget&)> hacer;
};

// The picture's name: the window's, and the window it opens over unless that is the main window.
std::string nombreFoto(const Paso& paso, const std::string& idioma) {
    std::string nombre = paso.ventana.toStdString();
    if (paso.sitio == Sitio::Propietario && paso.propietario != "Mdi") nombre += "-" + paso.propietario.toStdString();
    return nombre + "_" + idioma + ".png";
}

std::function<void(QWidget&)> boton(const char* control, int indice) {
    return [control, indice](QWidget& w) { pulsar(w, control, indice); };
}

class GestorVentanas : public ::testing::Test {
public:
    GestorVentanas() {
        testing_support::qtApplication();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // The file dialog keeps its settings there, not in the user's own.
        if (const char* antes = std::getenv("XDG_CONFIG_HOME")) ajustesAntes = antes;
        setenv("XDG_CONFIG_HOME", ajustes.path().c_str(), 1);
        carpeta.yaInstalado();
        fs::copy(fs::path(TELVO_DATA_DIR) / "_RU", fs::path(carpeta.carpeta()) / "_RU", fs::copy_options::recursive);
        programa.booMostrarEscudo = false;
        EXPECT_TRUE(programa.Main());
        shell_test::guardarDeclaranteConPerceptor(*programa.goBDEscritura->Dtb());
    }
    ~GestorVentanas() override {
        QGuiApplication::setQuitOnLastWindowClosed(true);
        if (ajustesAntes) setenv("XDG_CONFIG_HOME", ajustesAntes->c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
    }

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by tests/support/xvfb-openbox-run";
        ASSERT_TRUE(x.hayGestor()) << "no window manager on the X server";
        ASSERT_TRUE(testing_support::processEventsUntil([&] { return enPantalla(x, "Mdi") != nullptr; })) << "the main window never showed";
    }

    Mdi& principal() { return *programa.ventana(); }

    // The main window off the screen's centre, not maximised, and active, as a user leaves it.
    void apartarPrincipal() {
        const auto marco = [&] { return x.marco(static_cast<VentanaX>(principal().winId())); };
        // Asked again while a maximisation still on its way to the window manager comes back.
        EXPECT_TRUE(testing_support::processEventsUntil([&] {
            if (principal().isMaximized()) principal().showNormal();
            return !principal().isMaximized() && marco() != x.areaDeTrabajo();
        }));
        principal().setGeometry(60, 80, 900, 640);
        principal().activateWindow();
        EXPECT_TRUE(testing_support::processEventsUntil([&] {
            return principal().isActiveWindow() && marco().width() < 1000 && marco().left() < 100;
        })) << "the main window stays at " << texto(marco());
    }

    // Runs `abrir` (a menu command, which returns once its windows have closed) while `turno`
    // is called every 20 ms until it answers true. A turn that waits too long fails the test
    // and closes the windows left open, so that the program's waits end.
    static void mientras(const std::function<void()>& abrir, const std::function<bool()>& turno) {
        bool terminado = false;
        QElapsedTimer reloj;
        reloj.start();
        QTimer mano;
        QObject::connect(&mano, &QTimer::timeout, [&] {
            if (terminado) return;
            terminado = turno();
            if (terminado) return;
            if (reloj.elapsed() > 20000) {
                ADD_FAILURE() << "still waiting after 20 seconds";
                terminado = true;
                cerrarTodas();
            }
        });
        mano.start(20);
        abrir();
        EXPECT_TRUE(terminado) << "the windows closed before the way ended";
    }

    // The steps taken in turn while `abrir` runs: each window, once the window manager shows
    // it, is measured, kept as a picture, and acted on.
    void recorrer(const std::string& idioma, const std::function<void()>& abrir, std::vector<Paso> pasos) {
        std::size_t hechos = 0;
        QElapsedTimer enSitio;
        mientras(abrir, [&] {
            if (hechos >= pasos.size()) return true;
            const Paso& paso = pasos[hechos];
            QWidget* w = enPantalla(x, paso.ventana);
            if (!w) return false;
            if (!enSitio.isValid()) enSitio.start();
            const QRect area = x.areaDeTrabajo();
            QRect sobre = area;
            if (paso.sitio == Sitio::Propietario) {
                QWidget* dueño = buscar(paso.propietario);
                if (!dueño) return false;
                sobre = x.marco(static_cast<VentanaX>(dueño->winId()));
            }
            const QRect marco = x.marco(static_cast<VentanaX>(w->winId()));
            const int lejos = distancia(marco, sobre, area);
            // It is placed again once the window manager has framed it.
            if (lejos > 3 && enSitio.elapsed() < 2000) return false;
            EXPECT_LE(lejos, 3) << paso.ventana.toStdString() << " (" << idioma << ") opens at " << texto(marco)
                                << ", centred on " << texto(sobre) << " in " << texto(area);
            // Each of the program's own windows has a fixed border: the user can neither resize
            // nor maximise it. Qt's file dialog may be resized.
            if (paso.ventana != "QFileDialog") {
                const std::string acciones = x.acciones(static_cast<VentanaX>(w->winId()));
                EXPECT_EQ(acciones.find("MAXIMIZE"), std::string::npos) << paso.ventana.toStdString() << ": " << acciones;
                EXPECT_EQ(acciones.find("_NET_WM_ACTION_RESIZE"), std::string::npos)
                    << paso.ventana.toStdString() << ": " << acciones;
            }
            // The picture once what the move uncovered has been drawn again.
            x.esperarAlGestor();
            QCoreApplication::processEvents();
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QString::fromStdString((fotos / nombreFoto(paso, idioma)).string()));
            ++hechos;
            enSitio.invalidate();
            QPointer<QWidget> ventana(w);
            QTimer::singleShot(0, [ventana, hacer = paso.hacer] {
                if (ventana) hacer(*ventana);
            });
            return hechos == pasos.size();
        });
        if (hechos < pasos.size()) ADD_FAILURE() << pasos[hechos].ventana.toStdString() << " did not show";
    }

    testing_support::TempDir ajustes;
    std::optional<std::string> ajustesAntes;
    shell_test::CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{carpeta.carpeta()};
    PantallaX x;
    const fs::path fotos = fs::path(TELVO_DATA_DIR).parent_path() / "e2e" / "ventanas";
};

TEST_F(GestorVentanas, AWindowTheMainWindowWaitsForStaysAboveItWhenTheUserClicksTheMainWindow) {
    struct Caso {
        const char* menu;
        const char* ventana;
        const char* cerrar;
        int indice;
    };
    const Caso casos[] = {{"mnuConsultas", "F_CONSULTA_PER", "Cmd", 2}, {"MnuVisor", "F_PANTALLA_VISOR", "cmd", 3},
                          {"MnuImportacion", "F_IMPORTAR", "cmd", 2}, {"mnuImpresion", "F_SELECCION", "cmd", 4},
                          {"MnuRecuperarCopia", "F_ELEGIR", "cmd", 1}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ventana);
        VentanaX vista = 0;
        std::vector<VentanaX> pila;
        mientras([&] { principal().Ejecutar(caso.menu); }, [&] {
            QWidget* w = enPantalla(x, caso.ventana);
            if (!w) return false;
            vista = static_cast<VentanaX>(w->winId());
            // A click on the main window, below the window it waits for.
            const QRect principal = x.marco(static_cast<VentanaX>(this->principal().winId()));
            const QRect encima = x.marco(vista);
            const QPoint punto(principal.left() + 20, std::max(encima.bottom(), principal.top() + 60) + 20);
            EXPECT_TRUE(principal.contains(punto) && !encima.contains(punto)) << texto(principal) << texto(encima);
            clic(punto);
            // Until the window manager and the program have both answered it: the same stack
            // three times in a row, each read once the manager has handled what came before.
            std::vector<VentanaX> antes;
            int iguales = 0;
            testing_support::processEventsUntil([&] {
                x.esperarAlGestor();
                pila = x.pila();
                iguales = pila == antes ? iguales + 1 : 0;
                antes = pila;
                return iguales >= 3;
            });
            QPointer<QWidget> ventana(w);
            QTimer::singleShot(0, [ventana, caso] {
                if (ventana) pulsar(*ventana, caso.cerrar, caso.indice);
            });
            return true;
        });
        std::string orden;
        for (VentanaX v : pila) orden += " " + hex(v);
        ASSERT_FALSE(pila.empty());
        EXPECT_EQ(pila.back(), vista) << "stack from the bottom:" << orden << "; the main window is "
                                      << hex(static_cast<VentanaX>(principal().winId()));
        EXPECT_TRUE(principal().isEnabled());
    }
}

TEST_F(GestorVentanas, EachWindowOpensWhereItBelongs) {
    fs::remove_all(fotos);
    fs::create_directories(fotos);
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        if (idioma == "E") principal().Ejecutar("mnuIdEus");

        apartarPrincipal();
        recorrer(idioma, [&] { principal().Ejecutar("mnuConsultas"); },
                 {{"F_CONSULTA_PER", Sitio::Propietario, "Mdi", boton("Cmd", 2)}});

        // The viewer, and the file dialog it opens to choose a file.
        apartarPrincipal();
        recorrer(idioma, [&] { principal().Ejecutar("MnuVisor"); },
                 {{"F_PANTALLA_VISOR", Sitio::Pantalla, "",
                   [](QWidget& visor) {
                       auto reales = std::make_shared<qtui::QtDialogs>();
                       reales->setLanguage(ui::dialogs().language());  // the program's, as the menu set it
                       auto guionizados = ui::installDialogs(reales);
                       pulsar(visor, "cmd", 0);
                       ui::installDialogs(guionizados);
                       pulsar(visor, "cmd", 3);
                   }},
                  {"QFileDialog", Sitio::Propietario, "F_PANTALLA_VISOR",
                   [](QWidget& dialogo) { static_cast<QDialog&>(dialogo).reject(); }}});

        // A backup, then its restore as far as the report on what it holds.
        apartarPrincipal();
        if (idioma == "E") cuadros->expectMessage("Gainean idatzi", ui::Answer::Yes);
        cuadros->expectMessage("Copia Seguridad 190 2006.QVD");
        recorrer(idioma, [&] { principal().Ejecutar("MnuHacerCopia"); },
                 {{"F_GUARDAR", Sitio::Propietario, "Mdi", boton("cmd", 0)}});
        apartarPrincipal();
        recorrer(idioma, [&] { principal().Ejecutar("MnuRecuperarCopia"); },
                 {{"F_ELEGIR", Sitio::Propietario, "Mdi",
                   [](QWidget& elegir) {
                       auto* lista = static_cast<QListView*>(qtui::findControl(elegir, "Archivo", -1));
                       auto* modelo = static_cast<QFileSystemModel*>(lista->model());
                       QModelIndex copia;
                       testing_support::processEventsUntil([&] {
                           copia = modelo->index(modelo->rootPath() + "/Copia Seguridad 190 2006.QVD");
                           return copia.isValid() && !lista->visualRect(copia).isEmpty();
                       });
                       QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(copia).center());
                       pulsar(elegir, "cmd", 0);
                   }},
                  {"F_INFORME_CS", Sitio::Pantalla, "", boton("Cmd", 1)}});

        // The reply to a requirement, section by section, and its stored letters.
        recorrer(idioma, [&] { principal().Ejecutar("mnuContestacion"); },
                 {{"F_REQUER", Sitio::Pantalla, "",
                   [](QWidget& w) {
                       auto& carta = dynamic_cast<documentos::F_CARTA&>(w);
                       for (int seccion : {0, 1, 2, 6, 5}) carta.cmd(seccion)->click();
                   }},
                  {"F_CAB_REQ", Sitio::Pantalla, "",
                   [](QWidget& w) {
                       auto& cabecera = dynamic_cast<documentos::F_CABECERA&>(w);
                       cabecera.txt(2)->Text("R-2007/0042");
                       cabecera.cmd(0)->click();
                   }},
                  {"F_PERSONAS", Sitio::Propietario, "F_REQUER",
                   [](QWidget& w) {
                       auto& personas = dynamic_cast<documentos::F_PERSONAS&>(w);
                       for (const auto& [i, t] : {std::pair{4, "A13585625"}, {5, "INDUSTRIAS DEL NORTE SA"},
                                                  {6, "LEHENDAKARI AGIRRE"}, {9, "48014"}, {10, "BILBAO"},
                                                  {11, "BIZKAIA"}})
                           personas.txt(i)->Text(t);
                       personas.cmd(0)->click();
                   }},
                  {"F_ALEG_DOCU", Sitio::Propietario, "F_REQUER", boton("cmd", 1)},
                  {"F_LISTA", Sitio::Pantalla, "", boton("cmd", 3)}});

        // The appeal: its persons, the act appealed and the suspension asked for.
        recorrer(idioma, [&] { principal().Ejecutar("mnuRecurso"); },
                 {{"F_RECURSO", Sitio::Pantalla, "",
                   [](QWidget& w) {
                       auto& carta = dynamic_cast<documentos::F_CARTA&>(w);
                       for (int seccion : {0, 1, 4, 6}) carta.cmd(seccion)->click();
                   }},
                  {"F_PERSONAS", Sitio::Propietario, "F_RECURSO",
                   [](QWidget& w) {
                       auto& personas = dynamic_cast<documentos::F_PERSONAS&>(w);
                       for (const auto& [i, t] :
                            {std::pair{4, "12345678Z"}, {5, "ANE"}, {6, "KALEA"}, {9, "48001"}, {10, "BILBO"},
                             {11, "BIZKAIA"}, {0, "2100"}, {1, "0418"}, {2, "45"}, {3, "0200051332"}})
                           personas.txt(i)->Text(t);
                       personas.cmd(0)->click();
                   }},
                  {"F_IDENTIFICACION", Sitio::Pantalla, "",
                   [](QWidget& w) {
                       auto& acto = dynamic_cast<documentos::F_CABECERA&>(w);
                       acto.txt(0)->Text("TRIBUNAL");
                       acto.txt(1)->Text("L-1");
                       static_cast<QCheckBox*>(qtui::findControl(acto, "chk", 5))->setChecked(true);
                       acto.cmd(0)->click();
                   }},
                  {"F_SOL_SUSPENSION", Sitio::Pantalla, "", boton("cmd", 1)}});
    }
}

}  // namespace
