#pragma once
// One column definition of a list: which field it shows, its caption, type, width,
// alignment and maximum length, read from a row of the list definitions table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/Currency.h"
#include "screens/grid/ColeccionesLista.h"

namespace grid {

class clsControlLista {
public:
    std::int32_t intIndex() const { return intIndex_; }
    const std::string& strOrigenDato() const { return strOrigenDato_; }
    const std::string& strTabla() const { return strTabla_; }
    std::int32_t lngAncho() const { return lngAncho_; }
    const std::string& strAlineacion() const { return strAlineacion_; }
    std::int32_t intMaxLong() const { return intMaxLong_; }
    const std::string& strEtiqueta() const { return strEtiqueta_; }
    const std::string& strTipoDato() const { return strTipoDato_; }

    void intIndex(std::int32_t v) { intIndex_ = v; }
    void strOrigenDato(std::string v) { strOrigenDato_ = std::move(v); }
    void strTabla(std::string v) { strTabla_ = std::move(v); }
    void lngAncho(std::int32_t v) { lngAncho_ = v; }
    void strAlineacion(std::string v) { strAlineacion_ = std::move(v); }
    void intMaxLong(std::int32_t v) { intMaxLong_ = v > 0 ? v : 0; }
    void strEtiqueta(std::string v) { strEtiqueta_ = std::move(v); }
    void strTipoDato(std::string v) { strTipoDato_ = std::move(v); }
    // The catalogue row read by the typed readers below.
    void colPropiedades(Fila fila) { colPropiedades_ = std::move(fila); }

    // Readers of the catalogue row; a missing, empty or NULL value gives "" or 0, a value
    // that cannot be converted raises.
    const vb::Variant& Propiedad(std::string_view clave) const;  // raises 5 for a missing key
    bool booExiste(std::string_view clave, vb::Variant* valor = nullptr) const;
    bool booTieneValor(std::string_view clave, vb::Variant* valor = nullptr) const;
    std::string strPropiedad(std::string_view clave) const;
    std::int32_t lngPropiedad(std::string_view clave) const;
    std::int16_t intPropiedad(std::string_view clave) const;
    vb::Currency curPropiedad(std::string_view clave) const;
    double dblPropiedad(std::string_view clave) const;

    // Type codes, compared exactly.
    bool booTexto() const;
    bool booNumericoEntero() const { return strTipoDato_ == "NE"; }
    bool booNumericoNum() const { return strTipoDato_ == "NUM"; }
    bool booNumericoLng() const { return strTipoDato_ == "LNG"; }
    bool booNumericoCur() const { return strTipoDato_ == "CUR"; }
    bool booNumericoDecimal() const { return strTipoDato_ == "ND"; }
    bool booNumericoDoble() const { return strTipoDato_ == "NB"; }
    bool booImporte() const { return strTipoDato_ == "IMP" || strTipoDato_ == "IM"; }
    bool booNumerico() const;
    bool booPorcentaje() const;  // "PR" and the digit of its decimals
    bool booFecha() const { return strTipoDato_ == "FE"; }
    bool booBooleano() const { return strTipoDato_ == "BO"; }

    // The control's type code: 2 date, 3 amount, 4 percentage, 1 other number, 0 text and
    // anything else.
    int intTipo() const;
    // Decimals of a percentage column: the digit that ends its type code ("PR7" has 7).
    int intDecimalesPorcentaje() const;

    // Appends (campo, tipo) to the order.
    static bool booEstablecerOrden(const std::string& p_strCampo, Orden& p_colOrden, const std::string& p_strTipoOrden);

private:
    std::int32_t intIndex_ = 0;
    std::string strOrigenDato_;
    std::string strTabla_;
    std::int32_t lngAncho_ = 0;
    std::string strAlineacion_;
    std::int32_t intMaxLong_ = 0;
    std::string strEtiqueta_;
    Fila colPropiedades_;
    std::string strTipoDato_;
};

// Column types of the control.
namespace tipo {
inline constexpr int Texto = 0, Numero = 1, Fecha = 2, Importe = 3, Porcentaje = 4;
}

}  // namespace grid
