/*
 * Does money arithmetic on a 64-bit count of ten-thousandths, so 1.5 is held as 15000. Multiplying
 * or dividing two amounts, and rounding to fewer decimals, widen to 128 bits, apply the rounding
 * rule in divideRounded and come back through checked, which raises when the result does not fit.
 * Sums, differences and integer multiples stay in 64 bits and detect overflow with compiler
 * builtins. Doubles are rounded by roundDouble instead, while text is read digit by digit and
 * never passes through a double. For unusable text parse returns an empty optional, where
 * fromInteger and fromDouble raise.
 */
#include "platform/vb/Currency.h"

#include <cctype>
#include <cfloat>
#include <cmath>

#include "platform/vb/Error.h"

namespace vb {

namespace {

using i128 = __int128;

constexpr std::int64_t pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Quotient of value / divisor (divisor > 0) brought to an integer by the rule.
i128 divideRounded(i128 value, i128 divisor, Rounding rounding) {
    i128 q = value / divisor;
    const i128 r = value % divisor;  // same sign as value
    if (r == 0 || rounding == Rounding::TowardZero) return q;
    const i128 twice = (r < 0 ? -r : r) * 2;
    // The direction comes from value because q loses the sign when it is zero: -5000 / 10000 gives
    // q = 0, yet away from zero is -1.
    const int away = value < 0 ? -1 : 1;
    if (twice > divisor) return q + away;
    if (twice < divisor) return q;
    if (rounding == Rounding::HalfAwayFromZero) return q + away;
    // Exact tie under HalfEven: 25000 / 10000 has q = 2 and stays 2, 35000 / 10000 has q = 3 and
    // becomes 4.
    return (q % 2 == 0) ? q : q + away;
}

std::int64_t checked(i128 v) {
    if (v > INT64_MAX || v < INT64_MIN) raise(err::Overflow);
    return static_cast<std::int64_t>(v);
}

// Rounds a double to an integer by the rule. A value within a few units in the last place
// of a half counts as the half, so that 2.675 * 100 rounds as the decimal 267.5 it stands for.
double roundDouble(double x, Rounding rounding) {
    if (!std::isfinite(x)) return x;
    const double whole = std::trunc(x);
    const double fraction = std::fabs(x - whole);
    if (rounding == Rounding::TowardZero) return whole;
    const double tolerance = 8 * DBL_EPSILON * std::fmax(1.0, std::fabs(x));
    const double away = x < 0 ? -1.0 : 1.0;
    if (std::fabs(fraction - 0.5) <= tolerance) {
        if (rounding == Rounding::HalfAwayFromZero) return whole + away;
        return std::fmod(whole, 2.0) == 0 ? whole : whole + away;
    }
    return fraction > 0.5 ? whole + away : whole;
}

}  // namespace

double roundTo(double value, int decimals, Rounding rounding) {
    if (decimals < 0) raise(err::InvalidCall);
    const double p = std::pow(10.0, decimals);
    const double scaled = value * p;
    // An infinite or NaN product cannot be rounded, so the value comes back unchanged.
    if (!std::isfinite(scaled)) return value;
    return roundDouble(scaled, rounding) / p;
}

Currency Currency::fromInteger(std::int64_t whole) { return fromScaled(checked(static_cast<i128>(whole) * Scale)); }

Currency Currency::fromDouble(double value, Rounding rounding) {
    const double scaled = roundDouble(value * Scale, rounding);
    // 2^63 is exactly representable; anything at or above it (or NaN) is out of range.
    if (!(scaled < 9223372036854775808.0 && scaled >= -9223372036854775808.0)) raise(err::Overflow);
    return fromScaled(static_cast<std::int64_t>(scaled));
}

std::optional<Currency> Currency::parse(std::string_view text, char decimalSeparator) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    i128 value = 0;
    int digits = 0, decimals = 0;
    bool roundUp = false;
    // One more than INT64_MAX, the magnitude of the lowest amount. Stopping there while reading
    // whole digits keeps the 128-bit value from overflowing on long input; the exact range test
    // comes at the end.
    constexpr i128 limit = static_cast<i128>(INT64_MAX) + 1;
    for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) return std::nullopt;
    }
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
            if (decimals < 4) {
                value = value * 10 + (text[i] - '0');
                ++decimals;
            } else if (decimals == 4) {
                // Only the fifth decimal decides the rounding. Moving decimals on to 5 makes later
                // digits count as read but otherwise ignored: 1.23455 gives 12346, 1.234549 gives
                // 12345.
                roundUp = text[i] >= '5';
                ++decimals;
            }
        }
    }
    // Leftover characters or a lack of digits reject the text, so "." fails while "5." and ".5"
    // pass.
    if (i != n || digits == 0) return std::nullopt;
    // Pads to four decimals, so "1.5" goes from 15 to 15000. The increment and the sign follow,
    // which makes the rounding go away from zero for negatives too.
    for (; decimals < 4; ++decimals) value *= 10;
    if (roundUp) ++value;
    if (negative) value = -value;
    if (value > INT64_MAX || value < INT64_MIN) return std::nullopt;
    return fromScaled(static_cast<std::int64_t>(value));
}

