// Backup with verification of a user database of 100,000 recipients, against the floor of the
// codec alone compressing that file's bytes and expanding them again; the backup's read calls
// beside its time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include "DatosUsuario.h"
#include "LlamadasSistema.h"
#include "platform/compress/Dcl.h"
#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/ui/BatchDialogs.h"
#include "tools/backup/clsGestorCopiaSeguridad.h"
#include "support/TempDir.h"

namespace {

constexpr long Recipients = 100000;

// The work folder with its database, built once per run.
class Trabajo {
public:
    // The connection is local, so it is released when the constructor ends and the benchmarks
    // start from a filled file that it no longer holds open.
    Trabajo() {
        std::filesystem::copy_file(std::filesystem::path(TELVO_DATA_DIR) / "RERARI06.MDB", base());
        auto db = db::Database::open(base(), db::OpenMode::Shared);
        bench_datos::llenarDeclarante(*db, Recipients);
    }
    const std::string& folder() const { return folder_; }
    std::string base() const { return folder_ + "/RERARI06.MDB"; }

private:
    // Must stay above folder_, whose initialiser reads it; the folder lasts as long as this
    // object.
    testing_support::TempDir dir_;
    std::string folder_ = dir_.path().string();
};

// Built on the first call. Both benchmarks call it before their timed loop, so filling the
// database is in neither time.
const Trabajo& trabajo() {
    static Trabajo t;
    return t;
}

// Answers the backup's windows without a user: both choosers return the path set in archivo, and
// the report is accepted.
struct Destino : copia::VentanasCopia {
    std::string archivo;
    std::optional<std::string> elegirArchivoGuardar(const std::string&, const std::string&, const std::string&) override {
        return archivo;
    }
    std::optional<std::string> elegirArchivoRestaurar(const std::string&, const std::string&) override { return archivo; }
    bool booAceptarInforme(const copia::DatosInforme&) override { return true; }
};

void CodecCompressAndExpand(benchmark::State& state) {
    const std::string bytes = os::readFile(trabajo().base());
    // A view, not a copy: bytes has to outlive the loop. The file is read before timing, so the
    // floor holds no disk access.
    const auto datos = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    for (auto _ : state) {
        const auto flujo = compress::implode(datos, compress::DclMode::Ascii, 4096);
        benchmark::DoNotOptimize(compress::explode(flujo).size());
    }
    state.counters["database_bytes"] = static_cast<double>(bytes.size());
}

void BackupWithVerification(benchmark::State& state) {
    ui::installDialogs(std::make_shared<ui::BatchDialogs>());
    auto ventanas = std::make_shared<Destino>();
    ventanas->archivo = trabajo().folder() + "/copia.QVD";
    double lecturas = 0;
    for (auto _ : state) {
        // The archive of the previous iteration goes while the clock is stopped, so each backup
        // writes to a free path; on the first pass a missing file is no error.
        state.PauseTiming();
        std::filesystem::remove(ventanas->archivo);
        state.ResumeTiming();
        // The count covers the whole process, so the difference also takes in reading the counter
        // itself.
        const double antes = bench_support::llamadasLectura();
        copia::clsGestorCopiaSeguridad gestor(ventanas);
        gestor.strClave = "PDA_190_2006";
        gestor.strCarpetaTrabajo = trabajo().folder();
        gestor.booAgregarFichero("", "RERARI06.MDB");
        std::string archivo;
        bool cancelado = false;
        if (!gestor.booSalvar(archivo, cancelado) || cancelado) state.SkipWithError("the backup failed");
        lecturas += bench_support::llamadasLectura() - antes;
    }
    state.counters["read_calls_per_backup"] = lecturas / static_cast<double>(state.iterations());
    // The size of the last iteration's archive, since each one is removed only when the next
    // iteration begins.
    state.counters["archive_bytes"] = static_cast<double>(std::filesystem::file_size(ventanas->archivo));
}

BENCHMARK(CodecCompressAndExpand)->Unit(benchmark::kMillisecond);
BENCHMARK(BackupWithVerification)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
