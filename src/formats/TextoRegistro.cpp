#include "formats/TextoRegistro.h"

#include <algorithm>

#include "platform/vb/Strings.h"

namespace formats {

TextoRegistro::TextoRegistro(std::string_view texto) : texto_(texto) {
    ascii_ = std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    longitud_ = ascii_ ? static_cast<long>(texto.size()) : vb::Len(texto);
}

std::string TextoRegistro::extraer(long inicio, long largo) const {
    if (inicio < 1 || largo <= 0 || inicio > longitud_) return {};
    if (ascii_) return std::string(texto_.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(largo)));
    return vb::Mid(texto_, inicio, largo);
}

}  // namespace formats
