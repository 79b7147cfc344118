/*
 * Checks how amounts, dates, whole numbers, flags and texts change form between screen, memory,
 * database and record file. Nearly all the work is in tables or lists of input and expected text,
 * each call standing alone, so a new case can be added without touching the others. Where a
 * conversion reports its refusal in a message box, the test queues the expected box first and then
 * makes the call, which gives zero or empty text. The record-file and digit tests use no fixture
 * because they expect no box. Two roundings are kept apart: amounts round halves away from zero,
 * whole numbers round halves to the even neighbour.
 */
#include "data/db/FuncConversionYColecciones.h"
#include "data/db/FuncionesEspecialesObjetos.h"

#include <gtest/gtest.h>

#include "support/ScopedScriptedDialogs.h"

namespace fc = FuncConversionYColecciones;

namespace {

vb::Currency cur(const char* text) { return vb::Currency::parse(text).value(); }

class Conversiones : public ::testing::Test {
protected:
    // Built anew for each test, so boxes queued in one test can't satisfy another.
    testing_support::ScopedScriptedDialogs dialogs;
};

// Screen form has a comma for decimals and, if asked, a point between thousands. Rounding comes
// before grouping and sign: 999.995 at 2 decimals becomes 1000.00 and so gains its point as
// "1.000,00", while -0.004 rounds to zero and loses its minus.
TEST_F(Conversiones, ScreenAmountTexts) {
    struct Case {
        const char* value;
        bool group;
        // More than four decimals are cut back to the four an amount holds, so 12.5 at 7 gives
        // "12,5000".
        int decimals;
        // Whether a zero amount is written out or left blank. The test is on the amount before
        // rounding: 0 with false gives "", but 0.4 at no decimals with false still gives "0".
        bool zero;
        const char* text;
    } cases[] = {
        {"1234.5", true, 2, false, "1.234,50"},      {"1234567.891", true, 2, true, "1.234.567,89"},
        {"-5.5", false, 0, false, "-6"},             {"-0.001", true, 2, true, "0,00"},
        {"-0.004", true, 2, false, "0,00"},          {"0", true, 2, true, "0,00"},
        {"0", true, 2, false, ""},                   {"12.5", true, 7, true, "12,5000"},
        {"0.4", false, 0, false, "0"},               {"-1234.5", true, 2, false, "-1.234,50"},
        {"999.995", true, 2, false, "1.000,00"},     {"922337203685477.5807", true, 4, false, "922.337.203.685.477,5807"},
        {"-922337203685477.5808", false, 4, false, "-922337203685477,5808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fc::strCurrencyMEM_PAN(cur(c.value), c.group, static_cast<std::int16_t>(c.decimals), c.zero), c.text)
            << c.value;
}

// Stored and file texts have a point for decimals and no grouping, and a zero amount becomes empty
// text.
TEST_F(Conversiones, DatabaseAndFileAmountTexts) {
    EXPECT_EQ(fc::strCurrencyMEM_BAS(cur("1234.5"), 2), "1234.50");
    EXPECT_EQ(fc::strCurrencyMEM_BAS(cur("1234.5"), 9), "1234.5000");
    EXPECT_EQ(fc::strCurrencyMEM_BAS(cur("-0.125"), 2), "-0.13");
    EXPECT_EQ(fc::strCurrencyMEM_BAS(cur("0"), 2), "");
    // Not blank, since the amount itself isn't zero; it is just too small to show at two decimals.
    EXPECT_EQ(fc::strCurrencyMEM_BAS(cur("0.001"), 2), "0.00");
    // 32767 and -32768 are the ends of the 16-bit range for the decimals. Within it the count is
    // brought to between 0 and 4, so the negative end rounds 1234.5 to "1235".
    EXPECT_EQ(fc::strCurrencyMEM_BAS(cur("1234.5"), 32767), "1234.5000");
    EXPECT_EQ(fc::strCurrencyMEM_BAS(cur("1234.5"), -32768), "1235");
    // One step outside the 16-bit range on either side is refused with a box and empty text, hence
    // the two repeats.
    dialogs->expectMessage("").titled("MEM->BAS (currency)").repeated(2);
    EXPECT_EQ(fc::strCurrencyMEM_BAS(cur("1234.5"), 32768), "");
    EXPECT_EQ(fc::strCurrencyMEM_BAS(cur("1234.5"), -32769), "");
    EXPECT_EQ(fc::strCurrencyMEM_FIC(cur("1234.5"), 2), "1234.50");
    EXPECT_EQ(fc::strCurrencyMEM_FIC(cur("1234.5"), 0), "1235");
    EXPECT_EQ(fc::strCurrencyMEM_FIC(cur("0"), 2), "");
}

TEST_F(Conversiones, ScreenTextToAmount) {
    EXPECT_EQ(fc::curPAN_MEM("1.234,567", 2), cur("1234.57"));
    // The point is taken as a thousands mark wherever it stands, so two digits after it don't make
    // it a decimal sign and the amount is a hundred times larger.
    EXPECT_EQ(fc::curPAN_MEM("1234.56", 2), cur("123456"));
    // Digits past the fourth decimal are dropped, not rounded: rounding 0,99999 to four places
    // would give 1.
    EXPECT_EQ(fc::curPAN_MEM("0,99999", 4), cur("0.9999"));
    EXPECT_EQ(fc::curPAN_MEM("   ", 2), cur("0"));
    // Blank and non-numeric text both give zero, and no box is queued for them.
    EXPECT_EQ(fc::curPAN_MEM("abc", 2), cur("0"));
    EXPECT_EQ(fc::curPAN_MEM("+12,5", 2), cur("12.5"));
    EXPECT_EQ(fc::curPAN_MEM("-12,345", 2), cur("-12.35"));
}

TEST_F(Conversiones, AnAmountBeyondTheRangeIsRefusedNotCutToItsDecimals) {
    dialogs->expectMessage("Importe demasiado grande");
    // Sixteen whole digits exceed the largest amount, 922337203685477.5807, so the result is zero,
    // not a shortened number.
    EXPECT_EQ(fc::curPAN_MEM("1234567890123456,25", 2), cur("0"));
    dialogs->expectMessage("Importe demasiado grande");
    // One more than the largest whole part, refused even with no decimals.
    EXPECT_EQ(fc::curFormarCurrency("", "922337203685478", ""), cur("0"));
    // The largest integer part still forms, and the sum beyond the range is refused.
    EXPECT_EQ(fc::curFormarCurrency("", "922337203685477", "5807"), cur("922337203685477.5807"));
    // The range reaches 0.0001 further below zero than above it, so 5808 is accepted with a minus
    // and refused without one. The sign must therefore count before the range is judged.
    EXPECT_EQ(fc::curFormarCurrency("-", "922337203685477", "5808"), vb::Currency::min());
    dialogs->expectMessage("Importe demasiado grande");
    EXPECT_EQ(fc::curFormarCurrency("", "922337203685477", "5808"), cur("0"));
}

TEST_F(Conversiones, FormingAndRounding) {
    // The fraction is read by position, not as a number: "05" is 0.05, while "5" in the next case
    // is 0.5.
    EXPECT_EQ(fc::curFormarCurrency("-", "12", "05"), cur("-12.05"));
    EXPECT_EQ(fc::curFormarCurrency("", "", "5"), cur("0.5"));
    EXPECT_EQ(fc::curFormarCurrency(" ", " 7 ", ""), cur("7"));
    EXPECT_EQ(fc::curRedondear(cur("2.3449"), 2), cur("2.34"));
    EXPECT_EQ(fc::curRedondear(cur("2.345"), 2), cur("2.35"));
    EXPECT_EQ(fc::curRedondear(cur("-2.345"), 2), cur("-2.35"));
    // A negative count of decimals works as zero, so 2.5 rounds to 3.
    EXPECT_EQ(fc::curRedondear(cur("2.5"), -3), cur("3"));
    std::string sign, whole, fraction;
    // The fraction is cut, not rounded: "5678" at 2 gives "56", where rounding would give 57.
    // Grouping points leave the whole part, and the sign comes back apart.
    fc::SepararNumeroEnPartes(" -1.234,5678 ", ",", sign, whole, fraction, 2);
    EXPECT_EQ(sign + "|" + whole + "|" + fraction, "-|1234|56");
    // The three strings still hold the earlier results, so this also shows that the call
    // overwrites them: the old "-" goes, and whole and fraction become "0".
    fc::SepararNumeroEnPartes("", ",", sign, whole, fraction, 4);
    EXPECT_EQ(sign + "|" + whole + "|" + fraction, "|0|0");
    EXPECT_EQ(fc::strPonerSeparadoresMiles("1234567"), "1.234.567");
    EXPECT_EQ(fc::strPonerSeparadoresMiles("123"), "123");
}

TEST_F(Conversiones, DatabaseTextToAmount) {
    EXPECT_EQ(fc::curBAS_MEM("1234.5678", 2), cur("1234.57"));
    // Asking for six decimals changes nothing, as an amount has just four.
    EXPECT_EQ(fc::curBAS_MEM("1234.5678", 6), cur("1234.5678"));
    EXPECT_EQ(fc::curBAS_MEM("-0.005", 2), cur("-0.01"));
    EXPECT_EQ(fc::curBAS_MEM("", 2), cur("0"));
    EXPECT_EQ(fc::curBAS_MEM(" 12 ", 2), cur("12"));
    // Plain stored amounts and the forms around them: decimals past the fourth are dropped
    // before the rounding, a sign of "+" is none, and more than 14 whole digits is too big.
    struct Case {
        // Odd forms are read leniently: in "1.2.3" the last point marks the decimals and the
        // earlier one is dropped, "1,5" takes the comma as a decimal sign, and the letter in "12a"
        // is ignored.
        const char* in;
        // Shows the cut and the rounding as two steps. 12.34565 first becomes 12.3456, which stays
        // so at 4 decimals and rounds to 12.346 at 3; rounding the full text at 4 would give
        // 12.3457.
        std::int32_t decimales;
        const char* out;
    } cases[] = {
        {"+12.5", 2, "12.5"},           {"-0", 2, "0"},
        {"12.", 2, "12"},               {"0012.34565", 4, "12.3456"},
        {"0012.34565", 3, "12.346"},    {"-2.5", 0, "-3"},
        {"99999999999999.9999", 4, "99999999999999.9999"},
        {"1.2.3", 2, "12.3"},           {"1,5", 2, "1.5"},
        {".5", 2, "0.5"},               {"12a", 2, "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(fc::curBAS_MEM(c.in, c.decimales), cur(c.out)) << c.in;
    dialogs->expectMessage("Importe demasiado grande");
    // Fifteen whole digits, one more than the largest case in the table.
    EXPECT_EQ(fc::curBAS_MEM("999999999999999", 2), cur("0"));
}

// The type held by the Variant picks the conversion, and the second argument changes meaning with
// it: decimals for an amount, greatest length for a text.
TEST_F(Conversiones, TypedValueToDatabaseText) {
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant(cur("1234.5")), 2), "1234.50");
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant(cur("1234.5")), 4), "1234.5000");
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant(cur("0")), 2), "");
    // A zero whole number is stored as empty text, as a zero amount is.
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant(std::int32_t{0}), 5), "");
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant(std::int32_t{-15}), 5), "-15");
    // Outer blanks go before the cut; cutting first would leave "  a". In the next case a length
    // of 0 means no cut.
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant("  abcdef "), 3), "abc");
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant("  ab cd  "), 0), "ab cd");
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant(true), 1), "S");
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant(false), 1), "N");
    // An empty Variant has VB type number 0, which the message quotes.
    dialogs->expectMessage("Variable de tipo no tratable '0'");
    EXPECT_EQ(fc::strMEM_BAS(vb::Variant(), 3), "");
}

