/*
 * Checks the conversions between values in memory and the text a screen shows, in both directions.
 * strMEM_PAN picks its rule from the type held in the variant, while varPAN_MEM picks it from a
 * type code such as CUR or LNG together with a generic format name. Screen texts use the Spanish
 * form, with a dot for thousands and a comma for decimals. Messages are scripted in the fixture,
 * and the calls that raise one still return a value.
 */
#include "screens/runtime/ConversionesPantalla.h"

#include <gtest/gtest.h>

#include "support/ScopedScriptedDialogs.h"

namespace fc = FuncConversionYColecciones;

namespace {

vb::Currency cur(const char* text) { return vb::Currency::parse(text).value(); }

class ConversionesPantalla : public ::testing::Test {
protected:
    testing_support::ScopedScriptedDialogs dialogs;
};

TEST_F(ConversionesPantalla, MemoryToScreenByTheValueType) {
    // A zero amount shows as an empty text unless the fourth argument asks for it, which gives
    // "0,00".
    EXPECT_EQ(fc::strMEM_PAN(cur("0"), 0, 2, false, false, true, "IMPORTE", false, false), "");
    EXPECT_EQ(fc::strMEM_PAN(cur("0"), 0, 2, true, false, true, "IMPORTE", false, false), "0,00");
    EXPECT_EQ(fc::strMEM_PAN(cur("1234.5"), 0, 2, false, false, true, "IMPORTE", false, false), "1.234,50");
    EXPECT_EQ(fc::strMEM_PAN(cur("1234.5"), 0, 2, false, false, false, "IMPORTE", false, false), "1234,50");
    // With no decimals the half is rounded away from zero: 1234.5 gives 1235, where rounding to
    // even would give 1234.
    EXPECT_EQ(fc::strMEM_PAN(cur("1234.5"), 0, 0, false, false, false, "IMPORTE", false, false), "1235");
    // The minus sign goes after the number when thousands are grouped and before it when they are
    // not.
    EXPECT_EQ(fc::strMEM_PAN(std::int32_t{-1234}, 0, 0, false, false, true, "NUMERO", false, false), "1.234-");
    EXPECT_EQ(fc::strMEM_PAN(std::int32_t{-1234}, 0, 0, false, false, false, "NUMERO", false, false), "-1234");
    // The second argument is the width to fill: 42 in 5 places becomes 00042 with zeros on the
    // left and 42000 with zeros on the right.
    EXPECT_EQ(fc::strMEM_PAN(std::int32_t{42}, 5, 0, false, true, false, "CODIGO", true, false), "00042");
    EXPECT_EQ(fc::strMEM_PAN(std::int32_t{42}, 5, 0, false, true, false, "CODIGO", false, true), "42000");
    EXPECT_EQ(fc::strMEM_PAN("7", 3, 0, false, true, false, "CODIGO", true, false), "007");
    EXPECT_EQ(fc::strMEM_PAN(true, 0, 0, false, false, false, "", false, false), "S");
    dialogs->expectMessage("Variable de tipo no tratable '0'");
    EXPECT_EQ(fc::strMEM_PAN(vb::Variant(), 0, 0, false, false, false, "", false, false), "");
}

TEST_F(ConversionesPantalla, ScreenToMemoryByTheMemoryType) {
    struct Caso {
        const char* texto;
        const char* tipo;
        const char* generico;
        // puntoComa lets a lone dot stand for the decimal comma: "1234.56" is 1234.56 with it and
        // 123456 without it, where the dot counts as a thousands mark. In "1.234,5" the comma is
        // already there, so the dot stays a thousands mark. For LNG the generic name matters too:
        // "1.234" gives 1234 under NUMERO and 1 under no name.
        bool puntoComa, signo;
        vb::Variant esperado;
    } casos[] = {
        {"1.234,56", "CUR", "IMPORTE", false, true, cur("1234.56")},
        {"1234.56", "CUR", "IMPORTE", false, true, cur("123456")},
        {"1234.56", "cur", "IMPORTE", true, true, cur("1234.56")},
        {"-5", "CUR", "IMPORTE", true, true, cur("-5")},
        {"1.234", "LNG", "", false, true, std::int32_t{1}},
        {"1.234", "LNG", "NUMERO", false, true, std::int32_t{1234}},
        {"1.234-", "LNG", "NUMERO", false, true, std::int32_t{-1234}},
        {"1.234,5", "CUR", "NUMERO", true, true, cur("1234.5")},
        {" s ", "BOO", "", false, true, true},
        {"X", "BOO", "", false, true, false},
        {"", "BOO", "", false, true, false},
        {" abc ", "STR", "TEXTO", false, true, "abc"},
    };
    for (const auto& c : casos) {
        // varPAN_MEM trims the text it is given in place, so it needs a std::string of its own and
        // not the literal.
        std::string texto = c.texto;
        EXPECT_EQ(fc::varPAN_MEM(texto, c.tipo, 10, 2, c.generico, c.puntoComa, c.signo), c.esperado)
            << c.texto << " " << c.generico;
    }
    std::string texto = " -5 ";
    // Two messages are expected, one for the CUR call and one for the LNG call. With the last
    // argument false a negative number is refused and an Empty variant comes back, though the text
    // has been trimmed by then.
    dialogs->expectMessage("no admite valores negativos").repeated(2);
    EXPECT_TRUE(fc::varPAN_MEM(texto, "CUR", 0, 2, "IMPORTE", true, false).isEmpty());
    EXPECT_EQ(texto, "-5");
    texto = "-3";
    EXPECT_TRUE(fc::varPAN_MEM(texto, "LNG", 0, 0, "NUMERO", false, false).isEmpty());
    dialogs->expectMessage("Variable de tipo no tratable 'xyz'");
    texto = " a ";
    // An unknown type code is reported, yet the trimmed text is still returned as a string.
    EXPECT_EQ(fc::varPAN_MEM(texto, "xyz", 0, 0, "", false, true), vb::Variant("a"));
}

TEST_F(ConversionesPantalla, PointToCommaAndScreenText) {
    // The dot becomes a comma when it is the single separator; several dots, or a comma already
    // present, leave the text as it is.
    EXPECT_EQ(fc::strPuntoAComa("12.5"), "12,5");
    EXPECT_EQ(fc::strPuntoAComa("1.234.567"), "1.234.567");
    EXPECT_EQ(fc::strPuntoAComa("1.234,5"), "1.234,5");
    EXPECT_EQ(fc::strStringPAN_MEM(" 2006-1-31 ", 0, "FECHA"), "2006-1-31");
    // The two-digit year is completed and the dots become hyphens, giving ten characters; the
    // format name may be in lower case.
    EXPECT_EQ(fc::strStringPAN_MEM("31.12.06", 10, "fecha"), "31-12-2006");
    EXPECT_EQ(fc::strStringPAN_MEM("abcdef", 3, "TEXTO"), "abc");
}

}  // namespace
