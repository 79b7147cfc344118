/*
 * Checks that saving a form's control states with the last flag true also turns the controls off,
 * and that restoring gives back the earlier state instead of enabling everything, even when a
 * control was deleted in between.
 */
#include "common/ui/EstadoControlesFormulario.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/qtui/FormControls.h"
#include "support/qt/QtTestApplication.h"

namespace {

TEST(EstadoControlesFormulario, DisablesEverythingAndGivesEachControlItsOwnStateBack) {
    testing_support::qtApplication();
    QWidget form;
    auto* a = new QPushButton(&form);
    qtui::setControlName(*a, "cmd", 0);
    auto* b = new QPushButton(&form);
    qtui::setControlName(*b, "cmd", 1);
    auto* c = new QLabel(&form);
    qtui::setControlName(*c, "lblEstado");
    b->setEnabled(false);

    UTL_BAS::EstadosControles estados;
    UTL_BAS::GuardarEstadoControlesFormulario(&form, estados, true);
    ASSERT_EQ(estados.count(), 3);
    // Records count from 1, so estados[2] is the second button, array index 1; a control outside
    // an array gets index -1.
    EXPECT_EQ(estados[2].NAME, "cmd");
    EXPECT_EQ(estados[2].INDEX, 1);
    EXPECT_EQ(estados[3].INDEX, -1);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(c->isEnabled());

    delete c;  // a control that is gone is skipped
    UTL_BAS::RestaurarEstadoControlesFormulario(&form, estados);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());  // disabled before, still disabled
}

}  // namespace
