/*
 * Splits texts at a separator, fits them to fixed widths and takes delimited or quoted pieces out
 * of them. DividirCadena makes one cut and DescomponerCadena repeats it until the text is used up,
 * both through separadorDe and cortar. strJustificar prepares a value and leaves cutting and
 * padding to fitUnsigned. An exception caught here is shown, and the caller gets what had been
 * built so far or a neutral value.
 */
#include "common/UTL_STR.h"

#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace UTL_STR {

namespace {

const std::string TituloModulo = "Funciones generales de cadenas de caracteres:";

void mostrarFallo(const std::string& operacion) {
    ui::showFailure(TituloModulo + operacion, ui::describeCurrentException());
}

std::string fitUnsigned(std::string valor, bool numerico, int justificacion, long ancho) {
    // A number keeps its last digits and a text its beginning: at width 3, "12345" gives "345" or
    // "123". The trim can shorten the result again, so the missing width is measured afterwards.
    if (vb::Len(valor) > ancho) valor = vb::Trim(numerico ? vb::Right(valor, ancho) : vb::Left(valor, ancho));
    const long falta = ancho - vb::Len(valor);
    if (falta <= 0) return valor;
    const std::string relleno = numerico ? "0" : " ";
    switch (justificacion) {
        case JustificarDerecha: return vb::String(falta, relleno) + valor;
        case JustificarIzquierda: return valor + vb::String(falta, relleno);
        // An odd remainder goes to the right: 3 missing characters become 1 before and 2 after.
        case JustificarCentro: return vb::String(falta / 2, relleno) + valor + vb::String(falta - falta / 2, relleno);
        default: return valor;
    }
}

// The separator: the first character of `separador`, "|" when it is empty.
std::string separadorDe(std::string_view separador) {
    return separador.empty() ? std::string("|") : vb::Left(separador, 1);
}

// Cuts `texto` at the first separator; False only for an empty text.
bool cortar(std::string_view texto, std::string_view sep, std::string_view& parte, std::string_view& resto) {
    const std::size_t posicion = texto.find(sep);
    parte = texto.substr(0, posicion);
    // A separator at the very end leaves an empty rest, so "a|b|" yields two pieces and no empty
    // third one.
    resto = posicion == std::string_view::npos ? std::string_view() : texto.substr(posicion + sep.size());
    return !texto.empty();
}

}  // namespace

bool DividirCadena(std::string_view texto, std::string_view separador, std::string& parte, std::string& resto,
                   bool recortar) {
    const std::string entrada(texto);  // `parte` or `resto` may be the caller's text itself
    bool resultado = false;
    parte.clear();
    resto.clear();
    try {
        std::string_view antes, despues;
        // Both views point into the local copy, so they stay valid while the cleared outputs are
        // assigned.
        resultado = cortar(entrada, separadorDe(separador), antes, despues);
        parte = recortar ? vb::TrimView(antes) : antes;
        resto = recortar ? vb::TrimView(despues) : despues;
    } catch (...) {
        mostrarFallo("DividirCadena");
    }
    return resultado;
}

void DescomponerCadena(std::string_view texto, std::string_view separador, vb::Collection<std::string>& destino,
                       int minimo, bool recortar, bool conClave) {
    // Emptied before the text is read, so the text must not be a view of an element of this
    // collection.
    destino.clear();
    bool fallo = false;
    const std::string sep = separadorDe(separador);
    // Pieces are views of the text: each character is looked at once.
    std::string_view resto = texto;
    std::string_view pieza;
    // The rest is both input and output; this works because cortar receives its text as a view by
    // value.
    while (cortar(resto, sep, pieza, resto)) {
        if (recortar) {
            pieza = vb::TrimView(pieza);
            // Trimming the rest also decides when the loop ends: "a| " gives one piece with
            // trimming and two without.
            resto = vb::TrimView(resto);
        }
        // A piece that cannot be added is reported and skipped while the loop goes on with the
        // next; the flag only cancels the filling up to the minimum below.
        try {
            if (conClave) destino.add(std::string(pieza), pieza);
            else destino.add(std::string(pieza));
        } catch (...) {
            mostrarFallo("DescomponerCadena");
            fallo = true;
        }
    }
    while (!fallo && destino.count() < minimo) {
        try {
            if (conClave) destino.add(std::string(), std::string());
            else destino.add(std::string());
        } catch (...) {
            mostrarFallo("DescomponerCadena");
            fallo = true;
        }
    }
}

std::string strJustificar(std::string_view valor, int tipo, int justificacion, long ancho) {
    std::string texto = vb::Trim(valor);
    try {
        const bool numerico = tipo == TipoNumerico;
        // Fixed-width files carry a sign in a field of its own: the sign is dropped, not moved.
        if (numerico && !texto.empty() && (texto[0] == '+' || texto[0] == '-')) texto = vb::Trim(texto.substr(1));
        // Raised inside the try, so a negative width is shown and the trimmed text, already
        // without its sign if numeric, is returned unfitted.
        if (ancho < 0) vb::raise(vb::err::InvalidCall);
        return fitUnsigned(texto, numerico, justificacion, ancho);
    } catch (...) {
        mostrarFallo("strJustificar");
    }
    return texto;
}

vb::Variant varJustificar(std::string_view valor, int justificacion, long ancho) {
    return vb::Variant(strJustificar(valor, TipoTexto, justificacion, ancho));
}

long strBurcarCaracterDesdeElFinal(std::string_view texto, std::string_view caracter) {
    if (caracter.empty()) return 0;
    try {
        // Only the first character is searched for. The position counts from 1, and 0 means not
        // found.
        return vb::InStrRev(texto, vb::Left(caracter, 1));
    } catch (...) {
        mostrarFallo("strBurcarCaracterDesdeElFinal");
    }
    return 0;
}

std::string strExtraerTextoDelimitado(std::string_view texto, std::string_view inicio, std::string_view fin) {
    try {
        const long posicion = vb::InStr(texto, inicio);
        if (posicion == 0) return {};
        // Positions count from 1: in "a[b]c" the "[" is at 2, so the rest starts at 3 as "b]c",
        // its "]" is at 2, and one character, "b", is returned.
        const long despues = posicion + vb::Len(inicio);
        if (despues > vb::Len(texto)) return {};
        const std::string resto = vb::Mid(texto, despues);
        const long final = vb::InStr(resto, fin);
        // 0 means no closing text and 1 means nothing between the two; both give the empty text.
        if (final <= 1) return {};
        return vb::Left(resto, final - 1);
    } catch (...) {
        ui::showFailure("strExtraerTextoDelimitado", ui::describeCurrentException());
    }
    return {};
}

std::string strQuitarComillas(std::string_view texto) {
    // Each removed quote is followed by a trim, so quotes set apart by blanks go too. A text with
    // no quote at either end comes back untrimmed.
    std::string resultado(texto);
    while (!resultado.empty() && resultado.front() == '"') resultado = vb::Trim(resultado.substr(1));
    while (!resultado.empty() && resultado.back() == '"') resultado = vb::Trim(resultado.substr(0, resultado.size() - 1));
    return resultado;
}

}  // namespace UTL_STR
