/*
 * Checks how clsValFecha splits a typed date into parts, judges it and writes it in other forms.
 * Analysis has two stages: the format, whose failure leaves no part readable, and then the
 * calendar and the year window, whose failure keeps the parts. Setting the text, the order of the
 * parts, the separators or the year limits analyses the held text again, so results always belong
 * to the current settings. Years of two digits get their century from the clock, which is why the
 * tests fix the date.
 */
#include "validation/fields/clsValFecha.h"

#include <gtest/gtest.h>

#include "platform/vb/Clock.h"
#include "platform/vb/Date.h"

namespace {

using fields::clsValFecha;

// Every test reads "today" as a day of 2006, the tax year.
class clsValFechaTest : public ::testing::Test {
protected:
    // Made before each test body and kept until its end, so two-digit years do not depend on the
    // day the tests run.
    vb::FixedClock clock{vb::Date::fromYMD(2006, 6, 15)};
};

struct DateCase {
    const char* text;
    fields::tipFormatoFecha format;
    int error;            // 0: valid
    bool formatCorrect;
    int year;             // with century, when the format is correct
};

// Joining the table to the fixture gives each row the same fixed clock.
class DateTable : public clsValFechaTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateTable, CodeAndYear) {
    const DateCase& c = GetParam();
    clsValFecha v;
    v.Formato(c.format);
    v.strValor(c.text);
    EXPECT_EQ(v.intError(), c.error) << c.text;
    EXPECT_EQ(v.booVal_Correcto(), c.error == 0) << c.text;
    EXPECT_EQ(v.booFmt_Correcto(), c.formatCorrect) << c.text;
    // When the format is wrong there is no year to compare, so the 0 in those rows is a filler. In
    // the row for year 0000 the format is correct and the 0 is checked.
    if (c.formatCorrect) {
        EXPECT_EQ(v.intAno_con_siglo(), c.year) << c.text;
    }
}

// Short names for the two orders in the table: day first and year first.
constexpr auto D = fields::tipffDDMMAAAA;
constexpr auto Y = fields::tipffaaaammdd;

// Codes 1 to 4 are format errors, where no part can be read; 10 to 16 are errors of a date whose
// format is correct. Of these, 10 is the day, 11 the month, 12 and 13 a year above 2500 or below
// 1500, 14 a 31st in a shorter month, 15 the 30th of February and 16 the 29th in a common year.
// The first match counts, so 31/02 gives 14 and not 15. With the clock in 2006, year 06 becomes
// 2006 and 07 becomes 1907.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateTable,
    ::testing::Values(
        DateCase{"01022006", D, 0, true, 2006}, DateCase{"010206", D, 0, true, 2006},
        DateCase{"1/2/2006", D, 0, true, 2006}, DateCase{"1-2-2006", D, 0, true, 2006},
        DateCase{"1.2.06", D, 0, true, 2006}, DateCase{"1/022006", D, 0, true, 2006},
        DateCase{"1-2/2006", D, 2, false, 0}, DateCase{"0102/2006", D, 2, false, 0},
        DateCase{"1/2/2006 ", D, 3, false, 0}, DateCase{"1/2/2006A", D, 3, false, 0},
        DateCase{"1/2/2006/", D, 3, false, 0}, DateCase{"1/2/20061", D, 4, false, 0},
        DateCase{"1/2/ ", D, 3, false, 0}, DateCase{"1/2/", D, 3, false, 0},
        DateCase{" 1/2/2006", D, 1, false, 0}, DateCase{"/2/2006", D, 1, false, 0},
        DateCase{"1//2006", D, 2, false, 0}, DateCase{"1x2x2006", D, 1, false, 0},
        // centuries
        DateCase{"1/1/7", D, 0, true, 2007}, DateCase{"1/1/007", D, 0, true, 2007},
        DateCase{"1/1/999", D, 0, true, 1999}, DateCase{"1/1/500", D, 0, true, 1500},
        DateCase{"1/1/06", D, 0, true, 2006}, DateCase{"1/1/07", D, 0, true, 1907},
        DateCase{"1/1/0000", D, 13, true, 0},
        // calendar
        DateCase{"31/04/2006", D, 14, true, 2006}, DateCase{"30/02/2006", D, 15, true, 2006},
        DateCase{"31/02/2006", D, 14, true, 2006}, DateCase{"29/02/2006", D, 16, true, 2006},
        DateCase{"29/02/2000", D, 0, true, 2000}, DateCase{"29/02/1900", D, 16, true, 1900},
        DateCase{"29/02/2004", D, 0, true, 2004}, DateCase{"31/12/2006", D, 0, true, 2006},
        DateCase{"31/07/2006", D, 0, true, 2006}, DateCase{"31/08/2006", D, 0, true, 2006},
        DateCase{"31/09/2006", D, 14, true, 2006}, DateCase{"31/11/2006", D, 14, true, 2006},
        DateCase{"31/02/2004", D, 14, true, 2004},
        DateCase{"00/01/2006", D, 10, true, 2006}, DateCase{"32/01/2006", D, 10, true, 2006},
        DateCase{"15/13/2006", D, 11, true, 2006}, DateCase{"15/00/2006", D, 11, true, 2006},
        DateCase{"1/1/2501", D, 12, true, 2501}, DateCase{"1/1/1499", D, 13, true, 1499},
        // year first
        DateCase{"2006/12/31", Y, 0, true, 2006}, DateCase{"2006-12-31", Y, 0, true, 2006},
        DateCase{"20061231", Y, 0, true, 2006}, DateCase{"06/12/31", Y, 0, true, 2006},
        DateCase{"060102", Y, 1, false, 0}, DateCase{"2006/02/30", Y, 15, true, 2006}));

