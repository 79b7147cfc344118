#pragma once
// The collections that cross the record engine's interface: ordered values with optional
// keys (texts, numbers, flags, or nested collections held as objects).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/Collection.h"
#include "platform/vb/Variant.h"

namespace formats {

// Anything that answers a lookup by property name (the items of an object collection
// in the "MAO" build mode: object instances, or a MAO decomposition).
class PropiedadesObjeto {
public:
    virtual ~PropiedadesObjeto() = default;
    // The property's value as text; empty when the object has no such property.
    virtual std::optional<std::string> valorPropiedad(std::string_view propiedad) const = 0;
};

class Valores : public vb::Object, public PropiedadesObjeto, public vb::Collection<vb::Variant> {
public:
    std::optional<std::string> valorPropiedad(std::string_view propiedad) const override;
};

using ValoresPtr = std::shared_ptr<Valores>;

inline ValoresPtr nuevosValores() { return std::make_shared<Valores>(); }
inline vb::Variant comoVariant(ValoresPtr valores) { return vb::Variant(std::shared_ptr<vb::Object>(std::move(valores))); }
// The nested collection a value holds; null when it holds none.
ValoresPtr comoValores(const vb::Variant& valor);
// A value as the text the engine works with: numbers with "." as decimal point, Empty and
// Null as the empty text. An object raises 13.
std::string textoValor(const vb::Variant& valor);
// The same text without a copy where the value holds a text; other values are written into
// `almacen`, which the view then shows.
std::string_view vistaTextoNoTexto(const vb::Variant& valor, std::string& almacen);
inline std::string_view vistaTexto(const vb::Variant& valor, std::string& almacen) {
    if (const std::string* texto = valor.text()) return *texto;
    return vistaTextoNoTexto(valor, almacen);
}
// Whether the value is a text of exactly these bytes.
inline bool esTextoIgual(const vb::Variant& valor, std::string_view bytes) {
    const std::string* texto = valor.text();
    return texto && texto->size() == bytes.size() && vb::sameBytes(texto->data(), bytes.data(), bytes.size());
}

}  // namespace formats
