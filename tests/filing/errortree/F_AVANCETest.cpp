/*
 * Checks how the progress window counts, by explicit steps and by its own timer, and how its
 * Cancel button and its unloading behave. The value moves only between show() and Descargar().
 */
#include "filing/errortree/F_AVANCE.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPushButton>

#include "support/qt/QtTestApplication.h"

namespace {

// The application exists before the fixture's window.
struct ConAplicacion {
    ConAplicacion() { testing_support::qtApplication(); }
};

// Base classes are built before members, so the application is there when ventana is constructed.
// Qt aborts if a widget is made without one.
class Avance : public ::testing::Test, ConAplicacion {
protected:
    F_AVANCE ventana;
};

TEST_F(Avance, StepsCountOnlyWhileShown) {
    ventana.Avanzar("antes");
    ventana.strTitulo("Título");
    ventana.show();
    EXPECT_EQ(ventana.lngValor(), 1);
    // The bar starts at 1 when shown, so 98 steps bring it to 99.
    for (int i = 0; i < 98; ++i) ventana.Avanzar(F_AVANCE::MantenerMensaje);
    EXPECT_EQ(ventana.lngValor(), 99);
    ventana.Avanzar("lleno");
    EXPECT_EQ(ventana.lngValor(), 100);
    ventana.Avanzar(F_AVANCE::MantenerMensaje);
    EXPECT_EQ(ventana.lngValor(), 100);  // stays full
    ventana.booAutoReverse = true;
    // With booAutoReverse a step from the full bar goes back to the start instead of staying at
    // 100, and lands on 2.
    ventana.Avanzar("");
    EXPECT_EQ(ventana.lngValor(), 2);
    ventana.Incrementar(500, "");
    EXPECT_EQ(ventana.lngValor(), 100);  // never beyond the maximum
    ventana.Descargar(false);
    EXPECT_FALSE(ventana.isVisible());
    ventana.Avanzar("después");
    EXPECT_EQ(ventana.lngValor(), 100);
}

TEST_F(Avance, FastFinishFillsTheBarAndDisablesCancel) {
    ventana.booHabilitarCancelar = true;
    ventana.strCancelar("Cancelar");
    ventana.show();
    auto* cancelar = ventana.findChild<QPushButton*>("cmdCancelar");
    EXPECT_TRUE(cancelar->isEnabled());
    EXPECT_EQ(cancelar->text(), "Cancelar");
    cancelar->click();
    EXPECT_TRUE(ventana.booCancelarPulsado);
    ventana.Descargar(true);
    EXPECT_EQ(ventana.lngValor(), 100);
    EXPECT_FALSE(cancelar->isEnabled());
    EXPECT_FALSE(ventana.booCargado());
}

TEST_F(Avance, AdvancesByItselfEvery300Milliseconds) {
    ventana.booAutoIncremento = true;
    ventana.lngMaximo = 1000;
    ventana.show();
    QElapsedTimer reloj;
    reloj.start();
    testing_support::processEvents(1000);
    // The elapsed time is read after the wait, so a slow machine raises the limit too: 1000 ms
    // gives 1 + 3 = 4. The lower bound of 3 allows for one late step.
    const long esperado = 1 + reloj.elapsed() / 300;
    EXPECT_GE(ventana.lngValor(), 3);
    EXPECT_LE(ventana.lngValor(), esperado);
    ventana.Descargar(false);
}

}  // namespace
