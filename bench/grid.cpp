// The recipient list at 10,000 and 100,000 rows: the list control opening it and showing its
// first page, and jumping to its last page, against the bare scrollable snapshot doing the
// same reads (open, MoveLast for the count, the rows of one page). The columns are those of
// the recipient list's definitions in the form-190 catalogue. rss_growth_kb is the resident
// memory the process gained over the run, to show that it does not grow with the rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/db/Database.h"
#include "screens/grid/ctrlLista.h"
#include "support/Numeros.h"
#include "support/TempDir.h"

namespace {

// Runs the same two reads, the first page and the jump to the last, once on a bare recordset and
// once through the list control. All four benchmarks take their rows from datos(), which builds
// one database per size and keeps it. Setup is done before each timing loop, and the return to the
// first page is done with the clock paused. The control's results are checked after its loops, so
// the checks cost no measured time.
constexpr long PageRows = 17;  // a page of the recipient screen: 18 rows less the header

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_grid";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The second figure of statm is the resident size in pages, turned here into kB: with pages of
// 4096 bytes, 2500 pages are 10000 kB. The result is 0 if the file cannot be opened or read.
long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The user database with a recipient list of n rows, built once per size.
class Datos {
public:
    explicit Datos(long n) {
        path_ = folder_ + "/RERARI06.MDB";
        auto db = db::Database::create(path_);
        db->execute(
            "CREATE TABLE LST02 (NIF_RET TEXT(9) COLLATE NOCASE, NIF TEXT(9) COLLATE NOCASE, COD_REP TEXT(3) COLLATE "
            "NOCASE, COD_PER LONG, NOMBRE TEXT(125) COLLATE NOCASE, CLAVE_PER TEXT(1) COLLATE NOCASE, SUBCLAVE LONG, "
            "MARCA TEXT(1) COLLATE NOCASE)");
        // k runs from 0 to n - 1, so the last of 10000 rows has the NIF '00009999Z'.
        // ListControlLastPage builds the same text for its check, so the two formats have to
        // match.
        testing_support::porTramos(0, n - 1, [&](const std::string& tramo) {
            db->execute("INSERT INTO LST02 SELECT 'A12345678', printf('%08dZ', k), '0', k, "
                        "'APELLIDO PRIMERO APELLIDO SEGUNDO NOMBRE ' || k, 'A', 0, ' ' FROM " + tramo);
        });
    }
    const std::string& path() const { return path_; }

private:
    // Declared before folder_, which reads it during initialisation.
    testing_support::TempDir dir_;
    std::string folder_ = dir_.path().string(), path_;
};

const Datos& datos(long n) {
    static std::map<long, std::unique_ptr<Datos>> porTamano;
    // Adds an empty pointer for a size not seen before, which the next line fills. The Datos
    // objects stay at their address as the map grows, so the returned references remain valid.
    auto& d = porTamano[n];
    if (!d) d = std::make_unique<Datos>(n);
    return *d;
}

const char* const Consulta = "Select [LST02].[MARCA],[LST02].[NIF],[LST02].[COD_REP],[LST02].[COD_PER],[LST02].[NOMBRE],"
                             "[LST02].[CLAVE_PER],[LST02].[SUBCLAVE] from [LST02] where NIF_RET = 'A12345678'";

// Reads from the current row and leaves the cursor after the last row read, so callers position it
// first. It stops early at the end of the rows.
void readPage(db::Recordset& rs, std::size_t& bytes) {
    for (long k = 0; k < PageRows && !rs.eof(); ++k, rs.moveNext())
        for (int c = 0; c < rs.fieldCount(); ++c) bytes += rs.field(c).text().size();
}

void BareSnapshotFirstPage(benchmark::State& state) {
    auto database = db::Database::open(datos(state.range(0)).path(), db::OpenMode::Shared);
    std::size_t bytes = 0;
    const long before = residentKb();
    for (auto _ : state) {
        auto rs = database->openRecordset(Consulta, db::options::ReadOnly);
        rs->moveLast();
        benchmark::DoNotOptimize(rs->recordCount());
        rs->moveFirst();
        readPage(*rs, bytes);
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["rss_growth_kb"] = static_cast<double>(residentKb() - before);
}

void BareSnapshotLastPage(benchmark::State& state) {
    auto database = db::Database::open(datos(state.range(0)).path(), db::OpenMode::Shared);
    auto rs = database->openRecordset(Consulta, db::options::ReadOnly);
    // The count is taken once, outside the loop; this benchmark measures the jump on an open
    // recordset and not the opening.
    rs->moveLast();
    const long n = rs->recordCount();
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each jump starts from a recordset that has just shown its first page, as a user's would.
        rs->moveFirst();
        readPage(*rs, bytes);
        state.ResumeTiming();
        rs->moveFirst();
        // From row 0 this lands on the first row of the last page: with 10000 rows it moves 9983
        // and reads rows 9983 to 9999.
        rs->move(n - PageRows);
        readPage(*rs, bytes);
    }
    benchmark::DoNotOptimize(bytes);
}

// The recipient list control as the recipient screen sets it up.
struct Lista {
    explicit Lista(long n) {
        catalogo = db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
        usuario = db::Database::open(datos(n).path(), db::OpenMode::Shared);
        std::filesystem::create_directories(std::filesystem::path(datos(n).path()).parent_path());
        grid::PropiedadesLista p;
        // The 18 is the same as in Rows(18) below, so the height and the number of rows change
        // together.
        p.HeightLista = 18 * 225;
        p.WidthLista = 7700;
        control.LeerPropiedades(p);
        control.FicheroINI(std::filesystem::path(datos(n).path()).parent_path().string() + "/TELVO_2006.INI");
        control.BDRead(catalogo);
        control.BDWrite(usuario);
        control.Rows(18);
        control.VisibleNReg(true);
        control.VisibleSel(false);
        control.ConfigurarLista("LST02_ITEM");
        // The same condition as in Consulta, so the control and the bare recordset cover the same
        // rows.
        control.strSQLWhere("NIF_RET = 'A12345678'");
        control.show();
    }
    // Comes before control, because a widget cannot be created without the application. The
    // databases also come before it, so they are destroyed after it.
    QApplication& app = application();
    std::shared_ptr<db::Database> catalogo, usuario;
    grid::ctrlLista control;
};

void ListControlFirstPage(benchmark::State& state) {
    Lista lista(state.range(0));
    // One load before the memory reading, so that what the first load allocates is not counted as
    // growth.
    lista.control.CargarDatos();
    const long before = residentKb();
    for (auto _ : state) {
        lista.control.CargarDatos();
        benchmark::DoNotOptimize(lista.control.lngNumRegistros());
    }
    state.counters["rss_growth_kb"] = static_cast<double>(residentKb() - before);
    if (lista.control.lngNumRegistros() != state.range(0)) state.SkipWithError("wrong count");
}

void ListControlLastPage(benchmark::State& state) {
    Lista lista(state.range(0));
    lista.control.CargarDatos();
    // Found by its object name, so renaming the scroll bar inside the control breaks this
    // benchmark.
    auto* barra = lista.control.findChild<QScrollBar*>("scbLista");
    const long before = residentKb();
    for (auto _ : state) {
        state.PauseTiming();
        // Qt signals a scroll bar only when its value changes. Without this return to 0, each jump
        // after the first would set the value it already has and measure nothing.
        barra->setValue(0);
        state.ResumeTiming();
        barra->setValue(barra->maximum());
    }
    state.counters["rss_growth_kb"] = static_cast<double>(residentKb() - before);
    char ultimo[32];
    std::snprintf(ultimo, sizeof ultimo, "%08ldZ", static_cast<long>(state.range(0) - 1));
    // Column 2 of the last visible row has to show the NIF of record n - 1, which proves that the
    // jump reached the end of the list.
    if (lista.control.TextMatrix(lista.control.LastRow(), 2) != ultimo)
        state.SkipWithError("the last page does not end on the last record");
}

// The bare and the control benchmarks use the same two sizes, so their results can be compared
// pair by pair and the growth with the rows can be seen.
BENCHMARK(BareSnapshotFirstPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListControlFirstPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSnapshotLastPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListControlLastPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
