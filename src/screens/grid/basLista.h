#pragma once
// Text helpers shared by the list's grid, search and printout.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"
#include "screens/grid/clsControlLista.h"

namespace grid {

// Alignment codes of strAjustar.
inline constexpr int AjusteDerecha = 10, AjusteIzquierda = 11, AjusteCentro = 12;

// The text trimmed, cut to `ancho` characters and padded with blanks to it by the code
// (right-aligned, left-aligned or centred; any other code pads nothing).
std::string strAjustar(std::string_view texto, int alineacion, std::int32_t ancho);

// The grid alignment code of an alignment letter: "I" 1 (left), "D" 7 (right), else 4 (centre).
int AlinearColumna(std::string_view letra);
// The alignment code that a column gets from its type when its letter is blank; -1 for none.
int intAlineacionPorTipo(const clsControlLista& definicion);

// The value in its ordinary text form (NULL as the empty text).
std::string strTextoValor(const vb::Variant& valor);
// The text a cell shows: amounts "##,##0.00" and percentages with their decimals, grouped
// and with the screen's separators; other types as their text; NULL and blanks empty.
std::string strTextoCelda(const clsControlLista& definicion, const vb::Variant& valor);

}  // namespace grid

namespace grid {

// Match modes of the search.
inline constexpr int CualquierParte = 0, TodoElCampo = 1, ComienzoCampo = 2;

// Greater than 0 when the field text matches the search text in that mode: both are trimmed
// and compared without regard to case (letters are upper-cased; accents still differ).
long intBuscarCadena(const std::string& busqueda, const std::string& campo, int modo);

}  // namespace grid
