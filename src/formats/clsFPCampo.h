#pragma once
// One field of a user format kept in a user-format INI file: where it lies in the record,
// text ("TXT") or digits ("NUM"), mandatory, key (identifies the format), default value
// and counter.
#include <cstdint>
#include <optional>
#include <string>

#include "formats/Valores.h"

namespace formats {

// The last position a field of a user format may reach: the longest record a user format
// may describe (the catalogue's longest is under a thousand characters).
inline constexpr std::int32_t LongitudMaximaRegistro = 32767;

class clsFPCampo {
public:
    std::string strNombre;
    std::string strDescripcionCAS;
    std::string strDescripcionEUS = "@";
    std::string strTipo = "TXT";
    std::int32_t lngPosicionInicial = 0;
    std::int32_t lnglongitud = 0;
    std::int32_t lngLongitudMaxima = -1;
    std::string strValorDefecto;  // in key form once loaded
    std::string strTag;
    bool booImportable = false;
    bool booModificable = true;
    bool booObligatorio = false;
    bool booClave = false;
    std::int32_t lngContador = 0;
    std::int32_t lngNumero = 0;

    std::int32_t lngPosicionFinal() const;
    // The section of field `p_lngNumero` of the format whose section is `p_strClaveFormato`.
    static std::string strClaveCampoINI(const std::string& p_strClaveFormato, std::int32_t p_lngNumero);

    bool booCargar(const std::string& p_strFichero, const std::string& p_strClaveFormatoINI, std::int32_t p_lngNumero);
    bool booGuardar(const std::string& p_strFichero, const std::string& p_strClaveFormato,
                    std::int32_t p_lngNumero) const;
    std::string strExtraerValor(const std::string& p_strRegistro) const;
    // "NUM": the number in plain decimal (00042 gives 42, the empty text 0); "TXT": trimmed
    // and upper-cased; other types: the empty text.
    std::string strValorClave(const std::string& p_strValor) const;
    bool booValidar(const std::string& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const;
    // The value of the collection entry under the field's name in fixed-width form. A "NUM"
    // value that is not a number, or whose digits do not fit the field, is refused.
    std::optional<std::string> strObtenerValorSalida(const Valores& p_colValores) const;
    void ObtenerDatosCampo(Valores& p_colValores) const;

private:
    static bool booComprobarValorNumerico(const std::string& p_strValor, std::string& p_strDigitos,
                                          bool& p_booSoloCeros);
    static std::string strValorColeccion(const Valores& p_colValores, const std::string& p_strNombre);
};

}  // namespace formats
