/*
 * Answers the XML reader's questions about print-record files by passing them to the print
 * engine's own parsing functions.
 */
#include "printmodule/m190/clsLectorImpresos.h"

#include "platform/vb/Strings.h"
#include "print/engine/B_FUN_IMAGEN.h"

namespace m190 {

bool clsLectorImpresos::booDescomponerRegistroImpresion(const std::string& p_strLinea, std::string& p_strTipo,
                                                        std::string& p_strResto) const {
    return B_FUN_IMAGEN::booDescomponerRegistroImpresion(p_strLinea, p_strTipo, p_strResto);
}

std::optional<std::string> clsLectorImpresos::strGrupoPagina(const std::string& p_strResto) const {
    const auto registro = B_FUN_IMAGEN::colObtenerValoresRegistro(p_strResto);
    // A record that cannot be parsed gives no value; a parsed one whose GRUPO is " a1 " gives
    // "A1".
    if (!registro) return std::nullopt;
    return vb::UCase(vb::Trim(B_FUN_IMAGEN::strPropiedadObjeto(*registro, "GRUPO")));
}

}  // namespace m190
