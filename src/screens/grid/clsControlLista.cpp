/*
 * Answers questions about one list column from two sources: the catalogue row in colPropiedades_
 * and the type code in strTipoDato_. The typed readers go through booTieneValor, so an absent,
 * NULL, Empty or zero-length value becomes the default of the reader before a conversion runs. The
 * type tests look at the type code alone, and intTipo condenses them into one number.
 */
#include "screens/grid/clsControlLista.h"

#include <algorithm>

#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"

namespace grid {

const vb::Variant& clsControlLista::Propiedad(std::string_view clave) const { return colPropiedades_.item(clave); }

bool clsControlLista::booExiste(std::string_view clave, vb::Variant* valor) const {
    const vb::Variant* hallado = colPropiedades_.find(clave);
    if (!hallado) return false;
    if (valor) *valor = *hallado;
    return true;
}

bool clsControlLista::booTieneValor(std::string_view clave, vb::Variant* valor) const {
    const vb::Variant* hallado = colPropiedades_.find(clave);
    if (!hallado || hallado->isNull() || hallado->isEmpty()) return false;
    // Blanks count as a value here: " " passes and goes on to the conversion, while "" is refused.
    if (const std::string* texto = hallado->text(); texto && texto->empty()) return false;
    if (valor) *valor = *hallado;
    return true;
}

std::string clsControlLista::strPropiedad(std::string_view clave) const {
    vb::Variant v;
    return booTieneValor(clave, &v) ? v.toString() : std::string();
}

std::int32_t clsControlLista::lngPropiedad(std::string_view clave) const {
    vb::Variant v;
    return booTieneValor(clave, &v) ? v.toLong() : 0;
}

std::int16_t clsControlLista::intPropiedad(std::string_view clave) const {
    vb::Variant v;
    return booTieneValor(clave, &v) ? v.toInteger() : std::int16_t{0};
}

vb::Currency clsControlLista::curPropiedad(std::string_view clave) const {
    vb::Variant v;
    return booTieneValor(clave, &v) ? v.toCurrency() : vb::Currency{};
}

double clsControlLista::dblPropiedad(std::string_view clave) const {
    vb::Variant v;
    return booTieneValor(clave, &v) ? v.toDouble() : 0.0;
}

bool clsControlLista::booTexto() const {
    return strTipoDato_ == "STR" || strTipoDato_ == "TXT" || strTipoDato_ == "TX";
}

bool clsControlLista::booNumerico() const {
    return booNumericoEntero() || booNumericoNum() || booNumericoLng() || booNumericoCur() || booNumericoDecimal() ||
           booNumericoDoble() || booImporte();
}

bool clsControlLista::booPorcentaje() const { return strTipoDato_.size() == 3 && strTipoDato_.starts_with("PR"); }

int clsControlLista::intTipo() const {
    // The order of the tests matters: booNumerico is also true for amounts, so "IMP" asked there
    // first would give 1 instead of 3.
    if (booFecha()) return tipo::Fecha;
    if (booImporte()) return tipo::Importe;
    if (booPorcentaje()) return tipo::Porcentaje;
    if (booNumerico()) return tipo::Numero;
    return tipo::Texto;
}

int clsControlLista::intDecimalesPorcentaje() const {
    const char digito = strTipoDato_.empty() ? '0' : strTipoDato_.back();
    if (digito < '0' || digito > '9') return 0;
    // For "PR2" this is '2' - '0' = 2; a code that ends in a letter has already left with 0.
    return digito - '0';
}

bool clsControlLista::booEstablecerOrden(const std::string& p_strCampo, Orden& p_colOrden,
                                         const std::string& p_strTipoOrden) {
    return ui::trappedBool("Establecer Orden", [&] {
        p_colOrden.push_back({p_strCampo, p_strTipoOrden});
        return true;
    });
}

}  // namespace grid
