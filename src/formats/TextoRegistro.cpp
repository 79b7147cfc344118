#include "formats/TextoRegistro.h"

#include <algorithm>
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

std::string_view TextoRegistro::extraerPorCaracteres(long inicio, long largo) const {
    if (inicio < 1 || largo <= 0 || inicio > longitud_) return {};
    // Fields are read mostly in order: the count goes on from where the last one ended.
    if (inicio - 1 < caracterVisto_) caracterVisto_ = 0, byteVisto_ = 0;
    const std::size_t desde = vb::offsetAfter(texto_, byteVisto_, inicio - 1 - caracterVisto_);
    const std::size_t hasta = vb::offsetAfter(texto_, desde, largo);
    caracterVisto_ = std::min(inicio - 1 + largo, longitud_);
    byteVisto_ = hasta;
    return texto_.substr(desde, hasta - desde);
}

}  // namespace formats
