#include "formats/TextoRegistro.h"

#include <algorithm>

#include "platform/vb/Strings.h"

namespace formats {

TextoRegistro::TextoRegistro(std::string_view texto) : texto_(texto) {
    ascii_ = vb::isAscii(texto);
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