// Day comes first, with a slash, point or hyphen between parts, or none in six or eight digits.
// Two-digit years fall in either century (06 is 2006, 51 is 1951), and a missing year becomes
// 2000. A day that the calendar lacks gives empty text, so 29 February passes for 2004.
TEST_F(Conversiones, Dates) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"1/2/06", "01-02-2006"},  {"010299", "01-02-1999"},   {"31.12.2006", "31-12-2006"}, {"15-06", "15-06-2000"},
        {"32/01/2006", ""},        {"15/13/2006", ""},         {"31-02-2006", ""},           {"29-02-2004", "29-02-2004"},
        {"05032006", "05-03-2006"}, {"  ", ""},                {"5/3/51", "05-03-1951"},
    };
    for (const auto& c : cases) EXPECT_EQ(fc::strNormalizarFecha(c.in), c.out) << c.in;
    EXPECT_EQ(fc::strFechaMEM_BAS("5/3/06"), "2006-03-05");
    EXPECT_EQ(fc::strFechaMEM_BAS("31/02/2006"), "");
    // The type word is matched without regard to case or outer blanks, and a length of 0 doesn't
    // blank the date.
    EXPECT_EQ(fc::strBAS_MEM("2006-03-05", 0, "fec "), "05-03-2006");
    EXPECT_EQ(fc::strBAS_MEM(" 2006-02-30 ", 4, "FEC"), "");
    // A stored date needs its hyphens, unlike a typed one, which may be eight bare digits.
    EXPECT_EQ(fc::strBAS_MEM("20060305", 0, "FEC"), "");
}

