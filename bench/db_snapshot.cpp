// A 100,000-row recipient-sized table: the layer's scrollable snapshot (open, MoveLast for the
// count, a page of 18 rows from the middle) against bare SQLite doing SELECT COUNT(*) and
// SELECT ... LIMIT 18 OFFSET 50000 on the same table.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/ScrollableRecordset.h"
#include "support/Numeros.h"
#include "support/TempDir.h"

namespace {

// Two benchmarks share one table, which table() builds on first use and keeps until exit. Each
// opens its own connection ahead of its timing loop, so neither the build nor the opening is
// timed. The layer reaches the page by moving inside one open snapshot, while the bare side runs a
// second statement for it. Both add up the text lengths they read and hand the sum to
// DoNotOptimize, so that the reads cannot be dropped as unused.
constexpr long Rows = 100000;
// The bare query repeats this value and PageRows as literals in its SQL, so they change together;
// otherwise the two sides read different pages.
constexpr long PageStart = 50000;
constexpr long PageRows = 18;

// The table, built once per run in a temporary folder.
class Table {
public:
    Table() {
        path_ = folder_ + "/RERARI06.MDB";
        auto db = db::Database::create(path_);
        db->execute(
            "CREATE TABLE PERCEPTOR (NIF_RET TEXT(9) COLLATE NOCASE NOT NULL, NIF TEXT(9) COLLATE NOCASE NOT NULL, "
            "COD_REP TEXT(2) COLLATE NOCASE NOT NULL, COD_PER LONG NOT NULL, NOMBRE TEXT(125) COLLATE NOCASE, "
            "NOMBRE_REP TEXT(125) COLLATE NOCASE, PROVINCIA TEXT(50) COLLATE NOCASE, PROVINCIA_COD TEXT(2) COLLATE NOCASE, "
            "CLAVE_PER TEXT(1) COLLATE NOCASE, SUBCLAVE LONG, DISCAPACIDAD TEXT(1) COLLATE NOCASE, EJ_DEVENGO LONG, "
            "IMP_PERC_INT CURRENCY, VAL_PERC_ESP CURRENCY, ING_CUEN_EFEC CURRENCY, ING_CUEN_REP CURRENCY, "
            "RETEN_PRACT CURRENCY, GAS_SEG_SOC CURRENCY, MARCAGASTOS TEXT(1) COLLATE NOCASE, "
            "PRIMARY KEY (NIF_RET, NIF, COD_REP, COD_PER))");
        // k runs from 0 to 99999 and makes each key distinct: k = 50000 gives the NIF '00050000Z'.
        // The text in tramo is used as the FROM source and has to supply the column k.
        testing_support::porTramos(0, Rows - 1, [&](const std::string& tramo) {
            db->execute(
                "INSERT INTO PERCEPTOR SELECT 'A12345678', printf('%08dZ', k), '0', k, "
                "'APELLIDO PRIMERO APELLIDO SEGUNDO NOMBRE ' || k, NULL, 'BIZKAIA', '48', 'A', 0, '0', 2006, "
                "k * 12.34, 0, 0, 0, k * 1.5, k * 0.25, 'N' FROM " + tramo);
        });
    }
    const std::string& path() const { return path_; }

private:
    // Declared before folder_, whose initialiser reads it; members are initialised in this order.
    testing_support::TempDir dir_;
    std::string folder_ = dir_.path().string(), path_;
};

const Table& table() {
    static Table t;
    return t;
}

void LayerScrollableSnapshot(benchmark::State& state) {
    auto database = db::Database::open(table().path(), db::OpenMode::Shared);
    std::size_t bytes = 0, rowsHeld = 0;
    for (auto _ : state) {
        auto rs = database->openRecordset("SELECT * FROM PERCEPTOR", db::options::None);
        rs->moveLast();
        benchmark::DoNotOptimize(rs->recordCount());
        // The move that follows counts from the current row, and moveLast() left that at the end.
        // From row 0, 50000 forward is the row that OFFSET 50000 starts at.
        rs->moveFirst();
        rs->move(PageStart);
        for (long k = 0; k < PageRows && !rs->eof(); ++k, rs->moveNext())
            for (int c = 0; c < rs->fieldCount(); ++c) bytes += rs->field(c).text().size();
        // The reference cast throws std::bad_cast if the layer returned another kind of recordset.
        // It is read here because rs ends with the iteration.
        rowsHeld = dynamic_cast<db::ScrollableRecordset&>(*rs).rowsHeld();
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["rows_held"] = static_cast<double>(rowsHeld);
}

void BareSqliteCountAndOffset(benchmark::State& state) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(table().path().c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    std::size_t bytes = 0;
    for (auto _ : state) {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(handle, "SELECT COUNT(*) FROM PERCEPTOR", -1, &count, nullptr);
        sqlite3_step(count);
        benchmark::DoNotOptimize(sqlite3_column_int64(count, 0));
        sqlite3_finalize(count);
        sqlite3_stmt* page = nullptr;
        sqlite3_prepare_v2(handle, "SELECT * FROM PERCEPTOR LIMIT 18 OFFSET 50000", -1, &page, nullptr);
        while (sqlite3_step(page) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(page); ++c) {
                // Null for an SQL NULL, as NOMBRE_REP is in each row. The text is asked for before
                // its length, so sqlite3_column_bytes gives the size of that same UTF-8 text.
                const unsigned char* text = sqlite3_column_text(page, c);
                if (text) bytes += static_cast<std::size_t>(sqlite3_column_bytes(page, c));
            }
        sqlite3_finalize(page);
    }
    benchmark::DoNotOptimize(bytes);
    sqlite3_close(handle);
}

BENCHMARK(BareSqliteCountAndOffset)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayerScrollableSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
