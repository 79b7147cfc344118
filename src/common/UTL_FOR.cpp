/*
 * Converts amounts between stored text ("." as decimal mark), screen text ("," as mark, "."
 * between thousands) and vb::Currency. Reading runs from strFormalizarValorBaseDatos through
 * voidTrocearNumero to curCrearCurrency, which rounds and applies the sign. Writing starts at
 * strCurrencyVAL_BAS, which rounds by going through that same reading path, and strCurrencyVAL_PAN
 * passes its digits to StrValorPantalla for the screen. Many routines run their body inside
 * atrapado, which shows a failure and returns a fixed value instead of letting the exception out.
 */
#include "common/UTL_FOR.h"

#include <algorithm>
#include <limits>

#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace UTL_FOR {

namespace {

const std::string Modulo = "Funciones generales de conversión de formatos:";

// Compares the characters directly, so neither the locale nor the bytes of a multi-byte UTF-8
// character can pass for a digit.
bool esDigito(char c) { return c >= '0' && c <= '9'; }

// ui::trapped with the routine's title, put together only when there is a failure to show.
template <class R, class F>
R atrapado(const char* rutina, R fallo, F&& cuerpo) {
    // Only the return value is replaced on failure: strings the body filled by reference keep what
    // they held when it threw.
    try {
        return std::forward<F>(cuerpo)();
    } catch (...) {
        ui::showFailure(Modulo + rutina, ui::describeCurrentException());
        return fallo;
    }
}

// A character a byte: the separator before every group of three from the right.
std::string agruparPorBytes(std::string_view cifras, std::string_view separador) {
    std::string resultado;
    // An upper bound that avoids regrowth: "123456" with "." reserves 8 bytes and uses 7.
    resultado.reserve(cifras.size() + cifras.size() / 3 * separador.size());
    for (std::size_t i = 0; i < cifras.size(); ++i) {
        // For "1234567" the separator goes in before i = 1 and i = 4, where 6 and 3 digits remain.
        // The test i > 0 keeps "123" from starting with a separator.
        if (i > 0 && (cifras.size() - i) % 3 == 0) resultado += separador;
        resultado += cifras[i];
    }
    return resultado;
}

std::string soloDigitos(std::string_view texto) {
    std::string out;
    for (char c : texto)
        if (esDigito(c)) out += c;
    return out;
}

// Integer digits without leading zeros, decimals without trailing ones, "0" when empty.
std::string reducirEntero(std::string_view texto) {
    // Non-digits go first, because a grouping mark could otherwise shield zeros behind it: "0.012"
    // becomes "0012" and then "12".
    return strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(texto));
}
std::string reducirDecimales(std::string_view texto) {
    return strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(texto));
}

}  // namespace

std::string strEliminarCaracteresNoNumericos(std::string_view texto) {
    return atrapado<std::string>("strEliminarCaracteresNoNumericos", {}, [&] {
        const std::string digitos = soloDigitos(texto);
        // "0" rather than the empty text, so the zero-stripping helpers and the comparisons with
        // "0" have a digit to work on.
        return digitos.empty() ? std::string("0") : digitos;
    });
}

std::string strEliminarCerosIzquierda(std::string_view texto) {
    // The size test keeps the last character, so "000" ends as "0" and an empty text stays empty.
    std::string t(texto);
    while (t.size() > 1 && t.front() == '0') t.erase(0, 1);
    return t;
}

std::string strEliminarCerosDerecha(std::string_view texto) {
    std::string t(texto);
    while (t.size() > 1 && t.back() == '0') t.pop_back();
    return t;
}

double lngPotencia(std::int32_t base, std::int16_t exponente) {
    if (exponente < 0) return 0;
    // The product is kept in a double, so a large power loses precision or becomes infinite
    // instead of wrapping around. Exponent 0 gives 1 for every base.
    double r = 1;
    for (int i = 0; i < exponente; ++i) r *= base;
    return r;
}

