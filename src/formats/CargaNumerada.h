#pragma once
// The load loop of the numbered sections of a user-format INI file (formats of a file,
// fields of a format).
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "formats/Avisos.h"
#include "platform/ini/IniFile.h"
#include "platform/vb/Collection.h"
#include "platform/vb/Strings.h"

namespace formats {

// Items 1 to `cantidad`, each loaded by `cargar(item, number)` from its section
// `seccion(number)` of `fichero` and added under its strNombre. An item that fails to load,
// or whose name is already held (shown under `titulo`), is dropped and makes the result
// false; the loop goes on. A count beyond the sections the file holds ends the load at the
// first missing one, with one message.
template <class T, class Seccion, class Cargar>
bool cargarNumerados(vb::Collection<std::shared_ptr<T>>& destino, std::int32_t cantidad, const std::string& titulo,
                     const std::string& fichero, Seccion&& seccion, Cargar&& cargar) {
    if (cantidad < 1) return true;
    std::set<std::string> presentes;
    for (const std::string& nombre : ini::sectionNames(fichero)) presentes.insert(vb::UCase(nombre));
    bool ok = true;
    for (std::int32_t i = 1; i <= cantidad; ++i) {
        const std::string nombreSeccion = seccion(i);
        if (!presentes.contains(vb::UCase(nombreSeccion))) {
            avisos::informar("El fichero '" + fichero + "' cuenta " + std::to_string(cantidad) +
                                 " secciones y no tiene la sección '" + nombreSeccion + "'.",
                             titulo);
            return false;
        }
        auto elemento = std::make_shared<T>();
        if (!cargar(*elemento, i)) {
            ok = false;
            continue;
        }
        try {
            destino.add(elemento, elemento->strNombre);
        } catch (...) {
            avisos::mostrarExcepcion(titulo);
            ok = false;
        }
    }
    return ok;
}

}  // namespace formats
