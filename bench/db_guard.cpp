// What the connection guard's bound on a run costs: the user database with one declarant of
// 100,000 recipients, read and written through the layer with the bound (the progress handler
// and the statement trace that starts each run's count) and on the same connection with them
// taken off. The ordered list of every recipient, every recipient deleted and rolled back (an
// import's "Sustituir"), and 10,000 bound one-row inserts in a transaction (the statement trace
// once per statement).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/SqliteDatabase.h"
#include "support/Numeros.h"
#include "support/TempDir.h"

namespace {

constexpr long Recipients = 100000;
constexpr long Inserts = 10000;

class Datos {
public:
    Datos() {
        std::filesystem::copy_file(std::filesystem::path(TELVO_DATA_DIR) / "RERARI06.MDB", path_);
        auto base = db::Database::open(path_, db::OpenMode::Exclusive);
        db::inTransaction(*base, [&] {
            base->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A12345678', 'RETENEDOR DE PRUEBA SA')");
            base->execute("INSERT INTO RETENEDOR (NIF) VALUES ('A12345678')");
            testing_support::porTramos(1, Recipients, [&](const std::string& tramo) {
                base->execute("INSERT INTO PERSONAS (NIF, NOMBRE) SELECT printf('%08dZ', k), "
                              "'APELLIDO PRIMERO APELLIDO SEGUNDO NOMBRE ' || k FROM " + tramo);
                base->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, CLAVE_PER, IMP_PERC_INT) SELECT k, "
                              "'A12345678', printf('%08dZ', k), 'A', k * 12.34 FROM " + tramo);
            });
        });
    }
    const std::string& path() const { return path_; }

private:
    testing_support::TempDir dir_;
    std::string path_ = (dir_.path() / "RERARI06.MDB").string();
};

const Datos& datos() {
    static Datos d;
    return d;
}

// The connection of the layer, with the bound or with it taken off.
std::unique_ptr<db::Database> abrir(bool bound) {
    auto base = db::Database::open(datos().path());
    if (!bound) {
        sqlite3* handle = dynamic_cast<db::SqliteDatabase&>(*base).handle();
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    }
    return base;
}

void orderedList(benchmark::State& state, db::Database& base) {
    long rows = 0;
    for (auto _ : state)
        for (auto r = base.openRecordset("SELECT * FROM LST02 ORDER BY NOMBRE", db::options::ForwardOnly); !r->eof();
             r->moveNext())
            ++rows;
    benchmark::DoNotOptimize(rows);
}

void replacement(benchmark::State& state, db::Database& base) {
    for (auto _ : state) {
        base.beginTrans();
        benchmark::DoNotOptimize(
            base.execute("DELETE FROM PERCEPTOR WHERE NIF_RET = [N]", {{"N", std::string("A12345678")}}, 0));
        base.rollback();
    }
}

void inserts(benchmark::State& state, db::Database& base) {
    for (auto _ : state) {
        base.beginTrans();
        for (long k = 0; k < Inserts; ++k)
            base.execute("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ([ID])",
                         {{"ID", "M" + std::to_string(k)}}, 0);
        base.rollback();
    }
}

// Each road with the bound, timed against its bare twin in the same run.
template <void (*Road)(benchmark::State&, db::Database&)>
void Bound(benchmark::State& state) {
    auto base = abrir(true);
    Road(state, *base);
}
template <void (*Road)(benchmark::State&, db::Database&)>
void Bare(benchmark::State& state) {
    auto base = abrir(false);
    Road(state, *base);
}

BENCHMARK(Bare<orderedList>)->Name("OrderedList/bare")->Unit(benchmark::kMillisecond);
BENCHMARK(Bound<orderedList>)->Name("OrderedList/bound")->Unit(benchmark::kMillisecond);
BENCHMARK(Bare<replacement>)->Name("Replacement/bare")->Unit(benchmark::kMillisecond);
BENCHMARK(Bound<replacement>)->Name("Replacement/bound")->Unit(benchmark::kMillisecond);
BENCHMARK(Bare<inserts>)->Name("BoundInserts/bare")->Unit(benchmark::kMillisecond);
BENCHMARK(Bound<inserts>)->Name("BoundInserts/bound")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
