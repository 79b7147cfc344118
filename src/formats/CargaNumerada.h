#pragma once
// The load loop of the numbered sections of a user-format INI file (formats of a file,
// fields of a format).
#include <cstdint>
#include <memory>
#include <string>

#include "formats/Avisos.h"
#include "platform/vb/Collection.h"

namespace formats {

// Items 1 to `cantidad`, each loaded by `cargar(item, number)` and added under its
// strNombre. An item that fails to load, or whose name is already held (shown under
// `titulo`), is dropped and makes the result false; the loop goes on.
template <class T, class Cargar>
bool cargarNumerados(vb::Collection<std::shared_ptr<T>>& destino, std::int32_t cantidad, const std::string& titulo,
                     Cargar&& cargar) {
    bool ok = true;
    for (std::int32_t i = 1; i <= cantidad; ++i) {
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
