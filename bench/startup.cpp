// Cold start of the main program to its shown main window, with every catalogue loaded (the
// whole start-up chain, VRX's archive copy included), against the cold start of a bare Qt
// main window, each a new process of this program (as the main program's main() does it,
// then exiting once the window is shown). Offscreen; the program folder is a fresh copy of
// bin/ that has had its first run, its user database empty or holding 100,000 recipients.
// The in-process chain alone is measured as well, and VRX alone on the large database.
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <QApplication>
#include <QMainWindow>
#include <cstdlib>
#include <filesystem>

#include "DatosUsuario.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr long Recipients = 100000;

class CarpetaPrograma {
public:
    explicit CarpetaPrograma(long perceptores = 0) {
        for (const char* f : {"DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB", "VRX"})
            fs::copy_file(fs::path(TELVO_DATA_DIR) / f, fs::path(carpeta_) / f);
        fs::create_directory(carpeta_ + "/windows");
        setenv("TELVO_WINDIR", (carpeta_ + "/windows").c_str(), 1);
        ini::writeString(carpeta_ + "/TELVO_2006.INI", "Instalacion", "PrimeraVez", "N");
        if (perceptores > 0) llenar(perceptores);
    }
    const std::string& ruta() const { return carpeta_; }
    std::string ini() const { return carpeta_ + "/TELVO_2006.INI"; }

private:
    void llenar(long perceptores) {
        auto db = db::Database::open(carpeta_ + "/RERARI06.MDB", db::OpenMode::Shared);
        bench_datos::llenarDeclarante(*db, perceptores);
    }

    testing_support::TempDir dir_;
    std::string carpeta_ = dir_.path().string();
};

void mostrada(QWidget& ventana) {
    while (!ventana.isVisible()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

CarpetaPrograma& carpetaComun() {
    static CarpetaPrograma carpeta;
    return carpeta;
}

CarpetaPrograma& carpetaGrande() {
    static CarpetaPrograma carpeta(Recipients);
    return carpeta;
}

void proceso(benchmark::State& state, const std::vector<std::string>& argumentos) {
    for (auto _ : state) {
        const auto fin = os::runProcess("/proc/self/exe", argumentos);
        if (!fin.started || fin.exitCode != 0) {
            state.SkipWithError("the process failed");
            break;
        }
    }
}

void BM_ProcesoVentanaQtVacia(benchmark::State& state) { proceso(state, {"--solo-ventana"}); }
BENCHMARK(BM_ProcesoVentanaQtVacia)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcesoTelvo(benchmark::State& state) { proceso(state, {"--telvo", carpetaComun().ruta()}); }
BENCHMARK(BM_ProcesoTelvo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcesoTelvo100000Perceptores(benchmark::State& state) {
    proceso(state, {"--telvo", carpetaGrande().ruta()});
    state.counters["database_bytes"] =
        static_cast<double>(fs::file_size(carpetaGrande().ruta() + "/RERARI06.MDB"));
}
BENCHMARK(BM_ProcesoTelvo100000Perceptores)->Unit(benchmark::kMillisecond)->UseRealTime();

// The archive copy alone, as the start-up runs it.
void BM_Vrx100000Perceptores(benchmark::State& state) {
    const std::string vrx = carpetaGrande().ruta() + "/VRX";
    ini::writeString(carpetaGrande().ini(), "VRX", "ArchivoVRX", carpetaGrande().ruta() + "/TELVO_2006.VRX");
    ini::writeString(carpetaGrande().ini(), "VRX_AGREGAR", "Archivo", carpetaGrande().ruta() + "/RERARI06.MDB");
    for (auto _ : state) {
        const auto fin = os::runProcess(vrx, {carpetaGrande().ini()});
        if (!fin.started || fin.exitCode != 0) {
            state.SkipWithError("VRX failed");
            break;
        }
    }
}
BENCHMARK(BM_Vrx100000Perceptores)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VentanaQtVacia(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow ventana;
        ventana.showMaximized();
        mostrada(ventana);
    }
}
BENCHMARK(BM_VentanaQtVacia)->Unit(benchmark::kMillisecond);

void BM_ArranqueTelvo(benchmark::State& state) {
    for (auto _ : state) {
        ProgramaPrincipal programa(carpetaComun().ruta());
        programa.booMostrarEscudo = false;
        if (!programa.Main()) {
            state.SkipWithError("the start-up chain failed");
            break;
        }
        mostrada(*programa.ventana());
        programa.ventana()->close();
    }
}
BENCHMARK(BM_ArranqueTelvo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "--solo-ventana") {
        QApplication app(argc, argv);
        QMainWindow ventana;
        ventana.showMaximized();
        mostrada(ventana);
        return 0;
    }
    if (modo == "--telvo" && argc > 2) {
        QApplication app(argc, argv);
        ProgramaPrincipal programa(argv[2]);
        programa.booMostrarEscudo = false;
        if (!programa.Main()) return 1;
        mostrada(*programa.ventana());
        return 0;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
