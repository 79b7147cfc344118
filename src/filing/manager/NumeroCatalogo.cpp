/*
 * Parses the number at the start of a text, rounds it and checks its range while it is still a
 * double, so an oversized value raises Overflow before the cast.
 */
#include "filing/manager/NumeroCatalogo.h"

#include <cmath>
#include <limits>

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace NumeroCatalogo {

namespace {

double redondeado(std::string_view texto, double minimo, double maximo) {
    const double valor = std::nearbyint(vb::Val(vb::Trim(texto)));
    // Written as a negation so that NaN fails too.
    if (!(valor >= minimo && valor <= maximo)) vb::raise(vb::err::Overflow);
    return valor;
}

}  // namespace

long lngEntero(std::string_view texto) {
    return static_cast<long>(redondeado(texto, -2147483648.0, 2147483647.0));
}

short intEntero(std::string_view texto) { return static_cast<short>(redondeado(texto, -32768.0, 32767.0)); }

}  // namespace NumeroCatalogo
