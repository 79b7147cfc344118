/*
 * Feeds number-plate texts to clsValMatricula through strValor and reads back the verdicts, the
 * split parts and the two written forms. A text is first split into prefix, digits and suffix; a
 * failed split gives an error code, and a good one must still match a format and, where the format
 * needs it, a province. The object keeps state between assignments, so each table row gets a new
 * one, while later tests reuse one and see what carries over.
 */
#include "validation/fields/clsValMatricula.h"

#include <gtest/gtest.h>

namespace {

using fields::clsValMatricula;

// formatCorrect goes with error 0 in every row, whereas valid asks for more: a text can split
// well, carry code 0 and still be no valid plate.
struct PlateCase {
    const char* text;
    int error;
    bool formatCorrect;
    bool valid;
    const char* format;
    const char* province;
};

class PlateTable : public ::testing::TestWithParam<PlateCase> {};

TEST_P(PlateTable, LayoutFormatAndProvince) {
    const PlateCase& c = GetParam();
    clsValMatricula v;
    v.strValor(c.text);
    EXPECT_EQ(v.intError(), c.error) << c.text;
    EXPECT_EQ(v.booFmt_Correcto(), c.formatCorrect) << c.text;
    EXPECT_EQ(v.booVal_Correcto(), c.valid) << c.text;
    EXPECT_EQ(v.strFormato(), c.format) << c.text;
    EXPECT_EQ(v.strProvincia(), c.province) << c.text;
}

// With five digits the suffix picks the code: VE gives 14, R gives 15, A gives 12, and AB fits
// none, so that row is invalid with error 0. A one-letter province needs a space on either side of
// the letter: M 1234AB passes, M-1234-AB does not. XX-1234-AB still reports format 11 although no
// province matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlateTable,
    ::testing::Values(PlateCase{"MA-1234-AB", 0, true, true, "11", "MA"},
                      PlateCase{"MA1234AB", 0, true, true, "11", "MA"},
                      PlateCase{"MA-1234AB", 0, true, true, "11", "MA"},
                      PlateCase{"M 1234AB", 0, true, true, "11", "M"},
                      PlateCase{" M1234AB", 0, true, true, "11", "M"},
                      PlateCase{"M-1234-AB", 0, true, false, "", ""},
                      PlateCase{"1234BCD", 0, true, true, "2N", ""},
                      PlateCase{"E1234BCD", 0, true, true, "2E", ""},
                      PlateCase{"E-1234-BCD", 0, true, true, "2E", ""},
                      PlateCase{"R1234BCD", 0, true, true, "2R", ""},
                      PlateCase{"C1234BCD", 0, true, true, "2C", ""},
                      PlateCase{"E 1234BCD", 0, true, false, "", ""},
                      PlateCase{"1234 BCD", 4, false, false, "", ""},
                      PlateCase{"1234-BCD", 3, false, false, "", ""},
                      PlateCase{"MA 1234 AB", 2, false, false, "", ""},
                      PlateCase{"MA1234567", 3, false, false, "", ""},
                      PlateCase{"MA1234ABCD", 4, false, false, "", ""},
                      PlateCase{"MA1234AB1", 3, false, false, "", ""},
                      PlateCase{"ma-1234-ab", 1, false, false, "", ""},
                      PlateCase{"-1234-AB", 1, false, false, "", ""},
                      PlateCase{"  -1234-AB", 1, false, false, "", ""},
                      PlateCase{"MA-12345-VE", 0, true, true, "14", "MA"},
                      PlateCase{"MA-12345-R", 0, true, true, "15", "MA"},
                      PlateCase{"MA-12345-A", 0, true, true, "12", "MA"},
                      PlateCase{"MA-12345-AB", 0, true, false, "", ""},
                      PlateCase{"MA-123456", 0, true, true, "13", "MA"},
                      PlateCase{"MA-123456-A", 0, true, false, "", ""},
                      PlateCase{"XX-1234-AB", 0, true, false, "11", ""},
                      PlateCase{"MA1234BCD", 0, true, false, "", ""}));

TEST(clsValMatricula, ThePartsAndTheTwoForms) {
    clsValMatricula v;
    v.strValor("MA-1234-AB");
    EXPECT_EQ(v.strMatricula(), "MA1234AB");
    EXPECT_EQ(v.strMatriculaS(), "MA-1234-AB");
    EXPECT_EQ(v.strSeparador(), "-");
    EXPECT_TRUE(v.booHay_Separador());
    EXPECT_EQ(v.strPrefijo(), "MA");
    EXPECT_EQ(v.strDigitos(), "1234");
    EXPECT_EQ(v.strSufijo(), "AB");
    EXPECT_EQ(v.intNum_Car_Prefijo(), 2);
    EXPECT_EQ(v.intNum_Digitos(), 4);
    EXPECT_EQ(v.intNum_Car_Sufijo(), 2);

    v.strValor("MA1234AB");
    // The separated form gets hyphens even when none was typed, while strSeparador then answers 0.
    EXPECT_EQ(v.strMatriculaS(), "MA-1234-AB");
    EXPECT_FALSE(v.booHay_Separador());
    EXPECT_EQ(v.strSeparador(), "0");

    v.strValor("M 1234AB");
    EXPECT_TRUE(v.booHay_Espacio_Prefijo());
    // The padding space belongs to the prefix and stays in both forms.
    EXPECT_EQ(v.strMatriculaS(), "M -1234-AB");
    EXPECT_EQ(v.strMatricula(), "M 1234AB");

    v.strValor("1234BCD");
    // Without a prefix nothing is put before the digits. This form cannot be fed back: 1234-BCD as
    // input fails with code 3.
    EXPECT_EQ(v.strMatriculaS(), "1234-BCD");

    v.strValor("1234 BCD");  // wrong layout: nothing to read
    EXPECT_EQ(v.strMatricula(), "");
    EXPECT_EQ(v.strDigitos(), "");
}

TEST(clsValMatricula, TheSeparatorList) {
    clsValMatricula v;
    v.strValor("MA-1234-AB");
    ASSERT_TRUE(v.booVal_Correcto());
    // Changing the list analyses the held text again at once, so the hyphen that was accepted
    // before now gives error 1.
    v.strSeparadores_Validos("/");
    EXPECT_EQ(v.intError(), 1);

    clsValMatricula any;
    any.strSeparadores_Validos("");
    any.strValor("MA.1234.AB");
    EXPECT_TRUE(any.booVal_Correcto());
    EXPECT_EQ(any.strSeparador(), ".");
    EXPECT_EQ(any.strMatriculaS(), "MA.1234.AB");
}

// Because strFormato survives the clearing, it must be read together with the verdicts.
TEST(clsValMatricula, AnEmptyTextHoldsNothingButKeepsTheLastFormatCode) {
    clsValMatricula v;
    v.strValor("MA-1234-AB");
    v.strValor("");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strFormato(), "11");
    EXPECT_EQ(v.strPrefijo(), "");
}

}  // namespace
