#include "validation/fields/clsColPropiedades.h"

#include "platform/vb/Error.h"

namespace fields {

vb::Variant clsColPropiedades::Propiedad(const Clave& p_varClave) const {
    if (!colPropiedades_) vb::raise(vb::err::ObjectVariableNotSet);
    return p_varClave.isKey() ? colPropiedades_->item(p_varClave.key()) : colPropiedades_->item(p_varClave.position());
}

bool clsColPropiedades::booExiste(const Clave& p_varClave, vb::Variant* p_varValor) const {
    try {
        vb::Variant item = Propiedad(p_varClave);
        if (p_varValor) *p_varValor = std::move(item);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsColPropiedades::booTieneValor(const Clave& p_varClave, vb::Variant* p_varValor) const {
    vb::Variant item;
    if (!booExiste(p_varClave, &item) || item.isEmpty() || item.isNull()) return false;
    if (p_varValor) *p_varValor = std::move(item);
    return true;
}

std::string clsColPropiedades::strPropiedad(const Clave& p_varClave) const {
    vb::Variant item;
    return booTieneValor(p_varClave, &item) ? item.toString() : std::string();
}

std::int32_t clsColPropiedades::lngPropiedad(const Clave& p_varClave) const {
    vb::Variant item;
    return booTieneValor(p_varClave, &item) ? item.toLong() : 0;
}

std::int16_t clsColPropiedades::intPropiedad(const Clave& p_varClave) const {
    vb::Variant item;
    return booTieneValor(p_varClave, &item) ? item.toInteger() : std::int16_t{0};
}

vb::Currency clsColPropiedades::curPropiedad(const Clave& p_varClave) const {
    vb::Variant item;
    return booTieneValor(p_varClave, &item) ? item.toCurrency() : vb::Currency();
}

double clsColPropiedades::dblPropiedad(const Clave& p_varClave) const {
    vb::Variant item;
    return booTieneValor(p_varClave, &item) ? item.toDouble() : 0.0;
}

}  // namespace fields
