#pragma once
// The procedures of the component's line-printed reports: cells justified to a width and
// values formatted by type code.
#include <cstdint>
#include <string>

namespace documentos::FInformes {

// Alignment codes.
inline constexpr std::int32_t AlinDerecha = 10, AlinIzquierda = 11, AlinCentro = 12;

// The text cut to the width (and trimmed) or filled with blanks by the alignment.
std::string strJustificar(const std::string& p_strTexto, std::int32_t p_lngAlineacion, std::int32_t p_lngAncho);
// The value as a report prints it by its type code (32 date, 33 whole number, 34-38 decimals).
std::string strFormatear(const std::string& p_strValor, std::int32_t p_lngTipo);
// "###,###,###,##0" with the given decimals, in the regional separators.
std::string strNumero(double p_dblValor, int p_intDecimales);

}  // namespace documentos::FInformes
