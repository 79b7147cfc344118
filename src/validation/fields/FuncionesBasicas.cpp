#include "validation/fields/FuncionesBasicas.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace fields::FuncionesBasicas {

namespace {

// The fill: the first character of the fill text, empty when there is none.
std::string fillOf(std::string_view fill) { return vb::Left(fill, 1); }

std::string repeated(long count, const std::string& fill) {
    return fill.empty() || count <= 0 ? std::string() : vb::String(count, fill);
}

using TextAlignment = std::string (*)(std::string_view, std::int16_t, std::string_view);

// A leading "+" or "-" stays first; the rest is aligned to the width left beside it.
std::string alignSigned(std::string_view number, std::int16_t width, std::string_view fill, TextAlignment align) {
    const std::string first = vb::Left(number, 1);
    const std::string sign = first == "+" || first == "-" ? first : std::string();
    const long digitsWidth = width - vb::Len(sign);
    if (digitsWidth < 0) return std::string(number);
    return sign + align(vb::Mid(number, vb::Len(sign) + 1), static_cast<std::int16_t>(digitsWidth), fill);
}

}  // namespace

void Parar(long p_lngMilliseconds) {
    if (p_lngMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(p_lngMilliseconds));
}

std::string strGetTempPath() {
    try {
        std::string path = os::temporaryFilesFolder().string();
        if (path.empty() || path.back() != '/') path += '/';
        return path;
    } catch (...) {
        return {};
    }
}

std::string strGetWindowsDirectory() {
    try {
        return os::windowsFolder().string();
    } catch (...) {
        return {};
    }
}

std::string strGetComputerName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

vb::Variant strGetShortFileName(const std::string& p_strFileName) {
    if (booStrVacio(p_strFileName)) return {};
    return vb::Variant(p_strFileName);
}

bool booStrVacio(std::string_view p_strString) { return vb::Trim(p_strString).empty(); }

