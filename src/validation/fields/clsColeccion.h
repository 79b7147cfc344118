#pragma once
// Ordered collection of values with optional unique keys (compared without regard to
// case) that also tells the key of a position and the position of a key. Nothing here
// reports an error: a refused addition adds nothing, a missing item reads as empty.
#include <memory>
#include <string>
#include <string_view>

#include "platform/vb/Collection.h"
#include "platform/vb/Variant.h"
#include "validation/fields/Clave.h"

namespace fields {

class clsColeccion {
public:
    // Appends the item, under the key unless it is blank; refused when the key is in use.
    void Add(vb::Variant p_varItem, std::string_view p_strClave = {});
    // Removes the item of a key or position; nothing when there is none.
    void Remove(const Clave& p_varClave);
    // The item, or an empty value.
    vb::Variant Item(const Clave& p_varClave) const;
    // The key of a position; empty for an item without key or a position out of range.
    std::string strClave(long p_lngIndice) const;
    // The position of a key; 0 when no item has it.
    long lngIndice(std::string_view p_strClave) const;
    long lngCount() const { return items_ ? items_->count() : 0; }
    void Clear();

    // The enumeration of the items in order (range-for).
    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }

private:
    const vb::Collection<vb::Variant>& items() const;

    std::unique_ptr<vb::Collection<vb::Variant>> items_;
};

}  // namespace fields
