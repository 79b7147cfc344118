// The entry screens under the keyboard: Esc keeps what was typed, Enter moves on before the
// next key arrives, and every way a waited window can close ends its opener's wait.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "EntornoPantallas.h"
#include "main/entry/F_DECLARACION190.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/entry/F_PRESENTADOR.h"
#include "main/entry/F_RETENEDOR.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "main/entry/clsModNifPantalla.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPresentador.h"
#include "platform/qtui/MdiMainWindow.h"
#include "screens/grid/ctrlLista.h"
#include "screens/grid/frmListaBuscar.h"
#include "screens/runtime/F_LISTA.h"
#include "support/qt/NextModalWindow.h"

using namespace entrada_test;
using testing_support::NextModalWindow;

namespace {

class TecladoYCierre : public EntornoPantallas {
protected:
    TecladoYCierre() {
        p->BDCatalogo = m.catalogo.Dtb();
        p->strCarpetaPrograma = m.dir.path().string();
        declarante = crearDeclarante("12345678Z", "EMPRESA UNO SA");
        clsDeclaracion(*m.s).booBAS_MEM(declaracion, declarante);
    }
    // The four edit screens, new and shown as their openers show them.
    std::unique_ptr<FormularioEntrada> pantalla(const std::string& nombre) {
        std::unique_ptr<FormularioEntrada> f;
        if (nombre == "F_RETENEDOR") f = std::make_unique<F_RETENEDOR>(*p);
        if (nombre == "F_PRESENTADOR") {
            f = std::make_unique<F_PRESENTADOR>(*p);
            ValoresObjeto v;
            clsPresentador(*m.s).booBAS_MEM(v);
            f->Datos.add(std::move(v), "PRESENTADOR");
        }
        if (nombre == "F_DECLARACION190" || nombre == "F_PERCEPTOR") {
            if (nombre == "F_PERCEPTOR") {
                auto e = std::make_unique<F_PERCEPTOR>(*p);
                e->booAlta = true;
                f = std::move(e);
                ValoresObjeto v;
                clsPerceptor(*m.s).booNUEVO(v);
                f->Datos.add(std::move(v), "PERCEPTOR");
            } else {
                f = std::make_unique<F_DECLARACION190>(*p);
            }
            f->Datos.add(ValoresObjeto(declarante), "RETENEDOR");
            f->Datos.add(ValoresObjeto(declaracion), "DEC_190");
        }
        f->show();
        f->activateWindow();
        testing_support::processEvents(30);
        return f;
    }
    ValoresObjeto declarante, declaracion;
};

// The entry screens have no close box: Esc, wherever the focus is, closes nothing and keeps
// every field as typed, in fields that take any character and in filtered ones.
TEST_F(TecladoYCierre, EscLeavesEveryEditScreenOpenWithWhatWasTyped) {
    struct Caso {
        const char* pantalla;
        std::vector<std::pair<int, const char*>> campos;
    };
    for (const Caso& c : {Caso{"F_RETENEDOR", {{1, "EMPRESA NUEVA"}, {10, "48001"}}},
                          Caso{"F_PRESENTADOR", {{1, "ASESORIA"}, {11, "01001"}}},
                          Caso{"F_PERCEPTOR", {{1, "PEREZ JUAN"}, {8, "100"}}},
                          Caso{"F_DECLARACION190", {{2, "100"}, {3, "250"}}}}) {
        SCOPED_TRACE(c.pantalla);
        auto f = pantalla(c.pantalla);
        const bool activo = f->booActivo;
        for (const auto& [indice, texto] : c.campos) {
            ctlTextBox& campo = caja(*f, indice);
            campo.setFocus(Qt::TabFocusReason);
            testing_support::processEvents();
            campo.end(false);
            QTest::keyClicks(&campo, texto);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            testing_support::processEvents();
            EXPECT_TRUE(f->isVisible()) << indice;
            EXPECT_EQ(f->booActivo, activo) << indice;
            EXPECT_EQ(campo.Text(), texto) << indice;
        }
    }
}

// Keys that the user types right after an Enter are queued behind it: they reach the next
// field, and Enter after a code field passes over its "..." button, which Tab still reaches.
TEST_F(TecladoYCierre, KeysTypedAfterEnterReachTheNextFieldPastThePickListButtons) {
    auto f = pantalla("F_RETENEDOR");
    QWindow* ventana = f->windowHandle();
    ASSERT_NE(ventana, nullptr);
    caja(*f, 1).setFocus(Qt::TabFocusReason);
    testing_support::processEvents();
    // As the window system queues them: each goes to the field that has the focus when it is handled.
    const auto encolar = [ventana](Qt::Key tecla, const QString& texto) {
        QCoreApplication::postEvent(ventana, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, texto));
        QCoreApplication::postEvent(ventana, new QKeyEvent(QEvent::KeyRelease, tecla, Qt::NoModifier, texto));
    };
    const auto palabra = [&](const QString& p) {
        for (QChar c : p) encolar(static_cast<Qt::Key>(c.toUpper().unicode()), c);
    };
    palabra("DIAZ PEDRO");
    encolar(Qt::Key_Return, "\r");
    palabra("CL");
    encolar(Qt::Key_Return, "\r");
    palabra("MAYOR");
    encolar(Qt::Key_Return, "\r");
    palabra("7");
    testing_support::processEvents(50);
    EXPECT_EQ(caja(*f, 1).Text(), "DIAZ PEDRO");
    EXPECT_EQ(caja(*f, 2).Text(), "CL");
    EXPECT_EQ(caja(*f, 3).Text(), "MAYOR") << "not lost on the pick-list button";
    EXPECT_EQ(caja(*f, 4).Text(), "7");
    EXPECT_TRUE(dialogos->messages().empty());

