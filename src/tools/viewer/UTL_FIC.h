#pragma once
// The viewer's own file-name procedure, which differs from the general library's: a name
// without a dot is its own extension.
#include <string>
#include <string_view>

namespace visor::UTL_FIC {

// The text after the last dot of the path's file name; empty when the name ends with its dot;
// the whole name when it has no dot.
std::string strExtraerExtension(std::string_view ruta);

}  // namespace visor::UTL_FIC