TEST_F(Conversiones, DatabaseTextToTextNumberAndFlag) {
    EXPECT_EQ(fc::strBAS_MEM("  abcdef ", 3, "TXT"), "abc");
    // The cut leaves "ab " and the result is trimmed again, so blanks are removed on both sides of
    // the cut.
    EXPECT_EQ(fc::strBAS_MEM("ab  cdef", 3, "TXT"), "ab");
    EXPECT_EQ(fc::lngBAS_MEM("123456", 3), 123);
    EXPECT_EQ(fc::lngBAS_MEM("12abc", 0), 12);
    // Halves go to the even number, 2.5 to 2 and 3.5 to 4, unlike amounts, where 2.5 gives 3.
    EXPECT_EQ(fc::lngBAS_MEM("2.5", 0), 2);
    EXPECT_EQ(fc::lngBAS_MEM("3.5", 0), 4);
    EXPECT_EQ(fc::lngBAS_MEM("", 0), 0);
    struct Case {
        const char* in;
        // Number of leading characters read, with 0 for the whole text. In "98é" the last letter
        // takes two bytes in UTF-8, so a cut after three bytes falls inside it; the result must
        // still be 98.
        std::int32_t longitud;
        std::int32_t out;
    } numeros[] = {
        {" 0012 ", 0, 12}, {"123456789", 0, 123456789}, {"1234567890", 0, 1234567890},
        {"1234567890", 4, 1234}, {"12 34", 2, 12}, {"-7", 0, -7}, {"98é", 2, 98}, {"98é", 3, 98},
    };
    for (const auto& c : numeros) EXPECT_EQ(fc::lngBAS_MEM(c.in, c.longitud), c.out) << c.in;
    EXPECT_TRUE(fc::booBooleanBAS_MEM("S"));
    // A single S after trimming, in either case, is the one form taken as true; longer texts such
    // as "SI" are false.
    EXPECT_FALSE(fc::booBooleanBAS_MEM("s s"));
    EXPECT_TRUE(fc::booBooleanBAS_MEM("  s "));
    EXPECT_FALSE(fc::booBooleanBAS_MEM("N"));
    EXPECT_FALSE(fc::booBooleanBAS_MEM("SI"));
    EXPECT_FALSE(fc::booBooleanBAS_MEM(""));
}

