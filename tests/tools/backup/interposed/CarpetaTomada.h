#pragma once
// A test's action run once, just after the restore has taken a folder named "/_bak" or "_bak".
#include <functional>
#include <string_view>

namespace copia_test {

inline constexpr std::string_view NombreTomado = "_bak";
extern std::function<void()> alTomarCarpeta;

}  // namespace copia_test
