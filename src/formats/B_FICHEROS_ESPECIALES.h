#pragma once
// Braced lines: items wrapped in braces and joined by commas ({a},{b},{c}), so an item
// may hold blanks and commas (but not "}").
#include <string>

#include "formats/Valores.h"

namespace formats::B_FICHEROS_ESPECIALES {

// The line of the items, each trimmed; empty text after an error.
std::string strComponerRegistroLlaves(const Valores& items);
// Empties `items` and fills it with the items of the line, trimmed; an item whose closing
// brace is missing is dropped.
bool booDescomponerRegistroLlaves(const std::string& linea, Valores& items);

}  // namespace formats::B_FICHEROS_ESPECIALES
