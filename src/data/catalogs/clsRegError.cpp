/*
 * Turns an error entry into the text shown to the user, in Basque or Castilian. booEsPseudoCampo
 * separates the marker names from real fields, and that decides whether strMsgBox looks up a field
 * description and builds two lines or only one. The error and field definitions come from the
 * catalogue passed in; a missing one raises an error.
 */
#include "data/catalogs/clsRegError.h"

#include "data/catalogs/clsGestorErrores.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

bool booEsPseudoCampo(const std::string& p_strCampo) {
    const std::string nombre = vb::UCase(vb::Trim(p_strCampo));
    return nombre == CampoRegError::General || nombre == CampoRegError::Aviso;
}

std::string clsRegError::strMsgBox(const clsGestorErrores& p_objGestorErrores, const std::string& p_strIdioma,
                                   std::string& p_strCampo) const {
    return ui::trapped<std::string>("strMsgBox", std::string(), [&] {
        const bool euskera = p_strIdioma == "E";
        const clsDefError* definicion = p_objGestorErrores.objDefError(lngCodigo);
        if (!definicion) vb::raise(vb::err::ObjectVariableNotSet);
        std::string texto = euskera ? definicion->strDesEus : definicion->strDesCas;

        const std::string campo = objCampo.strNombre;
        const bool campoReal = !booEsPseudoCampo(campo) && !vb::Trim(campo).empty();
        std::string descripcion;
        if (campoReal) {
            const clsDefCampo* defCampo = p_objGestorErrores.objDefCampo(strObjeto, campo);
            if (!defCampo) vb::raise(vb::err::ObjectVariableNotSet);
            descripcion = euskera ? defCampo->strDesEus : defCampo->strDesCas;
            // Written for a real field only, so with a marker or blank name the caller's variable
            // keeps its earlier value.
            p_strCampo = campo;
        }
        if (!vb::Trim(strTextoComplementario).empty()) texto += ". " + strTextoComplementario;

        const std::string cr = "\r";
        if (campoReal)
            return euskera ? "Eremua: " + descripcion + cr + "Akatsa: " + texto
                           : "Campo: " + descripcion + cr + "Error: " + texto;
        if (vb::UCase(vb::Trim(campo)) == CampoRegError::Aviso) return (euskera ? "Oharra: " : "Aviso: ") + texto;
        // A blank field name ends here together with "$GENERAL".
        return (euskera ? "Akatsa: " : "Error: ") + texto;
    });
}
