/*
 * Turns variants into texts for the engine and reaches nested collections. `textoValor` copies a
 * held text at once and sends other kinds through `vistaTexto` to the switch in
 * `vistaTextoNoTexto`.
 */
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
    // An object of another class gives null too.
    return std::dynamic_pointer_cast<Valores>(valor.toObject());
}

std::string textoValor(const vb::Variant& valor) {
    if (const std::string* texto = valor.text()) return *texto;
    // Starts empty, which is the result for Empty and Null.
    std::string almacen;
    vistaTexto(valor, almacen);
    return almacen;
}

std::string_view vistaTextoNoTexto(const vb::Variant& valor, std::string& almacen) {
    switch (valor.type()) {
        // The view is empty here and `almacen` keeps its old content, so callers read the view,
        // not the buffer.
        case vb::VarType::Empty:
        case vb::VarType::Null: return {};
        case vb::VarType::String: return *valor.text();
        case vb::VarType::Currency: almacen = valor.toCurrency().toString('.'); break;
        case vb::VarType::Integer:
        case vb::VarType::Long: almacen = std::to_string(valor.toLong()); break;
        case vb::VarType::Double: almacen = vb::Currency::fromDouble(valor.toDouble()).toString('.'); break;
        case vb::VarType::Object: vb::raise(vb::err::TypeMismatch);
        default: almacen = valor.toString(); break;
    }
    return almacen;
}

}  // namespace formats
