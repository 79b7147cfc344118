/*
 * Drives clsGestorProgreso and the frmProgreso window it owns, checking the percentage bar,
 * repainting, captions and the cancel dialogue. The fixture's abrir sets language, title, cancel
 * question and a zero percentage, then shows the window; tests change values through the manager
 * and read the effect from the widgets returned by v. Cancel questions are answered by scripted
 * dialogs, whose answer must be queued before the click or key press.
 */
#include "printmodule/support/clsGestorProgreso.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qtui/TwipsGeometry.h"
#include "printmodule/support/frmProgreso.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

vb::Currency cur(double v) { return vb::Currency::fromDouble(v); }

class Progreso : public ::testing::Test {
protected:
    // Language comes before Mostrar because the button caption is fixed when the window loads; a
    // later strIdioma would not change it.
    void abrir(const std::string& idioma = "C") {
        gestor.strIdioma(idioma);
        gestor.strTituloProceso("Narvesko Foru Aldundia");
        gestor.strMensajeCancelacion("¿Cancelar?");
        gestor.curProgreso(cur(0));
        gestor.Mostrar();
    }
    mi::frmProgreso& v() { return gestor.Ventana(); }
    // Left of the figure and the bar's end, in twips inside the frame.
    int izquierdaFigura() { return qtui::pixelsToTwips(v().lblPorcentajeProgreso->x()); }

    // Members are built in this order and destroyed in reverse: the application exists before the
    // manager creates widgets, and the manager goes first, while application and dialogs are still
    // there.
    QApplication& app = testing_support::qtApplication();
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    mi::clsGestorProgreso gestor;
};

TEST_F(Progreso, TheBarAndItsFigureFollowThePercentage) {
    abrir();
    EXPECT_TRUE(dialogs->busy());
    EXPECT_EQ(v().cmdCancelar->text(), "&Cancelar");

    // Values above 100 are cut to 100, for the figure, the getter and the bar, whose full width is
    // 4995 twips.
    gestor.curProgreso(cur(150));
    EXPECT_EQ(v().lblPorcentajeProgreso->text(), "100%");
    EXPECT_EQ(gestor.curProgreso(), cur(100));
    EXPECT_NEAR(qtui::pixelsToTwips(v().lblProgreso->width()), 4995, 15);

    // At 5% the bar is about 250 twips wide, too short for the figure, which then stays at the
    // left edge, 60, without the blue background.
    gestor.curProgreso(cur(5));
    EXPECT_EQ(v().lblPorcentajeProgreso->text(), "5%");
    EXPECT_NEAR(izquierdaFigura(), 60, 15);
    EXPECT_NE(v().lblPorcentajeProgreso->palette().color(QPalette::Window), QColor(0, 0, 255));

    gestor.curProgreso(cur(50));
    EXPECT_EQ(v().lblPorcentajeProgreso->palette().color(QPalette::Window), QColor(0, 0, 255));
    const int mitad = qtui::pixelsToTwips(v().lblPorcentajeProgreso->width()) / 2;
    // The figure is centred on the filled part: half the bar is about 2497 twips, its middle 4995
    // / 4 = 1248, so the left edge is 60 + 1248 less half the label's width.
    EXPECT_NEAR(izquierdaFigura(), 60 + 4995 / 4 - mitad, 30);
    EXPECT_EQ(gestor.curProgreso(), cur(50));
    gestor.strProcesoEnCurso("Generando declaración 1/3");
    gestor.strProcesoGeneral("/tmp/RT2006");
    if (const char* copia = std::getenv("TELVO_SCREENSHOT_DIR"))
        testing_support::saveScreenshot(v(), std::string(copia) + "/frmProgreso.png");

    // The label keeps the decimal, with a comma, but the getter returns whole percentages. Adding
    // 30 to what it returns therefore gives 63, not 63.3.
    gestor.curProgreso(cur(33.3));
    EXPECT_EQ(v().lblPorcentajeProgreso->text(), "33,3%");
    EXPECT_EQ(gestor.curProgreso(), cur(33));
    gestor.curProgreso(gestor.curProgreso() + cur(30));
    EXPECT_EQ(gestor.curProgreso(), cur(63));

    gestor.curProgreso(cur(0));
    EXPECT_TRUE(v().lblProgreso->isHidden());
    EXPECT_TRUE(v().lblPorcentajeProgreso->isHidden());
    EXPECT_EQ(gestor.curProgreso(), cur(0));
}

