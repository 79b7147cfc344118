/*
 * Pads or cuts texts and numbers to a column width and steps a small state machine over record
 * kinds. The functions share no state: the caller keeps `estado` and passes it back for the next
 * record.
 */
#include "formats/ModFunction.h"

#include "formats/Avisos.h"
#include "platform/vb/Strings.h"

namespace formats::ModFunction {

std::string strAjustarTexto(std::int16_t ancho, const std::string& texto, bool cortar) {
    try {
        long largo = vb::Len(texto);
        if (largo == ancho) return texto;
        if (largo > ancho) return cortar ? vb::Left(texto, ancho) : texto;
        return texto + vb::Space(ancho - largo);
    } catch (...) {
        avisos::mostrarExcepcion({});
        return {};
    }
}

std::string strAjustarNumero(std::int32_t numero, long ancho) {
    // A negative width would wrap to a huge size in the casts below.
    if (ancho < 0) return {};
    std::string digitos = numero == 0 ? std::string() : std::to_string(numero);
    long largo = static_cast<long>(digitos.size());
    // The sign counts as a character: -1234 in 3 columns gives "-12".
    if (largo > ancho) return digitos.substr(0, static_cast<std::size_t>(ancho));
    return std::string(static_cast<std::size_t>(ancho - largo), ' ') + digitos;
}

bool booSecuenciaTipoRegistro(const std::string& tipo, std::string& estado) {
    if (estado == " ") {
        if (tipo != "INI") return false;
        estado = "I";
        return true;
    }
    if (estado == "I") {
        if (tipo == "INI" || tipo == "FIR") return false;
        estado = "D";
        return true;
    }
    // After the one record of the block a second one is refused: INI, A, B stops at B with
    // `estado` still "D".
    if (estado == "D") {
        if (tipo == "INI") {
            estado = "I";
            return true;
        }
        if (tipo == "FIR") {
            estado = " ";
            return true;
        }
    }
    return false;
}

}  // namespace formats::ModFunction
