#include "validation/fields/clsValNumero.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "validation/fields/ValidatorFailure.h"

namespace fields {

namespace {

constexpr std::int16_t UnexpectedFailure = 100;

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A 16-bit counter that overflows as the runtime's did.
void increment(std::int16_t& counter) {
    if (counter == std::numeric_limits<std::int16_t>::max()) vb::raise(vb::err::Overflow);
    ++counter;
}

// The value of a text of digits; raises 6 beyond the range of a double.
double valueOfDigits(const std::string& digits) {
    if (digits.empty()) return 0;
    const double value = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(value)) vb::raise(vb::err::Overflow);
    return value;
}

}  // namespace

void clsValNumero::Iniciar_Propiedades() {
    booTiene_Signo_ = false;
    strSigno_ = " ";
    booPositivo_ = false;
    booNegativo_ = false;
    intNum_Ceros_Izquierda_ = 0;
    intNum_Enteros_ = 0;
    dblValor_Entero_ = 0;
    strValor_Entero_.clear();
    booEs_Decimal_ = false;
    strSeparador_Decimal_ = " ";
    intNum_Decimales_ = 0;
    dblValor_Decimal_ = 0;
    strValor_Decimal_.clear();
    booEs_Cero_ = false;
    dblValor_Numerico_ = 0;
}

void clsValNumero::strValor(const std::string& text) {
    try {
        state_.strValor(text);
        if (state_.booValor_Iniciado() && state_.booValor_Cambiado()) {
            Iniciar_Propiedades();
            Analizar();
            state_.booValor_Cambiado(false);
        }
    } catch (...) {
        showValidatorFailure("Let_strValor");
        state_.intError(UnexpectedFailure);
    }
}

void clsValNumero::strSeparadores_Decimales_Validos(const std::string& separators) {
    if (separators == strSeparadores_Decimales_Validos_) return;
    strSeparadores_Decimales_Validos_ = separators;
    if (state_.booValor_Iniciado()) {
        state_.booValor_Cambiado(true);
        strValor(state_.strValor());
    }
}

bool clsValNumero::Analizar() {
    try {
        if (!state_.booValor_Iniciado()) return false;
        const std::u32string text = vb::toUtf32(state_.strValor());
        const std::u32string separators = vb::toUtf32(strSeparadores_Decimales_Validos_);
        booPositivo_ = true;
        booNegativo_ = false;

        std::size_t i = 0;
        const char32_t first = text.front();
        if (first == U'+' || first == U'-' || first == U' ') {
            booTiene_Signo_ = true;
            strSigno_ = vb::toUtf8(first);
            if (first == U'-') {
                booPositivo_ = false;
                booNegativo_ = true;
            }
            i = 1;
        } else if (!isDigit(first)) {
            state_.intError(1);
            return false;
        }

        for (; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (isDigit(c)) {
                if (c == U'0' && strValor_Entero_.empty()) {
                    increment(intNum_Ceros_Izquierda_);
                } else {
                    strValor_Entero_ += static_cast<char>(c);
                    increment(intNum_Enteros_);
                }
                continue;
            }
            if (separators.empty() || separators.find(c) != std::u32string::npos) {
                booEs_Decimal_ = true;
                strSeparador_Decimal_ = vb::toUtf8(c);
                ++i;
                break;
            }
            state_.intError(2);
            return false;
        }
        if (intNum_Ceros_Izquierda_ > 0 && intNum_Enteros_ == 0) {
            strValor_Entero_ = "0";
            intNum_Enteros_ = 1;
            --intNum_Ceros_Izquierda_;
        }
        dblValor_Entero_ = valueOfDigits(strValor_Entero_);

        if (booEs_Decimal_) {
            for (; i < text.size(); ++i) {
                const char32_t c = text[i];
                if (!isDigit(c)) {
                    state_.intError(3);
                    return false;
                }
                strValor_Decimal_ += static_cast<char>(c);
                increment(intNum_Decimales_);
            }
        }
        dblValor_Decimal_ = valueOfDigits(strValor_Decimal_);
        booEs_Cero_ = dblValor_Entero_ == 0 && dblValor_Decimal_ == 0;
        const double scale = std::pow(10.0, intNum_Decimales_);
        if (!std::isfinite(scale)) vb::raise(vb::err::Overflow);
        dblValor_Numerico_ = dblValor_Entero_ + dblValor_Decimal_ / scale;
        if (booNegativo_) dblValor_Numerico_ = -dblValor_Numerico_;

        state_.booFormato_Correcto(true);
        state_.booValor_Correcto(true);
        return true;
    } catch (...) {
        showValidatorFailure("Analizar");
        state_.intError(UnexpectedFailure);
        return false;
    }
}

std::string clsValNumero::strEntero_con_miles(std::optional<std::string_view> p_strSeparador_de_miles) const {
    try {
        if (!ok()) return {};
        const std::string separator = p_strSeparador_de_miles ? vb::Left(*p_strSeparador_de_miles, 1) : ".";
        std::string result;
        int counter = 0;
        for (auto it = strValor_Entero_.rbegin(); it != strValor_Entero_.rend(); ++it) {
            if (counter == 3) {
                result.insert(0, separator);
                counter = 1;
            } else {
                ++counter;
            }
            result.insert(result.begin(), *it);
        }
        if (!separator.empty() && result.compare(0, separator.size(), separator) == 0) result.erase(0, separator.size());
        return result;
    } catch (...) {
        showValidatorFailure("[ValNumero]strEntero_con_miles");
        return {};
    }
}

}  // namespace fields
