/*
 * Checks clsValNumFijo, which reads seven digits and a control letter, with an optional type
 * letter in front. Each row sets the filling option before assigning the text, then compares the
 * held text, both verdicts, the error code, the computed letter and the type.
 */
#include "validation/fields/clsValNumFijo.h"

#include <gtest/gtest.h>

namespace {

using fields::clsValNumFijo;

TEST(clsValNumFijo, ControlLetterCases) {
    struct Case {
        const char* text;
        bool autoFormat;
        const char* held;
        bool formatCorrect;
        bool valid;
        int error;
        const char* letter;
        const char* type;
    };
    // The letter column holds the computed letter, not the typed one: 1234567A has a correct
    // format but yields E, so it is invalid with error 0. The type letter does not alter the
    // result, as X1234567E also gives E. Filling needs the closing letter: 123456P becomes
    // 0123456P, while 1234567 is left alone and fails with 2.
    const Case cases[] = {
        {"1234567E", false, "1234567E", true, true, 0, "E", ""},
        {"X1234567E", false, "X1234567E", true, true, 0, "E", "X"},
        {"1234567A", false, "1234567A", true, false, 0, "E", ""},
        {"0000000C", false, "0000000C", true, true, 0, "C", ""},
        {"1030507P", false, "1030507P", true, true, 0, "P", ""},
        {" 1234567e ", false, "1234567E", true, true, 0, "E", ""},
        {"123456789", false, "123456789", false, false, 1, "", ""},
        {"1234567", false, "1234567", false, false, 2, "", ""},
        {"12A4567E", false, "12A4567E", false, false, 5, "", ""},
        {"XA234567E", false, "XA234567E", false, false, 5, "", ""},
        {"123456P", true, "0123456P", true, true, 0, "P", ""},
        {"1234567", true, "1234567", false, false, 2, "", ""},
        {"1234567E", true, "1234567E", true, true, 0, "E", ""},
        {"123456P", false, "123456P", false, false, 2, "", ""},
        {"x123456p", true, "X0123456P", true, true, 0, "P", "X"},
    };
    for (const Case& c : cases) {
        clsValNumFijo v;
        v.booAutoFormato(c.autoFormat);
        v.strValor(c.text);
        EXPECT_EQ(v.strValor(), c.held) << c.text;
        EXPECT_EQ(v.booFmtCorrecto(), c.formatCorrect) << c.text;
        EXPECT_EQ(v.booValCorrecto(), c.valid) << c.text;
        EXPECT_EQ(v.intError(), c.error) << c.text;
        EXPECT_EQ(v.strLetraControl(), c.letter) << c.text;
        EXPECT_EQ(v.strTipo(), c.type) << c.text;
    }
}

// Everything else is cleared, so the type can only be relied on after a text with a correct
// format; the next number without a type letter resets it.
TEST(clsValNumFijo, AnEmptyTextKeepsTheTypeLetterOfTheLastNumber) {
    clsValNumFijo v;
    v.strValor("X1234567E");
    v.strValor("");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_EQ(v.strLetraControl(), "");
    EXPECT_FALSE(v.booValCorrecto());
    EXPECT_FALSE(v.booFmtCorrecto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strTipo(), "X");
    v.strValor("1234567E");
    EXPECT_EQ(v.strTipo(), "");
}

}  // namespace
