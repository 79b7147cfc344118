/*
 * Converts values to cell text, fits text to a fixed width and tests a field against a search.
 * Cell text depends on the column type: amounts and percentages are formatted with decimals, and
 * other types keep their plain text.
 */
#include "screens/grid/basLista.h"

#include <cmath>
#include <cstdlib>

#include "data/db/FuncConversionYColecciones.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace grid {

std::string strAjustar(std::string_view texto, int alineacion, std::int32_t ancho) {
    std::string s = vb::Trim(texto);
    if (ancho < 0) ancho = 0;
    // Cutting can leave a blank at the end, so the text is trimmed again before padding: "ab cd"
    // at width 3 becomes "ab" plus one blank. When centring, an odd blank goes to the right.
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

// Text is tested first, then date, then number; -1 means none of them applied.
int intAlineacionPorTipo(const clsControlLista& definicion) {
    if (definicion.booTexto()) return 1;
    if (definicion.booFecha()) return 4;
    if (definicion.booNumerico()) return 7;
    return -1;
}

std::string strTextoValor(const vb::Variant& valor) { return valor.isNull() ? std::string() : valor.toString(); }

namespace {

// "##,##0." and `decimales` zeros: grouped, rounded half away from zero, with the screen's marks.
// An amount has four decimals at most; a percentage may ask for up to nine.
std::string strConDecimales(const vb::Variant& valor, int decimales) {
    namespace fc = FuncConversionYColecciones;
    if (decimales <= 4) return fc::strCurrencyMEM_PAN(valor.toCurrency(), true, static_cast<std::int16_t>(decimales), true);
    const long double escala = std::pow(10.0L, decimales);
    const long double escalado = std::round(static_cast<long double>(valor.toDouble()) * escala);
    // Checked before the cast to long long, which could not hold larger values. The negated
    // comparison also catches NaN.
    if (!(std::fabs(escalado) < 9.0e18L)) vb::raise(vb::err::Overflow);
    const long long entero = std::llabs(static_cast<long long>(escalado));
    std::string digitos = std::to_string(entero);
    // Zeros ensure a digit before the decimal mark: 0.00012 with 5 decimals gives "12", padded to
    // "000012" and split into "0" and "00012".
    if (static_cast<int>(digitos.size()) <= decimales) digitos.insert(0, decimales + 1 - digitos.size(), '0');
    const std::size_t corte = digitos.size() - static_cast<std::size_t>(decimales);
    return (escalado < 0 ? "-" : "") + fc::strPonerSeparadoresMiles(digitos.substr(0, corte)) +
           fc::strSeparadorDecimal() + digitos.substr(corte);
}

}  // namespace

std::string strTextoCelda(const clsControlLista& definicion, const vb::Variant& valor) {
    const std::string texto = strTextoValor(valor);
    // Null and blank values leave here, before any numeric conversion.
    if (vb::Trim(texto).empty()) return {};
    const int tipoColumna = definicion.intTipo();
    if (tipoColumna != tipo::Importe && tipoColumna != tipo::Porcentaje) return texto;
    return strConDecimales(valor, tipoColumna == tipo::Importe ? 2 : definicion.intDecimalesPorcentaje());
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
