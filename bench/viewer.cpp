// The viewer's record tree of a collective filing of 100,000 records (a presenter, 1,000
// declarants of 99 recipients each), from the diskette file and from the zipped internet
// file, against the floor measured in the same run: reading the same file line by line (the
// internet file unzipped first) and identifying each record with the record engine and the
// checks of its format, as the viewer must. x_floor is the best tree load over the best
// floor pass.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "outside/wrappers/ClavesComponentes.h"
#include "outside/wrappers/clsCompresorZip.h"
#include "platform/os/Paths.h"
#include "support/TempDir.h"
#include "tools/viewer/F_PANTALLA_VISOR.h"
#include "tools/viewer/clsVisor.h"

namespace fs = std::filesystem;

namespace {

// 1 + 1000 * (1 + 99) gives 100,001: the presenter, then each declarant followed by its
// recipients. The constructor of Banco writes with the same two constants, and both the floor pass
// and the tree are held to this total.
constexpr int kDeclarantes = 1000;
constexpr int kPerceptores = 99;
constexpr long kRegistros = 1 + kDeclarantes * (1 + kPerceptores);

// QApplication keeps references to argc and argv for its whole life, so both are static. The
// object is created on the heap once and not deleted, which keeps it out of the destruction of
// statics at exit. The last argument 0 of setenv leaves a platform already chosen in the
// environment in force.
QApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "bench_viewer";
    static char* argv[] = {nombre, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The input files and the configured viewer that both benchmarks share. carpeta is initialised
// from dir, so dir must stay declared before it.
struct Banco {
    testing_support::TempDir dir;
    fs::path carpeta = dir.path();
    clsVisor visor;
    std::string disquete, internet;

    // Starts from the default record of the type and overwrites just the named fields, so a caller
    // lists only what differs. A field the engine refuses ends the program, since timings over
    // incomplete records would mean nothing.
    std::string registro(const std::string& tipo, const std::vector<std::pair<std::string, std::string>>& campos) {
        std::string r = visor.GesFicheros.strGenerarRegistroValDefecto(tipo);
        for (const auto& [campo, valor] : campos)
            if (!visor.GesFicheros.booFTO_AsignarValor(r, valor, campo, "", 0, tipo)) std::abort();
        return r;
    }

    Banco() {
        aplicacion();
        setenv("TELVO_WINDIR", (carpeta / "windows").c_str(), 1);
        visor.strFicheroConfiguracion = (carpeta / "Visor.ini").string();
        visor.strBDL = (fs::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string();
        visor.strTablaFormatoEntrada = "MI_FORMATO_ENTRADA";
        visor.strMascaraFicDisquete = "*.*";
        visor.strMascaraFicInternet = "*.190";
        if (!visor.booInicializar()) std::abort();
        std::string plano, xml = "<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<DECLAR>\r\n";
        long orden = 0;
        // Adds one record to both texts, so the two files hold the same records in the same order.
        // ORDEN starts at 1. The record enters the XML unescaped and leerEIdentificar cuts it at
        // the next '<', so no field value may contain that character.
        const auto linea = [&](const std::string& r) {
            plano += r + "\r\n";
            xml += "<SUBREG ORDEN='" + std::to_string(++orden) + "'>" + r + "</SUBREG>\r\n";
        };
        linea(registro("0", {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NOMBRE", "ASESORIA BENCH SL"}}));
        // Declarant 0 gets NIF A10000000 and declarant 999 gets A10000999. Each recipient repeats
        // its declarant's NIF_RET, which ties it to the record above, while the same 99 values of
        // NIF_PER, 10000000Z to 10000098Z, come back under every declarant.
        for (int d = 0; d < kDeclarantes; ++d) {
            linea(registro("1", {{"MODELO", "190"},
                                 {"NIF_RET", "A" + std::to_string(10000000 + d)},
                                 {"NOMBRE", "DECLARANTE " + std::to_string(d)},
                                 {"IMP_TOT_PER_IMPORTE", "1234567"}}));
            for (int p = 0; p < kPerceptores; ++p)
                linea(registro("2", {{"MODELO", "190"},
                                     {"NIF_RET", "A" + std::to_string(10000000 + d)},
                                     {"NIF_PER", std::to_string(10000000 + p) + "Z"},
                                     {"NOMBRE", "APELLIDO APELLIDO NOMBRE " + std::to_string(p)},
                                     {"IMP_PERC_INT", std::to_string(100000 + p)}}));
        }
        xml += "</DECLAR>\r\n";
        disquete = (carpeta / "DISQUETE.TXT").string();
        os::writeFileAtomically(disquete, plano);
        const std::string xmlRuta = (carpeta / "DECLARACION.XML").string();
        os::writeFileAtomically(xmlRuta, xml);
        internet = (carpeta / "DECLARACION.190").string();
        wrappers::clsCompresorZip zip;
        zip.strPassword = wrappers::strPasswordZipVisor();
        zip.AddFile(xmlRuta);
        if (!zip.booComprimir(internet)) std::abort();
        // From here on the XML exists only inside the archive, so each internet pass has to expand
        // it again.
        fs::remove(xmlRuta);
    }

    // The floor: each line read (the internet file unzipped first, its records taken from
    // their SUBREG lines) and identified by the engine with the checks of its format.
    double leerEIdentificar(bool p_booInternet) {
        // The clock starts before the unzipping, so the internet floor includes the cost of
        // expansion, as the tree load does.
        auto inicio = std::chrono::steady_clock::now();
        std::string ruta = disquete;
        const fs::path destino = carpeta / "suelo";
        if (p_booInternet) {
            wrappers::clsCompresorZip zip;
            zip.strPassword = wrappers::strPasswordZipVisor();
            if (!zip.booDescomprimir(internet, destino.string())) std::abort();
            ruta = zip.strArchivo(1);
        }
        std::ifstream fichero(ruta, std::ios::binary);
        std::string linea, formato;
        long identificados = 0;
        while (std::getline(fichero, linea)) {
            // The stream is binary and getline removes only the line feed; a carriage return left
            // behind would lengthen the record by one character.
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            if (p_booInternet) {
                if (!linea.starts_with("<SUBREG")) continue;
                // In "<SUBREG ORDEN='1'>2190...</SUBREG>" the first '>' is at index 17, so desde
                // is 18 and the record runs up to the '<' of the closing tag.
                const std::size_t desde = linea.find('>') + 1;
                linea = linea.substr(desde, linea.find('<', desde) - desde);
            }
            // Errors and format start empty for each record, so nothing found in one line reaches
            // the next. The result adds 1 for an identified record and 0 otherwise.
            formats::Valores errores;
            formato.clear();
            identificados += visor.GesFicheros.booVerificarRegistro_Extendida(linea, errores, formato);
        }
        // One unidentified record is enough to stop here: a floor that skipped work would make
        // x_floor look worse than it is.
        if (identificados != kRegistros) std::abort();
        const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        // Comes after the time is taken, so deletion is not measured. On a diskette pass the
        // folder was not created and remove_all simply finds nothing.
        fs::remove_all(destino);
        return segundos;
    }
};

Banco& banco() {
    static Banco b;
    return b;
}

long nodos(const QTreeWidget& arbol) {
    long n = 0;
    // The iterator has no constructor for a const widget, hence the cast; the loop only counts. It
    // visits children at every depth, expanded or not.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&arbol)); *it; ++it) ++n;
    return n;
}

void Arbol(benchmark::State& state, bool internet) {
    Banco& b = banco();
    double mejor = std::numeric_limits<double>::max();
    double mejorSuelo = std::numeric_limits<double>::max();
    for (auto _ : state) {
        // Building the window is kept out of both clocks, the library's and the local one, so only
        // AbrirFichero is measured.
        state.PauseTiming();
        auto ventana = std::make_unique<F_PANTALLA_VISOR>(b.visor);
        state.ResumeTiming();
        auto inicio = std::chrono::steady_clock::now();
        if (!ventana->AbrirFichero(internet ? b.internet : b.disquete)) std::abort();
        mejor = std::min(mejor, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        state.PauseTiming();
        if (nodos(*ventana->arbol()) != kRegistros) state.SkipWithError("wrong node count");
        // The window and its 100,001 nodes are released while timing is paused and before the
        // floor pass, so the two loads do not compete for memory.
        ventana.reset();
        mejorSuelo = std::min(mejorSuelo, b.leerEIdentificar(internet));
        state.ResumeTiming();
    }
    // A ratio of minimums: a best load of 600 ms over a best floor of 400 ms gives 1.5. Taking the
    // best of each side dampens noise from the machine.
    state.counters["x_floor"] = mejor / mejorSuelo;
    state.counters["floor_ms"] = mejorSuelo * 1000;
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_TreeDiskette(benchmark::State& state) { Arbol(state, false); }
void BM_TreeInternet(benchmark::State& state) { Arbol(state, true); }

BENCHMARK(BM_TreeDiskette)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TreeInternet)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Builds the files before any benchmark starts; otherwise the first one to call banco() would
    // carry that work.
    banco();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
