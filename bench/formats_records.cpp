// Building and parsing 100,000 recipient records of 250 characters through the record
// format engine, against a plain loop that only slices the same records at the same
// positions (the floor).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "formats/TextoRegistro.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace {

constexpr int kRegistros = 100000;
constexpr int kDistintos = 1000;  // value collections cycled through while building

struct Campo {
    const char* nombre;
    const char* tipo;
    int longitud;
};

// A recipient record of 250 characters.
const std::vector<Campo> kCampos = {
    {"TIPO_REG", "TXT", 1},      {"MODELO", "NUM", 3},        {"EJERCICIO", "NUM", 4},     {"NIF_DECLARANTE", "TXT", 9},
    {"NIF_PERCEPTOR", "TXT", 9}, {"NIF_REPRESENTANTE", "TXT", 9}, {"NOMBRE", "TXT", 40},   {"PROVINCIA", "NUM", 2},
    {"CLAVE", "TXT", 1},         {"SUBCLAVE", "NUM", 2},      {"DINERARIA", "CENT+-", 14}, {"RETENCION", "CENT", 13},
    {"ESPECIE", "CENT+-", 14},   {"INGRESOS_CTA", "CENT", 13}, {"REPERCUTIDOS", "CENT", 13}, {"EJERCICIO_DEV", "NUM", 4},
    {"CEUTA", "NUM", 1},         {"NACIMIENTO", "NUM", 4},    {"SITUACION", "NUM", 1},     {"DISCAPACIDAD", "NUM", 1},
    {"CONTRATO", "NUM", 1},      {"MOVILIDAD", "NUM", 1},     {"REDUCCIONES", "CENT", 13}, {"GASTOS", "CENT", 13},
    {"PENSIONES", "CENT", 13},   {"ANUALIDADES", "CENT", 13}, {"HIJOS", "NUM", 2},         {"ASCENDIENTES", "NUM", 1},
    {"PORCENTAJE", "DEC3", 6},   {"FILLER", "TXT", 0},
};

std::string valorDe(const Campo& c, int i) {
    std::string tipo = c.tipo;
    // One name in ten with letters beyond ASCII, as recipients' names have.
    if (std::string(c.nombre) == "NOMBRE" && i % 10 == 0) return "MUÑOZ IBÁÑEZ " + std::to_string(i);
    if (tipo == "TXT") return std::string(c.nombre).substr(0, 3) + std::to_string(i);
    if (tipo == "NUM") return std::to_string(i % 9);
    if (tipo == "CENT") return std::to_string(i) + ".5";
    if (tipo == "CENT+-") return "-" + std::to_string(i) + ".25";
    return "1.5";
}

struct Banco {
    formats::clsProcesadorFicheros motor;
    std::vector<formats::Valores> valores;
    std::vector<std::string> registros;
    std::vector<std::pair<long, long>> posiciones;  // start (0-based) and width of each field

