#pragma once
// Typed reads of the properties of one object instance through the object catalogue, the
// object's definition looked up once for all of them. A read that fails (the object or the
// property is not defined, or the memory type is not the one asked) is reported by the
// catalogue as each of its reads reports it, and gives the type's empty value.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/objects/TiposObjeto.h"
#include "data/objects/clsgestorObjetos.h"
#include "platform/vb/Currency.h"

namespace rules190 {

class LectorObjeto {
public:
    LectorObjeto(const clsgestorObjetos& p_Gestor, const std::string& p_strObjeto, const ValoresObjeto& p_Objeto);

    // A property by its name, or by its key already folded (the rules' own names).
    std::string str(std::string_view p_strPropiedad) const;
    std::string str(const vb::FoldedKey& p_Propiedad) const;
    std::int32_t lng(std::string_view p_strPropiedad) const;
    std::int32_t lng(const vb::FoldedKey& p_Propiedad) const;
    vb::Currency cur(std::string_view p_strPropiedad) const;
    vb::Currency cur(const vb::FoldedKey& p_Propiedad) const;

private:
    void leer(std::string_view p_strPropiedad, vb::Variant& p_valor) const;
    void leer(const vb::FoldedKey& p_Propiedad, vb::Variant& p_valor) const;
    template <class K>
    std::string texto(const K& p_Propiedad) const;
    template <class K>
    std::int32_t entero(const K& p_Propiedad) const;
    template <class K>
    vb::Currency importe(const K& p_Propiedad) const;

    const clsgestorObjetos& gestor_;
    const std::string& objeto_;
    const ValoresObjeto& instancia_;
    const clsDefinicionObjeto* definicion_ = nullptr;  // none: every read asks by name, and reports it
};

}  // namespace rules190
