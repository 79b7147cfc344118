// Where the filing windows open: centred on the screen, or on the window that opens them,
// whatever the window manager would have chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "EntornoPresentacion.h"
#include "filing/errortree/clsArbolErrores.h"
#include "filing/manager/F_IMPRESORA.h"
#include "filing/manager/F_SELECCION.h"
#include "platform/ini/IniFile.h"
#include "platform/qtui/FormControls.h"
#include "support/qt/Controles.h"
#include "support/qt/QtTestApplication.h"

namespace {

using testing_support::ventanaVisible;

// The centre of the window's frame, once `abrir` has shown the window `nombre`.
QPoint centro(const QString& nombre, const std::function<void()>& abrir, const std::function<void(QWidget&)>& cerrar) {
    // The point (-1, -1) stands for "not seen yet". It is also what the caller gets if the window
    // never showed, and it then fails the comparison with the expected centre.
    QPoint visto(-1, -1);
    QTimer sondeo;
    // The timer fires inside the event loop that `abrir` runs while its window is open. `abrir`
    // must therefore not return before the window has been seen, since the timer ends with this
    // function.
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        QWidget* w = ventanaVisible(nombre);
        if (!w || visto != QPoint(-1, -1)) return;
        // Stopped and recorded before closing, because `cerrar` may itself open a window and run
        // another event loop, as the selection case does, and this poll must not act a second time
        // there.
        sondeo.stop();
        visto = w->frameGeometry().center();
        cerrar(*w);
    });
    sondeo.start(20);
    abrir();
    return visto;
}

void cerrar(QWidget& w) { w.close(); }

TEST(Colocacion, TheFilingWindowsOpenCentredOnTheScreenAndTheOptionsOnTheirOwner) {
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoPresentacion entorno;
    entorno.declarantes({{"11111111H", "ZUBIRI SL", "2006", "1234.5", "P"}});
    ini::writeString(entorno.ini, "Narvesnet", "Mostrar", "S");
    auto gestor = entorno.gestor();
    ASSERT_TRUE(gestor->booCargarConfiguracion(EntornoPresentacion::catalogo()));
    const QPoint pantalla = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Allows two pixels on each axis, so (400, 300) and (402, 298) count as the same place while
    // (403, 300) does not.
    const auto cerca = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2; };

    QPoint orden;
    const QPoint seleccion = centro("F_SELECCION", [&] { gestor->booMostrarPantallaSeleccion(); }, [&](QWidget& w) {
        // The order window is opened from the selection window's own handler, so the two calls
        // nest: the inner window is measured and closed first, then the selection window.
        orden = centro("F_ORDEN", [&] { static_cast<QPushButton*>(qtui::findControl(w, "cmd", 0))->click(); }, cerrar);
        w.close();
    });
    EXPECT_TRUE(cerca(seleccion, pantalla)) << seleccion.x() << "," << seleccion.y();
    EXPECT_TRUE(cerca(orden, pantalla)) << orden.x() << "," << orden.y();
    const QPoint narvesnet = centro("F_NARVESNET", [&] { gestor->booMostrarConexionNarvesNet(); }, cerrar);
    EXPECT_TRUE(cerca(narvesnet, pantalla)) << narvesnet.x() << "," << narvesnet.y();
    // The group comes first, since the error added next names it by its key R1.
    gestor->objArbolErrores->AgregarGrupo("ZUBIRI SL", "R1", "", true, "GRUPO");
    gestor->objArbolErrores->booAgregarError("R1", "El NIF no es correcto", "NIF", "11111111X");
    const QPoint arbol =
        centro("F_ARBOL_ERRORES", [&] { gestor->objArbolErrores->MostrarVentana(*gestor->objGestorMensajes, false); }, cerrar);
    EXPECT_TRUE(cerca(arbol, pantalla)) << arbol.x() << "," << arbol.y();

    // The options open over the window that is active when the filing asks for them.
    QWidget dueño;
    // Placed towards a corner, with its client area centred near (269, 209), so that a window
    // centred on a larger screen would not pass for one centred on its owner.
    dueño.setGeometry(20, 30, 500, 360);
    dueño.show();
    dueño.activateWindow();
    // Lets the activation take effect before the options are asked for.
    testing_support::processEvents(50);
    const QPoint opciones = centro("F_IMPRESORA", [&] { gestor->MostrarFormularioImpresion(); }, cerrar);
    EXPECT_TRUE(cerca(opciones, dueño.frameGeometry().center())) << opciones.x() << "," << opciones.y();
}

}  // namespace
