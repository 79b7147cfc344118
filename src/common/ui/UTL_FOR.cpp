/*
 * Turns amount texts into a normal form, into rounded Currency values and back into stored or
 * screen text. strFormalizarValorBaseDatos feeds curBAS_VAL, strCurrencyVAL_BAS rounds through it,
 * and strCurrencyVAL_PAN splits that result into sign, integer and decimals for StrValorPantalla.
 * The splitting, trimming and grouping are done on digit strings, not on numbers.
 */
#include "common/ui/UTL_FOR.h"

#include <cctype>
#include <optional>

#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace UTL_FOR {

namespace {

const std::string TituloModulo = "Funciones generales de conversión de formatos:";

std::string sinCerosIzquierda(std::string digitos) {
    // "007" gives "7" and "000" gives an empty text, which the callers turn into "0".
    const std::size_t primero = digitos.find_first_not_of('0');
    return primero == std::string::npos ? std::string() : digitos.substr(primero);
}

std::string sinCerosDerecha(std::string digitos) {
    const std::size_t ultimo = digitos.find_last_not_of('0');
    return ultimo == std::string::npos ? std::string() : digitos.substr(0, ultimo + 1);
}

}  // namespace

std::string strFormalizarValorBaseDatos(std::string_view texto) {
    std::string t = vb::Trim(texto);
    if (t.empty()) return "0";
    std::string signo;
    if (t[0] == '-' || t[0] == '+') {
        if (t[0] == '-') signo = "-";
        t = vb::Trim(t.substr(1));
        if (t.empty()) return "0";
    }
    const auto digitos = [](std::string_view parte) {
        std::string d;
        for (char c : parte)
            if (std::isdigit(static_cast<unsigned char>(c))) d += c;
        return d;
    };
    // Everything but digits before the last mark is dropped as grouping: "1.234,50" splits at the
    // comma into "1234" and "5" and gives "1234.5". With a single mark, "1.234" reads as one unit
    // and 234 thousandths.
    const std::size_t marca = t.find_last_not_of("0123456789");
    std::string entero = sinCerosIzquierda(digitos(marca == std::string::npos ? t : t.substr(0, marca)));
    std::string decimal = marca == std::string::npos ? std::string() : sinCerosDerecha(digitos(t.substr(marca + 1)));
    if (entero.empty()) entero = "0";
    if (decimal.empty()) decimal = "0";
    if (decimal != "0") return signo + entero + "." + decimal;
    if (entero != "0") return signo + entero;
    // Both parts are zero here, so the sign is dropped: "-0,00" gives "0".
    return "0";
}

vb::Currency curBAS_VAL(std::string_view texto, std::string_view tipo) {
    const auto valor = vb::Currency::parse(strFormalizarValorBaseDatos(texto), '.');
    if (!valor) vb::raise(vb::err::Overflow);
    // "2.345" of kind "E" gives 2.35, and "-2.5" of another kind gives -3.
    return valor->rounded(tipo == "E" ? 2 : 0, vb::Rounding::HalfAwayFromZero);
}

std::string strCurrencyVAL_BAS(vb::Currency importe, std::string_view tipo) {
    return ui::trapped<std::string>(TituloModulo + "strCurrencyVAL_BAS", {}, [&] {
        const vb::Currency redondeado = curBAS_VAL(importe.toString('.'), tipo);
        std::string texto = vb::Trim(redondeado.toString('.'));
        const std::size_t punto = texto.find('.');
        if (punto != std::string::npos) {
            std::string decimales = sinCerosDerecha(texto.substr(punto + 1));
            texto = texto.substr(0, punto) + (decimales.empty() ? "" : "." + decimales);
        }
        // A small negative amount can round to zero, as -0.3 without decimals does; zero must
        // carry no sign.
        if (texto == "-0") texto = "0";
        return texto;
    });
}

std::string strCurrencyVAL_PAN(vb::Currency importe, std::string_view tipo) {
    return ui::trapped<std::string>(TituloModulo + "strCurrencyVAL_PAN", {}, [&] {
        std::string texto = strCurrencyVAL_BAS(importe, tipo);
        std::string signo;
        if (!texto.empty() && texto[0] == '-') {
            signo = "-";
            texto.erase(0, 1);
        }
        const std::size_t punto = texto.find('.');
        // With no point, punto is npos and substr takes the whole text.
        const std::string entero = texto.substr(0, punto);
        const std::string decimal = punto == std::string::npos ? std::string() : texto.substr(punto + 1);
        // An amount of 1234567.5 of kind "E" arrives as "1234567" and "5" and leaves as
        // "1.234.567,50".
        return StrValorPantalla(signo, entero, decimal, vb::EqualText(vb::Trim(tipo), "P") ? 0 : 2, true);
    });
}

std::string StrValorPantalla(std::string_view p_strSigno, std::string_view p_strEntero, std::string_view p_strDecimal,
                             int p_intDecimales, bool p_booSeparadorMiles) {
    return ui::trapped<std::string>(TituloModulo + "StrValorPantalla", {}, [&] {
        const std::string signo = vb::Trim(p_strSigno) == "-" ? "-" : "";
        const std::string entero = strCeroSiVacio(sinCerosIzquierda(vb::Trim(p_strEntero)));
        const std::string enteroPantalla =
            p_booSeparadorMiles ? strIncorporarSeparadoresDeMiles(entero, ".") : entero;
        if (p_intDecimales > 0) {
            std::string decimal = strCeroSiVacio(sinCerosDerecha(vb::Trim(p_strDecimal)));
            if (entero == "0" && decimal == "0") return std::string();
            // With two places, "5" is completed to "50" and "129" is cut to "12".
            if (vb::Len(decimal) > p_intDecimales) decimal = vb::Left(decimal, p_intDecimales);
            else decimal += std::string(static_cast<std::size_t>(p_intDecimales - vb::Len(decimal)), '0');
            return signo + enteroPantalla + "," + decimal;
        }
        if (entero == "0") return std::string();
        return signo + enteroPantalla;
    });
}

std::string strCeroSiVacio(std::string_view texto) {
    const std::string t = vb::Trim(texto);
    return t.empty() ? "0" : t;
}

std::string strIncorporarSeparadoresDeMiles(std::string_view digitos, std::string_view separador) {
    return ui::trapped<std::string>(TituloModulo + "strIncorporarSeparadoresDeMiles", {}, [&] {
        const std::u32string t = vb::toUtf32(vb::Trim(digitos));
        std::u32string resultado;
        const std::u32string sep = vb::toUtf32(separador);
        long n = 0;
        // Walks from the last digit and puts a separator after every third, except when no digit
        // is left: "1234567" gives "1.234.567" and "123" stays as it is. UTF-32 makes each step
        // one character.
        for (auto i = t.size(); i-- > 0;) {
            resultado.insert(resultado.begin(), t[i]);
            if (++n % 3 == 0 && i > 0) resultado.insert(0, sep);
        }
        return vb::toUtf8(resultado);
    });
}

}  // namespace UTL_FOR