    caja(*f, 2).setFocus(Qt::TabFocusReason);
    QTest::keyClick(&caja(*f, 2), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), qtui::findControl(*f, "cmdL", 0));
}

// Every way a waited window closes ends its opener's wait, and nothing of the window is used
// after it has gone. A window without a close box stays open on Esc.
TEST_F(TecladoYCierre, EveryWayAWaitedWindowClosesEndsItsOpenersWait) {
    // As the window manager asks (the close box, Alt+F4) or, for a child window of the main
    // window, its Ctrl+F4.
    const auto sistema = [](QWidget& w) {
        if (auto* hija = qobject_cast<QMdiSubWindow*>(w.parentWidget()))
            hija->close();
        else if (w.windowHandle())
            w.windowHandle()->close();
        else
            w.close();
    };
    const auto esc = [](QWidget& w) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && w.isAncestorOf(foco) ? foco : &w, Qt::Key_Escape);
    };
    const auto boton = [](const char* nombre, int indice) {
        return [nombre, indice](QWidget& w) { static_cast<QPushButton*>(qtui::findControl(w, nombre, indice))->click(); };
    };
    using Accion = std::function<void(QWidget&)>;
    struct Forma {
        const char* nombre;
        Accion actuar;
        bool cierra;
    };
    // Opens the window through its opener and runs `actuar` on it once it shows; a window left
    // open is then cancelled by `cancelar`. True when the opener's wait ended with the window.
    using Abridor = std::function<bool(const Accion& actuar, const Accion& cancelar)>;
    qtui::MdiMainWindow mdi;
    mdi.resize(1000, 700);
    mdi.show();
    p->MostrarVentanaHija = [&mdi](QWidget& w) {
        mdi.addChild(&w);
        w.showMaximized();
    };
    // The other child windows of the main window (the list that waits) go away.
    const Accion seVaLaLista = [&mdi](QWidget& w) {
        for (QMdiSubWindow* hija : mdi.mdiArea().subWindowList())
            if (hija->widget() != &w) hija->close();
    };
    // A new list as the main window's child window, its edit screen opened by New.
    const auto nuevaLista = [&](auto* lista) {
        lista->Datos.add(ValoresObjeto(declarante), "RETENEDOR");
        lista->Datos.add(ValoresObjeto(declaracion), "DEC_190");
        mdi.addChild(lista);
        lista->showMaximized();
        testing_support::processEvents(50);
        return QPointer<QWidget>(lista);
    };
    // An edit screen waited for by its list; false when the list was still waiting on a
    // window that had gone (the test then ends the wait itself).
    const auto porLaLista = [&](std::function<QPointer<QWidget>()> crear, std::function<void(QWidget&)> nuevo) -> Abridor {
        return [&, crear, nuevo](const Accion& actuar, const Accion& cancelar) {
            const QPointer<QWidget> lista = crear();
            QObject guarda;
            QPointer<QWidget> edicion;
            bool colgada = false;
            QTimer::singleShot(100, &guarda, [&] {
                edicion = mdi.activeChild();
                if (!edicion || edicion == lista) return;
                actuar(*edicion);
                QTimer::singleShot(300, edicion.data(), [&, e = edicion] {
                    if (!e || !static_cast<FormularioEntrada*>(e.data())->booActivo) return;
                    colgada = !e->isVisible();
                    cancelar(*e);
                });
            });
            nuevo(*lista);
            if (lista) qobject_cast<QMdiSubWindow*>(lista->parentWidget())->close();
            testing_support::processEvents(20);
            return !colgada;
        };
    };
    const auto retenedores = [&] { return nuevaLista(new F_RETENEDOR_LISTA(*p)); };
    const auto perceptores = [&] { return nuevaLista(new F_PERCEPTOR_LISTA(*p)); };
    const auto nuevoRetenedor = [](QWidget& l) { static_cast<F_RETENEDOR_LISTA&>(l).Cmd_Click(0); };
    const auto nuevoPerceptor = [](QWidget& l) { static_cast<F_PERCEPTOR_LISTA&>(l).Cmd_Click(0); };
    // A modal window waited for by its modal show.
    const auto modal = [](std::function<void()> abrir) -> Abridor {
        return [abrir](const Accion& actuar, const Accion& cancelar) {
            auto ventana = NextModalWindow::act([&](QWidget& w) {
                actuar(w);
                testing_support::processEvents(20);
                if (w.isVisible()) cancelar(w);
            });
            abrir();
            return ventana.done();
        };
    };
    std::string codigo, descripcion;
    ListaCodigos siglas = m.s->Listas.item("SIGLAS");
    struct Ventana {
        const char* nombre;
        Abridor abrir;
        Accion cancelar;
        std::vector<Forma> formas;
    };
    const Accion cancelarEdicion = boton("cmd", 1);
    const std::vector<Ventana> ventanas = {
        {"F_RETENEDOR", porLaLista(retenedores, nuevoRetenedor), cancelarEdicion,
         {{"Cancelar", cancelarEdicion, true},
          {"Esc", esc, false},
          {"cierre del sistema", sistema, true},
          {"la lista se va", seVaLaLista, false}}},
        {"F_PERCEPTOR", porLaLista(perceptores, nuevoPerceptor), cancelarEdicion,
         {{"Cancelar", cancelarEdicion, true},
          {"Esc", esc, false},
          {"cierre del sistema", sistema, true},
          {"la lista se va", seVaLaLista, false}}},
        {"F_DECLARACION190",
         modal([this] {
             F_DECLARACION190 f(*p);
             f.Datos.add(ValoresObjeto(declarante), "RETENEDOR");
             f.Datos.add(ValoresObjeto(declaracion), "DEC_190");
             f.exec();
         }),
         cancelarEdicion,
         {{"Cancelar", cancelarEdicion, true}, {"Esc", esc, false}, {"cierre del sistema", sistema, true}}},
        {"F_PRESENTADOR",
         modal([this] {
             F_PRESENTADOR f(*p);
             ValoresObjeto v;
             clsPresentador(*m.s).booBAS_MEM(v);
             f.Datos.add(std::move(v), "PRESENTADOR");
             f.exec();
         }),
         cancelarEdicion,
         {{"Cancelar", cancelarEdicion, true}, {"Esc", esc, false}, {"cierre del sistema", sistema, true}}},
        {"F_NIF",
         modal([this] {
             clsModNifPantalla cambio(*p);
             cambio.frmNif->strNif = "12345678Z";
             cambio.frmNif->strTabla = "RETENEDOR";
             cambio.frmNif->strCampo = "NIF";
             cambio.ModificarNif();
         }),
         boton("Cmd", 1),
         {{"Cancelar", boton("Cmd", 1), true}, {"Esc", esc, true}, {"cierre del sistema", sistema, true}}},
        {"frmListaOrdenar",
         modal([&] {
             const QPointer<QWidget> lista = retenedores();
             static_cast<F_RETENEDOR_LISTA*>(lista.data())->grdRetenedores->cmdOrden_Click();
             if (lista) qobject_cast<QMdiSubWindow*>(lista->parentWidget())->close();
         }),
         boton("cmdOrdenar", 1),
         {{"Aceptar", boton("cmdOrdenar", 0), true},
          {"Cancelar", boton("cmdOrdenar", 1), true},
          {"Esc", esc, true},
          {"cierre del sistema", sistema, true}}},
        {"F_LISTA",
         modal([&] { gestor.booDesplegarListaDescripciones(siglas, "C", codigo, descripcion, ""); }),
         boton("cmd", 1),
         {{"Aceptar", boton("cmd", 0), true},
          {"Cancelar", boton("cmd", 1), true},
          {"Esc", esc, true},
          {"cierre del sistema", sistema, true}}},
    };
    for (const Ventana& v : ventanas)
        for (const Forma& forma : v.formas) {
            SCOPED_TRACE(std::string(v.nombre) + ", " + forma.nombre);
            bool sigueAbierta = false;
            const bool termino = v.abrir(
                [&](QWidget& w) {
                    forma.actuar(w);
                    testing_support::processEvents(20);
                    sigueAbierta = w.isVisible();
                },
                v.cancelar);
            EXPECT_TRUE(termino) << "the opener was left waiting";
            EXPECT_EQ(sigueAbierta, !forma.cierra);
        }

    // The search window of a list: its close button, a close from the system, and its list going.
    for (const auto& [nombre, actuar] : std::vector<std::pair<const char*, Accion>>{
             {"Cerrar", boton("cmdBuscar", 2)}, {"cierre del sistema", sistema}, {"la lista se va", seVaLaLista}}) {
        SCOPED_TRACE(std::string("frmListaBuscar, ") + nombre);
        const QPointer<QWidget> lista = perceptores();
        const QPointer<grid::ctrlLista> control = static_cast<F_PERCEPTOR_LISTA*>(lista.data())->grdPerceptores;
        QObject guarda;
        QPointer<QWidget> buscar;
        QTimer::singleShot(100, &guarda, [&] {
            buscar = control->findChild<QWidget*>("frmListaBuscar");
            ASSERT_NE(buscar, nullptr);
            actuar(*buscar);
        });
        QTimer::singleShot(1500, &guarda, [&] {
            if (buscar) boton("cmdBuscar", 2)(*buscar);
        });
        QElapsedTimer reloj;
        reloj.start();
        control->findChild<QPushButton*>("cmdBuscar")->click();
        EXPECT_LT(reloj.elapsed(), 1500) << "the search was left waiting";
        testing_support::processEvents(50);
        EXPECT_TRUE(buscar.isNull());
        if (lista) qobject_cast<QMdiSubWindow*>(lista->parentWidget())->close();
        testing_support::processEvents(20);
    }
}

}  // namespace
