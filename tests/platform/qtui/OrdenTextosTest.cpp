// The order of texts in the lists sorted by a column, as a Spanish list sorts them, whatever the
// process's locale (CTest runs these under LANG=C and under Spanish too).
#include "platform/qtui/OrdenTextos.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

int signo(int n) { return (n > 0) - (n < 0); }

TEST(OrdenDeTextos, SpanishLettersDecideCaseAndAccentsOnlyBreakTies) {
    struct Caso {
        const char *a, *b;
        int orden;
    } casos[] = {
        {"NUNZ", "ÑA", -1},             // Ñ after every N
        {"ÑU", "OA", -1},               // and before O
        {"nuñez", "NUÑEZ", 0},          // case weighs nothing
        {"ÁLVAREZ", "ALVAREZ B", -1},   // nor does the accent, before the letters that follow
        {"ALVAREZ", "ÁLVAREZ", -1},     // between texts otherwise equal the plain one comes first
        {"ÁLVAREZ", "BARRIO", -1},
        {"ZETA", "ánade", 1},
        {"CHAPA", "CIERVO", -1},        // CH and LL are two letters each
        {"LLANO", "LOMA", -1},
        {"NUNO ARRIETA", "NUNOA", -1},  // a blank comes before any letter
        {"100% SOLAR", "A_B TALLER", -1},
    };
    for (const Caso& c : casos) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(signo(qtui::compararTextos(a, b)), c.orden) << c.a << " / " << c.b;
        EXPECT_EQ(signo(qtui::compararTextos(b, a)), -c.orden) << c.b << " / " << c.a;
    }
}

}  // namespace
