#pragma once
// The data a page prints: box-numbered values and the list data of its repeating lists.
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/Collection.h"

// Display texts keyed "K_" + counter (a page's values, one list element, a list's totals).
using DatosImpresion = vb::Collection<std::string>;
// The elements of a list, in order.
using FilasLista = std::vector<DatosImpresion>;

// One sub-list record of a "DETALLE" list.
struct DatosSublista {
    std::optional<FilasLista> DATOS;
    std::optional<DatosImpresion> TOTALES;
};

// The entry of one list in the list data: "DATOS" and "TOTALES" for a list that is not
// "DETALLE", one record per sub-list for a "DETALLE" list.
struct DatosLista {
    std::optional<FilasLista> DATOS;
    std::optional<DatosImpresion> TOTALES;
    std::vector<DatosSublista> sublistas;

    // The number of items the entry holds (its collections or sub-list records).
    long elementos() const {
        return (DATOS ? 1 : 0) + (TOTALES ? 1 : 0) + static_cast<long>(sublistas.size());
    }
};

// `DatosImpresionListas`: one entry per list, keyed by the list identifier.
using DatosImpresionListas = vb::Collection<DatosLista>;
