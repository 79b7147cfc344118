// 100,000 recipients of one declarant: the recipient rule set (with its amount rules) over
// instances already in memory, against reading the same rows from the user database into
// row collections. RatioRulesToRead times both in one iteration and reports rules / read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "TsvReader.h"
#include "common/UTL_BAS.h"
#include "data/db/FuncConversionYColecciones.h"
#include "data/catalogs/clsGestorErrores.h"
#include "data/catalogs/clsListaErrores.h"
#include "platform/db/Database.h"
#include "validation/rules190/clsGesVal190.h"

namespace {

constexpr long Recipients = 100000;
const char* const Declarant = "A13585625";
const char* const Query = "SELECT * FROM PERCEPTOR WHERE NIF_RET='A13585625' ORDER BY COD_PER";

struct Property {
    const char* campo;
    const char* tipo;
    const char* obligatorio;
};

const std::vector<Property> Perceptor = {
    {"NIF", "STR", "S"},           {"COD_REP", "STR", "N"},        {"COD_PER", "LNG", "N"},
    {"NOMBRE", "STR", "N"},        {"NOMBRE_REP", "STR", "N"},     {"PROVINCIA", "STR", "N"},
    {"PROVINCIA_COD", "STR", "N"}, {"DISCAPACIDAD", "STR", "N"},   {"CLAVE_PER", "STR", "S"},
    {"SUBCLAVE", "LNG", "N"},      {"CEUTAMELILLA", "LNG", "N"},   {"EJ_DEVENGO", "LNG", "N"},
    {"IMP_PERC_INT", "CUR", "N"},  {"VAL_PERC_ESP", "CUR", "N"},   {"ING_CUEN_EFEC", "CUR", "N"},
    {"ING_CUEN_REP", "CUR", "N"},  {"CANT_NO_INTEG", "CUR", "N"},  {"RETEN_PRACT", "CUR", "N"},
    {"GAS_SEG_SOC", "CUR", "N"},   {"PENS_COMP_CONY", "CUR", "N"}, {"TOTAL_DESCEND", "LNG", "N"},
    {"MARCAGASTOS", "STR", "N"},   {"SIGNO_PERC_INT", "STR", "N"}, {"SIGNO_PERC_ESP", "STR", "N"},
};

EntradaLista entry(std::string code, std::string text) { return {code, text, text}; }

// The user database with its recipients, the object catalogue, the error catalogue, the
// code lists and the validation manager, built once per run in a temporary folder.
class World {
public:
    World() {
        char pattern[] = "/tmp/bench_rules190XXXXXX";
        folder_ = mkdtemp(pattern);
        database_ = db::Database::create(folder_ + "/RERARI06.MDB");
        buildRecipients();
        buildObjects();
        buildErrors();
        buildLists();
        manager.booInicializar(objects, lists, "PRESENTADOR", "RETENEDOR", "DEC_190", "PERCEPTOR", "DEC_10T", "OTROS",
                               "Titulo");
        objects.booCrearObjeto("RETENEDOR", declarant);
        objects.AsignarValor("RETENEDOR", "NIF", std::string(Declarant), declarant);
        for (const FilaConsulta& row : read()) instances.push_back(instance(row));
    }
    ~World() {
        database_.reset();
        std::filesystem::remove_all(folder_);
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
        database_->execute(
            "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k + 1 < " +
            std::to_string(Recipients) +
            "), r(k, clave, sub) AS (SELECT k, CASE k % 10 WHEN 6 THEN 'B' WHEN 7 THEN 'F' WHEN 8 THEN 'G' "
            "WHEN 9 THEN 'L' ELSE 'A' END, CASE WHEN k % 10 >= 6 THEN 1 ELSE 0 END FROM n) "
            "INSERT INTO PERCEPTOR SELECT '" +
            std::string(Declarant) +
            "', printf('%08d', 10000000 + k) || substr('TRWAGMYFPDXBNJZSQVHLCKE', "
            "((10000000 + k + (k % 100 = 0)) % 23) + 1, 1), '0', k + 1, 'APELLIDO PRIMERO SEGUNDO NOMBRE ' || k, "
            "NULL, 'VIZCAYA', '48', '0', clave, CASE clave WHEN 'B' THEN 2 ELSE sub END, 0, "
            "CASE WHEN k % 50 = 0 THEN 2004 ELSE 0 END, 1000 + (k % 997) * 12.34, 0, 0, 0, 0, "
            "CASE clave WHEN 'L' THEN 0 ELSE 150 + (k % 13) END, CASE clave WHEN 'A' THEN 63.5 ELSE 0 END, 0, "
            "CASE clave WHEN 'A' THEN k % 4 ELSE 0 END, 'N', '', '' FROM r");
    }