std::string strRedondearDecimales(std::string_view digitos, std::int16_t posiciones) {
    return atrapado<std::string>("strRedondearDecimales", {}, [&] {
        std::string d = soloDigitos(digitos);
        const long p = posiciones < 0 ? 0 : posiciones;
        // With at most nine places, the kept digits and the power of ten below both fit in a long
        // long.
        if (p > 9) vb::raise(vb::err::Overflow);
        bool subir = false;
        if (static_cast<long>(d.size()) > p) {
            // The size test above makes d[p] a valid index. "456" to 2 places looks at the "6",
            // keeps "45" and rounds up to 46; with 0 places the first digit alone decides.
            subir = d[p] >= '5';  // the dropped digits reach half a unit of the last kept place
            d.resize(p);
        }
        // Fills up to exactly p digits so that the number counts units of the last place: "5" to 2
        // places is 50 hundredths, not 5. The size is never above p here, so the subtraction
        // cannot wrap.
        d.append(p - d.size(), '0');
        long long i = d.empty() ? 0 : std::stoll(d);
        if (subir) ++i;
        long long unidad = 1;
        for (long k = 0; k < p; ++k) unidad *= 10;
        // A carry out of the decimals shows up here: "996" to 2 places is 99 + 1 = 100, which
        // gives "1" with no fraction left.
        std::string texto = std::to_string(i / unidad);
        if (p > 0) {
            std::string fraccion = std::to_string(i % unidad);
            // Puts back the zeros that to_string drops: 5 hundredths must read "05", or 0.05 would
            // turn into 0.5.
            fraccion.insert(0, p - fraccion.size(), '0');
            while (!fraccion.empty() && fraccion.back() == '0') fraccion.pop_back();
            if (!fraccion.empty()) texto += "." + fraccion;
        }
        return texto;
    });
}

void voidTrocearNumero(std::string_view texto, std::string& signo, std::string& entero, std::string& decimales,
                       std::string_view separador) {
    // Set before the trapped body, so an empty text or a failure leaves a well-formed zero. As the
    // outputs are written before the text is read, the text must not be a view of one of them.
    signo = "+";
    entero = "0";
    decimales = "0";
    atrapado<bool>("voidTrocearNumero", false, [&] {
        std::string t = vb::Trim(texto);
        if (t.empty()) return true;
        if (t.front() == '+' || t.front() == '-') {
            signo = std::string(1, t.front());
            t = vb::Trim(t.substr(1));
        }
        // An empty separator would be found at the end of the text, so it is treated as no mark at
        // all.
        const std::size_t marca = separador.empty() ? std::string::npos : t.rfind(separador);
        if (marca != std::string::npos) {
            // Cutting at the last mark, "-0012.340" with "." gives "-", "12" and "34". Earlier
            // marks fall out with the other non-digits: "1.234.5" gives "1234" and "5".
            entero = reducirEntero(t.substr(0, marca));
            decimales = reducirDecimales(t.substr(marca + separador.size()));
        } else {
            entero = reducirEntero(t);
            decimales = "0";
        }
        return true;
    });
}

void TrocearNumero(std::string_view texto, std::string& signo, std::string& entero, std::string& decimales) {
    // Unlike voidTrocearNumero, the parts start empty, so a caller can tell a sign or a part that
    // was not typed from a zero. The text must not be a view of one of these strings.
    signo.clear();
    entero.clear();
    decimales.clear();
    atrapado<bool>("TrocearNumero", false, [&] {
        const std::string t = vb::Trim(texto);
        if (t.empty()) return true;
        long puntos = 0;
        for (char c : t) puntos += c == '.';
        // "12.5" has a single point and splits into "12" and "5". "1.234.567" has two, so ","
        // becomes the mark, the points are skipped and all the digits are integer ones.
        const char marca = t.find(',') != std::string::npos ? ',' : (puntos == 1 ? '.' : ',');
        if (t.front() == '+' || t.front() == '-') signo = std::string(1, t.front());
        bool enDecimales = false;
        for (char c : t) {
            // Leading and trailing zeros are kept as typed. Once in the decimals there is no way
            // back: "1,2,3" gives "1" and "23".
            if (esDigito(c))
                (enDecimales ? decimales : entero) += c;
            else if (c == marca)
                enDecimales = true;
        }
        return true;
    });
}

std::string strFormalizarValorBaseDatos(std::string_view texto) {
    return atrapado<std::string>("strFormalizarValorBaseDatos", "0", [&] {
        std::string t = vb::Trim(texto);
        if (t.empty()) return std::string("0");
        std::string signo;
        if (t.front() == '-' || t.front() == '+') {
            // Only the minus is carried over; a plus is dropped from the stored form.
            if (t.front() == '-') signo = "-";
            t = vb::Trim(t.substr(1));
            if (t.empty()) return std::string("0");
        }
        std::size_t marca = std::string::npos;
        // Searches from the right, so grouping marks further left do not matter: in "1.234,50" the
        // comma is found first, giving "1234" and "5". Without any non-digit the whole text is the
        // integer part.
        for (std::size_t k = t.size(); k > 0; --k)
            if (!esDigito(t[k - 1])) {
                marca = k - 1;
                break;
            }
        const std::string entero = reducirEntero(marca == std::string::npos ? t : t.substr(0, marca));
        const std::string decimales = marca == std::string::npos ? "0" : reducirDecimales(t.substr(marca + 1));
        // The decimals are tested before the integer part so that "-0,50" keeps its sign and gives
        // "-0.5". When both parts are zero the sign is dropped as well.
        if (decimales != "0") return signo + entero + "." + decimales;
        if (entero != "0") return signo + entero;
        return std::string("0");
    });
}

