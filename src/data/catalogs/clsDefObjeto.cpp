/*
 * Finds a field of an object by its normalised name; the string_view overload copies its argument
 * so that both forms share one look-up and one missing-field message, shown only when nothing is
 * found.
 */
#include "data/catalogs/clsDefObjeto.h"

#include "platform/ui/DialogService.h"
#include "platform/vb/Strings.h"

const clsDefCampo* clsDefObjeto::objCampo(std::string& p_strNombreCampo) const {
    p_strNombreCampo = vb::UCase(vb::Trim(p_strNombreCampo));
    if (const clsDefCampo* campo = colCampos.find(p_strNombreCampo)) return campo;
    ui::msgBox("No existe el campo " + p_strNombreCampo + " en el objeto " + vb::UCase(strNombre),
               ui::style::Information, "Propiedad Obtener Campo");
    return nullptr;
}

const clsDefCampo* clsDefObjeto::objCampo(std::string_view p_strNombreCampo) const {
    std::string nombre(p_strNombreCampo);
    return objCampo(nombre);
}
