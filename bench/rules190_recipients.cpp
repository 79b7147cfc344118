// 100,000 recipients of one declarant: the recipient rule set (with its amount rules) over
// instances already in memory, against reading the same rows from the user database into
// row collections. RatioRulesToRead times both in one iteration and reports rules / read.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "data/db/FuncConversionYColecciones.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/catalogs/clsGestorErrores.h"
#include "data/catalogs/clsListaErrores.h"
#include "platform/db/Database.h"
#include "validation/rules190/clsGesVal190.h"
#include "support/Numeros.h"
#include "support/TempDir.h"

namespace {

constexpr long Recipients = 100000;
// Query repeats this value as a literal. If just one of them changes, read() finds no rows and
// instances stays empty.
const char* const Declarant = "A13585625";
const char* const Query = "SELECT * FROM PERCEPTOR WHERE NIF_RET='A13585625' ORDER BY COD_PER";

// The recipient columns of the user database and their memory types.
struct Property {
    // Used twice by instance(): as the column to read from the row and as the property to set on
    // the PERCEPTOR object.
    const char* campo;
    const char* tipo;
};

// Covers every column of the table built below but NIF_RET; the declarant reaches the rules as an
// object of its own.
const std::vector<Property> Perceptor = {
    {"NIF", "STR"},           {"COD_REP", "STR"},        {"COD_PER", "LNG"},
    {"NOMBRE", "STR"},        {"NOMBRE_REP", "STR"},     {"PROVINCIA", "STR"},
    {"PROVINCIA_COD", "STR"}, {"DISCAPACIDAD", "STR"},   {"CLAVE_PER", "STR"},
    {"SUBCLAVE", "LNG"},      {"CEUTAMELILLA", "LNG"},   {"EJ_DEVENGO", "LNG"},
    {"IMP_PERC_INT", "CUR"},  {"VAL_PERC_ESP", "CUR"},   {"ING_CUEN_EFEC", "CUR"},
    {"ING_CUEN_REP", "CUR"},  {"CANT_NO_INTEG", "CUR"},  {"RETEN_PRACT", "CUR"},
    {"GAS_SEG_SOC", "CUR"},   {"PENS_COMP_CONY", "CUR"}, {"TOTAL_DESCEND", "LNG"},
    {"MARCAGASTOS", "STR"},   {"SIGNO_PERC_INT", "STR"}, {"SIGNO_PERC_ESP", "STR"},
};

// The user database with its recipients, the object catalogue, the error catalogue, the
// code lists and the validation manager, built once per run in a temporary folder.
class World {
public:
    // The order matters: read() needs the rows in place, and the object definitions are loaded
    // before the first booCrearObjeto. Converting the rows once here keeps database reads and
    // conversion out of validate().
    World() {
        database_ = db::Database::create(folder_ + "/RERARI06.MDB");
        buildRecipients();
        loadCatalogue();
        manager.booInicializar(objects, lists, "PRESENTADOR", "RETENEDOR", "DEC_190", "PERCEPTOR", "DEC_10T", "OTROS",
                               "Titulo");
        objects.booCrearObjeto("RETENEDOR", declarant);
        objects.AsignarValor("RETENEDOR", "NIF", std::string(Declarant), declarant);
        for (const FilaConsulta& row : read()) instances.push_back(instance(row));
    }

    FilasConsulta read() const {
        FilasConsulta rows;
        UTL_BAS::booBAS_CargarColeccion(*database_, rows, Query, 0);
        return rows;
    }

    // Validates every recipient into its own error list; the number of entries reported.
    long validate() const {
        long entries = 0;
        for (const ValoresObjeto& recipient : instances) {
            // A new list for each recipient keeps its errors apart from those of the next; it is
            // dropped once its entries are counted, so just the total survives.
            auto list = errors->objCrearListaErrores();
            manager.booValidarPerceptor(recipient, declarant, "C", *list);
            entries += list->colErrores.count();
        }
        return entries;
    }

