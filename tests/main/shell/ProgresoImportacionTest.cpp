// The import progress window.
#include <gtest/gtest.h>

#include "main/shell/F_CONVER.h"
#include "support/qt/QtTestApplication.h"

namespace {

// Checks that the declarant count stops at its total and that bar width and percentage follow the
// operations counted.
TEST(ProgresoImportacion, CountsStopAtTheirTotalsAndTheBarFollowsWholeTwips) {
    testing_support::qtApplication();
    F_CONVER progreso;
    progreso.lngDeclarantes = 2;
    progreso.lngOperaciones = 3;
    progreso.IncDeclarante();
    progreso.IncDeclarante();
    progreso.IncDeclarante();
    EXPECT_EQ(progreso.lngDec, 2);
    progreso.IncOperacion();
    EXPECT_EQ(progreso.intAnchoBarra(), 1195);
    EXPECT_TRUE(progreso.strPorcentaje().startsWith("33"));
    // With one operation counted, a zero total must give width 0, not a division.
    progreso.lngOperaciones = 0;
    progreso.Actualizar();
    EXPECT_EQ(progreso.intAnchoBarra(), 0);
}

}  // namespace
