#pragma once
// The collections the list control hands around: a row of the recordset, the element a host
// reads, and the sort order.
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/Collection.h"
#include "platform/vb/Variant.h"

namespace grid {

// One record: its fields' values as stored (NULL stays NULL), keyed by field name, then its
// 1-based position in the recordset under "K_CLAVE".
using Fila = vb::Collection<vb::Variant>;
inline constexpr const char* ClaveFila = "K_CLAVE";

// One record as a host reads it: values keyed by the columns' origin names, NULL given as
// "" in text and date columns and "0" in number columns.
using Elemento = vb::Collection<vb::Variant>;

// One entry of a sort order: the column's origin name and "ASC" or "DESC".
struct EntradaOrden {
    std::string CAMPO;
    std::string TIPO_ORDEN;
    bool operator==(const EntradaOrden&) const = default;
};
// Most significant first.
using Orden = std::vector<EntradaOrden>;

}  // namespace grid
