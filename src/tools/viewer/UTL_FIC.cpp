#include "tools/viewer/UTL_FIC.h"

#include "common/UTL_FIC.h"
#include "common/UTL_STR.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace visor::UTL_FIC {

std::string strExtraerExtension(std::string_view ruta) {
    return ui::trapped<std::string>("Funciones generales de ficheros:strExtraerRuta", {}, [&] {
        const std::string nombre = ::UTL_FIC::strExtraerNombreFichero(vb::Trim(ruta));
        const long punto = UTL_STR::strBurcarCaracterDesdeElFinal(nombre, ".");
        if (punto == 0) return nombre;
        if (punto == vb::Len(nombre)) return std::string();
        return vb::Mid(nombre, punto + 1);
    });
}

}  // namespace visor::UTL_FIC
