#pragma once
// Single values of INI files, read and written through the settings-file layer.
#include <string>
#include <string_view>

namespace UTL_FINI {

// The value trimmed (at most 255 characters); the default, trimmed, when the file, section
// or key is absent; the empty text for a key present with an empty value.
std::string strLeerValorINI(const std::string& fichero, std::string_view seccion, std::string_view clave,
                            std::string_view valorDefecto);

// Writes the value unchanged, creating file, section and key as needed. A write that
// fails is shown in a message box and answers false.
bool GuardarValorINI(const std::string& fichero, std::string_view seccion, std::string_view clave,
                     std::string_view valor);

}  // namespace UTL_FINI
