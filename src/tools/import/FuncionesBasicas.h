#pragma once
// Character-set conversions of an import record.
#include <string>

namespace FuncionesBasicas {

// The record in place into the host set, with "*" to a blank and "<", ">" to "(", ")":
// capitals, digits, the blank, Ñ and some punctuation; the length in characters is kept.
bool booConvertirRegistroHOST(std::string& p_strTexto);

}  // namespace FuncionesBasicas
