// Import of an official-layout file of 100,000 records (100 declarants of 999 recipients) through
// a callback that stores each record's fields, against inserting the same rows with one
// prepared statement in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "formats/clsProcesadorFicheros.h"
#include "platform/db/Database.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "support/TempDir.h"
#include "tools/import/ProcesoImportacion.h"

namespace {

// Times two ways of filling the same five-column table: the import engine handing records to a
// callback, and raw SQLite calls as the reference. A shared fixture generates the text file and,
// in step with it, the list of rows the callback would store, so both sides write equal data. Each
// iteration starts on a newly created database. The import runs in two stages, analysis and then
// handover, and its callback opens a transaction before the first record and commits on
// confirmation. Running it with storage switched off separates the engine's cost from the
// database's.
const std::string Catalogo = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
constexpr const char* Tabla =
    "CREATE TABLE IMPORTADOS (TIPO TEXT(1), NIF_RET TEXT(9), NIF TEXT(9), NOMBRE TEXT(40), IMPORTE TEXT(13))";

struct Fila {
    std::string tipo, nifRet, nif, nombre, importe;
};

// The data file and the rows it holds, built once per run.
class Fichero {
public:
    // Writes the file and fills filas in the same pass; a change to one side needs the same change
    // on the other, or the two benchmarks stop storing equal rows.
    Fichero() {
        formats::clsProcesadorFicheros motor;
        auto base = db::Database::open(Catalogo, db::OpenMode::ReadOnly);
        motor.booFormatos_Cargar(*base, "MI_FORMATO_ENTRADA");
        std::ofstream salida(path(), std::ios::binary);
        auto registro = [&](const std::string& tipo, const std::vector<std::pair<std::string, std::string>>& campos) {
            // The record starts from the defaults for its type and the listed fields are then set
            // in it, so a caller names only the fields that matter here.
            std::string r = motor.strGenerarRegistroValDefecto(tipo);
            for (const auto& [campo, valor] : campos) motor.booFTO_AsignarValor(r, valor, campo, "", 0, tipo);
            // The stream is binary, so the explicit CR LF goes out unchanged on every platform.
            // The encoding goes with the "ANSI" argument passed to ProcesarFichero.
            salida << vb::encodeOrRaise(r, vb::CodePage::Windows1252) << "\r\n";
        };
        for (int d = 0; d < 100; ++d) {
            const std::string nif = std::to_string(10000000 + d) + "A";
            const std::string nombre = "DECLARANTE NUMERO " + std::to_string(d);
            registro("1", {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NIF_RET", nif}, {"NOMBRE", nombre}});
            // A declarant's NIF fills both NIF columns and its amount is "0", as booImportar
            // stores it. For d = 7 the row is 1, 10000007A, 10000007A, DECLARANTE NUMERO 7, 0.
            filas.push_back({"1", nif, nif, nombre, "0"});
            for (int p = 0; p < 999; ++p) {
                // The same 999 recipients, 20000000B to 20000998B, recur under each declarant, so
                // a recipient's NIF alone does not identify a row; the pair with nifRet does.
                const std::string per = std::to_string(20000000 + p) + "B";
                const std::string importe = std::to_string(100000 + p);
                registro("2", {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NIF_RET", nif}, {"NIF_PER", per},
                               {"NOMBRE", "APELLIDO PRIMERO APELLIDO SEGUNDO"}, {"CLAVE_PER", "A"},
                               {"IMP_PERC_INT", importe}});
                filas.push_back({"2", nif, per, "APELLIDO PRIMERO APELLIDO SEGUNDO", importe});
            }
        }
    }
    std::string path() const { return folder_ + "/DATOS.TXT"; }
    // Returns the path of a database holding just the empty table. Removing the old file first
    // keeps rows of an earlier iteration out; on the first call there is nothing to remove, which
    // is not an error.
    std::string base(const std::string& nombre) const {
        const std::string ruta = folder_ + "/" + nombre;
        std::filesystem::remove(ruta);
        db::Database::create(ruta)->execute(Tabla);
        return ruta;
    }
    const std::string& folder() const { return folder_; }
    std::vector<Fila> filas;

private:
    // Must stay declared before folder_, whose initializer reads it: members are initialized in
    // declaration order.
    testing_support::TempDir dir_;
    std::string folder_ = dir_.path().string();
};

// The fixture is built on the first call and lives until the program exits, so its rows and folder
// stay valid for both benchmarks.
const Fichero& fichero() {
    static Fichero f;
    return f;
}

// Stores every record's fields, in one transaction, with bound values. It reads the values it is
// handed without changing them, as the program's own import does, by keys folded once.
class Almacen : public InterfazImportacion {
public:
    Almacen(const std::string& ruta, bool guardar)
        : base_(db::Database::open(ruta, db::OpenMode::Exclusive)), guardar_(guardar) {}
    void CargarFormato(std::string&) override {}
    // This and booValidar accept every record, so no checking work of the callback's own enters
    // the timing.
    bool booIdentificarRegistrosEspeciales(std::string&, std::string&, bool, std::string&) override { return true; }
    bool booValidar(DatosImportacion&, const std::string&, clsVorEduortacion&, std::string&, std::string&, bool&,
                    bool&, formats::Valores&) override {
        return true;
    }
    void AntesDeImportar(clsVorEduortacion&) override { base_->beginTrans(); }
    bool booImportar(DatosImportacion& p_Datos, const std::string& p_strObjeto, DatosImportacion&, std::string&, bool&,
                     bool&, bool, std::vector<std::string>&) override {
        // Any object name other than "RETENEDOR" is stored as a recipient, type 2.
        const bool declarante = p_strObjeto == "RETENEDOR";
        const formats::Valores& v = *std::as_const(p_Datos)[p_strObjeto];
        // Scratch text shared by all fields of the record; it must outlive the view that campo
        // passes to assignText.
        std::string almacen;
        // Each parameter takes the field's trimmed text into the storage it holds already.
        auto campo = [&](std::size_t i, const vb::FoldedKey& k) {
            const vb::Variant* valor = v.find(k);
            // A field missing from the record raises an error instead of storing an empty text.
            if (!valor) vb::raise(vb::err::InvalidCall);
            parametros_[i].value.assignText(vb::TrimView(formats::vistaTexto(*valor, almacen)));
        };
        // Placed after the record lookup, so the run without storage still pays for reaching the
        // record's values.
        if (!guardar_) return true;
        static const vb::FoldedKey K103("K_103"), K105("K_105"), K203("K_203"), K205("K_205"), K207("K_207"),
            K212("K_212");
        // The indexes follow the order of parametros_, which is also the column order of Tabla;
        // the INSERT names no columns, so all three must agree.
        parametros_[0].value.assignText(declarante ? "1" : "2");
        campo(1, declarante ? K103 : K203);
        campo(2, declarante ? K103 : K205);
        campo(3, declarante ? K105 : K207);
        if (declarante)
            parametros_[4].value.assignText("0");
        else
            campo(4, K212);
        base_->execute("INSERT INTO IMPORTADOS VALUES ([pTipo], [pRet], [pNif], [pNombre], [pImporte])", parametros_);
        return true;
    }
    bool booConfirmarImportacion() override {
        base_->commitTrans();
        return true;
    }

private:
    std::unique_ptr<db::Database> base_;
    bool guardar_;
    // The statement's parameters, their names kept from record to record.
    std::vector<db::Parameter> parametros_{{"pTipo", {}}, {"pRet", {}}, {"pNif", {}}, {"pNombre", {}}, {"pImporte", {}}};
};

class SinAvance : public AvanceImportacion {
    void avanzar(long, const std::string&, const std::string&) override {}
    bool cancelado() override { return false; }
};

void PreparedInsertInOneTransaction(benchmark::State& state) {
    const auto& filas = fichero().filas;  // built before the timing
    for (auto _ : state) {
        const std::string ruta = fichero().base("FLOOR.MDB");
        sqlite3* db = nullptr;
        sqlite3_open(ruta.c_str(), &db);
        // Without an explicit transaction SQLite would commit after each INSERT, and the commits
        // would dominate the time.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO IMPORTADOS VALUES (?1, ?2, ?3, ?4, ?5)", -1, &st, nullptr);
        for (const Fila& f : filas) {
            const std::string* v[5] = {&f.tipo, &f.nifRet, &f.nif, &f.nombre, &f.importe};
            // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because
            // filas is not changed while the loop runs. Parameter numbers start at 1, hence i + 1.
            for (int i = 0; i < 5; ++i) sqlite3_bind_text(st, i + 1, v[i]->c_str(), -1, SQLITE_STATIC);
            sqlite3_step(st);
            // A stepped statement must be reset before it can be bound again. Reset keeps the old
            // bindings, but the next row overwrites all five.
            sqlite3_reset(st);
        }
        // Finalized before the close, since sqlite3_close refuses a connection that still has open
        // statements.
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    state.counters["rows"] = static_cast<double>(filas.size());
}

// range(0) 1: the callback stores each record through the database layer; 0: it only takes it.
void ImportOfTheWholeFile(benchmark::State& state) {
    ui::installDialogs(std::make_shared<ui::BatchDialogs>());
    fichero();  // built before the timing
    long guardados = 0;
    for (auto _ : state) {
        clsVorEduortacion gestor;
        gestor.strCarpetaLog = fichero().folder();
        gestor.booInicializar(Catalogo);
        gestor.booAgregarFormato("KUL2004", Catalogo, "MI_FORMATO_ENTRADA", "Oficial", false, "");
        // The database is recreated before Almacen opens it exclusively. The callback is shared
        // with gestor, and both go out of scope at the end of the iteration, before the file is
        // removed again.
        auto almacen = std::make_shared<Almacen>(fichero().base("IMPORT.MDB"), state.range(0) == 1);
        gestor.objAppImportacion = almacen;
        ProcesoImportacion proceso(gestor);
        SinAvance avance;
        // The benchmark's own time also covers the set-up above; these three readings isolate the
        // two stages.
        auto t0 = std::chrono::steady_clock::now();
        proceso.ProcesarFichero(fichero().path(), "ANSI", 1, avance);
        auto t1 = std::chrono::steady_clock::now();
        proceso.RealizarImportacion(false, avance);
        auto t2 = std::chrono::steady_clock::now();
        // Assigned, not summed, so after several iterations the counters show the last one.
        state.counters["analysis_s"] = std::chrono::duration<double>(t1 - t0).count();
        state.counters["handover_s"] = std::chrono::duration<double>(t2 - t1).count();  // the commit included
        guardados = proceso.colDatosImportar().count();
    }
    state.counters["records"] = static_cast<double>(guardados);
}

BENCHMARK(PreparedInsertInOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportOfTheWholeFile)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
