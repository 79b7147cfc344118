/*
 * Answers questions about a NIF by running a validator over the trimmed text and reading its
 * flags. The tests that take text analyse it inside the trap; those that take a validator reuse an
 * analysis already made, so a caller with several questions can call nifAnalizado once. Where a
 * test has an output flag, the return value and the flag say different things and both must be
 * read.
 */
#include "validation/rules190/ReglasNif.h"

#include <algorithm>

#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "validation/fields/clsValNIF.h"

namespace rules190 {

namespace {

fields::clsValNIF analizar(const std::string& nif) {
    fields::clsValNIF validador;
    validador.strValor(vb::Trim(nif));
    return validador;
}

}  // namespace

std::optional<fields::clsValNIF> nifAnalizado(const std::string& p_strNif) {
    // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
    // pass as below 0x80. Empty text passes and is analysed.
    const bool ascii = std::all_of(p_strNif.begin(), p_strNif.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) return std::nullopt;
    // This call runs outside a trap, so an exception would reach the caller.
    return analizar(p_strNif);
}

namespace {

const std::string TituloComunidadAsociacion =
    "Validar Nif ComunidadBienes Asociacion Propietarios Entidad Extranjera";

bool comunidadAsociacion(const fields::clsValNIF& nif, bool& p_booEntidad) {
    // An invalid NIF leaves the flag as the caller set it, which is false. A valid natural person
    // gives true with the flag false, an association gives true with the flag true, and a valid
    // NIF of another kind gives false.
    if (!nif.booVal_Correcto()) return false;
    p_booEntidad = nif.booPJAsociacion() || nif.booPJComunidadDeBienes() || nif.booPJComunidadDePropietarios() ||
                   nif.booPJEntidadNoResidente();
    return nif.booPF() || p_booEntidad;
}

bool organismoEstatal(const fields::clsValNIF& nif) { return nif.booVal_Correcto() && nif.booPJOrganismoEstatalLocal(); }

bool extranjero(const fields::clsValNIF& nif) {
    return nif.booPFExtranjeroConNie() || nif.booPFExtranjeroConNieNoResidente() || nif.booPFExtranjeroSinNie();
}

}  // namespace

bool booValidarNifComunidadAsociacion(const std::string& p_strNif, bool& p_booEntidad) {
    p_booEntidad = false;
    return ui::trappedBool(TituloComunidadAsociacion,
                           [&] { return comunidadAsociacion(analizar(p_strNif), p_booEntidad); });
}

bool booValidarNifComunidadAsociacion(const fields::clsValNIF& p_Nif, bool& p_booEntidad) {
    p_booEntidad = false;
    return ui::trappedBool(TituloComunidadAsociacion, [&] { return comunidadAsociacion(p_Nif, p_booEntidad); });
}

bool booValidarNifOrganismoEstatal(const std::string& p_strNif) {
    return ui::trappedBool("Validar Nif Organismo Estatal", [&] { return organismoEstatal(analizar(p_strNif)); });
}

bool booValidarNifOrganismoEstatal(const fields::clsValNIF& p_Nif) {
    return ui::trappedBool("Validar Nif Organismo Estatal", [&] { return organismoEstatal(p_Nif); });
}
bool booValidarNifPersonaFisica(const std::string& p_strNif, bool& p_booPersonaFisica) {
    p_booPersonaFisica = false;
    return ui::trappedBool("Validar Nif Persona Física", [&] {
        const fields::clsValNIF nif = analizar(p_strNif);
        // Returning false here lets the caller tell an invalid NIF (false) from a valid one that
        // is not a natural person's (true, with the flag false).
        if (!nif.booVal_Correcto()) return false;
        p_booPersonaFisica = nif.booPF();
        return true;
    });
}

bool booPersonaFisica(const std::string& p_strNif, bool& p_booPersonaFisica) {
    p_booPersonaFisica = false;
    return ui::trappedBool("Persona Fisica", [&] {
        // No validity check comes first, so false from this function means a trapped failure, not
        // a "no".
        p_booPersonaFisica = analizar(p_strNif).booPF();
        return true;
    });
}

bool booPersonaFisica(const fields::clsValNIF& p_Nif, bool& p_booPersonaFisica) {
    p_booPersonaFisica = false;
    return ui::trappedBool("Persona Fisica", [&] {
        p_booPersonaFisica = p_Nif.booPF();
        return true;
    });
}

bool booNifExtranjero(const std::string& p_strNif, bool& p_booExtranjero) {
    p_booExtranjero = false;
    return ui::trappedBool("Nif extranjero", [&] {
        p_booExtranjero = extranjero(analizar(p_strNif));
        return true;
    });
}

bool booNifExtranjero(const fields::clsValNIF& p_Nif, bool& p_booExtranjero) {
    p_booExtranjero = false;
    return ui::trappedBool("Nif extranjero", [&] {
        p_booExtranjero = extranjero(p_Nif);
        return true;
    });
}

bool booNifMenorEdad(const std::string& p_strNif, bool& p_booMenor) {
    p_booMenor = false;
    return ui::trappedBool("Nif Menor Edad", [&] {
        const fields::clsValNIF nif = analizar(p_strNif);
        if (!nif.booVal_Correcto()) return false;
        p_booMenor = nif.booPFMenorDeEdad();
        return true;
    });
}

}  // namespace rules190