    clsgestorObjetos objects;
    vb::Collection<ListaCodigos> lists;
    std::shared_ptr<clsGestorErrores> errors = std::make_shared<clsGestorErrores>();
    clsGesVal190 manager;
    ValoresObjeto declarant;
    std::vector<ValoresObjeto> instances;

private:
    void buildRecipients() {
        // The INSERT below names no columns, so its values follow this column order; a column
        // added or moved here needs the same change there.
        database_->execute(
            "CREATE TABLE PERCEPTOR (NIF_RET TEXT(9) COLLATE NOCASE NOT NULL, NIF TEXT(9) COLLATE NOCASE NOT NULL, "
            "COD_REP TEXT(2) COLLATE NOCASE NOT NULL, COD_PER LONG NOT NULL, NOMBRE TEXT(125) COLLATE NOCASE, "
            "NOMBRE_REP TEXT(125) COLLATE NOCASE, PROVINCIA TEXT(50) COLLATE NOCASE, PROVINCIA_COD TEXT(2) COLLATE "
            "NOCASE, DISCAPACIDAD TEXT(1) COLLATE NOCASE, CLAVE_PER TEXT(1) COLLATE NOCASE, SUBCLAVE LONG, "
            "CEUTAMELILLA LONG, EJ_DEVENGO LONG, IMP_PERC_INT CURRENCY, VAL_PERC_ESP CURRENCY, ING_CUEN_EFEC CURRENCY, "
            "ING_CUEN_REP CURRENCY, CANT_NO_INTEG CURRENCY, RETEN_PRACT CURRENCY, GAS_SEG_SOC CURRENCY, "
            "PENS_COMP_CONY CURRENCY, TOTAL_DESCEND LONG, MARCAGASTOS TEXT(1) COLLATE NOCASE, SIGNO_PERC_INT TEXT(1) "
            "COLLATE NOCASE, SIGNO_PERC_ESP TEXT(1) COLLATE NOCASE, PRIMARY KEY (NIF_RET, NIF, COD_REP, COD_PER))");
        // Six in ten of key A, then B2, F1, G1 and L1; one in a hundred with a wrong NIF letter.
        testing_support::porTramos(0, Recipients - 1, [&](const std::string& tramo) {
            // Traced for k = 7: key F, SUBCLAVE 1, COD_PER 8, NIF 10000007K (10000007 % 23 = 21,
            // so the 22nd letter), IMP_PERC_INT 1000 + 7 * 12.34 = 1086.38 and RETEN_PRACT 157.
            // Where k % 100 is 0 the comparison adds 1 and picks the following letter: k = 0 gets
            // S in place of Z. Those rows all have key A, since k % 10 is 0 as well.
            database_->execute(
                "WITH r(k, clave, sub) AS (SELECT k, CASE k % 10 WHEN 6 THEN 'B' WHEN 7 THEN 'F' WHEN 8 THEN 'G' "
                "WHEN 9 THEN 'L' ELSE 'A' END, CASE WHEN k % 10 >= 6 THEN 1 ELSE 0 END FROM " +
                tramo +
                ") INSERT INTO PERCEPTOR SELECT '" +
                std::string(Declarant) +
                "', printf('%08d', 10000000 + k) || substr('TRWAGMYFPDXBNJZSQVHLCKE', "
                "((10000000 + k + (k % 100 = 0)) % 23) + 1, 1), '0', k + 1, 'APELLIDO PRIMERO SEGUNDO NOMBRE ' || k, "
                "NULL, 'VIZCAYA', '48', '0', clave, CASE clave WHEN 'B' THEN 2 ELSE sub END, 0, "
                "CASE WHEN k % 50 = 0 THEN 2004 ELSE 0 END, 1000 + (k % 997) * 12.34, 0, 0, 0, 0, "
                "CASE clave WHEN 'L' THEN 0 ELSE 150 + (k % 13) END, CASE clave WHEN 'A' THEN 63.5 ELSE 0 END, 0, "
                "CASE clave WHEN 'A' THEN k % 4 ELSE 0 END, 'N', '', '' FROM r");
        });
    }

