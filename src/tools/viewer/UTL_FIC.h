#pragma once
// The viewer library's own build of the file helpers it uses, where it differs from the
// general library's.
#include <string>
#include <string_view>

namespace visor::UTL_FIC {

// The text after the last "." of the path's name; empty when the name ends with the dot, and
// the whole name when it has none (the general library's gives empty text there).
std::string strExtraerExtension(std::string_view ruta);

}  // namespace visor::UTL_FIC