std::int64_t Currency::toInteger(Rounding rounding) const {
    return static_cast<std::int64_t>(divideRounded(scaled_, Scale, rounding));
}

Currency Currency::rounded(int decimals, Rounding rounding) const {
    if (decimals < 0 || decimals > 4) raise(err::InvalidCall);
    // The step between representable results: for 2 decimals it is 100, so 1.2350 (12350) divides
    // to 123.5, rounds to 124 by default and is scaled back to 12400.
    const std::int64_t unit = pow10(4 - decimals);
    return fromScaled(checked(divideRounded(scaled_, unit, rounding) * unit));
}

std::string Currency::toString(char decimalSeparator, int minDecimals) const {
    const i128 v = scaled_;
    // Taken in 128 bits because the magnitude of INT64_MIN does not fit in 64.
    const i128 magnitude = v < 0 ? -v : v;
    auto whole = static_cast<unsigned long long>(magnitude / Scale);
    auto fraction = static_cast<unsigned>(magnitude % Scale);
    std::string out = v < 0 ? "-" : "";
    out += std::to_string(whole);
    std::string decimalsText(4, '0');
    // Filled from the right so that leading zeros survive: a fraction of 50 becomes "0050".
    for (int k = 3; k >= 0; --k, fraction /= 10) decimalsText[k] = static_cast<char>('0' + fraction % 10);
    std::size_t keep = 4;
    const auto minimum = static_cast<std::size_t>(minDecimals < 0 ? 0 : (minDecimals > 4 ? 4 : minDecimals));
    while (keep > minimum && decimalsText[keep - 1] == '0') --keep;
    // With no decimals kept the separator is left out as well. 1234.5 prints as "1234.5", or as
    // "1234.50" when minDecimals is 2.
    if (keep > 0) {
        out += decimalSeparator;
        out += decimalsText.substr(0, keep);
    }
    return out;
}

Currency Currency::operator-() const {
    // INT64_MIN has no positive counterpart in 64 bits.
    if (scaled_ == INT64_MIN) raise(err::Overflow);
    return fromScaled(-scaled_);
}

// An overflow leaves the amount as it was.
Currency& Currency::operator+=(Currency other) {
    std::int64_t sum;
    if (__builtin_add_overflow(scaled_, other.scaled_, &sum)) raise(err::Overflow);
    scaled_ = sum;
    return *this;
}

Currency& Currency::operator-=(Currency other) {
    std::int64_t difference;
    if (__builtin_sub_overflow(scaled_, other.scaled_, &difference)) raise(err::Overflow);
    scaled_ = difference;
    return *this;
}

Currency operator*(Currency a, std::int64_t factor) {
    std::int64_t r;
    if (__builtin_mul_overflow(a.scaled_, factor, &r)) raise(err::Overflow);
    return Currency::fromScaled(r);
}

// The raw product carries the scale twice, so one factor is divided out: 1.5 * 2.5 is 15000 *
// 25000 / 10000 = 37500, or 3.75.
Currency operator*(Currency a, Currency b) {
    return Currency::fromScaled(
        checked(divideRounded(static_cast<i128>(a.scaled_) * b.scaled_, Currency::Scale, Rounding::HalfEven)));
}

Currency operator/(Currency a, Currency b) {
    if (b.scaled_ == 0) raise(err::DivisionByZero);
    // Scaling the numerator first keeps four decimals in the quotient: 1 / 3 is 100000000 / 30000,
    // which rounds to 3333, or 0.3333.
    i128 num = static_cast<i128>(a.scaled_) * Currency::Scale;
    i128 den = b.scaled_;
    // divideRounded needs a positive divisor, so the sign moves to the numerator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return Currency::fromScaled(checked(divideRounded(num, den, Rounding::HalfEven)));
}

}  // namespace vb