    // The object definitions, the error catalogue and the code lists of the form-190
    // catalogue, loaded as the program loads them at start-up.
    void loadCatalogue() {
        const std::string path = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
        // Connected first, as the object definitions and the code lists below both go through this
        // connection.
        catalogue_.booConectar(path, false, true);
        objects.booCargarGestorObjetos(*catalogue_.Dtb(), "OBJETOS");
        // Each list is passed with a second name made by putting LISTA_ in front, as LISTA_MESES
        // for MESES; PROVINCIAS alone passes true as the third argument.
        for (const char* list : {"SIGLAS", "MESES", "PROVINCIAS", "DISCAPACIDAD", "CLAVEPERCEPCION", "SUBCLAVE_B",
                                 "SUBCLAVE_F", "SUBCLAVE_G", "SUBCLAVE_H", "SUBCLAVE_I", "SUBCLAVE_L"})
            catalogue_.booAgregarLista(list, "CODIGO", std::string(list) == "PROVINCIAS", "TXT_CAS", "TXT_EUS", "CODIGO",
                                       std::string("LISTA_") + list, lists);
        // booInicializar takes no arguments, so the table names and the path have to be set before
        // it is called.
        errors->strTablaErrores = "LISTA_ERRORES";
        errors->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        errors->strTablaObjetos = "OBJETOS";
        errors->strBDL = path;
        errors->booInicializar();
    }

    ValoresObjeto instance(const FilaConsulta& row) const {
        ValoresObjeto recipient;
        objects.booCrearObjeto("PERCEPTOR", recipient);
        for (const Property& p : Perceptor) {
            const std::string& text = row.item(p.campo);
            vb::Variant value;
            // The type is wrapped in std::string because == between a const char pointer and a
            // literal compares addresses, not text.
            if (std::string(p.tipo) == "CUR") value = FuncConversionYColecciones::curBAS_MEM(text, 2);
            else if (std::string(p.tipo) == "LNG") value = FuncConversionYColecciones::lngBAS_MEM(text, 9);
            else value = text;
            objects.AsignarValor("PERCEPTOR", p.campo, value, recipient);
        }
        return recipient;
    }

    // dir_ stays ahead of folder_, which is initialised from it, and of database_, which is then
    // destroyed before dir_ is.
    testing_support::TempDir dir_;
    std::string folder_ = dir_.path().string();
    std::unique_ptr<db::Database> database_;
    clsInterfazAlmacDAO36 catalogue_;
};

const World& world() {
    // Built on first use. The benchmarks call world() before their loops, so the set-up is not
    // timed, and the const reference keeps them from altering the data the next one measures.
    static World w;
    return w;
}

void ReadRecipients(benchmark::State& state) {
    const World& w = world();
    for (auto _ : state) benchmark::DoNotOptimize(w.read().count());
    state.SetItemsProcessed(state.iterations() * Recipients);
}

void ValidateRecipients(benchmark::State& state) {
    const World& w = world();
    long entries = 0;
    // Assigned, not summed: the counter reports one pass, however many iterations run.
    for (auto _ : state) entries = w.validate();
    state.SetItemsProcessed(state.iterations() * Recipients);
    state.counters["entries"] = static_cast<double>(entries);
}

void RatioRulesToRead(benchmark::State& state) {
    const World& w = world();
    using Clock = std::chrono::steady_clock;
    double read = 0, rules = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The temporary rows die at the end of this statement, so freeing them counts as read
        // time, before t1 is taken.
        benchmark::DoNotOptimize(w.read().count());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(w.validate());
        const auto t2 = Clock::now();
        read += std::chrono::duration<double>(t1 - t0).count();
        rules += std::chrono::duration<double>(t2 - t1).count();
    }
    // A ratio of summed times: 0.5 s of reading and 1 s of rules give 2. Below 1 the rules are the
    // faster side.
    state.counters["rules_per_read"] = rules / read;
    // Divides by the rules time alone, so reading does not lower it; the benchmark's own time
    // covers both.
    state.counters["recipients_per_s"] = static_cast<double>(state.iterations() * Recipients) / rules;
}

}  // namespace

BENCHMARK(ReadRecipients)->Unit(benchmark::kMillisecond);
BENCHMARK(ValidateRecipients)->Unit(benchmark::kMillisecond);
BENCHMARK(RatioRulesToRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
