/*
 * Reduces three inputs to one letter: without p_booQVD the answer is M whatever the others hold,
 * and " c " counts as "C".
 */
#include "printmodule/support/clsMarcasEspeciales.h"

#include "platform/vb/Strings.h"

namespace mi {

std::string clsMarcasEspeciales::strMarcaEstadistica(bool p_booQVD, const std::string& p_strTipoOrigen,
                                                      bool p_booImportado) const {
    if (!p_booQVD) return "M";
    if (vb::UCase(vb::Trim(p_strTipoOrigen)) == "C") return p_booImportado ? "U" : "V";
    return p_booImportado ? "W" : "X";
}

}  // namespace mi
