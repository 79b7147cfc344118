#pragma once
// The screen library's conversions between a property's typed value (MEM) and the text of a
// screen control (PAN), by the field format of the screen row.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"

namespace FuncConversionYColecciones {

// A 32-bit integer, currency, text or boolean as screen text; any other type is reported
// ("Variable de tipo no tratable '<type number>'") and gives the empty text.
std::string strMEM_PAN(const vb::Variant& p_varValor, std::int32_t p_lngLongitud, std::int32_t p_lngDecimales,
                       bool p_booMostrarCero, bool p_booCodigo, bool p_booSeparadoresMiles,
                       const std::string& p_strFormatoGenerico, bool p_booCerosIZQ, bool p_booCerosDER);

// The screen text (trimmed in place) as a value of the memory type ("CUR", "LNG", "STR",
// "BOO"). In a "NUMERO" field "." is the thousands separator and a trailing "-" the sign,
// as the field shows them. A negative number where no sign is allowed is refused with a
// message: the result is then empty.
vb::Variant varPAN_MEM(std::string& p_strValor, const std::string& p_strTipoMemoria, std::int32_t p_lngLongitud,
                       std::int32_t p_lngDecimales, const std::string& p_strFormatoGenerico, bool p_booPuntoComa,
                       bool p_booSigno);

// Trimmed; with a length above 0 a date or time normalised, another text cut to the length.
std::string strStringPAN_MEM(std::string_view p_strValor, std::int32_t p_lngLongitud,
                             const std::string& p_strFormatoGenerico);

// A single "." of an amount with no "," becomes the decimal comma.
std::string strPuntoAComa(std::string_view p_strValor);

}  // namespace FuncConversionYColecciones
