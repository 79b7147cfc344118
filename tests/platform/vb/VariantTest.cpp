/*
 * Checks how one value converts between numbers, texts, dates and booleans, and which error each
 * impossible conversion raises. Reading and writing text depends on the current regional profile,
 * with a decimal comma by default, which one test replaces for a scope. Val and ValLong are tested
 * apart because they follow another rule: they take the number a text starts with, always with a
 * decimal point, and ignore the rest.
 */
#include "platform/vb/Variant.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"
#include "support/ErrorOf.h"

namespace {

using vb::Variant;
using testing_support::errorOf;

TEST(Variant, IntegerConversionsRoundHalvesToEven) {
    struct Case {
        Variant value;
        std::int32_t expected;
    };
    // A lone point is read as a decimal sign even under the comma profile, so "3.5" gives 4 like
    // the number 3.5. True converts to -1 and an empty value to 0.
    const Case cases[] = {
        {2.5, 2},          {3.5, 4},          {-2.5, -2},      {-3.5, -4},      {2.5000001, 3},
        {"2,5", 2},        {"3.5", 4},        {" -7 ", -7},    {true, -1},      {Variant(), 0},
        {*vb::Currency::parse("6.5"), 6},     {*vb::Currency::parse("-1.5"), -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString());
        EXPECT_EQ(c.value.toLong(), c.expected);
        EXPECT_EQ(c.value.toInteger(), c.expected);
    }
}

TEST(Variant, ConversionErrors) {
    EXPECT_EQ(errorOf([] { Variant(32767.5).toInteger(); }), vb::err::Overflow);   // rounds to 32768
    // The range is tested after rounding, not before: -32768.5 is below the 16-bit minimum, but
    // the tie goes to the even -32768, which fits. The expected 0 stands for no error.
    EXPECT_EQ(errorOf([] { Variant(-32768.5).toInteger(); }), 0);                  // rounds to -32768
    EXPECT_EQ(errorOf([] { Variant(std::int32_t{40000}).toInteger(); }), vb::err::Overflow);
    EXPECT_EQ(errorOf([] { Variant(2147483647.5).toLong(); }), vb::err::Overflow);
    EXPECT_EQ(errorOf([] { Variant("12a").toLong(); }), vb::err::TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("").toDouble(); }), vb::err::TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant(vb::Null{}).toLong(); }), vb::err::InvalidUseOfNull);
    EXPECT_EQ(errorOf([] { Variant("x").toObject(); }), vb::err::ObjectRequired);
    EXPECT_EQ(errorOf([] { Variant("Sí").toBoolean(); }), vb::err::TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("31/02/2006").toDate(); }), vb::err::TypeMismatch);
    // The text is a well-formed number, so the failure is one of range and not of type.
    EXPECT_EQ(errorOf([] { Variant("1e300").toCurrency(); }), vb::err::Overflow);
}

TEST(Variant, TextsFollowTheRegionalProfile) {
    EXPECT_EQ(Variant(1234.5).toString(), "1234,5");
    EXPECT_EQ(Variant(*vb::Currency::parse("-0.25")).toString(), "-0,25");
    EXPECT_EQ(Variant(0.1 + 0.2).toString(), "0,3");  // fifteen significant digits
    EXPECT_EQ(Variant(1e15).toString(), "1E+15");
    EXPECT_EQ(Variant(0.00001).toString(), "1E-05");
    EXPECT_EQ(Variant(std::int16_t{-5}).toString(), "-5");
    EXPECT_EQ(Variant(true).toString(), "True");
    EXPECT_EQ(Variant(vb::Null{}).toString(), "");
    EXPECT_EQ(Variant(vb::Date::fromYMD(2006, 3, 7)).toString(), "07/03/2006");
    EXPECT_EQ(Variant(vb::Date::fromYMDHMS(2006, 3, 7, 9, 5, 0)).toString(), "07/03/2006 09:05:00");
    EXPECT_EQ(Variant("1.234,56").toCurrency(), *vb::Currency::parse("1234.56"));
    EXPECT_EQ(Variant("0,1").toCurrency(), *vb::Currency::parse("0.1"));
    {
        // The first two characters are the decimal and grouping signs, so "1,234.5" now reads as
        // 1234.5. The override ends with this block, and the check after it confirms that the
        // comma is back.
        vb::RegionalOverride english({'.', ',', '/', "MM/DD/YYYY"});
        EXPECT_EQ(Variant(1234.5).toString(), "1234.5");
        EXPECT_EQ(Variant("1,234.5").toDouble(), 1234.5);
        EXPECT_EQ(Variant(vb::Date::fromYMD(2006, 3, 7)).toString(), "03/07/2006");
    }
    EXPECT_EQ(vb::regional().decimalSeparator, ',');
}

