/*
 * Prints a list as lines of text in columns, with an optional title block and totals line. A first
 * pass over the rows lets the caller adjust each one, widens the columns and adds up the totals;
 * only then does printing start, since headings and rules depend on the final widths. The second
 * pass prints the rows as the first left them. Steps run through paso, so a failure is reported
 * and the listing goes on.
 */
#include "screens/grid/ImpresionLista.h"

#include <map>

#include "data/db/FuncConversionYColecciones.h"
#include "platform/print/Printer.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"
#include "screens/grid/TextosLista.h"
#include "screens/grid/basLista.h"
#include "screens/runtime/UTL_IMP.h"

namespace grid {

namespace {

// Codes 3 to 5 centre, 6 to 8 align right, and the rest, 0 and negatives included, align left.
int ajusteDeAlineacion(int codigo) {
    if (codigo >= 3 && codigo <= 5) return AjusteCentro;
    if (codigo >= 6 && codigo <= 8) return AjusteDerecha;
    return AjusteIzquierda;
}

std::string importe(vb::Currency valor) { return FuncConversionYColecciones::strCurrencyMEM_PAN(valor, true, 2, true); }

// Runs one step and reports its exception instead of letting it out. What the step had left to do
// is lost, so its extent decides how much a failure costs.
template <class F>
void paso(F&& cuerpo) {
    try {
        cuerpo();
    } catch (...) {
        ui::showFailure("Cargar Grid", ui::describeCurrentException());
    }
}

}  // namespace

std::vector<std::string> lineasTitulo(const std::string& titulo, const std::string& subtitulo,
                                      const std::string& modelo, long w, int desplIdioma) {
    std::vector<std::string> lineas;
    try {
        const vb::Date ahora = vb::Now();
        const std::string fecha = ahora.format(vb::regional().shortDatePattern);
        const std::string hora = ahora.format("hh:mm:ss");
        long ancho = vb::Len(fecha);
        if (ancho < vb::Len(modelo)) ancho = vb::Len(vb::Trim(modelo));
        // Pads labels to 6 and values to a common width so that the colons line up: a 10 character
        // date and a 3 character model give lines of 6 + 2 + 10 = 18.
        const auto rotulo = [&](int numero, const std::string& valor) {
            return vb::PadRight(strTextoLista(numero + desplIdioma), 6) + ": " + vb::PadLeft(valor, ancho);
        };
        lineas.push_back(strAjustar(rotulo(texto::Fecha, fecha), AjusteDerecha, w));
        const std::string lineaHora = strAjustar(rotulo(texto::Hora, hora), AjusteDerecha, w);
        const std::string t = vb::UCase(vb::Trim(titulo));
        // The title is laid over the time line, whose tail keeps its place at the right edge. With
        // w = 80 and a 20 character title, 10 spaces and the title fill 30 and characters 31 to 80
        // of the time line follow. A title long enough to reach the time covers part of it.
        if (vb::Len(t) + 10 <= w)
            lineas.push_back(vb::Space(10) + t + vb::Mid(lineaHora, vb::Len(t) + 11));
        else
            lineas.push_back(t + vb::Mid(lineaHora, std::min<long>(vb::Len(t) + 1, vb::Len(lineaHora) + 1)));
        lineas.push_back(strAjustar(rotulo(texto::Modelo, modelo), AjusteDerecha, w));
        const std::string s = vb::UCase(vb::Trim(subtitulo));
        if (!s.empty()) lineas.push_back((vb::Len(s) + 10 <= w ? vb::Space(10) : "") + strAjustar(s, AjusteIzquierda, w));
    } catch (...) {
        ui::showFailure("Error", ui::describeCurrentException() + "\r\nen ctrlLista.ImprimirTitulo.\r\n");
    }
    // After a failure the lines built so far are still returned.
    return lineas;
}

void ImprimirLista(const std::string& titulo, const std::string& subtitulo, const std::string& modelo,
                   const std::vector<ColumnaImpresa>& columnas, std::vector<Fila>& filas,
                   const Definiciones& definicion, bool apaisado, long tamañoFuente,
                   const std::optional<std::vector<std::string>>& totales, int desplIdioma,
                   const std::function<void(Fila&)>& antesDeMostrar) {
    ui::BusyPointer reloj;
    print::Printer& impresora = print::printer();
    paso([&] { impresora.setOrientation(apaisado ? 2 : 1); });
    const long n = definicion.count();
    // Columns count from 1, so element 0 of both vectors goes unused.
    std::vector<long> anchos(static_cast<std::size_t>(n) + 1, 0);
    std::vector<vb::Currency> sumas(static_cast<std::size_t>(n) + 1);
    for (long c = 1; c <= n; ++c) anchos[static_cast<std::size_t>(c)] = definicion.item(c).intMaxLong();

    // The text of a cell as printed: amounts and percentages in their formats. Widths are
    // measured on these texts, so a formatted value is never cut.
    const auto textoCelda = [&](long c, const Fila& fila) {
        // A row with fewer values than definitions prints blanks for the missing ones.
        if (c > fila.count()) return std::string();
        const vb::Variant& valor = fila.item(c);
        const clsControlLista& d = definicion.item(c);
        const int t = d.intTipo();
        if (t == tipo::Importe || t == tipo::Porcentaje) return strTextoCelda(d, valor);
        return strTextoValor(valor);
    };
    // columnas counts from 0 and the definitions from 1. A definition without an entry in columnas
    // counts as hidden.
    const auto visible = [&](long c) {
        return c - 1 < static_cast<long>(columnas.size()) && columnas[static_cast<std::size_t>(c - 1)].visible;
    };

    for (Fila& fila : filas) {
        // The callback works on the caller's own rows, and its changes are what gets measured,
        // summed and printed.
        paso([&] { antesDeMostrar(fila); });
        for (long c = 1; c <= n; ++c) {
            paso([&] {
                const std::string texto = textoCelda(c, fila);
                auto& ancho = anchos[static_cast<std::size_t>(c)];
                ancho = std::max<long>(ancho, vb::Len(texto));
                if (!totales) return;
                // A missing cell becomes an empty text here, and the test on it below keeps
                // fila.item(c) from being asked for a column the row lacks.
                const std::string plano = vb::Trim(strTextoValor(c <= fila.count() ? fila.item(c) : vb::Variant()));
                for (const std::string& nombre : *totales) {
                    if (vb::UCase(vb::Trim(nombre)) != vb::UCase(vb::Trim(definicion.item(c).strOrigenDato())) ||
                        plano.empty())
                        continue;
                    // A step of its own, so a value that cannot be converted is reported and adds
                    // nothing, while the column's sum carries on.
                    paso([&] {
                        sumas[static_cast<std::size_t>(c)] +=
                            fila.item(c).toCurrency().rounded(2);
                    });
                }
            });
        }
    }

    // Headings, rows and totals share this layout, one space and then the cell at its column's
    // width, which keeps them aligned. Totals are right-aligned whatever the column's own
    // alignment.
    const auto lineaCeldas = [&](const std::function<std::string(long)>& celda, bool totalesLinea) {
        std::string texto;
        for (long c = 1; c <= n; ++c) {
            if (!visible(c)) continue;
            const int ajuste = totalesLinea ? AjusteDerecha
                                            : ajusteDeAlineacion(columnas[static_cast<std::size_t>(c - 1)].alineacion);
            texto += " " + strAjustar(celda(c), ajuste, anchos[static_cast<std::size_t>(c)]);
        }
        return texto;
    };

    const std::string encabezados =
        lineaCeldas([&](long c) { return definicion.item(c).strEtiqueta(); }, false);
    // The rule's length is also the width of the title block: 70 characters of headings give 80
    // hyphens, and date, time and model end at 80.
    const std::string regla = vb::String(vb::Len(encabezados) + 10, "-");
    // Without a size of its own the list prints at the size the list screens use.
    const long puntos = tamañoFuente > 0 ? tamañoFuente : 9;
    const auto imprimir = [&](bool negrita, const std::string& linea) { UTL_IMP::ImprimirCadena(negrita, linea, puntos); };
    // Record numbers take four characters, more when the list has 10,000 records or more.
    const long anchoNumero = std::max<long>(4, static_cast<long>(std::to_string(filas.size()).size()));
    // A failure in here cuts the heading short, but the rows are still printed.
    paso([&] {
        imprimir(true, regla);
        // With an empty title the subtitle, model, date and time are left out too.
        if (!titulo.empty()) {
            for (const std::string& l : lineasTitulo(titulo, subtitulo, modelo, vb::Len(regla), desplIdioma))
                imprimir(true, l);
            imprimir(true, "");
            imprimir(true, regla);
        }
        // The indent matches the record number and the dot after it.
        imprimir(true, vb::Space(anchoNumero + 1) + encabezados);
        imprimir(true, regla);
        imprimir(true, "");
    });
    long i = 0;
    for (const Fila& fila : filas) {
        ++i;
        // One step per row, so a row that fails does not stop those after it.
        paso([&] {
            imprimir(false, strAjustar(std::to_string(i), AjusteDerecha, anchoNumero) + "." +
                                lineaCeldas([&](long c) { return textoCelda(c, fila); }, false));
        });
    }
    if (!filas.empty() && totales && !totales->empty()) {
        paso([&] {
            const std::string t = lineaCeldas(
                [&](long c) {
                    const vb::Currency s = sumas[static_cast<std::size_t>(c)];
                    // A zero sum prints as a blank, which keeps columns without a total empty; a
                    // totalled column that adds up to zero looks the same.
                    return s == vb::Currency{} ? std::string() : importe(s);
                },
                true);
            imprimir(true, "");
            imprimir(true, regla);
            imprimir(true, vb::Space(anchoNumero + 1) + t);
            imprimir(true, regla);
        });
    }
    // Kept apart from the steps above so that the document is ended even when one of them has
    // failed.
    paso([&] { impresora.endDoc(); });
}

}  // namespace grid
