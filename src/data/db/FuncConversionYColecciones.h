#pragma once
// Conversions of values between memory (MEM), database text (BAS), screen text (PAN) and
// the text of the fixed-width records (FIC). The separators are fixed: "," and "." on
// screen, "." in the database and in files, whatever the regional settings. Failures are
// shown in a message box titled with the conversion and the value held so far returned;
// none of them raises.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

namespace FuncConversionYColecciones {

// Marks of screen texts: "," and ".".
std::string strSeparadorDecimal();
std::string strSeparadorMiles();

// Splits a number text at `separador` into sign ("-" or empty), integer digits ("0" when
// none) and decimal digits ("0" when none, cut to `maxDecimales` when above 0). Every
// character other than a digit or the first separator is skipped.
void SepararNumeroEnPartes(std::string_view texto, std::string_view separador, std::string& signo,
                           std::string& entero, std::string& decimales, std::int16_t maxDecimales);

// Sign, integer digits and decimal digits formed into an amount. An integer part beyond
// the currency range is refused: "Importe demasiado grande" and 0.
vb::Currency curFormarCurrency(std::string_view signo, std::string_view entero, std::string_view decimales);

// Rounds to 0..4 decimals, halves away from zero.
vb::Currency curRedondear(vb::Currency valor, std::int16_t decimales);

// Puts "." in front of every complete group of three digits that has digits to its left.
// A leading "+" is dropped and a leading "-" moves behind the digits (1.234-).
std::string strPonerSeparadoresMiles(std::string_view digitos);

// Screen text of an amount: "-", digits (grouped when asked), "," and the decimals (0..4).
// Zero gives the empty text unless `mostrarCero`.
std::string strCurrencyMEM_PAN(vb::Currency valor, bool separadorMiles, std::int16_t decimales, bool mostrarCero);
// Database text of an amount: "." as decimal separator, no grouping; zero is empty. A
// count of decimals beyond the 16-bit range fails ("MEM->BAS (currency)") and gives "".
std::string strCurrencyMEM_BAS(vb::Currency valor, std::int32_t decimales);
// File text of an amount: as the database text.
std::string strCurrencyMEM_FIC(vb::Currency valor, std::int32_t decimales);
// Screen text of an amount to currency, rounded to `decimales` (0..4).
vb::Currency curPAN_MEM(std::string_view texto, std::int32_t decimales);

// Screen text of a whole number. A code of a length above 0 is the digits of the absolute
// value cut to their first `longitud`, or filled with zeros on the left, then on the right.
std::string strLongMEM_PAN(std::int32_t valor, std::int32_t longitud, bool mostrarCero, bool separadorMiles,
                           bool codigo, bool cerosDerecha = false, bool cerosIzquierda = true);
// The leading number of a screen text ("." decimal point) to the nearest whole number,
// halves to even; 0 when there is none or it is beyond 32 bits ("PAN->MEM (long)").
std::int32_t lngPAN_MEM(std::string_view texto);
// True exactly for "S" in any case, blanks around allowed; false after a failure.
bool booPAN_MEM(std::string_view texto);
// "hh:mm:ss" of a time text (hours, minutes and seconds separated by ":"), or the empty text.
std::string strNormalizarHora(std::string_view texto);
// "DD-MM-YYYY" of a date text (DDMMYY, DDMMYYYY, or day, month and year separated by
// "-", "/" or "."), or the empty text.
std::string strNormalizarFecha(std::string_view texto);

// Texts of the fixed-width records to memory: an amount with "." as decimal point, read
// to 2 decimals (blank is 0); a whole number as lngPAN_MEM reads it; a flag true for "S"
// or "X" in any case, blanks around allowed; a text trimmed.
vb::Currency curFIC_MEM(std::string_view texto);
std::int32_t lngFIC_MEM(std::string_view texto);
bool booFIC_MEM(std::string_view texto);
std::string strFIC_MEM(std::string_view texto);

// Database text to memory text: trimmed; a "FEC" type reads YYYY-MM-DD into DD-MM-YYYY;
// other types are cut to `longitud` characters when 0 < longitud < length.
std::string strBAS_MEM(std::string_view texto, std::int32_t longitud, std::string_view tipo);
// Database text to a whole number (halves to even); empty gives 0.
std::int32_t lngBAS_MEM(std::string_view texto, std::int32_t longitud);
std::string strBooleanMEM_PAN(bool valor);

// A tagged value (32-bit integer, currency, text or boolean) to database text.
std::string strMEM_BAS(const vb::Variant& valor, std::int32_t longitud);
// A text trimmed and, with a length above 0: a "FECHA" or "HORA" one normalised, another
// cut to `longitud` characters; a shorter code of digits alone gets a run of the missing
// zeros on the left and/or on the right.
std::string strStringMEM_PAN(std::string_view texto, std::int32_t longitud, std::string_view tipo,
                             bool codigo = false, bool cerosDerecha = false, bool cerosIzquierda = false);
// A date text to YYYY-MM-DD, or the empty text.
std::string strFechaMEM_BAS(std::string_view texto);
// "S" in any case, blanks around allowed, is true.
bool booBooleanBAS_MEM(std::string_view texto);
// Database text of an amount ("." decimal point) to currency rounded to `decimales`.
vb::Currency curBAS_MEM(std::string_view texto, std::int32_t decimales);

}  // namespace FuncConversionYColecciones