std::string strAddBS(std::string_view p_strPath) {
    std::string path = os::nativePath(vb::Trim(p_strPath));
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool booExisteFile(const std::string& p_strFile) {
    if (booStrVacio(p_strFile)) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(os::nativePath(p_strFile), ec);
    return !ec && std::filesystem::exists(status);
}

std::string strAlinNumeroDer(std::string_view p_strNumero, std::int16_t p_intLong, std::string_view p_strCarRelleno) {
    return alignSigned(p_strNumero, p_intLong, p_strCarRelleno, strAlinCadenaDer);
}

std::string strAlinNumeroIzq(std::string_view p_strNumero, std::int16_t p_intLong, std::string_view p_strCarRelleno) {
    return alignSigned(p_strNumero, p_intLong, p_strCarRelleno, strAlinCadenaIzq);
}

std::string strAlinCadenaIzq(std::string_view p_strCadena, std::int16_t p_longitud, std::string_view p_strCarRelleno) {
    if (p_longitud < 0) return std::string(p_strCadena);
    const long length = vb::Len(p_strCadena);
    if (length < p_longitud) return std::string(p_strCadena) + repeated(p_longitud - length, fillOf(p_strCarRelleno));
    return vb::Left(p_strCadena, p_longitud);
}

std::string strAlinCadenaCen(std::string_view p_strCadena, std::int16_t p_longitud, std::string_view p_strCarRelleno) {
    if (p_longitud < 0) return std::string(p_strCadena);
    const long length = vb::Len(p_strCadena);
    if (length >= p_longitud) return vb::Left(p_strCadena, p_longitud);
    const long d = p_longitud - length;
    const long right = static_cast<long>(vb::roundTo(d / 2.0, 0, vb::Rounding::HalfEven));
    const std::string fill = fillOf(p_strCarRelleno);
    return repeated(d - right, fill) + std::string(p_strCadena) + repeated(right, fill);
}

std::string strAlinCadenaDer(std::string_view p_strCadena, std::int16_t p_longitud, std::string_view p_strCarRelleno) {
    if (p_longitud < 0) return std::string(p_strCadena);
    const long length = vb::Len(p_strCadena);
    if (length < p_longitud) return repeated(p_longitud - length, fillOf(p_strCarRelleno)) + std::string(p_strCadena);
    return vb::Right(p_strCadena, p_longitud);
}

double dblMax(double p_dblNumero1, double p_dblNumero2) { return p_dblNumero1 >= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2; }
double dblMin(double p_dblNumero1, double p_dblNumero2) { return p_dblNumero1 > p_dblNumero2 ? p_dblNumero2 : p_dblNumero1; }

double dblRound(double p_dblNumero, std::int16_t p_intDecimales) {
    if (std::trunc(p_dblNumero) == p_dblNumero && p_intDecimales >= 0) return p_dblNumero;
    const double factor = p_intDecimales == 0 ? 1.0 : std::pow(10.0, p_intDecimales);
    const double y = p_dblNumero * factor;
    if (!std::isfinite(y) || factor == 0.0) return 0;
    double k = std::floor(y);
    if (y - k >= 0.5) k += 1;
    return k / factor;
}

double dblTruncar(double p_dblNumero, std::int16_t p_intDecimales) {
    if (std::trunc(p_dblNumero) == p_dblNumero) return p_dblNumero;
    const double factor = std::pow(10.0, p_intDecimales);
    const double y = p_dblNumero * factor;
    if (!std::isfinite(y) || factor == 0.0) return p_dblNumero;
    return std::floor(y) / factor;
}

vb::Currency curRound(vb::Currency p_curNumero, std::int16_t p_intDecimales) {
    try {
        if (p_curNumero.scaled() % vb::Currency::Scale == 0 && p_intDecimales >= 0) return p_curNumero;
        const vb::Currency factor =
            vb::Currency::fromDouble(p_intDecimales == 0 ? 1.0 : std::pow(10.0, p_intDecimales));
        if (factor == vb::Currency()) return {};
        const vb::Currency y = p_curNumero * factor;
        std::int64_t k = y.scaled() / vb::Currency::Scale;
        if (y.scaled() % vb::Currency::Scale < 0) --k;  // floor
        if (y.scaled() - k * vb::Currency::Scale >= vb::Currency::Scale / 2) ++k;
        return vb::Currency::fromDouble(static_cast<double>(k) / factor.toDouble());
    } catch (...) {
        return {};
    }
}

std::int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                                std::vector<std::string>& p_strEntradas) {
    try {
        p_strEntradas = ini::keyNames(p_strFichero, p_strSeccion);
        const auto count = static_cast<std::int16_t>(p_strEntradas.size());
        if (p_strEntradas.empty()) p_strEntradas.emplace_back();
        return count;
    } catch (...) {
        p_strEntradas.assign(1, std::string());
        return 0;
    }
}

