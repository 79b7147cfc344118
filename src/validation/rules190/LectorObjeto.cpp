/*
 * Reads properties of one object instance as text, long or currency. The constructor looks the
 * definition up once; the two leer overloads then use it, or go by name when there is none, and
 * texto, entero and importe wrap leer with a typed Variant and check what comes back. The reader
 * keeps references to the catalogue, the object name and the instance, so these must outlive it.
 */
#include "validation/rules190/LectorObjeto.h"

#include <optional>

#include "platform/vb/Variant.h"

namespace rules190 {

LectorObjeto::LectorObjeto(const clsgestorObjetos& p_Gestor, const std::string& p_strObjeto,
                           const ValoresObjeto& p_Objeto)
    : gestor_(p_Gestor), objeto_(p_strObjeto), instancia_(p_Objeto) {
    try {
        definicion_ = gestor_.definicionSiExiste(objeto_);
    } catch (...) {
        definicion_ = nullptr;
    }
}

void LectorObjeto::leer(std::string_view p_strPropiedad, vb::Variant& p_valor) const {
    std::optional<vb::FoldedKey> clave;
    if (definicion_ != nullptr) {
        try {
            clave.emplace(p_strPropiedad);
        } catch (...) {
            clave.reset();  // asked by name, which reports it
        }
    }
    // A folded key exists here just when the definition does too, so the call below takes the
    // definition branch of the other overload.
    if (clave) leer(*clave, p_valor);
    else gestor_.RecuperarValor(objeto_, std::string(p_strPropiedad), p_valor, instancia_);
}

void LectorObjeto::leer(const vb::FoldedKey& p_Propiedad, vb::Variant& p_valor) const {
    if (definicion_ != nullptr)
        gestor_.RecuperarValor(*definicion_, objeto_, p_Propiedad, p_valor, instancia_);
    else
        gestor_.RecuperarValor(objeto_, std::string(p_Propiedad.given()), p_valor, instancia_);
}

template <class K>
std::string LectorObjeto::texto(const K& p_Propiedad) const {
    // The Variant goes in already holding an empty string, so its type states what is asked for.
    // If it comes back with another type, the empty string is returned instead of a conversion.
    vb::Variant valor{std::string()};
    leer(p_Propiedad, valor);
    return valor.type() == vb::VarType::String ? valor.toString() : std::string();
}

template <class K>
std::int32_t LectorObjeto::entero(const K& p_Propiedad) const {
    vb::Variant valor{std::int32_t{0}};
    leer(p_Propiedad, valor);
    return valor.type() == vb::VarType::Long ? valor.toLong() : 0;
}

template <class K>
vb::Currency LectorObjeto::importe(const K& p_Propiedad) const {
    vb::Variant valor{vb::Currency()};
    leer(p_Propiedad, valor);
    return valor.type() == vb::VarType::Currency ? valor.toCurrency() : vb::Currency();
}

std::string LectorObjeto::str(std::string_view p) const { return texto(p); }
std::string LectorObjeto::str(const vb::FoldedKey& p) const { return texto(p); }
std::int32_t LectorObjeto::lng(std::string_view p) const { return entero(p); }
std::int32_t LectorObjeto::lng(const vb::FoldedKey& p) const { return entero(p); }
vb::Currency LectorObjeto::cur(std::string_view p) const { return importe(p); }
vb::Currency LectorObjeto::cur(const vb::FoldedKey& p) const { return importe(p); }

}  // namespace rules190