vb::Currency curCrearCurrency(std::string_view signo, std::string_view entero, std::string_view decimales,
                              std::string_view formato) {
    return atrapado<vb::Currency>("curCrearCurrency", {}, [&] {
        // Only the exact text "E" asks for two decimals; any other format rounds to whole units.
        const int posiciones = formato == "E" ? 2 : 0;
        vb::Currency valor;
        const std::string e = vb::Trim(entero);
        if (!e.empty()) {
            const auto leido = vb::Currency::parse(e);
            if (!leido) vb::raise(vb::err::Overflow);  // refused, never cut to its fraction
            valor = *leido;
        }
        // The rounded fraction can reach 1, so it is added as an amount instead of being joined as
        // text: 12 with decimals "996" and "E" gives 13.
        const auto fraccion = vb::Currency::parse(strRedondearDecimales(decimales, static_cast<std::int16_t>(posiciones)));
        if (!fraccion) vb::raise(vb::err::Overflow);
        valor += *fraccion;
        // The sign comes last, on the rounded magnitude, which is what rounds away from zero: "-",
        // "2", "5" without decimals gives -3.
        return vb::Trim(signo) == "-" ? -valor : valor;
    });
}

vb::Currency curBAS_VAL(std::string_view texto, std::string_view formato) {
    return atrapado<vb::Currency>("curBAS_VAL", {}, [&] {
        std::string signo, entero, decimales;
        // The stored form uses "." for its mark whatever the input used, so that is the separator
        // to split at.
        voidTrocearNumero(strFormalizarValorBaseDatos(texto), signo, entero, decimales, ".");
        return curCrearCurrency(signo, entero, decimales, formato);
    });
}

std::string insertarseparadordecimales(std::string_view texto, std::string_view separador, std::int16_t posiciones) {
    return atrapado<std::string>("insertarseparadordecimales", {}, [&] {
        const std::string t = vb::Trim(texto);
        if (posiciones <= 0) return t;
        const long largo = vb::Len(t);
        // The zeros fill the missing places: "5" with 2 gives "0.05", and an empty text gives
        // "0.00".
        if (largo < posiciones) return "0" + std::string(separador) + std::string(posiciones - largo, '0') + t;
        return vb::Left(t, largo - posiciones) + std::string(separador) + vb::Right(t, posiciones);
    });
}

vb::Currency curFic_VAL(std::string_view texto, std::string_view formato) {
    return atrapado<vb::Currency>("curFic_VAL", {}, [&] {
        // "12345" with "E" becomes "123.45" before it is read; with another format the digits are
        // whole units and get no mark.
        const std::string t = formato == "E" ? insertarseparadordecimales(texto, ".", 2) : vb::Trim(texto);
        return curBAS_VAL(t, formato);
    });
}


namespace {

// Unlike strEliminarCerosIzquierda, a text of zeros alone becomes empty, and strCeroSiVacio then
// turns it into a single "0".
std::string sinCerosIzquierda(std::string digitos) {
    const std::size_t primero = digitos.find_first_not_of('0');
    return primero == std::string::npos ? std::string() : digitos.substr(primero);
}

std::string sinCerosDerecha(std::string digitos) {
    const std::size_t ultimo = digitos.find_last_not_of('0');
    return ultimo == std::string::npos ? std::string() : digitos.substr(0, ultimo + 1);
}

}  // namespace

std::string strCurrencyVAL_BAS(vb::Currency importe, std::string_view tipo) {
    return atrapado<std::string>("strCurrencyVAL_BAS", {}, [&] {
        // The round trip through text applies the rounding of curCrearCurrency: 12.345 with "E"
        // becomes 12.35.
        const vb::Currency redondeado = curBAS_VAL(importe.toString('.'), tipo);
        std::string texto = vb::Trim(redondeado.toString('.'));
        const std::size_t punto = texto.find('.');
        if (punto != std::string::npos) {
            std::string decimales = sinCerosDerecha(texto.substr(punto + 1));
            texto = texto.substr(0, punto) + (decimales.empty() ? "" : "." + decimales);
        }
        // Cutting the decimals off a text such as "-0.00" would leave a signed zero, and the
        // stored form of zero has no sign.
        if (texto == "-0") texto = "0";
        return texto;
    });
}

std::string strCurrencyVAL_PAN(vb::Currency importe, std::string_view tipo) {
    return atrapado<std::string>("strCurrencyVAL_PAN", {}, [&] {
        std::string texto = strCurrencyVAL_BAS(importe, tipo);
        std::string signo;
        if (!texto.empty() && texto[0] == '-') {
            signo = "-";
            texto.erase(0, 1);
        }
        const std::size_t punto = texto.find('.');
        // Without a point the position is npos, and substr then takes the whole text.
        const std::string entero = texto.substr(0, punto);
        const std::string decimal = punto == std::string::npos ? std::string() : texto.substr(punto + 1);
        // The digits arrive already rounded for their kind, so the cutting in StrValorPantalla
        // removes nothing from them.
        return StrValorPantalla(signo, entero, decimal, vb::EqualText(vb::Trim(tipo), "P") ? 0 : 2, true);
    });
}

