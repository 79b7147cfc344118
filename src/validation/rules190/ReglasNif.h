#pragma once
// Which kinds of holder a NIF names, as the form-190 rules need to know them. Each test
// analyses the trimmed NIF with a fresh NIF validator; none reports into an error list.
// The flag is set to false on entry; an unexpected failure is shown under the test's
// title and gives false.
#include <optional>
#include <string>

#include "validation/fields/clsValNIF.h"

namespace rules190 {

// The analysis every test makes of a NIF of plain ASCII, which cannot fail; none for any
// other text (the tests by text then analyse it, and show any failure, each time).
std::optional<fields::clsValNIF> nifAnalizado(const std::string& p_strNif);

// Valid NIF of a natural person or of an association, community of goods, community of
// owners or non-resident entity; the flag tells the entity kinds apart.
bool booValidarNifComunidadAsociacion(const std::string& p_strNif, bool& p_booEntidad);
bool booValidarNifComunidadAsociacion(const fields::clsValNIF& p_Nif, bool& p_booEntidad);
// Valid NIF of a state or local public body.
bool booValidarNifOrganismoEstatal(const std::string& p_strNif);
bool booValidarNifOrganismoEstatal(const fields::clsValNIF& p_Nif);
// Valid NIF; the flag tells whether it is a natural person's.
bool booValidarNifPersonaFisica(const std::string& p_strNif, bool& p_booPersonaFisica);
// Whether the NIF has the form of a natural person's, whatever its control character.
bool booPersonaFisica(const std::string& p_strNif, bool& p_booPersonaFisica);
bool booPersonaFisica(const fields::clsValNIF& p_Nif, bool& p_booPersonaFisica);
// Whether the NIF has the form of a foreigner's (X, M, T), whatever its control character.
bool booNifExtranjero(const std::string& p_strNif, bool& p_booExtranjero);
bool booNifExtranjero(const fields::clsValNIF& p_Nif, bool& p_booExtranjero);
// Valid NIF; the flag tells whether it is a minor's.
bool booNifMenorEdad(const std::string& p_strNif, bool& p_booMenor);

}  // namespace rules190
