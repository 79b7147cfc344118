#include "platform/vb/Variant.h"

#include <charconv>
#include <limits>
#include <cmath>
#include <optional>
#include <system_error>

#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"

namespace vb {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Serial range of the runtime's dates: 01-01-100 .. 31-12-9999.
constexpr double MinDateSerial = -657434.0;
// Exclusive limit: it is the day after the last one, so any time of day on 31-12-9999 still passes
// the test in toDate.
constexpr double MaxDateSerial = 2958466.0;

// A number text in a plain form: "[-]digits[.digits][e[-]digits]".
struct NumberText {
    std::string plain;
    bool exponent = false;
};

// Reads "[blanks][sign]digits[sep digits][E[sign]digits][blanks]"; `group` (0 for none) may
// separate the digits of the integer part.
std::optional<NumberText> readNumber(std::string_view text, char decimal, char group) {
    // Trims spaces by moving both ends inwards; n then marks the end that the whole number must
    // reach.
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    NumberText out;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') out.plain += '-';
        ++i;
    }
    int digits = 0;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            out.plain += text[i];
            ++digits;
        } else if (group && text[i] == group && digits > 0 && i + 1 < n && isDigit(text[i + 1])) {
            // Dropped only between two digits, and group sizes are not checked. With ',' as
            // decimal and '.' as group, "1.234,5" becomes "1234.5", and "1.2.3" becomes "123".
            continue;
        } else {
            break;
        }
    }
    if (i < n && text[i] == decimal) {
        out.plain += '.';
        for (++i; i < n && isDigit(text[i]); ++i, ++digits) out.plain += text[i];
    }
    // Digits on either side of the decimal sign count, so ",5" and "5," are accepted with ',' as
    // decimal, while a lone sign or separator is not.
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // E and D, in either case, become 'e', the form std::from_chars reads.
        out.plain += 'e';
        out.exponent = true;
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) out.plain += text[i++];
        int expDigits = 0;
        for (; i < n && isDigit(text[i]); ++i, ++expDigits) out.plain += text[i];
        // An exponent letter without digits rejects the whole text here, while Val ignores it.
        if (expDigits == 0) return std::nullopt;
    }
    // Anything left over makes the text not a number, which also lets readNumberText try its next
    // form.
    if (i != n) return std::nullopt;
    return out;
}

// The regional form without grouping, then "." as decimal, then the regional form with grouping.
std::optional<NumberText> readNumberText(std::string_view text) {
    const RegionalProfile& r = regional();
    // The order settles ambiguous text. With ',' as decimal and '.' as group, "1.234" fails here
    // and is then read with a point as 1.234, not as 1234; "1.234,5" reaches the last form and
    // gives 1234.5.
    if (auto n = readNumber(text, r.decimalSeparator, 0)) return n;
    if (r.decimalSeparator != '.')
        if (auto n = readNumber(text, '.', 0)) return n;
    return readNumber(text, r.decimalSeparator, r.thousandsSeparator);
}

double plainToDouble(const std::string& plain) {
    double value = 0;
    const char* first = plain.data();
    // std::from_chars does not accept a leading plus. It also ignores the locale, which is why the
    // plain form has a point.
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is an error.
        const auto e = plain.find('e');
        // Both directions are reported as out of range, so the sign of the exponent tells them
        // apart: "1e-400" gives 0 and "1e400" raises error 6.
        if (e != std::string::npos && plain.compare(e + 1, 1, "-") == 0) return 0;
        raise(err::Overflow);
    }
    if (ec != std::errc()) raise(err::TypeMismatch);
    return value;
}

double textToDouble(std::string_view text) {
    auto n = readNumberText(text);
    if (!n) raise(err::TypeMismatch);
    return plainToDouble(n->plain);
}

// Gives nothing for any other text, so the caller can still try it as a number.
std::optional<bool> wordToBoolean(std::string_view text) {
    const std::string t = Trim(text);
    if (EqualText(t, "True") || EqualText(t, "Verdadero")) return true;
    if (EqualText(t, "False") || EqualText(t, "Falso")) return false;
    return std::nullopt;
}

// The runtime's text of a double: 15 significant digits, exponent form beyond them or
// below 1E-4, the regional decimal separator.
std::string doubleToText(double d) {
    // Also catches negative zero, which would otherwise print with its sign.
    if (d == 0) return "0";
    char buf[64];
    // Fifteen digits hide binary noise, so 0.1 + 0.2 gives "0.3" before the separator is replaced;
    // 1e15 comes out as "1E+15".
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string out(buf, ec == std::errc() ? end : buf);
    for (char& ch : out) {
        if (ch == '.') ch = regional().decimalSeparator;
        if (ch == 'e') ch = 'E';
    }
    return out;
}

