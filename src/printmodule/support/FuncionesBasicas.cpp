#include "printmodule/support/FuncionesBasicas.h"

#include <cstdio>

#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "printmodule/support/clsGestorParametros.h"
#include "validation/fields/FuncionesBasicas.h"

namespace mi::FuncionesBasicas {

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

}  // namespace

std::string strOemToAnsi(const std::string& p_strTexto) { return fields::FuncionesBasicas::strOemToAnsi(p_strTexto); }
std::string strAnsiToOem(const std::string& p_strTexto) { return fields::FuncionesBasicas::strAnsiToOem(p_strTexto); }

bool booConvertir_Cadena_HOST(std::string& p_strTexto, bool p_booAsterisco, bool p_booCorchetes) {
    bool ok = true;
    const long largo = vb::Len(p_strTexto);
    std::u32string resultado;
    resultado.reserve(p_strTexto.size());
    std::size_t i = 0;
    while (i < p_strTexto.size()) {
        const char32_t c = vb::nextCodePoint(p_strTexto, i);
        try {
            resultado.push_back(caracterHost(c, p_booAsterisco, p_booCorchetes));
        } catch (...) {
            ui::showFailure("booConvertir_Cadena_HOST", ui::describeCurrentException());
            resultado.push_back(c);
            ok = false;
        }
    }
    p_strTexto = vb::toUtf8(resultado);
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

std::string strVersionImpreso(bool p_booQvd, const std::string& p_strTexto, int p_intMayor, int p_intMenor,
                              int p_intRevision) {
    std::string marca = "V" + std::to_string(p_intMayor) + "." + std::to_string(p_intMenor);
    if (p_intRevision > 0) marca += "." + std::to_string(p_intRevision);
    marca += p_booQvd ? " 1" : " 2";
    if (!vb::Trim(p_strTexto).empty()) marca += "-" + p_strTexto;
    return marca;
}

std::string strVersionImpreso(const clsGestorParametros& p_Parametros, const std::string& p_strTexto) {
    int mayor = 0, menor = 0, revision = 0;
    std::sscanf(TELVO_VERSION, "%d.%d.%d", &mayor, &menor, &revision);
    bool qvd = false;
    try {
        qvd = p_Parametros.BooQvd();
    } catch (...) {
    }
    return strVersionImpreso(qvd, p_strTexto, mayor, menor, revision);
}

}  // namespace mi::FuncionesBasicas