std::string StrValorPantalla(std::string_view p_strSigno, std::string_view p_strEntero, std::string_view p_strDecimal,
                             int p_intDecimales, bool p_booSeparadorMiles) {
    return atrapado<std::string>("StrValorPantalla", {}, [&] {
        const std::string signo = vb::Trim(p_strSigno) == "-" ? "-" : "";
        // Brings "", "0" and "000" to the same "0", which the zero tests below depend on.
        const std::string entero = strCeroSiVacio(sinCerosIzquierda(vb::Trim(p_strEntero)));
        const std::string enteroPantalla =
            p_booSeparadorMiles ? strIncorporarSeparadoresDeMiles(entero, ".") : entero;
        if (p_intDecimales > 0) {
            std::string decimal = strCeroSiVacio(sinCerosDerecha(vb::Trim(p_strDecimal)));
            // Tested before the decimals are cut, so only a true zero is blank: "0" with decimals
            // "004" and 2 places still shows "0,00".
            if (entero == "0" && decimal == "0") return std::string();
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

void anexarCifrasConSeparadoresDeMiles(std::string& destino, std::uintmax_t numero, std::string_view separador) {
    constexpr int Cifras = std::numeric_limits<std::uintmax_t>::digits10 + 1;
    constexpr std::size_t Separador = 8;  // the longest separator written in place
    // The buffer below has room for separators up to that length only; longer ones are built in a
    // string.
    if (separador.size() > Separador) {
        destino += agruparPorBytes(std::to_string(numero), separador);
        return;
    }
    // Written from the last digit back, the separator after every third one.
    char texto[Cifras + (Cifras - 1) / 3 * Separador];
    char* desde = texto + sizeof texto;
    // The separator is written just before a fourth digit, once that digit is known to exist: 1234
    // is laid down as 4, 3, 2, separator, 1, while 123 gets none.
    for (int enGrupo = 0;; ++enGrupo) {
        if (enGrupo == 3) {
            if (separador.size() == 1) {  // the usual case, written without a copy
                *--desde = separador.front();
            } else {
                desde -= separador.size();
                std::copy(separador.begin(), separador.end(), desde);
            }
            enGrupo = 0;
        }
        *--desde = static_cast<char>('0' + numero % 10);
        numero /= 10;
        // Checked after a digit has been written, so the number 0 still gives "0".
        if (numero == 0) break;
    }
    destino.append(desde, static_cast<std::size_t>(texto + sizeof texto - desde));
}

std::string strCifrasConSeparadoresDeMiles(std::uintmax_t numero, std::string_view separador) {
    std::string texto;
    anexarCifrasConSeparadoresDeMiles(texto, numero, separador);
    return texto;
}

std::string strIncorporarSeparadoresDeMiles(std::string_view digitos, std::string_view separador) {
    return atrapado<std::string>("strIncorporarSeparadoresDeMiles", {}, [&] {
        const std::string recortado = vb::Trim(digitos);
        // Bytes and characters coincide only in ASCII. Other texts go through UTF-32, so that a
        // separator never lands inside a multi-byte character.
        if (vb::isAscii(recortado) && vb::isAscii(separador)) return agruparPorBytes(recortado, separador);
        const std::u32string t = vb::toUtf32(recortado);
        std::u32string resultado;
        const std::u32string sep = vb::toUtf32(separador);
        long n = 0;
        // The index is unsigned: comparing before decrementing ends the loop after position 0. The
        // count n covers the characters of the text and not the separators inserted.
        for (auto i = t.size(); i-- > 0;) {
            resultado.insert(resultado.begin(), t[i]);
            if (++n % 3 == 0 && i > 0) resultado.insert(0, sep);
        }
        return vb::toUtf8(resultado);
    });
}

std::int32_t lngBAS_VAL(std::string_view texto) {
    return atrapado<std::int32_t>("lngBAS_VAL", 0, [&]() -> std::int32_t {
        const vb::Variant valor{vb::Trim(texto)};
        if (vb::Trim(texto).empty() || !valor.isNumeric()) return 0;
        return valor.toLong();
    });
}

double lngPAN_VAL(std::string_view texto) {
    // The value passes through a 32-bit integer, so the double never carries a fraction.
    return atrapado<double>("lngPAN_VAL", 0, [&] { return static_cast<double>(lngBAS_VAL(texto)); });
}

}  // namespace UTL_FOR
