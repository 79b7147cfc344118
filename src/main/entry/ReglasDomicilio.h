#pragma once
// The address and NIF rules that the declarant, presenter and recipient screens share.
#include <cstdint>
#include <string>

#include "main/entry/ServiciosPantallas.h"

namespace ReglasDomicilio {

// Postal code as stored: one significant digit gets a leading "0"; then four or more
// characters are padded with "0" on the left, three or fewer on the right, to five.
// Empty stays empty; a longer text stays as it is.
std::string strRellenarCodigoPostal(const std::string& p_strCP);
// The municipality code of a stored postal code: its last three characters.
std::int32_t lngMunicipio(const std::string& p_strCP);
// The province's two-digit code, empty when the name is no province.
std::string strCodigoProvincia(const ServiciosModelo& s, const std::string& p_strProvincia,
                               const std::string& p_strIdioma);
// The NIF as the validator writes it with automatic formatting (upper case, zero-padded).
std::string strNormalizarNif(const std::string& p_strNif);
// A typed province completed to the first province whose name begins so ("NARVESIA" is
// taken as "NARVESA"); empty when none does.
std::string strCompletarProvincia(const ServiciosPantallas& p, const std::string& p_strTexto,
                                  const std::string& p_strIdioma);

}  // namespace ReglasDomicilio
