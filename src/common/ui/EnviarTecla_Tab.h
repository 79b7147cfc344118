#pragma once
// Enter as Tab on the entry screens: the focus moves at once to the next control of the
// window's Tab order, passing over the "..." buttons of the pick lists, and the key that
// triggered it is swallowed. (Part of B_Utilidades_Comun; here because it needs the windows.)
#include <cstdint>

namespace B_Utilidades_Comun {

void EnviarTecla_Tab(std::int16_t& p_intKeyCode);

}  // namespace B_Utilidades_Comun
