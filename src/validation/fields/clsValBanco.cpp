#include "validation/fields/clsValBanco.h"

#include <algorithm>
#include <array>

#include "platform/vb/Strings.h"

namespace fields {

namespace {

constexpr std::array<int, 10> Weights = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the leading digits of the text make a number other than 0.
bool leadingNumberIsZero(const std::string& text) {
    for (char c : text) {
        if (!isDigit(c)) return true;
        if (c != '0') return false;
    }
    return true;
}

// Digit value of the character at a 0-based position; 0 for a non-digit or past the end.
int digitAt(const std::u32string& text, std::size_t position) {
    return position < text.size() && text[position] >= U'0' && text[position] <= U'9' ? text[position] - U'0' : 0;
}

int controlDigit(int sum) {
    const int digit = 11 - sum % 11;
    return digit == 10 ? 1 : digit == 11 ? 0 : digit;
}

}  // namespace

std::string clsValBanco::normalised(const std::string& text, std::size_t width) {
    std::string value = vb::Trim(text);
    if (value.empty() || !std::all_of(value.begin(), value.end(), isDigit)) return value;
    value.erase(0, std::min(value.find_first_not_of('0'), value.size()));
    if (value.size() < width) value.insert(0, width - value.size(), '0');
    return value;
}

bool clsValBanco::booCalcularDC(std::string& controlDigits) const {
    // Positions count characters, not bytes.
    const std::u32string entityAndBranch = vb::toUtf32(strEntidad_ + strSucursal_);
    const std::u32string account = vb::toUtf32(strCuenta_);
    int first = 0;
    for (std::size_t i = 0; i < 8; ++i) first += digitAt(entityAndBranch, i) * Weights[i + 2];
    int second = 0;
    for (std::size_t j = 0; j < 10; ++j) second += digitAt(account, j) * Weights[j];
    controlDigits = std::to_string(controlDigit(first)) + std::to_string(controlDigit(second));
    return true;
}

bool clsValBanco::booValidar() const {
    if (leadingNumberIsZero(strEntidad_) || leadingNumberIsZero(strCuenta_)) return false;
    std::string expected;
    return booCalcularDC(expected) && expected == strDC_;
}

}  // namespace fields
