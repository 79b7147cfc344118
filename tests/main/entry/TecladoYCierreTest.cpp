// The entry screens under the keyboard: Esc keeps what was typed, and Enter moves on before the
// next key arrives.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "EntornoPantallas.h"
#include "main/entry/F_DECLARACION190.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/F_PRESENTADOR.h"
#include "main/entry/F_RETENEDOR.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPresentador.h"

using namespace entrada_test;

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

}  // namespace
