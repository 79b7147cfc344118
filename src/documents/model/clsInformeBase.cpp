/*
 * Prints a report either as a table with totals or as free text, page by page, on the shared
 * printer. Columns, heading lines and the public settings must be in place before Inicializar,
 * which picks the printer, sets the page size in lines and launches LanzarTexto or LanzarInforme.
 * Both follow the same path: Cabecera opens a page, the body counts its lines against
 * lineasPagina_, Pie closes the page, and endDoc ends the job. The page total in the footer is
 * computed before the first line is printed.
 */
#include "documents/model/clsInformeBase.h"

#include "documents/model/FInformes.h"
#include "platform/print/Printer.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "screens/runtime/UTL_IMP.h"

namespace documentos {
namespace {

// Runs a print step and drops whatever it throws, so that one line that cannot be printed does not
// stop the rest of the report.
template <class F>
void ignorado(F&& paso) {
    try {
        paso();
    } catch (...) {
    }
}

}  // namespace

void clsInformeBase::AddCol(const std::string& p_strTitulo, std::int16_t p_intAncho, std::int32_t p_Alin,
                            std::int32_t p_Tipo, std::int32_t p_Alin_Tit, bool p_booTotal) {
    ui::trapped<bool>("", false, [&] {
        // A title alignment of 0 means the same alignment as the data. The column's running total
        // starts here with an empty currency value.
        columnas_.push_back({p_strTitulo, p_intAncho, p_Alin, p_Tipo, p_Alin_Tit == 0 ? p_Alin : p_Alin_Tit, p_booTotal,
                             vb::Currency()});
        return true;
    });
}

void clsInformeBase::AddLineaCabecera() { cabecera_.emplace_back(); }

void clsInformeBase::AddItemCabecera(const std::string& p_strValor, std::int16_t p_intTama) {
    // An item goes to the last heading line, so AddLineaCabecera must come first; without a line
    // the item is dropped.
    if (!cabecera_.empty()) cabecera_.back().push_back({p_strValor, p_intTama});
}

void clsInformeBase::Inicializar() {
    print::Printer& impresora = print::printer();
    const bool elegida = ui::trapped<bool>("Error Impresora", false, [&] {
        const auto instaladas = print::Printer::installedPrinters();
        if (instaladas.empty()) return false;
        // With no name given, or with a name that matches no installed printer, the current
        // printer stays in use. Only an empty list of printers, or an error, ends the report here.
        if (strImpresora.empty()) return true;
        for (const std::string& nombre : instaladas)
            if (vb::UCase(vb::Trim(nombre)) == vb::UCase(vb::Trim(strImpresora))) {
                impresora.selectPrinter(nombre);
                break;
            }
        return true;
    });
    if (!elegida) return;
    ui::StepRunner pasos("Inicializar Informe");
    pasos.step([&] { impresora.setOrientation(Orientacion); });
    // Counts body lines only: both launchers start from 0 after Cabecera, so its lines are not
    // part of the 40 or 65. It must be set before the launch, which reads it for page breaks and
    // page totals.
    pasos.step([&] { lineasPagina_ = Orientacion == 2 ? 40 : 65; });
    pasos.step([&] { ModoTexto ? LanzarTexto() : LanzarInforme(); });
}

void clsInformeBase::Regla(char p_chrCaracter, bool p_booNegrita, long p_lngTamano) {
    ignorado([&] {
        // The width follows the printer's orientation, 150 characters for 2 and 118 for 1; with
        // another value no rule is printed.
        const int orientacion = print::printer().orientation();
        if (orientacion != 1 && orientacion != 2) return;
        UTL_IMP::ImprimirCadena(p_booNegrita, std::string(orientacion == 2 ? 150 : 118, p_chrCaracter), p_lngTamano);
    });
}

void clsInformeBase::Blancos(long p_lngLineas) {
    ignorado([&] {
        for (long i = 0; i < p_lngLineas; ++i) UTL_IMP::ImprimirCadena(true, "", 9);
    });
}

void clsInformeBase::Cabecera() {
    ui::trapped<bool>("Imprimir Cabecera", false, [&] {
        Blancos(1);
        UTL_IMP::ImprimirCadena(true, strTitulo, 16);
        Blancos(1);
        UTL_IMP::ImprimirCadena(true, strSubTitulo, 12);
        Blancos(1);
        for (const auto& linea : cabecera_) {
            std::string texto;
            for (const Item& i : linea) texto += FInformes::strJustificar(i.VAL, FInformes::AlinIzquierda, i.TAM) + " ";
            UTL_IMP::ImprimirCadena(true, texto, 9);
            Blancos(1);
        }
        // Free text has no columns, so only the table prints their titles, padded to the same
        // widths as the cells below them.
        if (ModoTexto) {
            Regla('_', true, 9);
            Blancos(1);
        } else {
            Blancos(2);
            std::string titulos;
            for (const Columna& c : columnas_) titulos += FInformes::strJustificar(c.TITULO, c.ALINTIT, c.ANCHO) + " ";
            UTL_IMP::ImprimirCadena(true, titulos, 8);
            Regla('_', true, 9);
        }
        return true;
    });
}

void clsInformeBase::Pie(long p_lngPagina, long p_lngPaginas) {
    ignorado([&] {
        print::Printer& impresora = print::printer();
        impresora.setFontTransparent(true);
        impresora.setFontName("Courier new");
        impresora.setFontSize(9);
        impresora.setFontBold(false);
        // The name is read back to see whether the printer took the font; if not, plain Courier is
        // tried and the size is set again.
        if (vb::UCase(vb::Trim(impresora.fontName())).find("COURIER NEW") == std::string::npos) {
            impresora.setFontName("Courier");
            impresora.setFontSize(9);
        }
        const bool apaisado = Orientacion != 1;
        impresora.setCurrentX(100);
        impresora.setCurrentY(apaisado ? 10500 : 15500);
        impresora.printText(std::string(apaisado ? 150 : 118, '_'));
        // A footer text set by the caller replaces the whole line, date and page numbers included.
        std::string texto = strLineaPie;
        if (texto.empty()) {
            const std::string blancos(apaisado ? 125 : 80, ' ');
            const std::string paginas = std::to_string(p_lngPagina) + " / " + std::to_string(p_lngPaginas);
            texto = strIdioma == "EUS" ? vb::Today().format("YYYY/MM/DD") + blancos + "Orr. " + paginas
                                       : vb::Today().format("DD/MM/YYYY") + blancos + "Pág. " + paginas;
        }
        impresora.setCurrentX(100);
        impresora.setCurrentY(apaisado ? 10800 : 15800);
        impresora.printText(texto);
    });
}

void clsInformeBase::LanzarInforme() {
    const long n = static_cast<long>(filas_.size());
    if (n == 0) return;
    ui::StepRunner pasos("Lanzar Informe");
    print::Printer& impresora = print::printer();
    long pagina = 1, lineas = 0;
    const long L = lineasPagina_;
    // A row takes two lines, its text and the rule under it, and the last rule is not counted; the
    // division is rounded up. With L = 40, 20 rows give 39 lines and 1 page, 21 rows give 41 lines
    // and 2 pages.
    const long paginas = (2 * n - 1) / L + ((2 * n - 1) % L != 0 ? 1 : 0);
    pasos.step([&] { Cabecera(); });
    for (const auto& fila : filas_) {
        pasos.step([&] {
            // Checked before a row is printed, so a new page is opened only when a row is waiting
            // for it.
            if (lineas >= L) {
                Pie(pagina, paginas);
                impresora.newPage();
                Cabecera();
                lineas = 0;
                ++pagina;
            }
            std::string linea;
            for (std::size_t c = 0; c < columnas_.size(); ++c) {
                Columna& col = columnas_[c];
                // A row shorter than the column list prints empty cells for the rest.
                const std::string valor = c < fila.size() ? fila[c] : std::string();
                linea += FInformes::strJustificar(FInformes::strFormatear(valor, col.TIPO), col.ALIN, col.ANCHO) + " ";
                if (col.TOTCOL) {
                    const vb::Variant v(valor);
                    // Totals add the raw value, not the formatted text; blank and non-numeric
                    // cells are left out.
                    if (!vb::Trim(valor).empty() && v.isNumeric()) col.TOT = col.TOT + v.toCurrency();
                }
            }
            ignorado([&] { UTL_IMP::ImprimirCadena(false, linea, 8); });
            Regla('-', true, 9);
            lineas += 2;
        });
    }
    pasos.step([&] {
        Regla('_', true, 9);
        Blancos(1);
        std::string totales;
        for (std::size_t c = 0; c < columnas_.size(); ++c) {
            const Columna& col = columnas_[c];
            // With no position set, the label goes to the first column without a total: if column
            // 1 is totalled and column 2 is not, Pos_Total becomes 2. The number is one-based,
            // hence c + 1. A position set on a totalled column prints the label in place of its
            // total.
            if (Pos_Total == 0 && !col.TOTCOL) Pos_Total = static_cast<std::int16_t>(c + 1);
            std::string celda;
            if (static_cast<std::size_t>(Pos_Total) == c + 1) {
                celda = FInformes::strJustificar(Literal_Total, FInformes::AlinCentro, col.ANCHO);
            } else if (col.TOTCOL) {
                const std::string total = FInformes::strFormatear(vb::Variant(col.TOT).toString(), col.TIPO);
                // A total whose formatted text is exactly "0" is printed as an empty cell.
                celda = FInformes::strJustificar(total == "0" ? std::string() : total, col.ALIN, col.ANCHO);
            } else {
                celda = FInformes::strJustificar("", col.ALIN, col.ANCHO);
            }
            totales += celda + " ";
        }
        ignorado([&] { UTL_IMP::ImprimirCadena(true, totales, 9); });
        Blancos(1);
        lineas += 4;
        // Fills the page up to the footer: 10 rows on a 65-line page give 20 lines, 24 with the
        // totals, and so 39 blanks. On a nearly full page the count is negative and Blancos prints
        // nothing.
        Blancos(L - (lineas + 2));
        Pie(pagina, paginas);
        impresora.endDoc();
    });
}

// Counts the lines of the text for the page total only; the text itself is broken in LanzarTexto.
// Here long stretches are cut at exactly W characters, without looking for blanks.
long clsInformeBase::lngNumeroLineas(const std::string& p_strTexto) const {
    return ui::trapped<long>("Calcular nºlíneas", 0, [&] {
        const long W = lngAnchoTexto();
        long n = 0;
        std::string resto = p_strTexto;
        while (!resto.empty()) {
            const auto p = resto.find('\r');
            if (p != std::string::npos && static_cast<long>(p) < W) {
                ++n;
                // The return is taken as the first half of a CR LF pair, so two characters are
                // skipped; a return that ends the text leaves an empty rest.
                resto = p + 2 <= resto.size() ? resto.substr(p + 2) : std::string();
            } else if (p != std::string::npos) {
                ++n;
                resto = resto.substr(static_cast<std::size_t>(W));
            } else {
                // The rest without returns is estimated: 250 characters at W = 100 give 2.5, which
                // default rounding takes to the even 2, plus 1 makes 3.
                n += static_cast<long>(std::nearbyint(static_cast<double>(vb::Len(resto)) / W)) + 1;
                resto.clear();
            }
        }
        return n;
    });
}

void clsInformeBase::LanzarTexto() {
    ui::StepRunner pasos("Lanzar Texto");
    print::Printer& impresora = print::printer();
    const long W = lngAnchoTexto();
    const long L = lineasPagina_;
    const long N = lngNumeroLineas(m_Texto);
    const long paginas = N / L + (N % L != 0 ? 1 : 0);
    long pagina = 1, lineas = 0;
    bool ultima = false;
    std::string resto = m_Texto;
    // An empty text still gets a page with heading and footer, whereas LanzarInforme prints
    // nothing when it has no rows.
    pasos.step([&] { Cabecera(); });
    while (!resto.empty()) {
        if (lineas >= L) {
            Pie(pagina, paginas);
            impresora.newPage();
            Cabecera();
            lineas = 0;
            ++pagina;
        }
        // The next line of the rest.
        std::string linea;
        const auto retorno = resto.find('\r');
        if (retorno != std::string::npos && static_cast<long>(retorno) < W) {
            linea = resto.substr(0, retorno);
            resto = retorno + 2 <= resto.size() ? resto.substr(retorno + 2) : std::string();
        } else if (vb::Len(resto) <= W) {
            linea = resto;
            resto.clear();
        } else {
            // Breaks after the last blank among the first W characters, or at W if there is none.
            // With W = 10, "uno dos tres" has that blank at index 7, so "uno dos " is printed and
            // "tres" stays. The cut is at least 1 for a positive W, so the loop advances.
            const auto blanco = resto.substr(0, static_cast<std::size_t>(W)).rfind(' ');
            const std::size_t corte = blanco == std::string::npos ? static_cast<std::size_t>(W) : blanco + 1;
            linea = resto.substr(0, corte);
            resto = resto.substr(corte);
        }
        ignorado([&] { UTL_IMP::ImprimirCadena(false, linea, 9); });
        if (ultima) break;
        // What is left has no return and fits one line, so the next pass prints all of it and
        // leaves the loop before counting that line.
        if (resto.find('\r') == std::string::npos && vb::Len(resto) <= W) ultima = true;
        ++lineas;
    }
    pasos.step([&] {
        Blancos(L - (lineas + 2));
        Pie(pagina, paginas);
        impresora.endDoc();
    });
}

}  // namespace documentos