    double cortar() const {
        std::vector<std::string> campos(posiciones.size());
        auto inicio = std::chrono::steady_clock::now();
        for (const std::string& registro : registros) {
            for (std::size_t k = 0; k < posiciones.size(); ++k)
                campos[k] = registro.substr(static_cast<std::size_t>(posiciones[k].first),
                                            static_cast<std::size_t>(posiciones[k].second));
            benchmark::DoNotOptimize(campos);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }

    Banco() {
        {
            const testing_support::TempDir carpeta;
            auto base = db::Database::create(carpeta.file("catalogo.db"));
            base->execute("CREATE TABLE MI_FORMATO_ENTRADA (TIPO_REG TEXT, ORDEN INTEGER, CONTADOR TEXT, NOMBRE TEXT, "
                          "TIPO_DATO TEXT, LONGITUD TEXT, VAL_DEF TEXT, DEFINE_REG TEXT, DESCRIPCION TEXT, "
                          "OBLIGATORIO TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT)");
            // An earlier format that the records do not match, so identification tries two.
            base->execute("INSERT INTO MI_FORMATO_ENTRADA VALUES ('1', 1, '0', 'TIPO_REG', 'TXT', '1', '1', 'S', '', "
                          "'', '', '', '')");
            int suma = 0;
            for (const Campo& c : kCampos) suma += c.longitud;
            int orden = 0;
            for (const Campo& c : kCampos) {
                int longitud = std::string(c.nombre) == "FILLER" ? 250 - suma : c.longitud;
                std::string valDef = orden == 0 ? "2" : (orden == 1 ? "190" : "");
                std::string define = orden <= 1 ? "S" : "";  // TIPO_REG and MODELO identify
                ++orden;
                base->execute("INSERT INTO MI_FORMATO_ENTRADA VALUES ('2', " + std::to_string(orden) + ", '" +
                              (orden <= 2 || longitud != c.longitud ? std::string("0") : std::to_string(orden)) + "', '" + c.nombre + "', '" + c.tipo + "', '" +
                              std::to_string(longitud) + "', '" + valDef + "', '" + define + "', '', '', '', '', '')");
            }
            if (!motor.booFormatos_Cargar(*base, "MI_FORMATO_ENTRADA")) std::abort();
        }

        for (int i = 0; i < kDistintos; ++i) {
            formats::Valores mac;
            int contador = 0;
            for (const Campo& c : kCampos) {
                ++contador;
                if (contador <= 2 || std::string(c.nombre) == "FILLER") continue;
                mac.add(vb::Variant(valorDe(c, i)), "K_" + std::to_string(contador));
            }
            valores.push_back(std::move(mac));
        }
        for (int i = 0; i < kRegistros; ++i) {
            registros.push_back(motor.strMAC_FTO("2", valores[i % kDistintos]));
            if (formats::TextoRegistro(registros.back()).longitud() != 250) std::abort();
        }
        formats::Valores filas;
        motor.ObtenerDatosFormato("2", filas);
        for (const auto& fila : filas) {
            auto f = formats::comoValores(fila);
            long inicio = f->item(3).toLong();
            long fin = f->item(4).toLong();
            posiciones.emplace_back(inicio - 1, fin - inicio + 1);
        }
    }
};

Banco& banco() {
    static Banco b;
    return b;
}

// Each iteration times one pass of the engine over the records and, outside the measured
// time, one pass of the floor beside it; x_floor is the best engine pass over the best floor
// pass, so that a slow moment of a shared machine does not weigh on one side only.
template <class Pasada>
void contraElSuelo(benchmark::State& state, Pasada&& pasada) {
    double mejor = std::numeric_limits<double>::max();
    double mejorSuelo = std::numeric_limits<double>::max();
    for (auto _ : state) {
        auto inicio = std::chrono::steady_clock::now();
        pasada();
        mejor = std::min(mejor, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        state.PauseTiming();
        mejorSuelo = std::min(mejorSuelo, banco().cortar());
        state.ResumeTiming();
    }
    state.counters["x_floor"] = mejor / mejorSuelo;
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

// The argument: how many value collections the records are built from in turn. With 1000
// (3 MB of collections) they come from memory; with 1 they stay in the cache, as a collection
// filled just before its record does, and every record has the accented name of the first.
void BM_Build(benchmark::State& state) {
    Banco& b = banco();
    const int distintos = static_cast<int>(state.range(0));
    contraElSuelo(state, [&] {
        for (int i = 0; i < kRegistros; ++i) {
            std::string registro = b.motor.strMAC_FTO("2", b.valores[i % distintos]);
            benchmark::DoNotOptimize(registro);
        }
    });
}

void BM_Parse(benchmark::State& state) {
    Banco& b = banco();
    formats::Valores mac;
    contraElSuelo(state, [&] {
        for (const std::string& registro : b.registros) {
            std::string formato;
            if (!b.motor.booFTO_MAC(registro, mac, formato)) std::abort();
            benchmark::DoNotOptimize(mac);
        }
    });
}

// The positional decomposition (no keys): the closest to what the floor does.
void BM_ParseCOL(benchmark::State& state) {
    Banco& b = banco();
    formats::Valores col;
    contraElSuelo(state, [&] {
        for (const std::string& registro : b.registros) {
            if (!b.motor.booFTO_COL(registro, col)) std::abort();
            benchmark::DoNotOptimize(col);
        }
    });
}

// The floor: the same records sliced at the same positions into a reused list of texts.
void BM_SliceFloor(benchmark::State& state) {
    Banco& b = banco();
    for (auto _ : state) benchmark::DoNotOptimize(b.cortar());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

BENCHMARK(BM_SliceFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Arg(kDistintos)->Arg(1);
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ParseCOL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    banco();  // built and parsed once before anything is measured
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