    void buildObjects() {
        database_->execute(
            "CREATE TABLE OBJETOS (OBJETO TEXT, ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, TIPO_DATO TEXT, NUM TEXT, "
            "LON_EXT TEXT, LON_SAL TEXT, TIPO_EXT TEXT, TIPO_SAL TEXT, CONTADOR TEXT, CONTADOR_ALTERNATIVO TEXT, "
            "PARTIDA TEXT, SUBPARTIDA TEXT, DECIMALES TEXT, MODALIDAD TEXT, TAG TEXT, OBLIGATORIO TEXT, "
            "ADMITE_NEG TEXT, DES_CAS TEXT, DES_EUS TEXT, VAL_DEF TEXT, VAR_XML TEXT)");
        auto add = [&](const char* object, int order, const Property& p) {
            database_->execute(std::string("INSERT INTO OBJETOS VALUES ('") + object + "', " + std::to_string(order) +
                               ", '" + p.campo + "', '" + p.tipo + "', 'TEXTO', '13', '13', '13', 'A', 'A', '0', '0', "
                               "'', '', '2', '', '', '" + p.obligatorio + "', 'S', '" + p.campo + "', '" + p.campo +
                               "', '', '')");
        };
        int order = 0;
        for (const Property& p : Perceptor) add("PERCEPTOR", ++order, p);
        add("RETENEDOR", 1, {"NIF", "STR", "S"});
        objects.booCargarGestorObjetos(*database_, "OBJETOS");
    }

    void buildErrors() {
        const auto table = catalog::readTsv(std::filesystem::path(TELVO_SOURCE_DIR) / "catalog/DIVIVE06/LISTA_ERRORES.tsv");
        for (const auto& row : table.rows) {
            clsDefError error;
            error.lngCodigo = std::stoi(row.cells.at(0).value());
            error.strTipo = row.cells.at(3).value();
            error.lngOrden = std::stoi(row.cells.at(4).value());
            errors->colErrores.add(error, std::to_string(error.lngCodigo));
        }
        clsDefObjeto recipient;
        recipient.strNombre = "PERCEPTOR";
        int order = 0;
        for (const Property& p : Perceptor) recipient.colCampos.add(clsDefCampo{p.campo, p.campo, p.campo, ++order}, p.campo);
        errors->colObjetos.add(recipient, "PERCEPTOR");
    }

    void buildLists() {
        ListaCodigos provinces;
        for (int code = 1; code <= 52; ++code)
            provinces.add(entry(std::to_string(code), code == 48 ? "VIZCAYA" : "PROVINCIA " + std::to_string(code)),
                          "K_" + std::to_string(code));
        provinces.add(entry("98", "EXTRANJERO"), "K_98");
        lists.add(provinces, "PROVINCIAS");
        ListaCodigos keys;
        for (const char* k : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"}) keys.add(entry(k, k), std::string("K_") + k);
        lists.add(keys, "CLAVEPERCEPCION");
        for (const char* name : {"SUBCLAVE_B", "SUBCLAVE_F", "SUBCLAVE_G", "SUBCLAVE_H", "SUBCLAVE_I", "SUBCLAVE_L"}) {
            ListaCodigos subkeys;
            for (const char* code : {"01", "02", "03", "04", "06", "07", "12", "13", "15"}) subkeys.add(entry(code, code), std::string("K_") + code);
            lists.add(subkeys, name);
        }
        ListaCodigos disability;
        for (const char* code : {"0", "1", "2"}) disability.add(entry(code, code), std::string("K_") + code);
        lists.add(disability, "DISCAPACIDAD");
    }

    ValoresObjeto instance(const FilaConsulta& row) const {
        ValoresObjeto recipient;
        objects.booCrearObjeto("PERCEPTOR", recipient);
        for (const Property& p : Perceptor) {
            const std::string& text = row.item(p.campo);
            vb::Variant value;
            if (std::string(p.tipo) == "CUR") value = FuncConversionYColecciones::curBAS_MEM(text, 2);
            else if (std::string(p.tipo) == "LNG") value = FuncConversionYColecciones::lngBAS_MEM(text, 9);
            else value = text;
            objects.AsignarValor("PERCEPTOR", p.campo, value, recipient);
        }
        return recipient;
    }

    std::string folder_;
    std::unique_ptr<db::Database> database_;
};

const World& world() {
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
        benchmark::DoNotOptimize(w.read().count());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(w.validate());
        const auto t2 = Clock::now();
        read += std::chrono::duration<double>(t1 - t0).count();
        rules += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["rules_per_read"] = rules / read;
    state.counters["recipients_per_s"] = static_cast<double>(state.iterations() * Recipients) / rules;
}

}  // namespace

BENCHMARK(ReadRecipients)->Unit(benchmark::kMillisecond);
BENCHMARK(ValidateRecipients)->Unit(benchmark::kMillisecond);
BENCHMARK(RatioRulesToRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
