/*
 * Turns the entries of an error tree into printable lines and prints them in pages with a heading.
 * ComponerListado indents each entry by its depth and wraps the long ones with
 * CalcularPosicionCorte and SepararEnTrozos. Imprimir then counts the pages, repeats Cabeceras at
 * the top of each and sends the lines one by one to the shared printer.
 */
#include "filing/errortree/ListadoArbolErrores.h"

#include "common/UTL_STR.h"
#include "platform/print/Printer.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/UTL_IMP.h"

namespace ListadoArbolErrores {

namespace {

const std::string LineaTruncado = "---------- Listado truncado por excesivo número de líneas -------------";

std::string derecha(const std::string& texto, long ancho) {
    return UTL_STR::strJustificar(texto, UTL_STR::TipoTexto, UTL_STR::JustificarDerecha, ancho);
}

std::string izquierda(const std::string& texto, long ancho) {
    return UTL_STR::strJustificar(texto, UTL_STR::TipoTexto, UTL_STR::JustificarIzquierda, ancho);
}

}  // namespace

// Positions count from 1. The search goes back from inicio to the nearest space and returns its
// position: for "uno dos tres" and 6 it gives 4. With no space it returns inicio, so a long word
// is cut in the middle.
long CalcularPosicionCorte(const std::string& texto, long inicio) {
    try {
        for (long i = inicio; i >= 1; --i)
            if (vb::Mid(texto, i, 1) == " ") return i;
        return inicio;
    } catch (...) {
        ui::showFailure("Calcular Posición corte", ui::describeCurrentException());
        return inicio;
    }
}

// With width 6, "uno dos tres" becomes "uno ", "dos " and "tres": a piece keeps the space it was
// cut at, and ComponerListado trims it.
void SepararEnTrozos(const std::string& texto, long ancho, std::vector<std::string>& trozos) {
    try {
        std::string resto = texto;
        // A width below 1 would never shorten the text.
        if (ancho < 1) ancho = 1;
        while (true) {
            if (vb::Len(resto) < ancho) {
                trozos.push_back(resto);
                return;
            }
            const long corte = CalcularPosicionCorte(resto, ancho);
            trozos.push_back(vb::Left(resto, corte));
            resto = vb::Mid(resto, corte + 1);
        }
    } catch (...) {
        ui::showFailure("Separar en Trozos", ui::describeCurrentException());
    }
}

std::vector<std::string> ComponerListado(const std::vector<Entrada>& entradas) {
    std::vector<std::string> lineas;
    long nivelAnterior = 0;
    long numero = 0;
    for (const Entrada& entrada : entradas) {
        if (++numero > MaximoEntradas) {
            lineas.push_back(LineaTruncado);
            break;
        }
        // A blank line marks the return to a shallower level: depths 0, 1, 1, 0 get one before the
        // last entry.
        if (entrada.nivel < nivelAnterior) lineas.push_back(" ");
        nivelAnterior = entrada.nivel;
        const long sangria = 2 * entrada.nivel;
        const std::string linea = vb::Space(sangria) + entrada.texto;
        if (vb::Len(linea) <= AnchoCorte) {
            lineas.push_back(linea);
            continue;
        }
        // Continuation lines start under the text that follows the field name. In "  NIF: texto"
        // the colon is at 6, so k is 7 and they begin in column 8, like "texto". Without a colon
        // InStr gives 0 and k is 1; then, or when the colon is too far right to leave room, the
        // entry's own indent is used.
        long k = vb::InStr(linea, ":") + 1;
        if (k == 1 || k >= 105) k = sangria;
        const long corte = CalcularPosicionCorte(linea, AnchoCorte);
        lineas.push_back(vb::Left(linea, corte));
        std::vector<std::string> trozos;
        // The pieces are narrower by k because that many spaces go in front of them.
        SepararEnTrozos(vb::Mid(linea, corte + 1), AnchoCorte - k, trozos);
        for (const std::string& trozo : trozos) lineas.push_back(vb::Space(k) + vb::Trim(trozo));
    }
    return lineas;
}

// Rounds up: two full pages and one more line make 3, and no lines make 0.
long NumeroPaginas(long lineas) { return lineas / LineasPorPagina + (lineas % LineasPorPagina ? 1 : 0); }

std::vector<std::string> Cabeceras(const std::string& fecha, const std::string& hora, const std::string& titulo,
                                   long pagina, long paginas, const std::string& modelo, const std::string& idioma) {
    std::vector<std::string> lineas;
    try {
        // Only "C", in either case and trimmed, gives Spanish labels; any other language gives the
        // Basque ones.
        const bool castellano = vb::UCase(vb::Trim(idioma)) == "C";
        const std::string regla = vb::String(125, "_");
        const std::string margen = vb::Space(90);
        lineas.push_back(regla);
        lineas.push_back(vb::Space(125));
        lineas.push_back(margen + derecha(castellano ? "Fecha" : "Data", 6) + " " + fecha);
        // The 5, 70 and 15 add up to the 90 spaces of margen, which keeps the time in line with
        // the date above it.
        lineas.push_back(vb::Space(5) + izquierda(titulo, 70) + vb::Space(15) + derecha(castellano ? "Hora" : "Ordua", 6) +
                         " " + hora);
        lineas.push_back(margen + derecha(castellano ? "Página" : "Orria", 6) + " " + std::to_string(pagina) + "/" +
                         std::to_string(paginas));
        lineas.push_back(margen + derecha(castellano ? "Modelo" : "Eredua", 6) + " " + vb::Trim(modelo));
        lineas.push_back(regla);
        lineas.push_back(vb::Space(125));
    } catch (...) {
        ui::showFailure("Imprimir Cabeceras", ui::describeCurrentException());
    }
    return lineas;
}

void Imprimir(const std::vector<std::string>& lineas, const std::string& titulo, const std::string& modelo,
              const std::string& idioma, long tamañoLetra) {
    if (lineas.empty()) return;
    print::Printer& impresora = print::printer();
    // The time is taken once, so the headings of all pages carry the same date and hour.
    const vb::Date ahora = vb::Now();
    const std::string fecha = ahora.format("DD/MM/YYYY");
    const std::string hora = ahora.format("hh:mm:ss");
    const long paginas = NumeroPaginas(static_cast<long>(lineas.size()));
    long pagina = 0;
    long contador = 1;
    try {
        impresora.setDocumentName(titulo);
        for (const std::string& linea : lineas) {
            // contador counts only lines of the listing, not those of the heading, which matches
            // the count in NumeroPaginas. newPage is skipped for the first page.
            if (pagina == 0 || contador > LineasPorPagina) {
                if (pagina > 0) impresora.newPage();
                ++pagina;
                contador = 1;
                for (const std::string& cabecera : Cabeceras(fecha, hora, titulo, pagina, paginas, modelo, idioma))
                    UTL_IMP::ImprimirCadena(false, cabecera, tamañoLetra);
            }
            UTL_IMP::ImprimirCadena(false, linea, tamañoLetra);
            ++contador;
        }
        impresora.endDoc();
    } catch (...) {
        // A failure drops the document if one is open, without a message to the user.
        if (impresora.documentOpen()) impresora.killDoc();
    }
}

}  // namespace ListadoArbolErrores
