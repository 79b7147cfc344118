#include "validation/rules190/LectorObjeto.h"

#include "platform/vb/Variant.h"

namespace rules190 {

LectorObjeto::LectorObjeto(const clsgestorObjetos& p_Gestor, const std::string& p_strObjeto,
                           const ValoresObjeto& p_Objeto)
    : gestor_(p_Gestor), objeto_(p_strObjeto), instancia_(p_Objeto) {
    try {
        definicion_ = gestor_.Objetos.find(objeto_);
    } catch (...) {
        definicion_ = nullptr;
    }
}

void LectorObjeto::leer(std::string_view p_strPropiedad, vb::Variant& p_valor) const {
    if (definicion_ != nullptr)
        gestor_.RecuperarValor(*definicion_, objeto_, p_strPropiedad, p_valor, instancia_);
    else
        gestor_.RecuperarValor(objeto_, std::string(p_strPropiedad), p_valor, instancia_);
}

std::string LectorObjeto::str(std::string_view p_strPropiedad) const {
    vb::Variant valor{std::string()};
    leer(p_strPropiedad, valor);
    return valor.type() == vb::VarType::String ? valor.toString() : std::string();
}

std::int32_t LectorObjeto::lng(std::string_view p_strPropiedad) const {
    vb::Variant valor{std::int32_t{0}};
    leer(p_strPropiedad, valor);
    return valor.type() == vb::VarType::Long ? valor.toLong() : 0;
}

vb::Currency LectorObjeto::cur(std::string_view p_strPropiedad) const {
    vb::Variant valor{vb::Currency()};
    leer(p_strPropiedad, valor);
    return valor.type() == vb::VarType::Currency ? valor.toCurrency() : vb::Currency();
}

}  // namespace rules190
