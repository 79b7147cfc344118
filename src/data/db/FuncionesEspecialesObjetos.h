#pragma once
// Checks on the texts of object properties shared by the screens and the print modules.
#include <string_view>

namespace FuncionesEspecialesObjetos {

// True when every character is a digit "0" to "9" (also for the empty text).
bool booSoloDigitos(std::string_view texto);

}  // namespace FuncionesEspecialesObjetos
