#pragma once
// Numbers written as text: optional sign ("+", "-" or a blank), integer digits, optional
// decimal separator and decimal digits. A well-formed number is a valid one. Write
// strValor, then read the verdicts and the parts; intError tells the cause:
//   1 first character neither digit nor sign, 2 a character of the integer part is neither
//   digit nor accepted separator, 3 a character of the decimal part is not a digit,
//   100 unexpected failure (a part too long for a double).
// The parts read as 0, empty or False unless the format is correct.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "validation/fields/clsValidacion.h"

namespace fields {

class clsValNumero {
public:
    clsValNumero() { Iniciar_Propiedades(); }

    // The integer part grouped in thousands with the argument's first character ("." when
    // omitted; an empty argument groups with nothing).
    std::string strEntero_con_miles(std::optional<std::string_view> p_strSeparador_de_miles = std::nullopt) const;

    std::int16_t intError() const { return state_.intError(); }
    bool booVal_Correcto() const { return state_.booValor_Correcto(); }
    bool booFmt_Correcto() const { return state_.booFormato_Correcto(); }
    std::string strValor() const { return state_.strValor(); }

    bool booEs_Cero() const { return ok() && booEs_Cero_; }
    bool booEs_Decimal() const { return ok() && booEs_Decimal_; }
    std::string strSeparador_Decimal() const { return ok() ? strSeparador_Decimal_ : std::string(); }
    double dblValor_Entero() const { return ok() ? dblValor_Entero_ : 0; }
    double dblValor_Numerico() const { return ok() ? dblValor_Numerico_ : 0; }
    double dblValor_Decimal() const { return ok() ? dblValor_Decimal_ : 0; }
    std::string strValor_Entero() const { return ok() ? strValor_Entero_ : std::string(); }
    std::string strValor_Decimal() const { return ok() && booEs_Decimal_ ? strValor_Decimal_ : std::string(); }
    std::int16_t intNum_Enteros() const { return ok() ? intNum_Enteros_ : 0; }
    std::int16_t intNum_Decimales() const { return ok() ? intNum_Decimales_ : 0; }
    std::string strSigno() const { return ok() && booTiene_Signo_ ? strSigno_ : std::string(); }
    bool booNegativo() const { return ok() && booNegativo_; }
    bool booPositivo() const { return ok() && booPositivo_; }
    std::int16_t intNum_Ceros_Izquierda() const { return ok() ? intNum_Ceros_Izquierda_ : 0; }
    bool booTiene_Signo() const { return ok() && booTiene_Signo_; }

    // The text is taken as it is and analysed at once.
    void strValor(const std::string& text);
    // Decimal separators accepted (empty: any non-digit); a change analyses the held text again.
    void strSeparadores_Decimales_Validos(const std::string& separators);
    const std::string& strSeparadores_Decimales_Validos() const { return strSeparadores_Decimales_Validos_; }

private:
    bool ok() const { return state_.booFormato_Correcto(); }
    void Iniciar_Propiedades();
    bool Analizar();

    clsValidacion state_;
    std::string strSeparadores_Decimales_Validos_ = ".,";

    bool booTiene_Signo_ = false;
    std::string strSigno_ = " ";
    bool booPositivo_ = false;
    bool booNegativo_ = false;
    std::int16_t intNum_Ceros_Izquierda_ = 0;
    std::int16_t intNum_Enteros_ = 0;
    double dblValor_Entero_ = 0;
    std::string strValor_Entero_;
    bool booEs_Decimal_ = false;
    std::string strSeparador_Decimal_ = " ";
    std::int16_t intNum_Decimales_ = 0;
    double dblValor_Decimal_ = 0;
    std::string strValor_Decimal_;
    bool booEs_Cero_ = false;
    double dblValor_Numerico_ = 0;
};

}  // namespace fields
