/*
 * Formats values as text for reports: strFormatear picks a format by type code and leaves the
 * digits to strNumero, while strJustificar separately fits a text to a column width.
 */
#include "documents/model/FInformes.h"

#include <cmath>
#include <cstdio>

#include "common/UTL_FOR.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace documentos::FInformes {

std::string strJustificar(const std::string& p_strTexto, std::int32_t p_lngAlineacion, std::int32_t p_lngAncho) {
    return ui::trapped<std::string>("Imprimir Informe: strJustificar", std::string(), [&] {
        // Trailing blanks go first so that they do not count as width.
        std::string texto = vb::RTrim(p_strTexto);
        const long ancho = std::max<std::int32_t>(p_lngAncho, 0);
        // Trimming after the cut can leave room to fill: "AB CDE" at width 3 becomes "AB", and
        // right alignment makes it " AB".
        if (vb::Len(texto) > ancho) texto = vb::Trim(vb::Left(texto, ancho));
        const long libre = ancho - vb::Len(texto);
        if (libre <= 0) return texto;
        // An odd remainder puts the extra blank on the right when centred: 5 free gives 2 and 3.
        // Another alignment code adds no blanks.
        long izquierda = 0, derecha = 0;
        if (p_lngAlineacion == AlinDerecha) izquierda = libre;
        else if (p_lngAlineacion == AlinIzquierda) derecha = libre;
        else if (p_lngAlineacion == AlinCentro) izquierda = libre / 2, derecha = libre - libre / 2;
        return std::string(static_cast<std::size_t>(izquierda), ' ') + texto +
               std::string(static_cast<std::size_t>(derecha), ' ');
    });
}

std::string strNumero(double p_dblValor, int p_intDecimales) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", p_intDecimales, std::fabs(p_dblValor));
    std::string texto = buffer;
    const auto punto = texto.find('.');
    std::string entero = texto.substr(0, punto);
    const std::string decimales = punto == std::string::npos ? std::string() : texto.substr(punto + 1);
    entero = UTL_FOR::strIncorporarSeparadoresDeMiles(entero, std::string(1, vb::regional().thousandsSeparator));
    // The sign is decided on the rounded text, so -0.004 with 2 decimals prints as zero without a
    // minus.
    std::string r = (p_dblValor < 0 && std::stod(buffer) != 0 ? "-" : "") + entero;
    if (!decimales.empty()) r += std::string(1, vb::regional().decimalSeparator) + decimales;
    return r;
}

std::string strFormatear(const std::string& p_strValor, std::int32_t p_lngTipo) {
    const vb::Variant v(p_strValor);
    // Blank or non-numeric text counts as 0, which codes 33 to 38 print as an empty string.
    const double numero = v.isNumeric() && !vb::Trim(p_strValor).empty() ? v.toDouble() : 0.0;
    switch (p_lngTipo) {
        case 32: {
            if (vb::Val(p_strValor) <= 0) return {};
            try {
                return v.toDate().format("DD/MM/YYYY");
            } catch (...) {
                return p_strValor;
            }
        }
        case 33: {
            // Rounded before the test, so 0.4 prints empty; codes 35 to 38 test the unrounded
            // value.
            const double entero = std::nearbyint(numero);
            return entero <= 0 ? std::string() : strNumero(entero, 0);
        }
        // The one numeric code that prints negative amounts; only zero is left empty.
        case 34: return numero == 0 ? std::string() : strNumero(numero, 2);
        case 35: return numero <= 0 ? std::string() : strNumero(numero, 1);
        case 36: return numero <= 0 ? std::string() : strNumero(numero, 3);
        case 37: return numero <= 0 ? std::string() : strNumero(numero, 4);
        case 38: return numero <= 0 ? std::string() : strNumero(numero, 5);
        default: return p_strValor;
    }
}

}  // namespace documentos::FInformes
