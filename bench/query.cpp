// The recipient query returning all 100,000 recipients of one declarant: the query engine
// loading them into the result list with its two totals and status line, against the same
// SELECT (the engine's own text and bound values) read through the database layer into rows.
// ratio_to_floor is the load's time over the floor's, both measured in this run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/catalogs/clsGestorMensajes.h"
#include "data/objects/clsgestorObjetos.h"
#include "main/query/clsConsultas.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/Numeros.h"
#include "support/TempDir.h"

namespace {

constexpr long Filas = 100000;
constexpr const char* Nif = "A48000001";

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_query";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A copy of the user database template with one declarant of Filas recipients, beside a copy of
// the catalogue.
class Datos {
public:
    Datos() {
        path_ = folder_ + "/RERARI06.MDB";
        std::filesystem::copy_file(std::filesystem::path(TELVO_DATA_DIR) / "RERARI06.MDB", path_);
        std::filesystem::copy_file(std::filesystem::path(TELVO_DATA_DIR) / "DIVIVE06.MDB", catalogo());
        auto db = db::Database::open(path_, db::OpenMode::Exclusive);
        db->execute(std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + Nif + "', 'DECLARANTE SA')");
        db->execute(std::string("INSERT INTO RETENEDOR (NIF) VALUES ('") + Nif + "')");
        testing_support::porTramos(0, Filas - 1, [&](const std::string& tramo) {
            db->execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD) SELECT printf('%08dZ', k), "
                        "'APELLIDO PRIMERO APELLIDO SEGUNDO NOMBRE ' || k, '48' FROM " + tramo);
            db->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, CLAVE_PER, SUBCLAVE, IMP_PERC_INT, "
                        "RETEN_PRACT) SELECT k + 1, '" + std::string(Nif) + "', printf('%08dZ', k), '0', 'A', 0, "
                        "1000 + k * 0.01, 150.25 FROM " + tramo);
        });
        db->close();
    }
    const std::string& path() const { return path_; }
    const std::string& folder() const { return folder_; }
    std::string catalogo() const { return folder_ + "/DIVIVE06.MDB"; }

private:
    testing_support::TempDir dir_;
    std::string folder_ = dir_.path().string(), path_;
};

const Datos& datos() {
    static Datos d;
    return d;
}


// The query engine on a form with the boxes, status line and list it reads and fills.
struct Motor {
    Motor() {
        application();
        const std::string catalogo = datos().catalogo();
        mensajes.booInicializar(catalogo, "CLS", "");
        qtui::setControlName(form, "F_CONSULTA_PER");
        for (int i = 0; i < 25; ++i) qtui::setControlName(*new ctlTextBox(&form), "Txt", i);
        static_cast<ctlTextBox*>(qtui::findControl(form, "Txt", 0))->Text(Nif);
        qtui::setControlName(*new QLabel(&form), "lblEstado", 0);
        qtui::setControlName(*new QPushButton(&form), "Cmd", 1);
        lista = new QTreeWidget(&form);
        qtui::setControlName(*lista, "Lis", 0);
        form.setProperty("booDesarrollo", false);
        motor.strConsultaDatos = "CONSULTA_PER_CAS";
        motor.StrFicheroINI = "TELVO_2006.INI";
        motor.strCarpetaPrograma = datos().folder();
        motor.DtbLectura = std::make_unique<clsInterfazAlmacDAO36>();
        motor.DtbEscritura = std::make_unique<clsInterfazAlmacDAO36>();
        motor.DtbLectura->booConectar(catalogo, false, true);
        motor.DtbEscritura->booConectar(datos().path(), false, true);
        ok = motor.booInicializar(&form, lista);
    }
    clsGestorMensajes mensajes;
    clsgestorObjetos objetos;
    QWidget form;
    QTreeWidget* lista = nullptr;
    clsConsultas motor{mensajes, objetos};
    bool ok = false;
};

// Left to the end of the process, after the application.
Motor& motor() {
    static Motor* m = new Motor;
    return *m;
}


void SelectIntoRows(benchmark::State& state) {
    Motor& m = motor();
    std::string sql;
    std::vector<db::Parameter> parametros;
    m.motor.booGenerarConsulta(&m.form, sql, parametros);
    long filas = 0;
    for (auto _ : state) {
        FilasConsulta resultado;
        m.motor.DtbEscritura->booRecuperarDatosSQL(sql, parametros, resultado);
        filas = resultado.count();
        benchmark::DoNotOptimize(resultado);
    }
    if (filas != Filas) state.SkipWithError("wrong count");
}

void LoadListWithTotals(benchmark::State& state) {
    Motor& m = motor();
    if (!m.ok) state.SkipWithError("set-up failed");
    for (auto _ : state) {
        m.motor.booCargarListView(&m.form, m.lista, -1, false);
        benchmark::DoNotOptimize(m.lista->topLevelItemCount());
    }
    if (m.lista->topLevelItemCount() != Filas || m.motor.colTotales().count() != 2) state.SkipWithError("wrong result");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    application();
    datos();
    // Each run once, timed here too, so that the ratio compares runs of the same process.
    struct Medida : benchmark::BenchmarkReporter {
        benchmark::ConsoleReporter consola;
        double floor = 0;
        bool ReportContext(const Context& c) override { return consola.ReportContext(c); }
        void ReportRuns(const std::vector<Run>& runs) override {
            std::vector<Run> copia = runs;
            for (Run& r : copia) {
                const double ms = r.GetAdjustedRealTime();
                if (r.benchmark_name().find("SelectIntoRows") != std::string::npos) floor = ms;
                else if (floor > 0) r.counters["ratio_to_floor"] = ms / floor;
            }
            consola.ReportRuns(copia);
        }
        void Finalize() override { consola.Finalize(); }
    } medida;
    benchmark::RegisterBenchmark("SelectIntoRows", SelectIntoRows)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("LoadListWithTotals", LoadListWithTotals)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RunSpecifiedBenchmarks(&medida);
    benchmark::Shutdown();
    return 0;
}
