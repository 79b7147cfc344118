// The readers of the packed documents on inputs of a real size, against the floor measured in
// the same run: the XML field-file reader on field files of 100 KB, one of many fields and one
// whose only field holds a value of 100 KB (floor: reading the bytes in the same
// 1,000-character chunks and looking at each one), and the Base64 coder coding and
// decoding a file of 100 MB (floor: copying the file in blocks). The coder's runs also report
// the peak memory of a process that does only that (peak_MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/Paths.h"
#include "print/packed/clsB64.h"
#include "print/packed/clsParserXML.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class Ficheros {
public:
    Ficheros() {
        std::string xrp = "<?xml version='1.0'?>\r\n<DOC>\r\n<FIELDS>\r\n";
        for (int i = 0; xrp.size() < 100 * 1024; ++i)
            xrp += "<FIELD NAME=\"CAMPO" + std::to_string(i) + "\" TIPO=\"TXT\" LONGITUD=\"40\">\r\n<VALUE>Valor del campo " +
                   std::to_string(i) + " de O'Neil</VALUE>\r\n</FIELD>\r\n";
        xrp += "</FIELDS>\r\n</DOC>\r\n";
        std::ofstream(xrp_, std::ios::binary) << xrp;
        std::string largo = "<FIELDS><FIELD NAME=\"LARGO\"><VALUE>";
        for (int i = 0; largo.size() < 100 * 1024; ++i) largo += "linea " + std::to_string(i) + " del valor\r\n";
        std::ofstream(xrpLargo_, std::ios::binary) << largo << "</VALUE></FIELD></FIELDS>";
        std::string bloque(1 << 20, '\0');
        for (std::size_t i = 0; i < bloque.size(); ++i) bloque[i] = static_cast<char>((i * 2654435761u) >> 13);
        std::ofstream grande(claro_, std::ios::binary);
        for (int i = 0; i < 100; ++i) grande << bloque;
        grande.close();
        clsB64 coder;
        coder.booCodificarFichero(claro_, codificado_, true);
    }
    std::string ruta(const char* nombre) const { return (carpeta_ / nombre).string(); }

    const testing_support::TempDir dir_;
    const fs::path carpeta_ = dir_.path();
    const std::string xrp_ = ruta("campos.xrp"), xrpLargo_ = ruta("largo.xrp"), claro_ = ruta("claro.bin"),
                      codificado_ = ruta("codificado.b64");
};

Ficheros& ficheros() {
    static Ficheros f;
    return f;
}

// The peak resident memory, in MB, of a child process that runs `trabajo` once.
template <class Trabajo>
double picoMemoria(Trabajo trabajo) {
    const pid_t hijo = fork();
    if (hijo == 0) {
        trabajo();
        _exit(0);
    }
    int estado = 0;
    rusage uso{};
    wait4(hijo, &estado, 0, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void BM_LectorXRP_100KB(benchmark::State& state) {
    const std::string xrp = state.range(0) ? ficheros().xrpLargo_ : ficheros().xrp_;
    for (auto _ : state) {
        B_FUN_IMAGEN::Log log;
        auto campos = clsParserXML().colObtenerDatosXRP(xrp, log);
        if (!campos || campos->count() == 0) state.SkipWithError("no fields");
        benchmark::DoNotOptimize(campos);
    }
}
BENCHMARK(BM_LectorXRP_100KB)->ArgName("valor_largo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LectorXRP_100KB_Suelo(benchmark::State& state) {
    const std::string xrp = ficheros().xrp_;
    for (auto _ : state) {
        std::ifstream entrada(xrp, std::ios::binary);
        std::vector<char> bloque(1000);
        std::size_t mayores = 0;
        while (entrada.read(bloque.data(), 1000) || entrada.gcount() > 0) {
            for (std::streamsize i = 0; i < entrada.gcount(); ++i) mayores += bloque[static_cast<std::size_t>(i)] == '>';
            if (entrada.eof()) break;
        }
        benchmark::DoNotOptimize(mayores);
    }
}
BENCHMARK(BM_LectorXRP_100KB_Suelo)->Unit(benchmark::kMillisecond);

void BM_B64_Codificar_100MB(benchmark::State& state) {
    const Ficheros& f = ficheros();
    const std::string salida = f.ruta("salida.b64");
    for (auto _ : state) {
        clsB64 coder;
        if (!coder.booCodificarFichero(f.claro_, salida, true)) state.SkipWithError("not coded");
    }
    state.counters["peak_MB"] = picoMemoria([&] { clsB64().booCodificarFichero(f.claro_, salida, true); });
}
BENCHMARK(BM_B64_Codificar_100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_B64_Decodificar_100MB(benchmark::State& state) {
    const Ficheros& f = ficheros();
    const std::string salida = f.ruta("salida.bin");
    for (auto _ : state) {
        clsB64 coder;
        if (!coder.booDecodificarFichero(f.codificado_, salida)) state.SkipWithError("not decoded");
    }
    state.counters["peak_MB"] = picoMemoria([&] { clsB64().booDecodificarFichero(f.codificado_, salida); });
}
BENCHMARK(BM_B64_Decodificar_100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_B64_100MB_Suelo(benchmark::State& state) {
    const Ficheros& f = ficheros();
    const std::string salida = f.ruta("copia.bin");
    for (auto _ : state) os::copyWorkingFile(f.claro_, salida);
    state.counters["peak_MB"] = picoMemoria([&] { os::copyWorkingFile(f.claro_, salida); });
}
BENCHMARK(BM_B64_100MB_Suelo)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
