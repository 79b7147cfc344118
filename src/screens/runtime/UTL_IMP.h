#pragma once
// One line of text on the process printer, in a fixed-pitch font, at the position the
// caller has set. The grid, list and error-tree printouts print through it.
#include <string>

namespace UTL_IMP {

// Prints the text in "Courier new" (falling back to "Courier") of the given size and weight
// and moves to the next line. Errors are ignored: a step that fails is skipped.
void ImprimirCadena(bool negrita, const std::string& texto, long tamañoFuente);

}  // namespace UTL_IMP
