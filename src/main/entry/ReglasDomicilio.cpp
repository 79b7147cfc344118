/*
 * Turns typed address and NIF texts into the values that the entry screens work with. The
 * functions keep no state and leave the caller's text unchanged, returning the result instead. The
 * two province functions look the text up in the PROVINCIAS list through the services passed in.
 */
#include "main/entry/ReglasDomicilio.h"

#include <cstdio>

#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "validation/fields/clsValNIF.h"

namespace ReglasDomicilio {

std::string strRellenarCodigoPostal(const std::string& p_strCP) {
    std::string c = vb::Trim(p_strCP);
    if (c.empty()) return c;
    // For example, "8" becomes "08" and then "08000", "280" becomes "28000", and "8001" becomes
    // "08001". A lone "0" skips this step and ends as "00000".
    if (vb::Len(c) == 1 && vb::Val(c) != 0) c = "0" + c;
    const long largo = vb::Len(c);
    if (largo >= 5) return c;
    return largo >= 4 ? vb::PadLeft(c, 5, U'0') : vb::PadRight(c, 5, U'0');
}

std::int32_t lngMunicipio(const std::string& p_strCP) {
    // "28079" gives "079" and so 79.
    return static_cast<std::int32_t>(vb::Val(vb::Right(p_strCP, 3)));
}

std::string strCodigoProvincia(const ServiciosModelo& s, const std::string& p_strProvincia,
                               const std::string& p_strIdioma) {
    std::string texto = p_strProvincia;
    bool correcta = false;
    std::int32_t codigo = 0;
    s.GesVal190.booValidarProvincia(s.Listas.item("PROVINCIAS"), texto, correcta, p_strIdioma, codigo, false);
    // The code still being 0 is what marks an unknown province; a code of 8 comes back as "08".
    if (codigo == 0) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(codigo));
    return buf;
}

std::string strNormalizarNif(const std::string& p_strNif) {
    fields::clsValNIF nif;
    nif.booAutoFormato(true);
    nif.strValor(p_strNif);
    return nif.strValor();
}

std::string strCompletarProvincia(const ServiciosPantallas& p, const std::string& p_strTexto,
                                  const std::string& p_strIdioma) {
    std::string texto = p_strTexto;
    if (vb::UCase(vb::Trim(texto)) == "NARVESIA") texto = "NARVESA";
    std::int32_t codigo = 0;
    // Without the hook the text comes back as typed, apart from the replacement above.
    if (p.BuscarCampo) p.BuscarCampo(p.Modelo.Listas, texto, "PROVINCIAS", p_strIdioma, codigo, false);
    return texto;
}

}  // namespace ReglasDomicilio
