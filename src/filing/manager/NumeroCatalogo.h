#pragma once
// Whole numbers read from catalogue and settings texts: the leading number, to the nearest
// whole number (halves to even), checked against the integer's range (error 6 beyond it).
#include <string_view>

namespace NumeroCatalogo {

long lngEntero(std::string_view texto);
short intEntero(std::string_view texto);

}  // namespace NumeroCatalogo
