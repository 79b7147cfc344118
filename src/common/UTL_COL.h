#pragma once
// Collection helpers.
#include <string_view>

#include "platform/vb/Collection.h"
#include "platform/vb/Strings.h"

namespace UTL_COL {

// Empties the collection in place; no collection does nothing.
template <class T>
void VaciarColeccion(vb::Collection<T>* coleccion) {
    if (coleccion) coleccion->clear();
}
template <class T>
void VaciarColeccion(vb::Collection<T>& coleccion) {
    coleccion.clear();
}

// Whether the collection holds an item under the key, trimmed (case never matters).
template <class T>
bool booExisteClave(std::string_view clave, const vb::Collection<T>& coleccion) {
    return coleccion.contains(vb::Trim(clave));
}

// Whether `buscado` occurs in `texto`, case included; an empty `buscado` is found in any
// text that is not empty.
bool booContieneCadena(std::string_view texto, std::string_view buscado);

}  // namespace UTL_COL
