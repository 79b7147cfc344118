#include "tools/viewer/UTL_FIC.h"

#include "common/UTL_FIC.h"
#include "common/UTL_STR.h"
#include "platform/ui/Trap.h"

namespace visor::UTL_FIC {

std::string strExtraerExtension(std::string_view ruta) {
    return ui::trapped<std::string>("Funciones generales de ficheros:strExtraerRuta", {}, [&] {
        const std::string nombre = ::UTL_FIC::strExtraerNombreFichero(ruta);
        if (UTL_STR::strBurcarCaracterDesdeElFinal(nombre, ".") == 0) return nombre;
        return ::UTL_FIC::strExtraerExtension(ruta);
    });
}

}  // namespace visor::UTL_FIC
