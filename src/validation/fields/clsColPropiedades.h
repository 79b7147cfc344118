#pragma once
// Typed reads of a caller's collection of property values keyed by property name.
// Propiedad and the typed readers pass a failed conversion on to the caller (vb::Error);
// the typed readers give the empty text or 0 for a missing key or an item with no value.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/vb/Collection.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"
#include "validation/fields/Clave.h"

namespace fields {

class clsColPropiedades {
public:
    using Propiedades = vb::Collection<vb::Variant>;

    void colPropiedades(std::shared_ptr<const Propiedades> properties) { colPropiedades_ = std::move(properties); }

    // The item; a missing key or no collection raises.
    vb::Variant Propiedad(const Clave& p_varClave) const;
    std::string strPropiedad(const Clave& p_varClave) const;
    std::int32_t lngPropiedad(const Clave& p_varClave) const;
    std::int16_t intPropiedad(const Clave& p_varClave) const;
    vb::Currency curPropiedad(const Clave& p_varClave) const;
    double dblPropiedad(const Clave& p_varClave) const;
    // The item exists; it is copied to `p_varValor` when given.
    bool booExiste(const Clave& p_varClave, vb::Variant* p_varValor = nullptr) const;
    // The item exists and is neither empty nor null; copied to `p_varValor` when given.
    bool booTieneValor(const Clave& p_varClave, vb::Variant* p_varValor = nullptr) const;

private:
    std::shared_ptr<const Propiedades> colPropiedades_;
};

}  // namespace fields
