#include "validation/fields/clsValNIF.h"

#include <string_view>

#include "platform/vb/Strings.h"
#include "validation/fields/ValidatorFailure.h"

namespace fields {

namespace {

constexpr std::u32string_view PersonInitials = U"0KLXTMW";
constexpr std::u32string_view EntityInitials = U"ABCDEFGHNPQSW";
constexpr std::string_view NifLetters = "TRWAGMYFPDXBNJZSQVHLCKE";  // by remainder 0..22
constexpr std::string_view CifLetters = "JABCDEFGHI";

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool allDigits(std::u32string_view s) {
    for (char32_t c : s)
        if (!isDigit(c)) return false;
    return true;
}

char32_t initialOf(std::u32string_view s) {
    if (s.empty()) return 0;
    return isDigit(s.front()) ? U'0' : s.front();
}

}  // namespace

void clsValNIF::booDesconocido(bool unknown) {
    if (unknown == booDesconocido_) return;
    booDesconocido_ = unknown;
    if (state_.booValor_Iniciado()) {
        state_.booValor_Cambiado(true);
        Asignar_Valor(state_.strValor(), Mode::Either);
    }
}

std::string clsValNIF::autoFormatted(const std::string& value) const {
    std::u32string v = vb::toUtf32(value);
    if (booDesconocido_ || !booAutoFormato_ || v.empty() || v.size() > 8) return value;
    if (isDigit(v.front()) && isDigit(v.back()))
        v.insert(0, 8 - v.size(), U'0');
    else if (isDigit(v.front()))
        v.insert(0, 9 - v.size(), U'0');
    else
        v.insert(1, 9 - v.size(), U'0');
    return vb::toUtf8(v);
}

void clsValNIF::Asignar_Valor(const std::string& text, Mode mode) {
    try {
        state_.strValor(autoFormatted(vb::UCase(vb::Trim(text))));
        if (state_.booValor_Cambiado() && state_.booValor_Iniciado()) {
            person_ = entity_ = false;
            letter_.clear();
            digit_.clear();
            if (Analizar(mode)) Validar(mode);
            state_.booValor_Cambiado(false);
        }
    } catch (...) {
        state_.intError(static_cast<std::int16_t>(showValidatorFailure("[ValNif] Asignar_Valor")));
    }
}

bool clsValNIF::Analizar(Mode mode) {
    try {
        if (!state_.booValor_Iniciado()) return false;
        if (mode != Mode::Cif && AnalizarComoNif()) {
            state_.booFormato_Correcto(true);
            person_ = true;
        } else if (mode != Mode::Nif && AnalizarComoCif()) {
            state_.booFormato_Correcto(true);
            entity_ = true;
        }
        if (booDesconocido_) state_.booFormato_Correcto(true);
        return state_.booFormato_Correcto();
    } catch (...) {
        state_.intError(static_cast<std::int16_t>(showValidatorFailure("[ValNif] Analizar")));
        return false;
    }
}

bool clsValNIF::AnalizarComoNif() {
    try {
        const std::u32string v = vb::toUtf32(state_.strValor());
        if (v.size() > 9) return state_.intError(1), false;
        if (v.size() < 9) return state_.intError(2), false;
        const char32_t first = initialOf(v);
        if (PersonInitials.find(first) == std::u32string_view::npos) return state_.intError(4), false;
        const std::u32string_view number = first == U'0' ? std::u32string_view(v).substr(0, 8)
                                                         : std::u32string_view(v).substr(1, 7);
        if (!allDigits(number)) return state_.intError(5), false;
        long n = 0;
        for (char32_t c : number) n = n * 10 + static_cast<long>(c - U'0');
        if (n != 1) letter_ = std::string(1, NifLetters[static_cast<std::size_t>(n % 23)]);
        return true;
    } catch (...) {
        state_.intError(static_cast<std::int16_t>(showValidatorFailure("[ValNif] AnalizarComoNif")));
        return false;
    }
}

bool clsValNIF::AnalizarComoCif() {
    try {
        const std::u32string v = vb::toUtf32(state_.strValor());
        if (v.size() > 9) return state_.intError(1), false;
        if (v.size() < 9) return state_.intError(2), false;
        if (isDigit(v.front())) return state_.intError(3), false;
        if (EntityInitials.find(v.front()) == std::u32string_view::npos) return state_.intError(4), false;
        const std::u32string_view digits = std::u32string_view(v).substr(1, 7);
        if (!allDigits(digits)) return state_.intError(5), false;
        int sum = 0;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const int d = static_cast<int>(digits[i] - U'0');
            if (i % 2 == 0) {  // odd places, counting from 1
                const int doubled = 2 * d;
                sum += doubled / 10 + doubled % 10;
            } else {
                sum += d;
            }
        }
        int c = 10 - sum % 10;
        if (c == 10) c = 0;
        if (v.front() != U'N') digit_ = std::to_string(c);
        letter_ = std::string(1, CifLetters[static_cast<std::size_t>(c)]);
        return true;
    } catch (...) {
        state_.intError(static_cast<std::int16_t>(showValidatorFailure("[ValNif] AnalizarComoCif")));
        return false;
    }
}

bool clsValNIF::Validar(Mode mode) {
    try {
        if (!state_.booValor_Iniciado() || !state_.booFormato_Correcto()) return false;
        const std::string value = state_.strValor();
        const std::string last = vb::Right(value, 1);
        if (mode != Mode::Cif && person_ && letter_ == last) state_.booValor_Correcto(true);
        if (mode != Mode::Nif && entity_) {
            if (digit_ == last && !booPJOrganismoEstatalLocal())
                state_.booValor_Correcto(true);
            else if (letter_ == last)
                state_.booValor_Correcto(true);
        }
        if (booDesconocido_) state_.booValor_Correcto(true);
        return state_.booValor_Correcto();
    } catch (...) {
        state_.intError(static_cast<std::int16_t>(showValidatorFailure("[ValNif] Validar")));
        return false;
    }
}

char clsValNIF::initial() const {
    const std::string valor = state_.strValor();
    // An ASCII first character is its own code point.
    if (valor.empty()) return '\0';
    if (static_cast<unsigned char>(valor[0]) < 0x80) return isDigit(valor[0]) ? '0' : valor[0];
    const std::u32string v = vb::toUtf32(valor);
    const char32_t c = initialOf(v);
    return c < 128 ? static_cast<char>(c) : '\0';
}

}  // namespace fields
