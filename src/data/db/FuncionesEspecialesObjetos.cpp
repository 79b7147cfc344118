/*
 * Tests a text character by character against the ASCII digits; signs, blanks and points fail.
 */
#include "data/db/FuncionesEspecialesObjetos.h"

#include <algorithm>

namespace FuncionesEspecialesObjetos {

bool booSoloDigitos(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace FuncionesEspecialesObjetos
