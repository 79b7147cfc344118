// 1,000 declaration pages with their lists to PDF through the form printing engine (composed
// into a print-record file, then printed from it), against drawing the same texts and lines
// with bare QPainter on a QPdfWriter in the same run; with the write calls that reach the disk
// for each page printed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LlamadasSistema.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/ui/DialogService.h"
#include "platform/vb/Strings.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int Paginas = 1000;
// The MI_DEFIMP_LISTAS row inserted by Entorno repeats this 8, and the 420 row step of cajas(), as
// literals; they have to change together.
constexpr int Filas = 8;  // list rows of a page
constexpr int CamposPropios = 30;

// Coordinates are in the units of the SVG viewBox, 11906 by 16838 for an A4 page. That is 1440
// units to the inch (210 mm / 25.4 * 1440 = 11905.5), the resolution BareQPainterFloor sets, so
// the floor draws these numbers unscaled.
struct Caja {
    int x, y, w, h;
};

// The page's boxes: one per own field, one per list cell.
std::vector<Caja> cajas() {
    std::vector<Caja> resultado;
    // Own fields go first, three to a row: i = 29 lands at x 7700, y 5500 and ends at 5920, above
    // the list that starts at 7000. Entorno and the floor index the first CamposPropios boxes by
    // field, so nothing may be put before them.
    for (int i = 0; i < CamposPropios; ++i) resultado.push_back({700 + (i % 3) * 3500, 1000 + (i / 3) * 500, 3300, 420});
    for (int f = 0; f < Filas; ++f)
        for (int c = 0; c < 3; ++c) resultado.push_back({700 + c * 3500, 7000 + f * 420, 3300, 400});
    return resultado;
}

struct Entorno {
    testing_support::TempDir dir;
    fs::path carpeta = dir.path();
    std::unique_ptr<db::Database> base;

    Entorno() {
        fs::create_directories(carpeta / "_WMF");
        std::ofstream svg(carpeta / "_WMF" / "DEC.SVG");
        svg << "<svg xmlns='http://www.w3.org/2000/svg' width='210mm' height='297mm' viewBox='0 0 11906 16838'>";
        for (const Caja& c : cajas())
            svg << "<rect x='" << c.x << "' y='" << c.y << "' width='" << c.w << "' height='" << c.h
                << "' fill='none' stroke='black' stroke-width='12'/>";
        svg << "</svg>";
        svg.close();
        base = db::Database::create((carpeta / "catalogo.mdb").string());
        std::ifstream esquema(std::string(TELVO_SOURCE_DIR) + "/catalog/shared/print.sql");
        std::stringstream texto;
        texto << esquema.rdbuf();
        // The script is cut at semicolons before its comments are dropped, so print.sql can hold
        // none inside a comment or a literal. Only whole comment lines are removed; the blank
        // piece after the last semicolon is skipped below.
        for (const std::string& sentencia : vb::Split(texto.str(), ";")) {
            std::string limpia;
            for (const std::string& linea : vb::Split(sentencia, "\n"))
                if (vb::Left(vb::Trim(linea), 2) != "--") limpia += linea + "\n";
            if (limpia.find_first_not_of(" \t\r\n") != std::string::npos) base->execute(limpia);
        }
        base->execute("INSERT INTO MI_DEFIMP_DOCUMENTOS VALUES ('D', 'D', 'D', '')");
        base->execute("INSERT INTO MI_DEFIMP_PAGINAS VALUES ('D','DEC',1,'','1','Dec','Dec','DEC.SVG','DEC.SVG',"
                      "'V','','','S','')");
        for (int i = 0; i < CamposPropios; ++i) {
            // Field numbers run from 1 to 30, the numbers in the K_ keys that EnginePages fills: i
            // = 0 gives field 1 at 780, 1200, inside the box at 700, 1000.
            const Caja& c = cajas()[static_cast<std::size_t>(i)];
            base->execute("INSERT INTO MI_DEFIMP_CAMPOS VALUES ('D','DEC'," + std::to_string(c.x + 80) + "," +
                          std::to_string(c.y + 200) + "," + std::to_string(i + 1) + ",30,'T','I','S','N','','','','')");
        }
        // Just one row of cells is defined, at y 7180 with numbers 100 to 102, all tied to list L;
        // EnginePages supplies the eight rows as data under those same numbers.
        for (int c = 0; c < 3; ++c)
            base->execute("INSERT INTO MI_DEFIMP_CAMPOS VALUES ('D','DEC'," + std::to_string(780 + c * 3500) +
                          ",7180," + std::to_string(100 + c) + ",30,'T','D','S','N','','L','','DETALLE')");
        base->execute("INSERT INTO MI_DEFIMP_LISTAS VALUES ('D','DEC','L',0,8,420,'F','',0,0,0,0,0,'SIMPLE','')");
    }
};

Entorno& entorno() {
    // Built on the first call and shared by both benchmarks, which call it ahead of their timed
    // loops so that the set-up is not measured.
    static Entorno e;
    return e;
}

std::string valor(int pagina, int campo) { return "VALOR " + std::to_string(pagina) + "-" + std::to_string(campo); }

