/*
 * Builds the version mark in two steps: one overload gathers the version numbers and the QVD flag,
 * the other formats them.
 */
#include "printmodule/support/FuncionesBasicas.h"

#include <cstdio>

#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "printmodule/support/clsGestorParametros.h"
#include "validation/fields/FuncionesBasicas.h"

namespace mi::FuncionesBasicas {



std::string strVersionImpreso(bool p_booQvd, const std::string& p_strTexto, int p_intMayor, int p_intMenor,
                              int p_intRevision) {
    // Version 2.5.0 without the flag and with text "ABC" gives "V2.5 2-ABC"; revision 3 gives
    // "V2.5.3 2-ABC".
    std::string marca = "V" + std::to_string(p_intMayor) + "." + std::to_string(p_intMenor);
    if (p_intRevision > 0) marca += "." + std::to_string(p_intRevision);
    marca += p_booQvd ? " 1" : " 2";
    if (!vb::Trim(p_strTexto).empty()) marca += "-" + p_strTexto;
    return marca;
}

std::string strVersionImpreso(const clsGestorParametros& p_Parametros, const std::string& p_strTexto) {
    int mayor = 0, menor = 0, revision = 0;
    // A part missing from the version text keeps its 0.
    std::sscanf(TELVO_VERSION, "%d.%d.%d", &mayor, &menor, &revision);
    bool qvd = false;
    try {
        // If the flag cannot be read, the mark is printed as without QVD.
        qvd = p_Parametros.BooQvd();
    } catch (...) {
    }
    return strVersionImpreso(qvd, p_strTexto, mayor, menor, revision);
}

}  // namespace mi::FuncionesBasicas
