/*
 * Checks sums, rounding and text conversion of an amount with four decimals, held as a signed
 * 64-bit count of ten-thousandths. Amounts come from text through cur() or from scaled counts and
 * are compared whole, so a difference of 0.0001 fails. Operations meant to fail run inside
 * errorOf, which yields the error number. The table tests trace each row's input to name the
 * failing case.
 */
#include "platform/vb/Currency.h"

#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "support/ErrorOf.h"

namespace {

using vb::Currency;
using vb::Rounding;
using testing_support::errorOf;

// The parse result is dereferenced unchecked, so the text must be a valid amount with a point as
// decimal sign. Texts that should be refused go straight to Currency::parse.
Currency cur(const char* text) { return *Currency::parse(text); }

TEST(Currency, SumsAreExact) {
    Currency total;
    for (int k = 0; k < 1000; ++k) total += cur("0.1");
    EXPECT_EQ(total, cur("100"));
    EXPECT_EQ(cur("0.1") + cur("0.2"), cur("0.3"));
    EXPECT_EQ(cur("1234567890.1234") - cur("0.1235"), cur("1234567889.9999"));
    EXPECT_EQ(cur("2.5") * cur("2.5"), cur("6.25"));
    EXPECT_EQ(cur("10") / cur("3"), cur("3.3333"));
    EXPECT_EQ(cur("-20") / cur("3"), cur("-6.6667"));
}

TEST(Currency, OverflowAtTheEdgesRaisesSix) {
    const Currency max = Currency::max(), min = Currency::min(), tick = Currency::fromScaled(1);
    EXPECT_EQ(errorOf([&] { max + tick; }), vb::err::Overflow);
    EXPECT_EQ(errorOf([&] { min - tick; }), vb::err::Overflow);
    // A signed 64-bit count reaches one step further below zero than above it, so the opposite of
    // min has no representation.
    EXPECT_EQ(errorOf([&] { -min; }), vb::err::Overflow);
    EXPECT_EQ(errorOf([&] { max * 2; }), vb::err::Overflow);
    EXPECT_EQ(errorOf([&] { max * cur("1.0001"); }), vb::err::Overflow);
    EXPECT_EQ(errorOf([&] { Currency::fromInteger(922337203685478); }), vb::err::Overflow);
    EXPECT_EQ(errorOf([&] { Currency::fromDouble(1e15); }), vb::err::Overflow);
    EXPECT_EQ(errorOf([&] { cur("1") / Currency(); }), vb::err::DivisionByZero);
    // The largest values themselves are fine.
    EXPECT_EQ(Currency::fromInteger(922337203685477).toString(), "922337203685477");
    EXPECT_EQ((max - tick + tick), max);
    EXPECT_EQ(max.toString(), "922337203685477.5807");
    EXPECT_EQ(min.toString(), "-922337203685477.5808");

    // A running total that overflows keeps the amount it had.
    Currency total = max;
    EXPECT_EQ(errorOf([&] { total += tick; }), vb::err::Overflow);
    EXPECT_EQ(total, max);
    total = min;
    EXPECT_EQ(errorOf([&] { total -= tick; }), vb::err::Overflow);
    EXPECT_EQ(total, min);
}

TEST(Currency, IntegerConversionRoundsHalvesToEven) {
    struct Case {
        const char* amount;
        std::int64_t even, away, truncated;
    };
    const Case cases[] = {
        {"2.5", 2, 3, 2},   {"3.5", 4, 4, 3},  {"-2.5", -2, -3, -2}, {"-3.5", -4, -4, -3},
        {"2.5001", 3, 3, 2}, {"2.4999", 2, 2, 2}, {"0.5", 0, 1, 0},   {"-0.5", 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(cur(c.amount).toInteger(), c.even);
        EXPECT_EQ(cur(c.amount).toInteger(Rounding::HalfAwayFromZero), c.away);
        EXPECT_EQ(cur(c.amount).toInteger(Rounding::TowardZero), c.truncated);
    }
    // The fraction .5808 is above one half, so the result lies one unit beyond the whole part of
    // min. It fits the integer returned, though no amount could hold it.
    EXPECT_EQ(Currency::min().toInteger(), -922337203685478);
}

TEST(Currency, RoundingToDecimals) {
    struct Case {
        const char* amount;
        int decimals;
        Rounding rounding;
        const char* expected;
    };
    // 1.005 is held exactly, as 10050, so it is a true tie at two decimals: away from zero gives
    // 1.01, half to even gives 1.00, written "1". A negative amount that rounds to zero loses its
    // minus sign.
    const Case cases[] = {
        {"1.005", 2, Rounding::HalfAwayFromZero, "1.01"}, {"-1.005", 2, Rounding::HalfAwayFromZero, "-1.01"},
        {"1.005", 2, Rounding::HalfEven, "1"},            {"1.015", 2, Rounding::HalfEven, "1.02"},
        {"1.0049", 2, Rounding::HalfAwayFromZero, "1"},   {"-0.004", 2, Rounding::HalfAwayFromZero, "0"},
        {"12.99", 0, Rounding::TowardZero, "12"},         {"-12.99", 0, Rounding::TowardZero, "-12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(cur(c.amount).rounded(c.decimals, c.rounding).toString(), c.expected);
    }
    EXPECT_EQ(errorOf([] { Currency::max().rounded(0); }), vb::err::Overflow);
}

TEST(Currency, ParseAndText) {
    struct Case {
        const char* text;
        char separator;
        std::optional<std::int64_t> scaled;
    };
    // Decimals past the fourth round half away from zero: 0.00005 scales to 1 and -0.00005 to -1,
    // where half to even would give 0. Outer blanks and a missing whole part are accepted, a
    // grouping separator is not.
    const Case cases[] = {
        {"1234.5", '.', 12345000},   {" -0,25 ", ',', -2500},     {"7", ',', 70000},
        {"0.00005", '.', 1},          {"-0.00005", '.', -1},       {"0.00004", '.', 0},
        {",5", ',', 5000},            {"1.234,5", ',', std::nullopt}, {"", '.', std::nullopt},
        {"-", '.', std::nullopt},     {"1e3", '.', std::nullopt},  {"922337203685477.5808", '.', std::nullopt},
        {"-922337203685477.5808", '.', INT64_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Currency::parse(c.text, c.separator);
        // Once this holds, both optionals are full or both are empty, so testing parsed alone is
        // enough before reading *c.scaled.
        ASSERT_EQ(parsed.has_value(), c.scaled.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->scaled(), *c.scaled);
        }
    }
    EXPECT_EQ(cur("1234.5").toString(',', 2), "1234,50");
    EXPECT_EQ(cur("-0.0001").toString('.', 2), "-0.0001");
    EXPECT_EQ(cur("3").toString('.', 0), "3");
}

TEST(Currency, FromDoubleAndRoundTo) {
    EXPECT_EQ(Currency::fromDouble(0.1).scaled(), 1000);
    EXPECT_EQ(Currency::fromDouble(1234.56789).scaled(), 12345679);
    EXPECT_EQ(Currency::fromDouble(0.00025).scaled(), 2);  // half to even
    EXPECT_EQ(Currency::fromDouble(0.00025, Rounding::HalfAwayFromZero).scaled(), 3);
    // The double nearest to 2.675 lies slightly below the tie, yet 2.68 is expected: the tie is
    // judged on the decimal value, not on the exact binary one.
    EXPECT_DOUBLE_EQ(vb::roundTo(2.675, 2, Rounding::HalfAwayFromZero), 2.68);
    EXPECT_DOUBLE_EQ(vb::roundTo(-2.5, 0, Rounding::HalfEven), -2);
    EXPECT_DOUBLE_EQ(vb::roundTo(3.5, 0, Rounding::HalfEven), 4);
    EXPECT_DOUBLE_EQ(vb::roundTo(2.4999, 0, Rounding::HalfEven), 2);
}

}  // namespace