// Counts the paint events a widget receives.
class Pinturas : public QObject {
public:
    explicit Pinturas(QWidget& w) { w.installEventFilter(this); }
    int veces = 0;

private:
    // Returning false passes the event on, so the widget still paints itself while being counted.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++veces;
        return false;
    }
};

// The runs do not return to the event loop between their steps: each change must be on the
// screen before the call that made it returns.
TEST_F(Progreso, EveryChangeIsPaintedBeforeItsCallReturns) {
    abrir();
    testing_support::processEvents(50);  // shown
    // The counters are attached after the first display, so the paints of opening the window are
    // not counted.
    Pinturas linea(*v().lblProceso), barra(*v().lblProgreso), detalle(*v().lblProcesoGeneral);
    for (int i = 1; i <= 20; ++i) {
        // No events are processed inside the loop, so a higher count can only come from the setter
        // just called. The percentage rises by 5 each time, which gives the bar something new to
        // draw at every step.
        const int antes[3] = {linea.veces, barra.veces, detalle.veces};
        gestor.strProcesoEnCurso("Paso " + std::to_string(i));
        EXPECT_GT(linea.veces, antes[0]) << i;
        gestor.curProgreso(cur(i * 5));
        EXPECT_GT(barra.veces, antes[1]) << i;
        gestor.strProcesoGeneral("Declarante " + std::to_string(i));
        EXPECT_GT(detalle.veces, antes[2]) << i;
    }
    EXPECT_EQ(v().lblProceso->text(), "Paso 20");
}

TEST_F(Progreso, TheCancelCaptionIsChosenWhenTheWindowLoads) {
    abrir(" e ");
    EXPECT_EQ(v().cmdCancelar->text(), "&Ezeztatu");
    gestor.strIdioma("C");
    gestor.strTituloProceso("Otro");
    EXPECT_EQ(v().cmdCancelar->text(), "&Ezeztatu");
}

// Answering No leaves the flag unset, and for close() it also keeps the window open. Yes on the
// button records the cancel but does not close the window: the running process has to look at
// booCancelado.
TEST_F(Progreso, ACancelIsOnlyRecordedOnceConfirmed) {
    abrir();
    dialogs->expectMessage("¿Cancelar?", ui::Answer::No).titled("Narvesko Foru Aldundia");
    v().cmdCancelar->click();
    EXPECT_FALSE(gestor.booCancelado());
    dialogs->expectMessage("¿Cancelar?", ui::Answer::No);
    v().close();
    EXPECT_TRUE(v().isVisible());
    EXPECT_FALSE(gestor.booCancelado());
    dialogs->expectMessage("¿Cancelar?", ui::Answer::Yes);
    v().cmdCancelar->click();
    EXPECT_TRUE(gestor.booCancelado());
    EXPECT_TRUE(v().isVisible());
    EXPECT_EQ(dialogs->messages().back().icon, ui::Icon::Question);
}

// Unlike the button, a confirmed Esc both records the cancel and hides the window.
TEST_F(Progreso, EscAsksAsTheCloseBoxDoes) {
    abrir();
    v().cmdCancelar->setFocus();
    dialogs->expectMessage("¿Cancelar?", ui::Answer::No).titled("Narvesko Foru Aldundia");
    QTest::keyClick(v().cmdCancelar, Qt::Key_Escape);
    EXPECT_TRUE(v().isVisible());
    EXPECT_FALSE(gestor.booCancelado());
    dialogs->expectMessage("¿Cancelar?", ui::Answer::Yes);
    QTest::keyClick(v().cmdCancelar, Qt::Key_Escape);
    EXPECT_TRUE(gestor.booCancelado());
    EXPECT_FALSE(v().isVisible());
}

// Does without the fixture so that the manager can be destroyed inside the block, leaving the busy
// state and the messages to be checked afterwards.
TEST(ProgresoFin, ReleasingTheWindowRestoresThePointerWithoutAsking) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs dialogs;
    {
        mi::clsGestorProgreso gestor;
        gestor.strTituloProceso("QVD");
        gestor.Mostrar();
        EXPECT_TRUE(dialogs->busy());
    }
    EXPECT_FALSE(dialogs->busy());
    EXPECT_TRUE(dialogs->messages().empty());
}

}  // namespace
