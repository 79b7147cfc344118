#pragma once
// Currency amounts between their stored text ("." before the decimals) and their screen text
// ("." between thousands, "," before the decimals).
#include <string>
#include <string_view>

#include "platform/vb/Currency.h"

namespace UTL_FOR {

// A number text in the database form: "-", the integer digits, "." and the decimals without
// trailing zeros when there are any ("0" for zero). The last character that is no digit is
// the decimal mark, so "1234,5" and "1234.5" read alike.
std::string strFormalizarValorBaseDatos(std::string_view texto);
// The stored text as an amount: kind "E" keeps two decimals (half away from zero), any other
// kind none. One beyond the range raises 6.
vb::Currency curBAS_VAL(std::string_view texto, std::string_view tipo);
// The amount as stored text: "-", the integer digits, "." and the decimals without trailing
// zeros when there are any ("0" for zero); kind as curBAS_VAL.
std::string strCurrencyVAL_BAS(vb::Currency importe, std::string_view tipo);
// The amount as screen text: kind "P" without decimals, any other kind with two; zero gives
// the empty text.
std::string strCurrencyVAL_PAN(vb::Currency importe, std::string_view tipo);
// Sign ("-" kept, anything else dropped), integer and decimal digits as screen text; decimals
// are cut (not rounded) or completed to `p_intDecimales`.
std::string StrValorPantalla(std::string_view p_strSigno, std::string_view p_strEntero, std::string_view p_strDecimal,
                             int p_intDecimales, bool p_booSeparadorMiles);
std::string strCeroSiVacio(std::string_view texto);
std::string strIncorporarSeparadoresDeMiles(std::string_view digitos, std::string_view separador);

}  // namespace UTL_FOR
