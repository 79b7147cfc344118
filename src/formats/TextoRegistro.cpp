#include "formats/TextoRegistro.h"

#include "platform/vb/Strings.h"

namespace formats {

TextoRegistro::TextoRegistro(std::string_view texto) : texto_(texto) {
    unsigned char bits = 0;  // every byte or-ed: a loop without an early exit, which vectorises
    for (char c : texto) bits |= static_cast<unsigned char>(c);
    ascii_ = bits < 0x80;
    longitud_ = ascii_ ? static_cast<long>(texto.size()) : vb::Len(texto);
}

std::string TextoRegistro::extraer(long inicio, long largo) const {
    if (inicio < 1 || largo <= 0 || inicio > longitud_) return {};
    if (ascii_) return std::string(texto_.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(largo)));
    return vb::Mid(texto_, inicio, largo);
}

std::string_view TextoRegistro::extraer(long inicio, long largo, std::string& almacen) const {
    if (inicio < 1 || largo <= 0 || inicio > longitud_) return {};
    if (ascii_) return texto_.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(largo));
    almacen = vb::Mid(texto_, inicio, largo);
    return almacen;
}

}  // namespace formats
