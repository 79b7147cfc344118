/*
 * Checks an error type against the three the catalogue accepts after trimming and upper-casing it,
 * and gives the same normal form for comparing stored types.
 */
#include "data/catalogs/clsDefError.h"

#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

bool clsDefError::booValidarTipoError(std::string& p_strTipo) const {
    return ui::trappedBool("Validar Tipo Error", [&] {
        p_strTipo = vb::UCase(vb::Trim(p_strTipo));
        return p_strTipo == TipoError::Grave || p_strTipo == TipoError::Aviso || p_strTipo == TipoError::Mensaje;
    });
}

std::string strTipoNormalizado(const clsDefError& p_objDefError) {
    return vb::UCase(vb::Trim(p_objDefError.strTipo));
}
