#include "validation/fields/clsColeccion.h"

#include "platform/vb/Error.h"
#include "validation/fields/FuncionesBasicas.h"

namespace fields {

const vb::Collection<vb::Variant>& clsColeccion::items() const {
    static const vb::Collection<vb::Variant> none;
    return items_ ? *items_ : none;
}

void clsColeccion::Add(vb::Variant p_varItem, std::string_view p_strClave) {
    if (!items_) items_ = std::make_unique<vb::Collection<vb::Variant>>();
    try {
        if (FuncionesBasicas::booStrVacio(p_strClave))
            items_->add(std::move(p_varItem));
        else
            items_->add(std::move(p_varItem), p_strClave);
    } catch (const vb::Error&) {
        // key already in use: nothing added
    }
}

void clsColeccion::Remove(const Clave& p_varClave) {
    if (!items_) return;
    try {
        if (p_varClave.isKey())
            items_->remove(p_varClave.key());
        else
            items_->remove(p_varClave.position());
    } catch (const vb::Error&) {
        // no such item
    }
}

vb::Variant clsColeccion::Item(const Clave& p_varClave) const {
    if (!items_) return {};
    if (p_varClave.isKey()) {
        const vb::Variant* item = items_->find(p_varClave.key());
        return item ? *item : vb::Variant();
    }
    const long position = p_varClave.position();
    if (position < 1 || position > items_->count()) return {};
    return items_->item(position);
}

std::string clsColeccion::strClave(long p_lngIndice) const {
    if (!items_ || p_lngIndice < 1 || p_lngIndice > items_->count()) return {};
    return items_->keyAt(p_lngIndice);
}

long clsColeccion::lngIndice(std::string_view p_strClave) const {
    if (!items_ || FuncionesBasicas::booStrVacio(p_strClave) || !items_->contains(p_strClave)) return 0;
    const std::string wanted = vb::foldKey(p_strClave);
    for (long position = 1; position <= items_->count(); ++position)
        if (vb::foldKey(items_->keyAt(position)) == wanted) return position;
    return 0;
}

void clsColeccion::Clear() { FuncionesBasicas::lngBorrarColeccion(items_); }

}  // namespace fields
