#include "formats/TextoRegistro.h"

#include <cstdint>
#include <cstring>

#include "platform/vb/Strings.h"

namespace formats {

bool TextoRegistro::esAscii(std::string_view texto) {
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= texto.size(); i += 8) {
        std::uint64_t ocho;
        std::memcpy(&ocho, texto.data() + i, 8);
        bits |= ocho;
    }
    for (; i < texto.size(); ++i) bits |= static_cast<unsigned char>(texto[i]);
    return (bits & 0x8080808080808080ULL) == 0;
}

TextoRegistro::TextoRegistro(std::string_view texto) : texto_(texto) {
    ascii_ = esAscii(texto);
    longitud_ = ascii_ ? static_cast<long>(texto.size()) : vb::Len(texto);
}

std::string TextoRegistro::extraer(long inicio, long largo) const {
    if (inicio < 1 || largo <= 0 || inicio > longitud_) return {};
    if (ascii_) return std::string(texto_.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(largo)));
    return vb::Mid(texto_, inicio, largo);
}

std::string_view TextoRegistro::extraerPorCaracteres(long inicio, long largo, std::string& almacen) const {
    if (inicio < 1 || largo <= 0 || inicio > longitud_) return {};
    almacen = vb::Mid(texto_, inicio, largo);
    return almacen;
}

}  // namespace formats