std::string dateToText(Date d) {
    const double day = d.dateOnly().serial();
    const bool hasTime = d.serial() != day;
    // Day 0 shows a time alone, even at midnight. Other days show the date, followed by the time
    // only when there is one.
    if (day == 0) return d.format("hh:mm:ss");
    std::string out = d.format(regional().shortDatePattern);
    if (hasTime) out += d.format(" hh:mm:ss");
    return out;
}

// Rounds before checking the range, so for 16 bits 32767.4 fits but 32767.5 rounds to 32768 and
// raises error 6. The negated test also rejects NaN, and it must come before the cast, which is
// undefined for values out of range.
template <class Int>
Int roundedInteger(double value) {
    const double r = roundTo(value, 0, Rounding::HalfEven);
    if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          r <= static_cast<double>(std::numeric_limits<Int>::max())))
        raise(err::Overflow);
    return static_cast<Int>(r);
}

// Rounds from the Currency itself and compares as 64-bit integers, with no double in between.
template <class Int>
Int currencyInteger(Currency c) {
    const std::int64_t r = c.toInteger(Rounding::HalfEven);
    if (r < std::numeric_limits<Int>::min() || r > std::numeric_limits<Int>::max()) raise(err::Overflow);
    return static_cast<Int>(r);
}

// Joins several lambdas into one overload set, so std::visit picks the one for the kind held.
template <class... F>
struct Visitor : F... {
    using F::operator()...;
};
// Deduces the lambda types, so Visitor{...} can be written without naming them.
template <class... F>
Visitor(F...) -> Visitor<F...>;

}  // namespace

Variant::Variant(long l) {
    // Matters where long has 64 bits: the value is stored in 32, and one that does not fit raises
    // instead of being cut.
    if (l < std::numeric_limits<std::int32_t>::min() || l > std::numeric_limits<std::int32_t>::max())
        raise(err::Overflow);
    v_ = static_cast<std::int32_t>(l);
}

bool Variant::isNumeric() const {
    switch (type()) {
    case VarType::String: return IsNumeric(std::get<std::string>(v_));
    case VarType::Empty:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Currency:
    case VarType::Double:
    case VarType::Boolean: return true;
    default: return false;
    }
}

// Empty reads as 0 and True as -1. Null raises 94 and an object 13, so conversions that fall back
// on this one raise the same errors.
double Variant::toDouble() const {
    return std::visit(Visitor{
                          [](std::monostate) -> double { return 0; },
                          [](Null) -> double { raise(err::InvalidUseOfNull); },
                          [](std::int16_t i) -> double { return i; },
                          [](std::int32_t l) -> double { return l; },
                          [](Currency c) -> double { return c.toDouble(); },
                          [](double d) -> double { return d; },
                          [](Date d) -> double { return d.serial(); },
                          [](const std::string& s) -> double { return textToDouble(s); },
                          [](bool b) -> double { return b ? -1 : 0; },
                          [](const std::shared_ptr<Object>&) -> double { raise(err::TypeMismatch); },
                      },
                      v_);
}

std::int16_t Variant::toInteger() const {
    if (auto* c = std::get_if<Currency>(&v_)) return currencyInteger<std::int16_t>(*c);
    // Text takes the route of toCurrency, so it is bound by that range and those errors before it
    // is rounded.
    if (auto* s = std::get_if<std::string>(&v_)) return currencyInteger<std::int16_t>(Variant(*s).toCurrency());
    return roundedInteger<std::int16_t>(toDouble());
}

std::int32_t Variant::toLong() const {
    if (auto* c = std::get_if<Currency>(&v_)) return currencyInteger<std::int32_t>(*c);
    if (auto* s = std::get_if<std::string>(&v_)) return currencyInteger<std::int32_t>(Variant(*s).toCurrency());
    return roundedInteger<std::int32_t>(toDouble());
}

