#include "formats/Valores.h"

#include "platform/vb/Error.h"

namespace formats {

std::optional<std::string> Valores::valorPropiedad(std::string_view propiedad) const {
    const vb::Variant* valor = find(propiedad);
    if (!valor) return std::nullopt;
    return textoValor(*valor);
}

ValoresPtr comoValores(const vb::Variant& valor) {
    if (!valor.isObject()) return nullptr;
    return std::dynamic_pointer_cast<Valores>(valor.toObject());
}

std::string textoValor(const vb::Variant& valor) {
    switch (valor.type()) {
        case vb::VarType::Empty:
        case vb::VarType::Null: return {};
        case vb::VarType::String: return valor.toString();
        case vb::VarType::Currency: return valor.toCurrency().toString('.');
        case vb::VarType::Integer:
        case vb::VarType::Long: return std::to_string(valor.toLong());
        case vb::VarType::Double: {
            auto texto = vb::Currency::fromDouble(valor.toDouble()).toString('.');
            return texto;
        }
        case vb::VarType::Object: vb::raise(vb::err::TypeMismatch);
        default: return valor.toString();
    }
}

}  // namespace formats
