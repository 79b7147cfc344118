#pragma once
// Fixed-width columns for the engine's listings, and the record-kind sequence check of
// the data-file listing.
#include <cstdint>
#include <string>

namespace formats::ModFunction {

// The text fitted to `ancho` characters: blanks appended when shorter; when longer, its
// first `ancho` characters with `cortar`, the whole text without.
std::string strAjustarTexto(std::int16_t ancho, const std::string& texto, bool cortar);
// The number right-aligned in `ancho` characters, blank-filled; 0 gives blanks only; a
// longer number keeps its leftmost characters.
std::string strAjustarNumero(std::int32_t numero, long ancho);
// Blocks of an "INI" record followed by exactly one other record, the last closed by
// "FIR". `estado` is " ", "I" or "D" and changes only when the record is accepted.
bool booSecuenciaTipoRegistro(const std::string& tipo, std::string& estado);

}  // namespace formats::ModFunction