// intAno gives the year as typed, here 6 with two digits, while the forms with four digits use the
// century that was worked out.
TEST_F(clsValFechaTest, ThePartsAndFormsOfAValidDate) {
    clsValFecha v;
    v.strValor("7/3/06");
    ASSERT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intDia(), 7);
    EXPECT_EQ(v.intMes(), 3);
    EXPECT_EQ(v.intAno(), 6);
    EXPECT_EQ(v.intNum_Digitos_Dia(), 1);
    EXPECT_EQ(v.intNum_Digitos_Ano(), 2);
    EXPECT_EQ(v.strDia_dd(), "07");
    EXPECT_EQ(v.strMes_mm(), "03");
    EXPECT_EQ(v.strAno_aaaa(), "2006");
    EXPECT_EQ(v.strAno_aa(), "06");
    EXPECT_EQ(v.strFecha_ddmmaa(), "070306");
    EXPECT_EQ(v.strFecha_ddmmaaaa(), "07032006");
    EXPECT_EQ(v.strFecha_aammdd().toString(), "060307");
    EXPECT_EQ(v.strFecha_aaaammdd(), "20060307");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(), "07/03/2006");
    EXPECT_EQ(v.strFechaS_ddmmaaaa("-"), "07-03-2006");
    // Just the first character of the given separator is used, and a blank one falls back to the
    // separator of the date itself.
    EXPECT_EQ(v.strFechaS_ddmmaaaa("-x"), "07-03-2006");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(" "), "07/03/2006");
    EXPECT_EQ(v.strFechaS_aaaammdd(), "2006/03/07");
    EXPECT_EQ(v.strFechaS_ddmmaa(), "07/03/06");
    EXPECT_EQ(v.strFechaS_aammdd(), "06/03/07");
    EXPECT_EQ(v.strFecha(), "07032006");
    EXPECT_EQ(v.strFechaS(), "07/03/2006");
    EXPECT_TRUE(v.booHay_Separador());
    EXPECT_EQ(v.strSeparador(), "/");
}

// strSeparador returns the character behind the day even when it is a digit, here the 0 of the
// month, so ask booHay_Separador first. The written forms do so and use a slash, whereas a date
// typed with hyphens keeps them.
TEST_F(clsValFechaTest, ADateWithoutSeparatorsUsesTheSlashInItsForms) {
    clsValFecha v;
    v.strValor("01022006");
    ASSERT_TRUE(v.booVal_Correcto());
    EXPECT_FALSE(v.booHay_Separador());
    EXPECT_EQ(v.strSeparador(), "0");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(), "01/02/2006");

    clsValFecha hyphen;
    hyphen.strValor("1-2-2006");
    EXPECT_EQ(hyphen.strFechaS_ddmmaaaa(), "01-02-2006");
}

