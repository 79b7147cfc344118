/*
 * Chooses the conversion between stored values and screen text, and leaves most of the detailed
 * work to the functions of the data layer. Going out, strMEM_PAN picks by the type the variant
 * holds; coming in, varPAN_MEM picks by a type code and first tidies the text of numbers. Failures
 * are shown in a message and not thrown on, so a caller has to be ready for an empty result. No
 * state is kept between calls.
 */
#include "screens/runtime/ConversionesPantalla.h"

#include <algorithm>

#include "data/db/FuncConversionYColecciones.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace FuncConversionYColecciones {

namespace {

void tipoNoTratable(const std::string& tipo) {
    ui::msgBox("Variable de tipo no tratable '" + tipo + "'", ui::style::Information);
}

// A number as a "NUMERO" field writes it: thousands points dropped, a trailing "-" the sign.
std::string textoNumero(std::string texto) {
    // For example, "1.234,50-" loses its point and becomes "1234,50-", and the step below turns
    // that into "-1234,50".
    texto.erase(std::remove(texto.begin(), texto.end(), '.'), texto.end());
    // A lone "-" is left alone, and a text that already starts with "-" does not get a second
    // sign. The trim covers a blank before the sign: "5 -" becomes "-5".
    if (texto.size() > 1 && texto.back() == '-' && texto.front() != '-') {
        texto.pop_back();
        texto = "-" + vb::Trim(texto);
    }
    return texto;
}

void signoNoAdmitido(const std::string& texto) {
    ui::msgBox("Este campo no admite valores negativos: '" + texto + "'.", ui::style::Information, "PAN->MEM");
}

}  // namespace

std::string strMEM_PAN(const vb::Variant& p_varValor, std::int32_t p_lngLongitud, std::int32_t p_lngDecimales,
                       bool p_booMostrarCero, bool p_booCodigo, bool p_booSeparadoresMiles,
                       const std::string& p_strFormatoGenerico, bool p_booCerosIZQ, bool p_booCerosDER) {
    return ui::trapped<std::string>("MEM->PAN", {}, [&]() -> std::string {
        switch (p_varValor.type()) {
            case vb::VarType::Long:
                return strLongMEM_PAN(p_varValor.toLong(), p_lngLongitud, p_booMostrarCero, p_booSeparadoresMiles,
                                      p_booCodigo, p_booCerosDER, p_booCerosIZQ);
            case vb::VarType::Currency:
                // The decimals are limited before the cast to 16 bits, so that 40000 becomes 32767
                // and does not wrap to a negative number.
                return strCurrencyMEM_PAN(p_varValor.toCurrency(), p_booSeparadoresMiles,
                                          static_cast<std::int16_t>(std::clamp<std::int32_t>(p_lngDecimales, -32768, 32767)),
                                          p_booMostrarCero);
            case vb::VarType::String:
                return strStringMEM_PAN(p_varValor.toString(), p_lngLongitud, p_strFormatoGenerico, p_booCodigo,
                                        p_booCerosDER, p_booCerosIZQ);
            case vb::VarType::Boolean:
                return strBooleanMEM_PAN(p_varValor.toBoolean());
            default:
                tipoNoTratable(std::to_string(static_cast<int>(p_varValor.type())));
                return {};
        }
    });
}

vb::Variant varPAN_MEM(std::string& p_strValor, const std::string& p_strTipoMemoria, std::int32_t p_lngLongitud,
                       std::int32_t p_lngDecimales, const std::string& p_strFormatoGenerico, bool p_booPuntoComa,
                       bool p_booSigno) {
    // Stays empty until a branch has converted the text, so a conversion that throws returns an
    // empty value after the message.
    vb::Variant resultado;
    try {
        p_strValor = vb::Trim(p_strValor);
        // Work goes on in a copy: the caller's text is only trimmed, and the message about a
        // refused sign quotes what was typed, not the rearranged number.
        std::string texto = p_strValor;
        const std::string tipo = vb::UCase(vb::Trim(p_strTipoMemoria));
        const bool numero = vb::UCase(vb::Trim(p_strFormatoGenerico)) == "NUMERO";
        if (tipo == "CUR") {
            // The "NUMERO" format wins over p_booPuntoComa, since the point means something
            // different in each. "1.5" is read as 15 in a "NUMERO" field, but becomes "1,5" when
            // only p_booPuntoComa is set.
            if (numero)
                texto = textoNumero(texto);
            else if (p_booPuntoComa)
                texto = strPuntoAComa(texto);
            const vb::Currency valor = curPAN_MEM(texto, p_lngDecimales);
            // The sign is tested on the converted amount, not by looking for a "-" in the text.
            if (!p_booSigno && valor.scaled() < 0) {
                signoNoAdmitido(p_strValor);
                return {};
            }
            resultado = vb::Variant(valor);
        } else if (tipo == "LNG") {
            // Whole numbers ignore p_booPuntoComa and the decimals; only the "NUMERO" clean-up
            // applies to them.
            const std::int32_t valor = lngPAN_MEM(numero ? textoNumero(texto) : texto);
            if (!p_booSigno && valor < 0) {
                signoNoAdmitido(p_strValor);
                return {};
            }
            resultado = vb::Variant(valor);
        } else if (tipo == "STR") {
            resultado = vb::Variant(strStringPAN_MEM(texto, p_lngLongitud, p_strFormatoGenerico));
        } else if (tipo == "BOO") {
            resultado = vb::Variant(booPAN_MEM(texto));
        } else {
            tipoNoTratable(p_strTipoMemoria);
            // After the message, an unknown type still hands back the trimmed text as a string
            // value.
            resultado = vb::Variant(texto);
        }
    } catch (...) {
        ui::showFailure("PAN->MEM", ui::describeCurrentException());
    }
    return resultado;
}

std::string strStringPAN_MEM(std::string_view p_strValor, std::int32_t p_lngLongitud,
                             const std::string& p_strFormatoGenerico) {
    std::string resultado;
    try {
        resultado = vb::Trim(p_strValor);
        // Leaves before the format is looked at, so without a positive length even a "FECHA" or
        // "HORA" text is only trimmed.
        if (p_lngLongitud <= 0) return resultado;
        const std::string generico = vb::UCase(vb::Trim(p_strFormatoGenerico));
        if (generico == "FECHA") return strNormalizarFecha(resultado);
        if (generico == "HORA") return strNormalizarHora(resultado);
        // Trimmed again because the cut may end on a blank: "AB CD" cut to 3 is "AB ", which
        // becomes "AB".
        if (vb::Len(resultado) > p_lngLongitud) resultado = vb::Trim(vb::Left(resultado, p_lngLongitud));
    } catch (...) {
        ui::showFailure("PAN->MEM (string)", ui::describeCurrentException());
    }
    return resultado;
}

std::string strPuntoAComa(std::string_view p_strValor) {
    std::string texto(p_strValor);
    try {
        if (texto.find(',') != std::string::npos) return texto;
        // "12.50" becomes "12,50". With two or more points, as in "1.234.567", they cannot be
        // decimal signs and the text stays as it is; "1.234,5" has already left above because of
        // its comma.
        if (std::count(texto.begin(), texto.end(), '.') == 1) std::replace(texto.begin(), texto.end(), '.', ',');
    } catch (...) {
        ui::showFailure("", ui::describeCurrentException());
        return std::string(p_strValor);
    }
    return texto;
}

}  // namespace FuncConversionYColecciones
