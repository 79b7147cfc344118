// The text splitter behind the XML field reader on one field tag of 100,000 attributes
// (1.6 MB), trimmed as the reader asks, against the floor measured in the same run:
// finding every separator of the same text and taking the pieces as views.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "common/UTL_STR.h"

namespace {

const std::string& atributos() {
    static const std::string texto = [] {
        std::string t;
        for (int i = 0; i < 100'000; ++i) t += "A" + std::to_string(i) + "=\"" + std::to_string(i) + "\"  ";
        return t;
    }();
    return texto;
}

void BM_DescomponerCadena_100000(benchmark::State& state) {
    const std::string& texto = atributos();
    for (auto _ : state) {
        vb::Collection<std::string> piezas;
        UTL_STR::DescomponerCadena(texto, " ", piezas, 0, true);
        benchmark::DoNotOptimize(piezas.count());
    }
}
BENCHMARK(BM_DescomponerCadena_100000)->Unit(benchmark::kMillisecond);

void BM_DescomponerCadena_100000_Suelo(benchmark::State& state) {
    const std::string_view texto = atributos();
    for (auto _ : state) {
        std::size_t piezas = 0;
        for (std::size_t desde = 0, hasta; desde < texto.size(); desde = hasta + 1) {
            hasta = texto.find(' ', desde);
            if (hasta == std::string_view::npos) hasta = texto.size();
            benchmark::DoNotOptimize(texto.substr(desde, hasta - desde));
            ++piezas;
        }
        benchmark::DoNotOptimize(piezas);
    }
}
BENCHMARK(BM_DescomponerCadena_100000_Suelo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