// The text as the engine prints it: fitted to the field's 30 characters, left or right.
QString fitted(const std::string& texto, bool derecha) {
    const QString t = QString::fromStdString(texto);
    // Pads but does not cut: a longer text would stay whole. The longest here, VALOR 999-123, has
    // 13 characters and gets 17 spaces.
    return derecha ? t.rightJustified(30, u' ') : t.leftJustified(30, u' ');
}

void EnginePages(benchmark::State& state) {
    Entorno& e = entorno();
    ClsProcesadorImpresion pi;
    if (!pi.booIniciar(*e.base, "C", "D", (e.carpeta / "_WMF").string(), "BENCH", 1, 0, 0, "MI_DEFIMP_DOCUMENTOS",
                       "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS", "MI_DEFIMP_LISTAS", "MI_MENSAJES_PROIMP")) {
        state.SkipWithError("the engine did not start");
        return;
    }
    double escrituras = 0;  // made while the print-record file is printed to the PDF file
    for (auto _ : state) {
        auto salida = pi.objProcesadorImpresion_ModoFichero("A", "REF", true);
        for (int p = 0; p < Paginas; ++p) {
            DatosImpresion datos;
            for (int i = 1; i <= CamposPropios; ++i) datos.add(valor(p, i), "K_" + std::to_string(i));
            DatosLista lista;
            lista.DATOS.emplace();
            lista.TOTALES.emplace();
            for (int f = 0; f < Filas; ++f) {
                DatosImpresion fila;
                // The value is numbered by cell and the key by column: f = 2, c = 1 gives value
                // number 107 under K_101.
                for (int c = 0; c < 3; ++c) fila.add(valor(p, 100 + f * 3 + c), "K_" + std::to_string(100 + c));
                lista.DATOS->push_back(std::move(fila));
            }
            DatosImpresionListas listas;
            listas.add(std::move(lista), "L");
            salida->ImprimirPagina(datos, "DEC", "", false, &listas);
        }
        salida->FinalizarDocumento();
        print::printer().setPdfFile((e.carpeta / "engine.pdf").string());
        // The count is a running total, so the difference around the printing call leaves out the
        // writes made while composing.
        const double antes = bench_support::llamadasEscritura();
        if (!pi.booImprimir_DocFichero(salida->strFicheroDOC(), "PDF", true)) state.SkipWithError("printing failed");
        escrituras += bench_support::llamadasEscritura() - antes;
    }
    pi.DestruirCarpetasTemporales();
    // Two iterations of 1,000 pages give 2000; kIsRate divides that by the measured time, while
    // the write count is a plain average per page.
    const double paginas = static_cast<double>(Paginas) * static_cast<double>(state.iterations());
    state.counters["pages_per_second"] = benchmark::Counter(paginas, benchmark::Counter::kIsRate);
    state.counters["write_calls_per_page"] = escrituras / paginas;
}

void BareQPainterFloor(benchmark::State& state) {
    Entorno& e = entorno();
    const std::vector<Caja> todas = cajas();
    double escrituras = 0;  // made while the pages are drawn and written through Qt's own file
    for (auto _ : state) {
        const double antes = bench_support::llamadasEscritura();
        {
            // Leaving the inner block destroys the painter, then the writer, in reverse order of
            // declaration. That completes the file, so its last writes are inside the count read
            // afterwards.
            QPdfWriter writer(QString::fromStdString((e.carpeta / "floor.pdf").string()));
            writer.setResolution(1440);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            QFont fuente(QStringLiteral("Liberation Mono"));
            fuente.setPixelSize(160);
            painter.setFont(fuente);
            // drawText at a point takes the baseline, so the ascent is added to the wanted top of
            // the text.
            const double ascenso = QFontMetricsF(fuente).ascent();
            for (int p = 0; p < Paginas; ++p) {
                // The writer already has its first page; calling newPage for p = 0 too would leave
                // a blank one in front.
                if (p > 0) writer.newPage();
                painter.setPen(QPen(Qt::black, 12));
                for (const Caja& c : todas) painter.drawRect(c.x, c.y, c.w, c.h);
                for (int i = 0; i < CamposPropios; ++i)
                    painter.drawText(QPointF(todas[static_cast<std::size_t>(i)].x + 80,
                                             todas[static_cast<std::size_t>(i)].y + 190 + ascenso),
                                     fitted(valor(p, i + 1), false));
                for (int f = 0; f < Filas; ++f)
                    for (int c = 0; c < 3; ++c)
                        painter.drawText(QPointF(780 + c * 3500, 7170 + f * 420 + ascenso),
                                         fitted(valor(p, 100 + f * 3 + c), true));
            }
        }  // the file ended and closed
        escrituras += bench_support::llamadasEscritura() - antes;
    }
    const double paginas = static_cast<double>(Paginas) * static_cast<double>(state.iterations());
    state.counters["pages_per_second"] = benchmark::Counter(paginas, benchmark::Counter::kIsRate);
    state.counters["write_calls_per_page"] = escrituras / paginas;
}

BENCHMARK(BareQPainterFloor)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(EnginePages)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    // Set ahead of QApplication, which chooses its platform plugin when constructed. The final 0
    // keeps a value already present in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TELVO_TEST", "1", 0);  // the PDF target only
    QApplication aplicacion(argc, argv);
    ui::installDialogs(std::make_shared<ui::BatchDialogs>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
