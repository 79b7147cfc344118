#pragma once
// The runtime's tagged value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/vb/Currency.h"
#include "platform/vb/Date.h"

namespace vb {

// Type numbers as the runtime numbers them.
enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Byte = 17,
};

// Base of everything that a Variant holds as an object.
class Object {
public:
    virtual ~Object() = default;
};

struct Null {
    friend bool operator==(Null, Null) { return true; }
};

class Variant {
public:
    Variant() = default;
    Variant(Null) : v_(Null{}) {}
    Variant(std::int16_t i) : v_(i) {}
    Variant(std::int32_t l) : v_(l) {}
    Variant(long l);  // held as Long; raises 6 beyond its range
    Variant(Currency c) : v_(c) {}
    Variant(double d) : v_(d) {}
    Variant(Date d) : v_(d) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(std::string_view s) : v_(std::string(s)) {}
    Variant(const char* s) : v_(std::string(s)) {}
    Variant(bool b) : v_(b) {}
    Variant(std::shared_ptr<Object> o) : v_(std::move(o)) {}

    VarType type() const {
        constexpr VarType types[] = {VarType::Empty,    VarType::Null,   VarType::Integer, VarType::Long,
                                     VarType::Currency, VarType::Double, VarType::Date,    VarType::String,
                                     VarType::Boolean,  VarType::Object};
        return types[v_.index()];
    }
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isObject() const { return type() == VarType::Object; }
    // Empty, numbers and booleans, and texts that read as numbers (the runtime's IsNumeric;
    // a date is not numeric).
    bool isNumeric() const;

    // Conversions of the runtime. Integers round halves to even; a text converts when it
    // reads as a number in the regional profile (or with "."); failures raise 13, range 6.
    // Null raises 94 ("Uso no válido de Null"); Empty converts to 0 / "" / False.
    std::int16_t toInteger() const;  // CInt
    std::int32_t toLong() const;     // CLng
    double toDouble() const;         // CDbl
    Currency toCurrency() const;     // CCur
    bool toBoolean() const;          // CBool
    Date toDate() const;             // CDate: dates, numbers, and "DD/MM/YYYY" / "DD-MM-YYYY" texts
    std::string toString() const;    // CStr; Null gives "" here (the readers' NULL-as-empty rule)
    std::shared_ptr<Object> toObject() const;  // raises 424 when not an object

    // The text held, without copying it; null when the value is not a text.
    const std::string* text() const { return std::get_if<std::string>(&v_); }
    // Makes the value the text given, reusing the storage of a text already held.
    void assignText(std::string_view s) {
        if (auto* held = std::get_if<std::string>(&v_)) {
            if (held->size() == s.size())  // a field read again: copied over in place
                std::char_traits<char>::move(held->data(), s.data(), s.size());
            else
                held->assign(s);
        } else {
            v_ = std::string(s);
        }
    }

    template <class T>
    std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(toObject()); }

    friend bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, Null, std::int16_t, std::int32_t, Currency, double, Date, std::string, bool,
                 std::shared_ptr<Object>>
        v_;
};

// The runtime's Val: the leading number of a text, "." as decimal point, blanks ignored,
// "&H"/"&O" prefixes not supported; 0 when there is none.
double Val(std::string_view text);

// Val's number as a Long, rounded with halves to even; empty when it lies outside the Long
// range (where CLng would raise 6), so a caller refuses it instead of casting it.
std::optional<std::int32_t> ValLong(std::string_view text);
// Same, raising vb::Error 6 when it does not fit.
std::int32_t ValLongOrRaise(std::string_view text);

// Whether the text reads as a number (the runtime's IsNumeric on a text, regional profile).
bool IsNumeric(std::string_view text);

}  // namespace vb
