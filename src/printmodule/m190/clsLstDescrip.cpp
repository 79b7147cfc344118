#include "printmodule/m190/clsLstDescrip.h"

#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace m190 {

bool clsLstDescrip::booCargar_Descripciones(const std::string& p_strTabla, const std::string& p_strCampoClave) {
    filas = FilasConsulta();
    try {
        if (base == nullptr) vb::raise(vb::err::InvalidCall);
        // A query the row reader could not run, it has reported; the list then stays empty and
        // its load has failed, for no code of it could be looked up.
        auto leidas = UTL_BAS::colConsultaDAO(*base, "SELECT * FROM [" + p_strTabla + "]", 0, p_strCampoClave);
        if (!leidas) return false;
        filas = std::move(*leidas);
        return true;
    } catch (...) {
        ui::msgBox(ui::describeCurrentException() + ":", ui::style::Information, "Cargar Fichero Descripciones");
        filas = FilasConsulta();
        return false;
    }
}

bool clsLstDescrip::booObtenerDescripcion(const std::string& p_strClave, std::string& p_strDescripcion) const {
    p_strDescripcion.clear();
    const FilaConsulta* fila = filas.find(vb::UCase(vb::Trim(p_strClave)));
    if (fila == nullptr) return false;
    if (const std::string* texto = fila->find("TXT_CAS")) p_strDescripcion = *texto;
    return true;
}

}  // namespace m190