std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto) {
    try {
        return ini::readString(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
    } catch (...) {
        return {};
    }
}

std::int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                   const std::string& p_strEntrada, const std::string& p_strValor) {
    try {
        return ini::writeString(p_strFichero, p_strSeccion, p_strEntrada, std::string_view(p_strValor)) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

std::int16_t intTrocear(std::string_view p_strLinea, std::string_view p_strSeparador,
                        std::vector<std::string>& p_strDestino) {
    p_strDestino.assign(1, std::string());
    const long length = vb::Len(p_strLinea);
    if (length == 0) return 0;
    if (p_strSeparador.empty()) {  // nothing to split at: the whole line is one part
        p_strDestino[0] = std::string(p_strLinea);
        return 1;
    }
    const long separatorLength = vb::Len(p_strSeparador);
    std::vector<std::string> parts;
    long p = 0;
    while (p < length) {
        const long start = p + 1;
        const long found = vb::InStr(start, p_strLinea, p_strSeparador);
        const long end = found > 0 ? found : length + 1;
        parts.push_back(vb::Mid(p_strLinea, start, end - start));
        p = end + separatorLength - 1;
    }
    p_strDestino = std::move(parts);
    return static_cast<std::int16_t>(p_strDestino.size());
}

std::string strSustituirString(std::string_view p_strDonde, std::string_view p_strOrigen, std::string_view p_strDestino,
                               bool p_booCaseSensitive, std::int16_t p_intVeces) {
    if (p_strDonde.empty()) return {};
    if (p_strOrigen.empty() || p_intVeces == 0) return std::string(p_strDonde);
    const vb::Compare compare = p_booCaseSensitive ? vb::Compare::Binary : vb::Compare::Text;
    // With no limit, a replacement that holds the sought text would be found again and
    // again: the search then goes on after the replacement.
    const bool skipReplacement = p_intVeces < 0 && vb::InStr(p_strDestino, p_strOrigen, compare) > 0;
    const long soughtLength = vb::Len(p_strOrigen);
    const long replacementLength = vb::Len(p_strDestino);
    std::string text(p_strDonde);
    long position = 1;
    long remaining = p_intVeces;
    for (;;) {
        const long found = vb::InStr(position, text, p_strOrigen, compare);
        if (found == 0) break;
        text = vb::Left(text, found - 1) + std::string(p_strDestino) + vb::Mid(text, found + soughtLength);
        position = skipReplacement ? found + replacementLength : found;
        if (remaining > 0 && --remaining == 0) break;
    }
    return text;
}

std::string strOemToAnsi(std::string_view p_strOEM) {
    try {
        return vb::oemToAnsi(p_strOEM);
    } catch (...) {
        return std::string(p_strOEM);
    }
}

std::string strAnsiToOem(std::string_view p_strANSI) {
    try {
        return vb::ansiToOem(p_strANSI);
    } catch (...) {
        return std::string(p_strANSI);
    }
}

// Host character set of the submission records.

namespace {

// Windows-1252 code of a character; -1 for one outside the page.
int codigoAnsi(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    const std::string caracter = vb::toUtf8(c);
    try {
        return vb::Asc(caracter);
    } catch (...) {
        return -1;
    }
}

char32_t caracterHost(char32_t c, bool asterisco, bool corchetes) {
    const int code = codigoAnsi(c);
    if (code < 0) return U' ';
    if (code < 128) {
        if (code < 32) return U' ';
        switch (code) {
            case 34: case 39: case 91: case 93: case 94: case 96: return U' ';
            case 42: return asterisco ? U' ' : c;
            case 60: return corchetes ? U'(' : c;
            case 62: return corchetes ? U')' : c;
            default: break;
        }
        if (code >= 123) return U' ';
        if (code >= 97 && code <= 122) return static_cast<char32_t>(code - 32);
        return c;
    }
    auto en = [code](int desde, int hasta) { return code >= desde && code <= hasta; };
    if (code == 128) return U'E';
    if (code == 209 || code == 241 || code == 165 || code == 208) return U'Ñ';
    if (en(192, 198) || en(224, 230)) return U'A';
    if (en(200, 203) || en(232, 235)) return U'E';
    if (en(204, 207) || en(236, 239)) return U'I';
    if (en(210, 214) || en(242, 246)) return U'O';
    if (en(217, 220) || en(249, 252)) return U'U';
    if (code == 162 || code == 199 || code == 231 || code == 169) return U'C';
    if (code == 163) return U'L';
    if (code == 221 || code == 253 || code == 255) return U'Y';
    if (code == 174) return U'R';
    if (code == 215) return U'X';
    if (code == 216 || code == 248) return U'0';
    if (code == 222 || code == 254) return U'P';
    if (code == 223) return U'B';
    if (code == 240) return U'O';
    if (code == 247) return U'/';
    return U' ';
}

// caracterHost of every ASCII character, for each choice of the two options.
struct TablaAsciiHost {
    char de[2][2][128];
    TablaAsciiHost() {
        for (int a = 0; a < 2; ++a)
            for (int c = 0; c < 2; ++c)
                for (char32_t k = 0; k < 128; ++k) de[a][c][k] = static_cast<char>(caracterHost(k, a != 0, c != 0));
    }
};

// Whether eight ASCII bytes are all blanks, digits or capitals, which every choice keeps.
bool quedanIgual(std::uint64_t ocho) {
    constexpr std::uint64_t altos = 0x8080808080808080ull;
    constexpr std::uint64_t unos = 0x0101010101010101ull;
    const auto desde = [ocho](std::uint64_t byte) { return (ocho + (0x80 - byte) * unos) & altos; };  // 0x80 where >= byte
    const std::uint64_t blancos = ~((ocho ^ (' ' * unos)) + 0x7f * unos) & altos;
    const std::uint64_t digitos = desde('0') & ~desde('9' + 1);
    const std::uint64_t capitales = desde('A') & ~desde('Z' + 1);
    return (blancos | digitos | capitales) == altos;
}

// The same of thirty-two bytes, any of them (a byte outside ASCII is none of those).
bool quedanIgual32(const char* bytes) {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const auto guardados = [](const char* desde) {
        Bytes v;
        std::memcpy(&v, desde, sizeof v);
        return (v == ' ') | (static_cast<Bytes>(v - '0') <= 9) | (static_cast<Bytes>(v - 'A') <= 25);
    };
    const auto todos = guardados(bytes) & guardados(bytes + sizeof(Bytes));
    std::uint64_t mitades[2];
    std::memcpy(mitades, &todos, sizeof mitades);
    return (mitades[0] & mitades[1]) == ~std::uint64_t{0};
}

}  // namespace

bool booConvertir_Cadena_HOST(std::string& p_strTexto, bool p_booAsterisco, bool p_booCorchetes) {
    // ASCII gives ASCII, character for character: converted in place up to the first other byte.
    static const TablaAsciiHost tabla;
    const char* formaAscii = tabla.de[p_booAsterisco][p_booCorchetes];
    char* p = p_strTexto.data();
    const std::size_t n = p_strTexto.size();
    std::size_t i = 0;
    // Eight bytes at `k` converted; false, leaving them, when one is outside ASCII.
    const auto palabra = [&](std::size_t k) {
        std::uint64_t ocho;
        std::memcpy(&ocho, p + k, 8);
        if ((ocho & 0x8080808080808080ull) != 0) return false;
        if (!quedanIgual(ocho))
            for (std::size_t j = k; j < k + 8; ++j) p[j] = formaAscii[static_cast<unsigned char>(p[j])];
        return true;
    };
    while (i + 32 <= n) {
        if (!quedanIgual32(p + i)) {
            std::size_t k = i;
            while (k < i + 32 && palabra(k)) k += 8;
            if (k < i + 32) {  // a byte outside ASCII in the word at k
                i = k;
                break;
            }
        }
        i += 32;
    }
    for (; i + 8 <= n && palabra(i); i += 8) {
    }
    for (; i < n && static_cast<unsigned char>(p[i]) < 0x80; ++i) p[i] = formaAscii[static_cast<unsigned char>(p[i])];
    if (i == n) return true;
    bool ok = true;
    const long largo = vb::Len(p_strTexto);
    std::string resultado;
    resultado.reserve(p_strTexto.size());
    resultado.assign(p_strTexto, 0, i);
    while (i < p_strTexto.size()) {
        const auto byte = static_cast<unsigned char>(p_strTexto[i]);
        if (byte < 0x80) {  // an ASCII character stays one
            resultado.push_back(formaAscii[byte]);
            ++i;
            continue;
        }
        const char32_t c = vb::nextCodePoint(p_strTexto, i);
        char32_t host = c;
        try {
            host = caracterHost(c, p_booAsterisco, p_booCorchetes);
        } catch (...) {
            ui::showFailure("booConvertir_Cadena_HOST", ui::describeCurrentException());
            ok = false;
        }
        resultado += vb::toUtf8(host);
    }
    p_strTexto = std::move(resultado);
    return ok && vb::Len(p_strTexto) == largo;
}

bool booConvertirRegistroHOST(std::string& p_strTexto) {
    try {
        return booConvertir_Cadena_HOST(p_strTexto, true, true);
    } catch (...) {
        return false;
    }
}

bool booConvertirHOST(std::string& p_strTexto) {
    try {
        return booConvertir_Cadena_HOST(p_strTexto, false, false);
    } catch (...) {
        return false;
    }
}

std::string strConvertirHOST_OEM(std::string& p_strTexto) {
    if (!booConvertirHOST(p_strTexto)) return {};
    return strAnsiToOem(p_strTexto);
}

}  // namespace fields::FuncionesBasicas
