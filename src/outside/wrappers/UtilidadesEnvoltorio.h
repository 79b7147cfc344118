#pragma once
// Module procedures of the wrapper library: the shared INI, the private folder of the
// diagnostic files, splitting the head off a file and the all-digits test.
#include <cstdint>
#include <string>
#include <string_view>

namespace wrappers {

// The shared INI "QVD.INI" of the Windows folder; the empty text on any error.
std::string strFicheroINIComun();
// A folder readable by the owner only that receives the debug log and the diagnostic copies
// (created on demand); the empty text when it cannot be made.
std::string strCarpetaDiagnostico();
// Writes `origen` to `destino` without its first `longitudCabecera` bytes, which go to
// `cabecera`; a head length of 0 copies the whole file, and a file shorter than the head
// goes whole into the destination with an empty head. Failures are shown.
bool booExtraerCadenaFichero(const std::string& origen, const std::string& destino, std::int32_t longitudCabecera,
                             std::string& cabecera);
// True when every character is a decimal digit (an empty text too).
bool booTodoDigitos(std::string_view texto);

}  // namespace wrappers
