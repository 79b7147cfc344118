#include "screens/grid/basLista.h"

#include "data/db/FuncConversionYColecciones.h"
#include "platform/vb/Strings.h"

namespace grid {

std::string strAjustar(std::string_view texto, int alineacion, std::int32_t ancho) {
    std::string s = vb::Trim(texto);
    if (ancho < 0) ancho = 0;
    if (vb::Len(s) > ancho) s = vb::Trim(vb::Left(s, ancho));
    const long falta = ancho - vb::Len(s);
    if (falta <= 0) return s;
    switch (alineacion) {
    case AjusteDerecha: return vb::Space(falta) + s;
    case AjusteIzquierda: return s + vb::Space(falta);
    case AjusteCentro: return vb::Space(falta / 2) + s + vb::Space(falta - falta / 2);
    default: return s;
    }
}

int AlinearColumna(std::string_view letra) {
    if (letra == "I") return 1;
    if (letra == "D") return 7;
    return 4;
}

int intAlineacionPorTipo(const clsControlLista& definicion) {
    if (definicion.booTexto()) return 1;
    if (definicion.booFecha()) return 4;
    if (definicion.booNumerico()) return 7;
    return -1;
}

std::string strTextoValor(const vb::Variant& valor) { return valor.isNull() ? std::string() : valor.toString(); }

std::string strTextoCelda(const clsControlLista& definicion, const vb::Variant& valor) {
    const std::string texto = strTextoValor(valor);
    if (vb::Trim(texto).empty()) return {};
    const int tipoColumna = definicion.intTipo();
    if (tipoColumna != tipo::Importe && tipoColumna != tipo::Porcentaje) return texto;
    const int decimales = tipoColumna == tipo::Importe ? 2 : definicion.intDecimalesPorcentaje();
    return FuncConversionYColecciones::strCurrencyMEM_PAN(valor.toCurrency(), true, static_cast<std::int16_t>(decimales),
                                                          true);
}

}  // namespace grid

namespace grid {

long intBuscarCadena(const std::string& busqueda, const std::string& campo, int modo) {
    const std::string b = vb::UCase(vb::Trim(busqueda));
    const std::string c = vb::UCase(vb::Trim(campo));
    switch (modo) {
    case CualquierParte: return b.empty() ? (c.empty() ? 0 : 1) : vb::InStr(c, b);
    case TodoElCampo: return b == c ? 1 : 0;
    case ComienzoCampo: return !b.empty() && vb::InStr(c, b) == 1 ? 1 : 0;
    default: return 0;
    }
}

}  // namespace grid
