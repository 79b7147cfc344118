#pragma once
// Format conversions of number texts: stored database texts, texts typed on screen and the
// amounts of the official fixed-width records. Failures are shown titled "Funciones
// generales de conversión de formatos:<routine>" and the value held so far is returned.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/Currency.h"

namespace UTL_FOR {

// The digits of the text in their order; "0" when there are none.
std::string strEliminarCaracteresNoNumericos(std::string_view texto);
// Leading (trailing) "0" removed while the text is longer than one character.
std::string strEliminarCerosIzquierda(std::string_view texto);
std::string strEliminarCerosDerecha(std::string_view texto);
// base to the exponent; 0 for a negative exponent.
double lngPotencia(std::int32_t base, std::int16_t exponente);
// The decimal digits rounded half up to `posiciones` places, as a number text ("0.46",
// "1" after a carry) that curCrearCurrency reads back exactly.
std::string strRedondearDecimales(std::string_view digitos, std::int16_t posiciones);
// A stored number split at the last `separador`: sign "+" or "-", integer digits without
// leading zeros and decimal digits without trailing zeros ("0" when none).
void voidTrocearNumero(std::string_view texto, std::string& signo, std::string& entero, std::string& decimales,
                       std::string_view separador);
// A typed number split: the decimal mark is "," when there is one, "." when there is exactly
// one, else ","; parts that have no digits stay empty.
void TrocearNumero(std::string_view texto, std::string& signo, std::string& entero, std::string& decimales);
// The storage form of a number text: the last non-digit is the decimal mark ("1.234,50" and
// "1,234.50" both give "1234.5"); "0" for nothing.
std::string strFormalizarValorBaseDatos(std::string_view texto);
// Sign, integer digits and decimal digits as an amount with two decimals (format "E") or
// none, rounded half away from zero. An integer part beyond the range is refused (0).
vb::Currency curCrearCurrency(std::string_view signo, std::string_view entero, std::string_view decimales,
                              std::string_view formato);
// An amount as stored in the database.
vb::Currency curBAS_VAL(std::string_view texto, std::string_view formato);
// The mark put `posiciones` characters from the right ("5" -> "0.05", "45" -> ".45").
std::string insertarseparadordecimales(std::string_view texto, std::string_view separador, std::int16_t posiciones);
// An amount of an official record: with "E" its digits count hundredths.
vb::Currency curFic_VAL(std::string_view texto, std::string_view formato);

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
// The digits of `numero` with the separator before every group of three from the right.
std::string strCifrasConSeparadoresDeMiles(std::uintmax_t numero, std::string_view separador);
// The same, appended to `texto`.
void anexarCifrasConSeparadoresDeMiles(std::string& texto, std::uintmax_t numero, std::string_view separador);

// A number text as a 32-bit integer, rounded halves to even; 0 for an empty or non-numeric text.
std::int32_t lngBAS_VAL(std::string_view texto);
// The same as a double (the number typed on a screen).
double lngPAN_VAL(std::string_view texto);

}  // namespace UTL_FOR