// April has no 31st, yet the format is correct, so the parts and forms can still be shown to the
// user.
TEST_F(clsValFechaTest, ThePartsOfAWellFormedButInvalidDateStayReadable) {
    clsValFecha v;
    v.strValor("31/04/2006");
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intDia(), 31);
    EXPECT_EQ(v.strFecha_ddmmaaaa(), "31042006");

    // The same object now gets a text with mixed separators, and nothing of the former date may
    // remain. The form with a two-digit year first comes back as an Empty variant, the others as
    // empty texts.
    v.strValor("1-2/2006");  // wrong format: nothing is readable
    EXPECT_EQ(v.intDia(), 0);
    EXPECT_EQ(v.strFecha(), "");
    EXPECT_TRUE(v.strFecha_aammdd().isEmpty());
}

// A two-digit year up to that of the clock falls in this century, a greater one in the last: in
// 2026, 26 is 2026 and 27 is 1927. Each further FixedClock takes over from the one before it.
TEST_F(clsValFechaTest, ThePivotFollowsTheClock) {
    vb::FixedClock later(vb::Date::fromYMD(2026, 1, 1));
    clsValFecha v;
    v.strValor("1/1/26");
    EXPECT_EQ(v.intAno_con_siglo(), 2026);
    v.strValor("1/1/27");
    EXPECT_EQ(v.intAno_con_siglo(), 1927);
    EXPECT_EQ(v.strAno_con_Siglo(), "1927");

    vb::FixedClock old(vb::Date::fromYMD(1999, 1, 1));  // before 2001 the reference year is 2020
    clsValFecha w;
    w.strValor("1/1/20");
    EXPECT_EQ(w.intAno_con_siglo(), 2020);
    w.strValor("1/1/21");
    EXPECT_EQ(w.intAno_con_siglo(), 1921);
}

TEST_F(clsValFechaTest, AnEmptyListAcceptsAnyNonDigitSeparator) {
    clsValFecha v;
    v.strSeparadores_Validos("");
    v.strValor("1x2x2006");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strSeparador(), "x");
    // The held text is judged against the new list without being set again, and its first "x" now
    // fails with code 1.
    v.strSeparadores_Validos("/");  // analysed again at once
    EXPECT_EQ(v.intError(), 1);
}

// The limits stay within 1500 to 2500 and the lower must remain below the upper. A value that
// breaks this is ignored without any sign, so read the limit back if it matters.
TEST_F(clsValFechaTest, TheYearWindowIgnoresValuesOutOfItsRangeAndAppliesAtOnce) {
    clsValFecha v;
    v.intAno_Mayor_Valido(3000);
    v.intAno_Menor_Valido(1400);
    v.intAno_Menor_Valido(2500);  // not below the upper limit
    EXPECT_EQ(v.intAno_Mayor_Valido(), 2500);
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);

    v.strValor("1/1/2006");
    EXPECT_TRUE(v.booVal_Correcto());
    // Lowering the limit turns the date already held invalid, since 2006 lies above 2005.
    v.intAno_Mayor_Valido(2005);
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 12);
    v.intAno_Menor_Valido(2007);  // not below the upper limit 2005: ignored
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);
}

TEST_F(clsValFechaTest, ChangingTheOrderAnalysesTheHeldDateAgain) {
    clsValFecha v;
    v.strValor("01/02/2006");
    ASSERT_TRUE(v.booVal_Correcto());
    // Read year first, the text has 01 as year and 02 as month, and 2006 is too long for a day,
    // hence code 4.
    v.Formato(fields::tipffaaaammdd);
    EXPECT_EQ(v.intError(), 4);
    EXPECT_FALSE(v.booFmt_Correcto());

    // A value that is none of the known orders switches the analysis off. Code 0 then does not
    // mean a valid date, so booVal_Correcto is the test to use.
    v.Formato(static_cast<fields::tipFormatoFecha>(7));
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strFecha(), "");
    EXPECT_EQ(v.strFechaS(), "");
}

// Setting an empty text wipes the results of the former date. The code is 0 here as well, although
// the date counts as neither well formed nor valid.
TEST_F(clsValFechaTest, AnEmptyTextHoldsNothing) {
    clsValFecha v;
    v.strValor("1/1/2006");
    v.strValor("");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.intAno_con_siglo(), 0);
}

}  // namespace