TEST_F(Conversiones, WholeNumberScreenText) {
    EXPECT_EQ(fc::strLongMEM_PAN(0, 0, false, false, false), "");
    EXPECT_EQ(fc::strLongMEM_PAN(0, 0, true, false, false), "0");
    // As a code the number is filled with zeros to its length and loses its sign; one too long
    // keeps its first digits, so 123456 at 3 gives "123".
    EXPECT_EQ(fc::strLongMEM_PAN(-42, 5, false, false, true), "00042");
    EXPECT_EQ(fc::strLongMEM_PAN(123456, 3, false, false, true), "123");
    // The minus is written after the number, and a negative length cuts nothing.
    EXPECT_EQ(fc::strLongMEM_PAN(-1234567, -2, false, true, false), "1.234.567-");
    EXPECT_EQ(fc::strLongMEM_PAN(1234, 0, false, true, false), "1.234");
}

TEST_F(Conversiones, WholeNumberAsCode) {
    struct Case {
        std::int32_t value;
        std::int32_t length;
        // Each flag names the side where the zeros go. With both set the left side wins, and with
        // neither no zeros are added. A number longer than the length is cut to its first digits.
        bool right, left;
        const char* text;
    } cases[] = {
        {42, 5, false, true, "00042"}, {42, 5, true, false, "42000"}, {42, 5, true, true, "00042"},
        {42, 5, false, false, "42"},   {123456, 4, false, true, "1234"}, {-42, 4, true, false, "4200"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fc::strLongMEM_PAN(c.value, c.length, false, false, true, c.right, c.left), c.text) << c.value;
}

TEST_F(Conversiones, TextAsScreenText) {
    EXPECT_EQ(fc::strStringMEM_PAN("  abcdef ", 3, ""), "abc");
    EXPECT_EQ(fc::strStringMEM_PAN("7", 3, "CODIGO", true, false, true), "007");
    EXPECT_EQ(fc::strStringMEM_PAN("7", 3, "CODIGO", true, true, false), "700");
    // Both sides are filled here, unlike with whole numbers. Each side gets the 3 - 1 = 2 missing
    // zeros, so the result is five characters, longer than the length asked for.
    EXPECT_EQ(fc::strStringMEM_PAN("7", 3, "CODIGO", true, true, true), "00700");
    // Filling applies to texts made up of digits; one letter leaves the code as it is.
    EXPECT_EQ(fc::strStringMEM_PAN("A7", 3, "CODIGO", true, false, true), "A7");
    EXPECT_EQ(fc::strStringMEM_PAN("7", 3, "CODIGO", false, false, true), "7");
    EXPECT_EQ(fc::strStringMEM_PAN("1/2/06", 10, " fecha "), "01-02-2006");
    EXPECT_EQ(fc::strStringMEM_PAN("31/02/2006", 10, "FECHA"), "");
    // A length of 0 skips the date form: the text is just trimmed, not rewritten as 01-02-2006.
    EXPECT_EQ(fc::strStringMEM_PAN(" 1/2/06 ", 0, "FECHA"), "1/2/06");
    EXPECT_EQ(fc::strStringMEM_PAN("9:5", 8, "HORA"), "09:05:00");
}

TEST_F(Conversiones, ScreenTextToWholeNumberFlagAndTime) {
    EXPECT_EQ(fc::lngPAN_MEM(" 12 "), 12);
    EXPECT_EQ(fc::lngPAN_MEM("2.5"), 2);
    EXPECT_EQ(fc::lngPAN_MEM("3.5"), 4);
    EXPECT_EQ(fc::lngPAN_MEM("-7abc"), -7);
    EXPECT_EQ(fc::lngPAN_MEM(""), 0);
    EXPECT_EQ(fc::lngPAN_MEM("x1"), 0);
    dialogs->expectMessage("").titled("PAN->MEM (long)");
    // Beyond the 32-bit limit of 2147483647 a box is shown, while text with no leading number,
    // such as "x1", gives zero with none queued.
    EXPECT_EQ(fc::lngPAN_MEM("99999999999"), 0);

    EXPECT_TRUE(fc::booPAN_MEM(" s "));
    for (const char* no : {"SI", "X", "", "N"}) EXPECT_FALSE(fc::booPAN_MEM(no)) << no;

    EXPECT_EQ(fc::strNormalizarHora("9:5:7"), "09:05:07");
    EXPECT_EQ(fc::strNormalizarHora("23:59:59"), "23:59:59");
    // Missing minutes and seconds become zero and short parts are filled to two digits. Hour 24
    // and minute 60 are refused with empty text.
    EXPECT_EQ(fc::strNormalizarHora("12"), "12:00:00");
    EXPECT_EQ(fc::strNormalizarHora("24:00:00"), "");
    EXPECT_EQ(fc::strNormalizarHora("10:60"), "");
    EXPECT_EQ(fc::strNormalizarHora("  "), "");
}

TEST(SoloDigitos, EveryCharacterADigit) {
    EXPECT_TRUE(FuncionesEspecialesObjetos::booSoloDigitos("0123456789"));
    // Empty text passes, as it holds no character that isn't a digit; callers needing at least one
    // digit must test for that themselves.
    EXPECT_TRUE(FuncionesEspecialesObjetos::booSoloDigitos(""));
    // The last text is a digit in Unicode but not one of 0 to 9, so it is refused too.
    for (const char* texto : {"12 ", "1.2", "-1", "A1", "١"})
        EXPECT_FALSE(FuncionesEspecialesObjetos::booSoloDigitos(texto)) << texto;
}

}  // namespace

TEST(ConversionFIC, RecordTextsToMemory) {
    using namespace FuncConversionYColecciones;
    // A record also marks true with an X, which the screen conversion reads as false.
    EXPECT_TRUE(booFIC_MEM(" x "));
    EXPECT_TRUE(booFIC_MEM("s"));
    for (const char* no : {"N", "", "SI"}) EXPECT_FALSE(booFIC_MEM(no)) << no;
    EXPECT_EQ(lngFIC_MEM("00123"), 123);
    EXPECT_EQ(lngFIC_MEM("12.5"), 12);
    EXPECT_EQ(lngFIC_MEM("13.5"), 14);
    EXPECT_EQ(lngFIC_MEM(""), 0);
    EXPECT_EQ(lngFIC_MEM("12A"), 12);
    EXPECT_EQ(strFIC_MEM("  ab c "), "ab c");
    EXPECT_EQ(curFIC_MEM("1234.56"), cur("1234.56"));
    EXPECT_EQ(curFIC_MEM("-0.5"), cur("-0.5"));
    // Amounts from a record are rounded to two decimals, halves away from zero.
    EXPECT_EQ(curFIC_MEM("1.005"), cur("1.01"));
    EXPECT_EQ(curFIC_MEM("   "), vb::Currency());
}
