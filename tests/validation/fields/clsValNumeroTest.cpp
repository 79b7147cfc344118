/*
 * Exercises clsValNumero, which splits a text into sign, integer digits, decimal separator and
 * decimal digits and converts the parts to doubles. strValor runs the analysis, and the getters
 * then show its result, so they depend on the last text and on the separator list in force. A
 * conversion that fails is reported through a dialog as well as an error code.
 */
#include "validation/fields/clsValNumero.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ScopedScriptedDialogs.h"

namespace {

using fields::clsValNumero;

struct NumberCase {
    const char* text;
    int error;  // 0: valid
    double value;
    const char* integerDigits;
    int leadingZeros;
};

class NumberTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTable, CodeValueAndIntegerPart) {
    const NumberCase& c = GetParam();
    clsValNumero v;
    v.strValor(c.text);
    EXPECT_EQ(v.intError(), c.error) << c.text;
    EXPECT_EQ(v.booFmt_Correcto(), c.error == 0) << c.text;
    EXPECT_EQ(v.booVal_Correcto(), c.error == 0) << c.text;
    // The value and the parts are compared only for valid rows; the zeros in the failing rows are
    // fillers and are not checked.
    if (c.error == 0) {
        EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), c.value) << c.text;
        EXPECT_EQ(v.strValor_Entero(), c.integerDigits) << c.text;
        EXPECT_EQ(v.intNum_Ceros_Izquierda(), c.leadingZeros) << c.text;
    }
}

// The first character must be a digit, a sign or a space, so .5 fails with 1 while +.5 passes. A
// wrong character before the separator gives 2 and one after it gives 3, which is why 1,234.5 ends
// in 3: the comma already opened the decimals. Of a run of zeros one is kept, so 000 reads as 0
// with 2 leading zeros. A lone sign is accepted as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTable,
    ::testing::Values(NumberCase{"0", 0, 0, "0", 0}, NumberCase{"007", 0, 7, "7", 2},
                      NumberCase{"000", 0, 0, "0", 2}, NumberCase{"100", 0, 100, "100", 0},
                      NumberCase{"-12,50", 0, -12.5, "12", 0}, NumberCase{"+5", 0, 5, "5", 0},
                      NumberCase{" 5", 0, 5, "5", 0}, NumberCase{"+.5", 0, 0.5, "", 0},
                      NumberCase{"-", 0, 0, "", 0}, NumberCase{"12.", 0, 12, "12", 0},
                      NumberCase{"-0012.0500", 0, -12.05, "12", 2}, NumberCase{".5", 1, 0, "", 0},
                      NumberCase{"a1", 1, 0, "", 0}, NumberCase{"1.2.3", 3, 0, "", 0},
                      NumberCase{"1,234.5", 3, 0, "", 0}, NumberCase{"12a", 2, 0, "", 0},
                      NumberCase{"12 ", 2, 0, "", 0}, NumberCase{"1e5", 2, 0, "", 0},
                      NumberCase{"--1", 2, 0, "", 0}, NumberCase{"1.5-", 3, 0, "", 0}));

TEST(clsValNumero, SignAndDecimalParts) {
    clsValNumero v;
    v.strValor("-12,50");
    EXPECT_TRUE(v.booNegativo());
    EXPECT_FALSE(v.booPositivo());
    EXPECT_TRUE(v.booTiene_Signo());
    EXPECT_EQ(v.strSigno(), "-");
    EXPECT_EQ(v.strSeparador_Decimal(), ",");
    EXPECT_EQ(v.strValor_Decimal(), "50");
    EXPECT_EQ(v.intNum_Decimales(), 2);
    // The decimals are converted as a whole number of their own: the 50 of 12,50 gives 50, not
    // 0.5. The integer part likewise leaves out the sign.
    EXPECT_DOUBLE_EQ(v.dblValor_Decimal(), 50);
    EXPECT_DOUBLE_EQ(v.dblValor_Entero(), 12);
    EXPECT_TRUE(v.booEs_Decimal());

    v.strValor("5");
    EXPECT_TRUE(v.booPositivo());
    EXPECT_FALSE(v.booTiene_Signo());
    EXPECT_EQ(v.strSigno(), "");
    // Without decimals the separator reads as a space, so test booEs_Decimal rather than comparing
    // with an empty text.
    EXPECT_EQ(v.strSeparador_Decimal(), " ");
    EXPECT_EQ(v.strValor_Decimal(), "");
    EXPECT_FALSE(v.booEs_Decimal());

    v.strValor(" 5");
    // A leading space takes the place of the sign and is returned as such.
    EXPECT_EQ(v.strSigno(), " ");
    v.strValor("-");
    EXPECT_TRUE(v.booEs_Cero());
    v.strValor("0,00");
    EXPECT_TRUE(v.booEs_Cero());
    v.strValor("0,01");
    EXPECT_FALSE(v.booEs_Cero());
}

TEST(clsValNumero, TheSeparatorList) {
    clsValNumero v;
    v.strSeparadores_Decimales_Validos("");
    v.strValor("12a5");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strSeparador_Decimal(), "a");
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 12.5);

    clsValNumero w;
    w.strValor("12,5");
    ASSERT_TRUE(w.booVal_Correcto());
    w.strSeparadores_Decimales_Validos(".");  // analysed again at once
    // With the comma off the list it is just a wrong character among the integer digits, hence 2.
    EXPECT_EQ(w.intError(), 2);
    EXPECT_FALSE(w.booVal_Correcto());
}

// Groups of three are counted from the right, so 1234567 becomes 1.234.567 and 123456 gets no
// separator in front. Sign and decimals are dropped: -1234,5 gives 1.234. Only the first character
// of the argument is used, as the apostrophe case shows, and a text that failed analysis yields
// nothing.
TEST(clsValNumero, ThousandsGrouping) {
    clsValNumero v;
    v.strValor("1234567");
    EXPECT_EQ(v.strEntero_con_miles(), "1.234.567");
    EXPECT_EQ(v.strEntero_con_miles(" "), "1 234 567");
    EXPECT_EQ(v.strEntero_con_miles("'x"), "1'234'567");
    EXPECT_EQ(v.strEntero_con_miles(""), "1234567");
    v.strValor("-1234,5");
    EXPECT_EQ(v.strEntero_con_miles(), "1.234");
    v.strValor("999");
    EXPECT_EQ(v.strEntero_con_miles(), "999");
    v.strValor("123456");
    EXPECT_EQ(v.strEntero_con_miles(), "123.456");
    v.strValor("1x");
    EXPECT_EQ(v.strEntero_con_miles(), "");
}

TEST(clsValNumero, APartTooLongForADoubleIsAnUnexpectedFailure) {
    testing_support::ScopedScriptedDialogs dialogs;
    // The expectation has to be in place before strValor, because the dialog is raised during that
    // call. A 1 followed by 400 zeros is all digits, yet it exceeds the largest double, about
    // 1.8e308, so the conversion fails rather than the layout.
    dialogs->expectMessage("[6]:").titled("Analizar");
    clsValNumero v;
    v.strValor("1" + std::string(400, '0'));
    EXPECT_EQ(v.intError(), 100);
    EXPECT_FALSE(v.booFmt_Correcto());
}

TEST(clsValNumero, AnEmptyTextHoldsNothing) {
    clsValNumero v;
    v.strValor("5");
    v.strValor("");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strValor(), "");
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 0);
}

}  // namespace
