#include "validation/fields/clsValNumFijo.h"

#include <string_view>

#include "platform/vb/Strings.h"

namespace fields {

namespace {

constexpr std::string_view ControlLetters = "ABCDEFGHYJKLMNXPQRSTUVW";
constexpr std::u32string_view ControlPrefix = U"1048";

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Zeros in front of a number that begins with a digit: up to 7 characters when it ends
// with a digit (no control letter yet), up to 8 when it ends with the letter.
void fillDigits(std::u32string& number) {
    if (number.empty() || !isDigit(number.front())) return;
    const std::size_t width = isDigit(number.back()) ? 7 : 8;
    if (number.size() < width) number.insert(0, width - number.size(), U'0');
}

}  // namespace

std::string clsValNumFijo::autoFormatted(const std::string& value) const {
    std::u32string v = vb::toUtf32(value);
    if (!booAutoFormato_ || v.empty()) return value;
    if (isDigit(v.front())) {
        if (v.size() <= 7) fillDigits(v);
    } else if (v.size() <= 8) {  // a type letter stays first; the 1 to 7 characters after it are filled
        std::u32string rest = v.substr(1);
        fillDigits(rest);
        v = v.substr(0, 1) + rest;
    }
    return vb::toUtf8(v);
}

void clsValNumFijo::Asignar_Valor(const std::string& text) {
    try {
        state_.strValor(autoFormatted(vb::UCase(vb::Trim(text))));
        if (state_.booValor_Cambiado() && state_.booValor_Iniciado()) {
            letter_.clear();
            type_.clear();
            if (Analizar()) Validar();
            state_.booValor_Cambiado(false);
        }
    } catch (...) {
        // a failing step ends silently
    }
}

bool clsValNumFijo::Analizar() {
    try {
        const std::u32string v = vb::toUtf32(state_.strValor());
        const std::size_t start = isDigit(v.front()) ? 0 : 1;
        const std::u32string_view number = std::u32string_view(v).substr(start);
        if (number.size() > 8) return state_.intError(1), false;
        if (number.size() < 8) return state_.intError(2), false;
        std::u32string t(ControlPrefix);
        for (std::size_t i = 0; i < 7; ++i) {
            if (!isDigit(number[i])) return state_.intError(5), false;
            t += number[i];
        }
        int odd = 0, even = 0;
        for (std::size_t i = 0; i < t.size(); ++i) (i % 2 == 0 ? odd : even) += static_cast<int>(t[i] - U'0');
        const int n = 100 * odd + even;
        letter_ = std::string(1, ControlLetters[static_cast<std::size_t>(n % 23)]);
        if (start == 1) type_ = vb::toUtf8(v.front());
        state_.booFormato_Correcto(true);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsValNumFijo::Validar() {
    try {
        if (!state_.booFormato_Correcto()) return false;
        if (letter_ == vb::Right(state_.strValor(), 1)) state_.booValor_Correcto(true);
        return state_.booValor_Correcto();
    } catch (...) {
        return false;
    }
}

}  // namespace fields
