// The print modules run as processes with a full disk under one of their folders: the temporary
// folder or the documents folder. Every failure is told as a full disk naming that
// folder, the run fails, and each document it placed is whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>
#include <regex>
#include <sstream>

#include "common/UTL_FINI.h"
#include "e2e/Datos10T.h"
#include "e2e/Datos190.h"
#include "e2e/Programas.h"
#include "support/PdfInspection.h"

namespace fs = std::filesystem;

namespace {

std::string contenido(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// One road of a print module: its program and what it prints from, written into `dir`.
struct Camino {
    const char* nombre;
    const char* programa;
    std::function<std::string(const fs::path& dir)> preparar;  // the parameter file
    // The step whose box tells a temporary folder with 24 KiB left: the barcode pictures, or the
    // internet file put together there.
    const char* pasoSinSitio;
    // Every certificate in one document: one that could not be made leaves out its pages.
    bool unDocumento = false;
};

std::string parametros190(const fs::path& dir, const std::string& internet) {
    static const e2e::Datos190 datos(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB");
    e2e::Declarante190 a, b;
    a.perceptores.push_back({"87654321X", "PEREZ MARTIN LUIS", "A", 0, 200000, 30000, {}});
    b.nif = "A48000004";
    b.nombre = "TALLERES DEL SUR SA";
    b.referencia = "REF0000000002";
    b.perceptores = {{"87654321X", "PEREZ MARTIN LUIS", "A", 0, 300000, 20000, {}}, e2e::Perceptor190{}};
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos.fichero({a, b}, &p));
    const std::string ini = (dir / "QVDPAR.TXT").string();
    const std::map<std::string, std::string> claves = {
        {"FICHERODATOS", (dir / "QVDDAT.TXT").string()}, {"FICHEROERRORES", (dir / "QVDERR.TXT").string()},
        {"FICHEROINTERNET", internet}, {"IDIOMA", "C"}, {"COPIASINTERESADO", "1"}, {"COPIASADMINISTRACION", "1"},
        {"UNIDAD", (dir / "disco").string()}, {"TIPO_ORIGEN", "C"}};
    for (const auto& [clave, valor] : claves) UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
    return ini;
}

std::string parametros10T(const fs::path& dir, bool unDocumento) {
    static const e2e::Datos10T datos(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB");
    e2e::Certificado10T a, b;
    b.nif = "12345678Z";
    b.nombre = "GARCIA LOPEZ ANE";
    e2e::Datos190::escribir((dir / "DATOS.TXT").string(), datos.fichero({a, b}));
    const std::string ini = (dir / "PARAM.INI").string();
    const std::map<std::string, std::string> claves = {{"FICHERODATOS", (dir / "DATOS.TXT").string()},
                                                       {"FICHEROERRORES", (dir / "ERRORES.TXT").string()},
                                                       {"IDIOMA", "C"},
                                                       {"COPIASADMINISTRACION", "1"},
                                                       {"SOLOUNDOCUMENTO", unDocumento ? "X" : ""}};
    for (const auto& [clave, valor] : claves) UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
    return ini;
}

const Camino Caminos[] = {
    {"190 diskette", TELVO_KQM19006, [](const fs::path& dir) { return parametros190(dir, ""); }, "Generar PDF"},
    {"190 internet", TELVO_KQM19006,
     [](const fs::path& dir) { return parametros190(dir, (dir / "internet" / "DECLARACION.190").string()); },
     "Concatenar Ficheros"},
    {"10T", TELVO_KQM10T06, [](const fs::path& dir) { return parametros10T(dir, false); }, "Generar PDF"},
    // The run's one print job, ended after its last certificate.
    {"10T in one document", TELVO_KQM10T06, [](const fs::path& dir) { return parametros10T(dir, true); },
     "Generar PDF", true},
};

void PrintTo(const Camino& camino, std::ostream* salida) { *salida << camino.nombre; }

// The PDF documents of a folder with their page counts, an earlier run's left out.
std::map<std::string, int> documentos(const fs::path& carpeta) {
    std::map<std::string, int> lista;
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.path().extension() == ".pdf" && e.path().filename() != "anterior.pdf")
            lista[e.path().filename().string()] = testing_support::pdfPageCount(e.path());
    return lista;
}

// How many certificates the run's error file tells as processed.
int certificadosProcesados(const fs::path& dir) {
    const std::string errores = contenido(dir / "ERRORES.TXT");
    int procesados = 0;
    for (std::size_t en = errores.find(" 098 "); en != std::string::npos; en = errores.find(" 098 ", en + 1)) ++procesados;
    return procesados;
}

// The text as a regular expression that matches it alone.
std::string literal(const std::string& texto) {
    return std::regex_replace(texto, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

class DiscoLlenoModulos : public ::testing::TestWithParam<Camino> {
protected:
    // A fresh folder of the case with the road's input and a document of an earlier run.
    std::string preparar(const std::string& caso) {
        dir = fs::path(TELVO_E2E_DIR) / "DiscoLleno" / GetParam().nombre / caso;
        fs::remove_all(dir);
        for (const char* carpeta : {"disco", "internet", "impresos", "tmp"}) fs::create_directories(dir / carpeta);
        std::ofstream(dir / "impresos" / "anterior.pdf") << "%PDF- an earlier run's";
        return GetParam().preparar(dir);
    }
    e2e::Salida ejecutar(const std::string& ini, const std::vector<std::string>& entorno) {
        setenv("TELVO_PRINT_DIR", (dir / "impresos").c_str(), 1);
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        return e2e::ejecutar(GetParam().programa, {ini}, entorno);
    }
    fs::path dir;
};

TEST_P(DiscoLlenoModulos, AFullDiskIsToldWithItsFolderFailsTheRunAndLeavesOnlyWholeDocuments) {
    const Camino& camino = GetParam();
    // What the road prints with room on the disk.
    const e2e::Salida libre = ejecutar(preparar("libre"), {});
    ASSERT_EQ(libre.codigo, 0) << libre.error;
    const std::map<std::string, int> enteros = documentos(dir / "impresos");
    ASSERT_FALSE(enteros.empty());
    const int procesadosLibre = camino.unDocumento ? certificadosProcesados(dir) : 0;
    std::uintmax_t tamano = 0;
    for (const auto& entero : enteros) tamano += fs::file_size(dir / "impresos" / entero.first);

    struct Caso {
        const char* carpeta;
        const char* libres;  // bytes left on its disk
    };
    // The temporary folder: its first file does not fit, or its print-record files do not, or
    // the barcode pictures do not. The documents folder: no document fits, or part of one, or
    // one certificate of two.
    std::vector<Caso> casos = {{"tmp", "0"},      {"tmp", "12288"},      {"tmp", "24576"},
                               {"impresos", "0"}, {"impresos", "65536"}};
    // Room for some of the documents, where they do not all fit.
    if (tamano > 524288) casos.push_back({"impresos", "524288"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(camino.nombre) + ": " + c.carpeta + " with " + c.libres + " bytes left");
        const std::string ini = preparar(std::string(c.carpeta) + "-" + c.libres);
        const fs::path llena = dir / c.carpeta;
        const e2e::Salida r = ejecutar(ini, {"LD_PRELOAD=" TELVO_LECTURAS_FALLIDAS,
                                             "TELVO_DISCO_LLENO=" + llena.string() + "/",
                                             std::string("TELVO_DISCO_LIBRE=") + c.libres});
        EXPECT_NE(r.codigo, 0);
        EXPECT_TRUE(std::regex_search(r.error, std::regex(": Disco lleno: " + literal(llena.string()) + "(/[^ ]*)? \\[")))
            << r.error;
        if (c.carpeta == std::string("tmp") && c.libres == std::string("24576"))
            EXPECT_TRUE(std::regex_search(r.error, std::regex(std::string(camino.pasoSinSitio) + ": Disco lleno: " +
                                                              literal(llena.string()) + "(/[^ ]*)? \\[")))
                << r.error;
        // Nothing that could not be written is printed afterwards as if it had been.
        EXPECT_EQ(r.error.find("No se ha encontrado el archivo"), std::string::npos) << r.error;
        // No box tells a full disk without naming that folder.
        EXPECT_FALSE(std::regex_search(r.error, std::regex("Disco lleno(?!: " + literal(llena.string()) + ")")))
            << r.error;
        // Every document placed is whole, none that is not is told as saved, and the earlier one stays.
        const std::map<std::string, int> impresos = documentos(dir / "impresos");
        for (const auto& [documento, paginas] : impresos) {
            ASSERT_TRUE(enteros.count(documento)) << documento;
            const int esperadas = camino.unDocumento
                                      ? enteros.at(documento) * certificadosProcesados(dir) / procesadosLibre
                                      : enteros.at(documento);
            EXPECT_EQ(paginas, esperadas) << documento << "\n" << r.error;
        }
        for (const auto& entero : enteros) {
            const bool contado = r.error.find((dir / "impresos" / entero.first).string()) != std::string::npos;
            EXPECT_TRUE(!contado || impresos.count(entero.first)) << entero.first << " told as saved\n" << r.error;
        }
        EXPECT_EQ(contenido(dir / "impresos" / "anterior.pdf"), "%PDF- an earlier run's");
    }
}

INSTANTIATE_TEST_SUITE_P(Caminos, DiscoLlenoModulos, ::testing::ValuesIn(Caminos),
                         [](const auto& info) {
                             std::string nombre = info.param.nombre;
                             for (char& c : nombre)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return nombre;
                         });

}  // namespace