TEST(Variant, BooleansDatesAndTypes) {
    EXPECT_TRUE(Variant("true").toBoolean());
    EXPECT_FALSE(Variant("False").toBoolean());
    EXPECT_TRUE(Variant("-1").toBoolean());
    EXPECT_FALSE(Variant("0").toBoolean());
    EXPECT_EQ(Variant("31-12-2006").toDate(), vb::Date::fromYMD(2006, 12, 31));
    EXPECT_EQ(Variant("1/2/06").toDate(), vb::Date::fromYMD(2006, 2, 1));
    EXPECT_EQ(Variant("2006-12-31").toDate(), vb::Date::fromYMD(2006, 12, 31));
    EXPECT_EQ(Variant(39082.0).toDate(), vb::Date::fromYMD(2006, 12, 31));
    EXPECT_EQ(Variant("x").type(), vb::VarType::String);
    EXPECT_EQ(Variant(std::int16_t{1}).type(), vb::VarType::Integer);
    EXPECT_EQ(Variant(vb::Currency()).type(), vb::VarType::Currency);
    EXPECT_EQ(Variant().type(), vb::VarType::Empty);
    EXPECT_EQ(Variant(7L).type(), vb::VarType::Long);
    // The constructor itself raises the error: a C++ long may have 64 bits here, but the value
    // stored is limited to 32, and 2147483648 is one past the maximum.
    EXPECT_EQ(errorOf([] { Variant(2147483648L); }), vb::err::Overflow);
    EXPECT_TRUE(Variant(" 12,5 ").isNumeric());
    EXPECT_FALSE(Variant("12,5 €").isNumeric());
    EXPECT_FALSE(Variant(vb::Null{}).isNumeric());
}

TEST(Val, ReadsTheLeadingNumberWithAPoint) {
    struct Case {
        const char* text;
        double expected;
    };
    // Blanks between digits are skipped, so "1 2 3" is 123, while a comma ends the number. An
    // exponent without digits is dropped, leaving 2 for "2e", and a text with no leading number
    // gives 0.
    const Case cases[] = {
        {"123abc", 123},   {"  -12.5kg", -12.5}, {"1 2 3", 123}, {"12,5", 12}, {"", 0},
        {"abc", 0},        {"1.5.3", 1.5},      {"2e3x", 2000}, {"2e", 2},     {"&H10", 0},
        {".5", 0.5},       {"+7", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(vb::Val(c.text), c.expected);
    }
}

TEST(Val, AsALongOnlyWhenItFits) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // Two outcomes must stay apart: a text without a number is 0, a number outside 32 bits is no
    // value. Halves go to even before the range is tested, so 12.5 gives 12 and 13.5 gives 14.
    const Case cases[] = {
        {"12.5", 12},
        {"13.5 cm", 14},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483647.5", std::nullopt},  // rounds to 2^31
        {"-2147483649", std::nullopt},
        {"75555555555555555555", std::nullopt},  // 20 digits, as a fuzzed NUM_CAMPOS
        {"1e400", std::nullopt},  // beyond a double
        {"", 0},
        {"x7", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vb::ValLong(c.text), c.expected);
    }
}

}  // namespace
