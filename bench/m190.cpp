// The form-190 print module's run on one declaration of N recipients: the whole data-file
// pass and the internet file, or the diskette file without printing, against the floor of
// reading the data file and writing as many bytes in the same iteration. Reports recipients/s,
// the ratio to the floor and the process's peak memory (runs of 10,000 come before 100,000,
// so a peak that does not grow shows memory independent of the count).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <memory>

#include "common/UTL_FINI.h"
#include "e2e/Datos190.h"
#include "outside/wrappers/clsGestorMarImpMI.h"
#include "platform/db/Database.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/ui/DialogService.h"
#include "printmodule/m190/clsMain.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string Catalogo = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";

// A data file of one declaration with `perceptores` recipients with distinct NIFs.
void escribirDatos(const fs::path& fichero, long perceptores) {
    static e2e::Datos190 datos(Catalogo);
    e2e::Declarante190 d;
    d.perceptores.clear();
    const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    for (long i = 0; i < perceptores; ++i) {
        e2e::Perceptor190 p;
        const long numero = 10000000 + i;
        p.nif = std::to_string(numero) + letras[numero % 23];
        p.importe = 100000 + i % 997;
        p.retencion = 15000 + i % 89;
        d.perceptores.push_back(p);
    }
    e2e::Datos190::escribir(fichero.string(), datos.fichero({d}, nullptr));
}

std::string parametros(const fs::path& dir, bool internet) {
    const std::string ini = (dir / "QVDPAR.TXT").string();
    UTL_FINI::GuardarValorINI(ini, "Parametros", "FICHERODATOS", (dir / "QVDDAT.TXT").string());
    UTL_FINI::GuardarValorINI(ini, "Parametros", "FICHEROERRORES", (dir / "QVDERR.TXT").string());
    UTL_FINI::GuardarValorINI(ini, "Parametros", "FICHEROINTERNET", internet ? (dir / "DECL.190").string() : "");
    UTL_FINI::GuardarValorINI(ini, "Parametros", "COPIASINTERESADO", "0");
    UTL_FINI::GuardarValorINI(ini, "Parametros", "COPIASADMINISTRACION", "0");
    UTL_FINI::GuardarValorINI(ini, "Parametros", "UNIDAD", (dir / "disco").string());
    UTL_FINI::GuardarValorINI(ini, "Parametros", "IDIOMA", "C");
    return ini;
}

long picoMemoriaKB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// Reading the data file and writing as many bytes as the run wrote.
double suelo(const fs::path& entrada, std::uintmax_t bytesSalida, const fs::path& salida) {
    const auto inicio = std::chrono::steady_clock::now();
    {
        std::ifstream f(entrada, std::ios::binary);
        std::string linea;
        std::size_t total = 0;
        while (std::getline(f, linea)) total += linea.size();
        benchmark::DoNotOptimize(total);
        std::ofstream o(salida, std::ios::binary | std::ios::trunc);
        const std::string bloque(64 * 1024, 'x');
        for (std::uintmax_t escrito = 0; escrito < bytesSalida; escrito += bloque.size())
            o.write(bloque.data(), static_cast<std::streamsize>(std::min<std::uintmax_t>(bloque.size(), bytesSalida - escrito)));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void Ejecutar(benchmark::State& state, bool internet) {
    const long perceptores = state.range(0);
    testing_support::TempDir carpeta;
    fs::create_directories(carpeta.path() / "disco");
    // Written by a child process, so that the data builder's memory is not counted as the run's.
    if (const pid_t hijo = fork(); hijo == 0) {
        escribirDatos(carpeta.path() / "QVDDAT.TXT", perceptores);
        _exit(0);
    } else {
        int estado = 0;
        waitpid(hijo, &estado, 0);
    }
    auto catalogo = db::Database::open(Catalogo, db::OpenMode::ReadOnly);
    wrappers::clsGestorMarImpMI marcas;
    double tiempoRun = 0, tiempoSuelo = 0;
    bool correcto = true;
    for (auto _ : state) {
        fs::remove_all(carpeta.path() / "disco");
        fs::create_directories(carpeta.path() / "disco");
        const std::string ini = parametros(carpeta.path(), internet);
        mi::clsGestorProgreso progreso;
        m190::clsMain run;
        const auto inicio = std::chrono::steady_clock::now();
        run.booRealizarDeclaraciones(progreso, *catalogo, marcas, std::string(TELVO_DATA_DIR) + "/MODIMP", ini);
        tiempoRun += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        correcto = correcto && run.intEstadoSalida() == 0;
        const fs::path salida = internet ? carpeta.path() / "DECL.190" : carpeta.path() / "disco" / "RT2006";
        std::error_code error;
        const std::uintmax_t bytes = fs::file_size(salida, error);
        tiempoSuelo += suelo(carpeta.path() / "QVDDAT.TXT", error ? 0 : bytes, carpeta.path() / "suelo.bin");
    }
    if (!correcto) state.SkipWithError("the run did not end with 102");
    state.counters["recipients/s"] =
        benchmark::Counter(static_cast<double>(perceptores) * state.iterations() / tiempoRun);
    state.counters["RatioToFloor"] = tiempoRun / tiempoSuelo;
    state.counters["PeakMemoryKB"] = static_cast<double>(picoMemoriaKB());
}

void BM_Internet(benchmark::State& state) { Ejecutar(state, true); }
void BM_Disquete(benchmark::State& state) { Ejecutar(state, false); }

BENCHMARK(BM_Disquete)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Internet)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacion(argc, argv);
    ui::installDialogs(std::make_shared<ui::BatchDialogs>(std::cerr));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