Currency Variant::toCurrency() const {
    if (auto* c = std::get_if<Currency>(&v_)) return *c;
    if (auto* s = std::get_if<std::string>(&v_)) {
        auto n = readNumberText(*s);
        if (!n) raise(err::TypeMismatch);
        // Exponent text goes through a double; plain digits are parsed directly.
        if (n->exponent) return Currency::fromDouble(plainToDouble(n->plain));
        // The separator is '.' whatever the regional settings, because readNumber has already
        // rewritten it.
        auto c = Currency::parse(n->plain, '.');
        // The text is known to be a number by now, so a failed parse is reported as overflow, not
        // as a type mismatch.
        if (!c) raise(err::Overflow);
        return *c;
    }
    return Currency::fromDouble(toDouble());
}

bool Variant::toBoolean() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* s = std::get_if<std::string>(&v_)) {
        // Words come first, as they would fail as numbers. Then "0" is false, any other number is
        // true, and other text raises 13.
        if (auto w = wordToBoolean(*s)) return *w;
        return textToDouble(*s) != 0;
    }
    // Tests the stored integer, so no conversion to double is involved.
    if (auto* c = std::get_if<Currency>(&v_)) return c->scaled() != 0;
    return toDouble() != 0;
}

Date Variant::toDate() const {
    if (auto* d = std::get_if<Date>(&v_)) return *d;
    if (auto* s = std::get_if<std::string>(&v_)) {
        auto d = parseDateText(*s);
        if (!d) raise(err::TypeMismatch);
        return *d;
    }
    const double serial = toDouble();
    // Written as a negated test so that NaN is refused too.
    if (!(serial >= MinDateSerial && serial < MaxDateSerial)) raise(err::Overflow);
    return Date(serial);
}

std::string Variant::toString() const {
    return std::visit(Visitor{
                          [](std::monostate) { return std::string(); },
                          [](Null) { return std::string(); },
                          [](std::int16_t i) { return std::to_string(i); },
                          [](std::int32_t l) { return std::to_string(l); },
                          [](Currency c) { return c.toString(regional().decimalSeparator); },
                          [](double d) { return doubleToText(d); },
                          [](Date d) { return dateToText(d); },
                          [](const std::string& s) { return s; },
                          [](bool b) { return std::string(b ? "True" : "False"); },
                          [](const std::shared_ptr<Object>&) -> std::string { raise(err::TypeMismatch); },
                      },
                      v_);
}

// No conversion is tried: any other kind raises 424. The pointer returned shares ownership with
// the Variant.
std::shared_ptr<Object> Variant::toObject() const {
    if (auto* o = std::get_if<std::shared_ptr<Object>>(&v_)) return *o;
    raise(err::ObjectRequired);
}

// The decimal sign is always '.', whatever the regional settings, so "3,5" gives 3. Blanks are
// skipped even between digits: "1 2.5kg" gives 12.5.
double Val(std::string_view text) {
    std::string plain;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    bool point = false;
    int digits = 0;
    for (;; ++i) {
        skipBlanks();
        if (i >= text.size()) break;
        if (isDigit(text[i])) {
            plain += text[i];
            ++digits;
        } else if (text[i] == '.' && !point) {
            plain += '.';
            point = true;
        } else {
            break;
        }
    }
    // Text that does not start with a number is 0, not an error.
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // Reads ahead with its own index and text, added only if digits follow. In "2 euros" the
        // 'e' starts no exponent, and the result is 2.
        std::size_t j = i + 1;
        std::string exponent = "e";
        while (j < text.size() && text[j] == ' ') ++j;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        int expDigits = 0;
        for (; j < text.size(); ++j) {
            if (text[j] == ' ' || text[j] == '\t') continue;
            if (!isDigit(text[j])) break;
            exponent += text[j];
            ++expDigits;
        }
        if (expDigits) plain += exponent;
    }
    return plainToDouble(plain);
}

// Nothing is returned only when the number is too large; text without a number gives 0, as in Val.
std::optional<std::int32_t> ValLong(std::string_view text) {
    double value = 0;
    try {
        value = roundTo(Val(text), 0, Rounding::HalfEven);
    } catch (const Error&) {  // a number beyond a double
        return std::nullopt;
    }
    // Every 32-bit integer is exact in a double, so the limits compare exactly and the cast below
    // stays in range.
    if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t ValLongOrRaise(std::string_view text) {
    const std::optional<std::int32_t> value = ValLong(text);
    if (!value) raise(err::Overflow);
    return *value;
}

// Checks the form only: "1E400" is numeric here, though converting it to a double raises error 6.
bool IsNumeric(std::string_view text) { return readNumberText(text).has_value(); }

}  // namespace vb
