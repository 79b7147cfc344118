/*
 * Tests for a substring, treating an empty one apart because find always matches it.
 */
#include "common/UTL_COL.h"

namespace UTL_COL {

bool booContieneCadena(std::string_view texto, std::string_view buscado) {
    if (buscado.empty()) return !texto.empty();
    return texto.find(buscado) != std::string_view::npos;
}

}  // namespace UTL_COL
