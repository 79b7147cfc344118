/*
 * Stores one group's lines and links its children by key, so counting the lines of a subtree needs
 * the whole tree's collection to turn each key into a group.
 */
#include "filing/errortree/clsGrupoErrores.h"

#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

short clsGrupoErrores::intImagen() const {
    const std::string tipo = vb::UCase(vb::Trim(strTipoGrupo));
    if (tipo == "ERROR") return 1;
    if (tipo == "GRUPO") return 2;
    if (tipo == "INFORMATIVO") return 3;
    return 0;
}

void clsGrupoErrores::AgregarError(const std::string& p_strMensaje, const std::string& p_strCampo,
                                   const std::string& p_strValor) {
    ErrorArbol linea;
    linea.add(vb::Trim(p_strMensaje));
    linea.add(vb::Trim(p_strCampo));
    linea.add(vb::Trim(p_strValor));
    colErrores.add(std::move(linea));
}

long clsGrupoErrores::lngNumeroErrores(const GruposErrores& p_colErrores) const {
    try {
        // The recursion runs in contar, outside this trap, so a failure deep down unwinds to here,
        // is shown once and makes the whole count 0.
        return contar(p_colErrores);
    } catch (...) {
        mostrarFallo("lngNumeroErrores");
        return 0;
    }
}

long clsGrupoErrores::contar(const GruposErrores& grupos) const {
    // Children are counted with a 16-bit index.
    if (colHijos.count() > 32767) vb::raise(vb::err::Overflow);
    // A group with 2 lines over children holding 3 and 0 gives 5; the recursion ends at groups
    // without children.
    long total = colErrores.count();
    for (const std::string& hijo : colHijos) total += grupos.item(hijo)->contar(grupos);
    return total;
}

void clsGrupoErrores::EliminarHijo(const std::string& p_strClave) {
    try {
        const std::string clave = vb::UCase(vb::Trim(p_strClave));
        colHijos.remove(clave);
    } catch (...) {
        mostrarFallo("Eliminar Hijo");
    }
}

void clsGrupoErrores::mostrarFallo(const std::string& titulo) { ui::showFailure(titulo, ui::describeCurrentException()); }
