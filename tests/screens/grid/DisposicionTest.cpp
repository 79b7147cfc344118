// Layout of the control in twips: a new instance's defaults, the button slots as buttons are
// hidden, the collapse of the button strip, and the parts that follow the list's width.
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/qtui/TwipsGeometry.h"
#include "screens/grid/RejillaLista.h"
#include "screens/grid/ctrlLista.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"

namespace {

// Measures the parts of a fresh control, changes its width or hides some of them, and compares
// their new places with the earlier ones. Places read from widgets have passed through pixels and
// are compared with a tolerance, while heights and widths the control reports itself are compared
// exactly. The control is not shown in these tests.
qtui::TwipsRect lugar(grid::ctrlLista& c, const char* nombre) {
    return qtui::geometryTwips(*c.findChild<QWidget*>(nombre));
}

// Twips go through whole pixels: 15 twips either way.
#define EXPECT_TWIPS(a, b) EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 15)

TEST(Disposicion, ANewInstanceHasSevenColumnsRowsOf225AndTheButtonsInTheirSlots) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs cuadros;
    grid::ctrlLista c;
    EXPECT_EQ(c.Cols(), 7);
    EXPECT_EQ(c.ColWidth(0), 0);
    EXPECT_EQ(c.ColWidth(6), 750);
    EXPECT_EQ(c.RowsHeight(), 225);
    EXPECT_TWIPS(lugar(c, "grdSelec").height, 325);
    // The design slots, moved with the list as it is fitted to the control (5520 twips wide).
    EXPECT_EQ(c.WidthLista(), 5835 - 240 - 75);
    // Both buttons move left by the same 15 twips, so the 1035 between their slots is kept.
    EXPECT_TWIPS(lugar(c, "cmdBuscar").left, 4080 - 15);
    EXPECT_TWIPS(lugar(c, "cmdImprimirLista").left, 5115 - 15);
}

// From left to right the slots hold search, sort and print. Hiding print moves sort into its slot
// and search into sort's; hiding sort as well takes search to the last one. Showing both again
// restores the first layout.
TEST(Disposicion, HiddenButtonsLeaveTheRightmostSlotsToTheVisibleOnesAndAllHiddenCollapseTheStrip) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs cuadros;
    grid::ctrlLista c;
    const long buscar = lugar(c, "cmdBuscar").left, ordenar = lugar(c, "cmdOrden").left,
               imprimir = lugar(c, "cmdImprimirLista").left;
    c.VisibleImprimir(false);
    EXPECT_TWIPS(lugar(c, "cmdBuscar").left, ordenar);
    EXPECT_TWIPS(lugar(c, "cmdOrden").left, imprimir);
    c.VisibleOrdenar(false);
    EXPECT_TWIPS(lugar(c, "cmdBuscar").left, imprimir);
    c.VisibleOrdenar(true);
    c.VisibleImprimir(true);
    EXPECT_TWIPS(lugar(c, "cmdBuscar").left, buscar);

    const long alto = c.AltoControl(), arriba = lugar(c, "grdLista").top;
    c.VisibleBuscar(false);
    c.VisibleOrdenar(false);
    c.VisibleImprimir(false);
    // The control loses 415 twips in height while the list moves up only 315, so the two amounts
    // are separate.
    EXPECT_EQ(c.AltoControl(), alto - 415);
    EXPECT_TWIPS(lugar(c, "grdLista").top, arriba - 315);
    // Hiding a button already hidden must not take the 415 off a second time.
    c.VisibleImprimir(false);
    EXPECT_EQ(c.AltoControl(), alto - 415);
    // One visible button is enough to bring back the whole strip.
    c.VisibleBuscar(true);
    EXPECT_EQ(c.AltoControl(), alto);
    EXPECT_TWIPS(lugar(c, "grdLista").top, arriba);
}

TEST(Disposicion, TheWidthOfTheListMovesTheButtonsAndTheScrollBarAndTheStripFollowsItsVisibility) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs cuadros;
    grid::ctrlLista c;
    // Sets a known starting width, since a new list measures 5520; going from 5535 to 6435 then
    // moves the parts by exactly 900.
    c.WidthLista(5535);
    const long barra = lugar(c, "scbLista").left, buscar = lugar(c, "cmdBuscar").left;
    c.WidthLista(6435);
    EXPECT_TWIPS(lugar(c, "scbLista").left, barra + 900);
    EXPECT_TWIPS(lugar(c, "cmdBuscar").left, buscar + 900);
    EXPECT_TWIPS(lugar(c, "fraNumReg").width, 6395);

    const long alto = c.AltoControl();
    c.VisibleSel(false);
    // The height lost is that of grdSelec, 325, and the repeated call below must not subtract it
    // again.
    EXPECT_EQ(c.AltoControl(), alto - 325);
    // isHidden tells the widget's own state; isVisible would be false anyway inside a control that
    // is not on screen.
    EXPECT_TRUE(c.findChild<QWidget*>("grdSelec")->isHidden());
    c.VisibleSel(false);
    EXPECT_EQ(c.AltoControl(), alto - 325);
}

}  // namespace
