#pragma once
// Exact signed fixed-point amount with four implied decimals; overflow raises error 6.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

enum class Rounding {
    HalfAwayFromZero,  // 2.5 -> 3, -2.5 -> -3
    HalfEven,          // 2.5 -> 2, 3.5 -> 4 (the runtime's integer conversions)
    TowardZero,        // truncation
};

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromScaled(std::int64_t scaled) { Currency c; c.scaled_ = scaled; return c; }
    static Currency fromInteger(std::int64_t whole);  // raises 6 beyond the range
    static Currency fromDouble(double value, Rounding rounding = Rounding::HalfEven);  // raises 6

    // Reads "[-]digits[sep digits]" with the given decimal separator (no grouping,
    // blanks around allowed). More than four decimals are rounded half away from zero.
    // Empty when the text is not such a number or is beyond the range.
    static std::optional<Currency> parse(std::string_view text, char decimalSeparator = '.');

    constexpr std::int64_t scaled() const { return scaled_; }
    double toDouble() const { return static_cast<double>(scaled_) / Scale; }
    std::int64_t toInteger(Rounding rounding = Rounding::HalfEven) const;

    // Brought to `decimals` (0..4) places.
    Currency rounded(int decimals, Rounding rounding = Rounding::HalfAwayFromZero) const;

    // "-1234.5" style: '-' for negatives, no grouping, at least `minDecimals` decimals,
    // trailing zeros beyond them dropped.
    std::string toString(char decimalSeparator = '.', int minDecimals = 0) const;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, std::int64_t factor);          // raises 6
    friend Currency operator*(Currency a, Currency b);                   // rounded half even, raises 6
    friend Currency operator/(Currency a, Currency b);                   // raises 11 on zero, 6 on overflow
    friend constexpr auto operator<=>(Currency a, Currency b) = default;
    friend constexpr bool operator==(Currency a, Currency b) = default;

    static constexpr Currency max() { return fromScaled(INT64_MAX); }
    static constexpr Currency min() { return fromScaled(INT64_MIN); }

private:
    std::int64_t scaled_ = 0;
};

// Integer rounding of a double with the given rule (the runtime's CInt/CLng use HalfEven).
double roundTo(double value, int decimals, Rounding rounding);

}  // namespace vb
