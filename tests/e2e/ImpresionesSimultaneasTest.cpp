// Print modules run at the same moment by one account into one documents folder: documents of
// one name, as two runs on the same declarations print them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/UTL_FINI.h"
#include "e2e/Datos10T.h"
#include "e2e/Datos190.h"
#include "e2e/Programas.h"
#include "platform/os/Paths.h"
#include "support/AtOnce.h"
#include "support/PdfInspection.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Aviso = "Los documentos se han guardado en estos ficheros:";

// A run as it ended: its exit code, and the files its notice names.
struct Ejecucion {
    int codigo = -1;
    std::vector<std::string> ficheros;
};

// "<code>\n<standard error>", as a child hands the run back.
Ejecucion leerEjecucion(const std::string& texto) {
    Ejecucion e;
    const std::size_t salto = texto.find('\n');
    if (salto == std::string::npos) return e;
    e.codigo = std::stoi(texto.substr(0, salto));
    const std::string error = texto.substr(salto + 1);
    const std::size_t aviso = error.find(Aviso);
    if (aviso == std::string::npos) return e;
    // The box's lines after the heading, up to the next heading; its button closes the last.
    std::size_t desde = aviso + Aviso.size();
    while (error.compare(desde, 2, "\r\n") == 0) {
        desde += 2;
        const std::size_t fin = error.find_first_of("\r\n", desde);
        std::string linea = error.substr(desde, fin - desde);
        if (const std::size_t boton = linea.rfind(" [Aceptar]"); boton != std::string::npos) linea.erase(boton);
        if (!linea.ends_with(".pdf")) break;
        e.ficheros.push_back(linea);
        desde = fin == std::string::npos ? error.size() : fin;
    }
    return e;
}

class ImpresionesSimultaneas : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(TELVO_E2E_DIR) / "simultaneas" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir / "impresos");
        fs::create_directories(dir / "tmp");
        setenv("TELVO_PRINT_DIR", (dir / "impresos").c_str(), 1);
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
    }

    // The parameter file of one run of form 190 on the declarations, in a folder of the run's own.
    std::string parametros190(const std::string& run, const std::vector<std::string>& datos) const {
        const fs::path carpeta = dir / run;
        fs::create_directories(carpeta / "disco");
        e2e::Datos190::escribir((carpeta / "QVDDAT.TXT").string(), datos);
        const std::string ini = (carpeta / "QVDPAR.TXT").string();
        const std::vector<std::pair<const char*, std::string>> claves = {
            {"FICHERODATOS", (carpeta / "QVDDAT.TXT").string()},
            {"FICHEROERRORES", (carpeta / "QVDERR.TXT").string()},
            {"FICHEROINTERNET", ""},
            {"IDIOMA", "C"},
            {"COPIASINTERESADO", "1"},
            {"COPIASADMINISTRACION", "1"},
            {"UNIDAD", (carpeta / "disco").string()},
            {"TIPO_ORIGEN", "C"}};
        for (const auto& [clave, valor] : claves) UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
        return ini;
    }

    // The parameter file of one run of the certificates.
    std::string parametros10T(const std::string& run, const std::vector<std::string>& datos) const {
        const fs::path carpeta = dir / run;
        fs::create_directories(carpeta);
        e2e::Datos190::escribir((carpeta / "DATOS.TXT").string(), datos);
        const std::string ini = (carpeta / "PARAM.INI").string();
        const std::vector<std::pair<const char*, std::string>> claves = {
            {"FICHERODATOS", (carpeta / "DATOS.TXT").string()},
            {"FICHEROERRORES", (carpeta / "ERRORES.TXT").string()},
            {"IDIOMA", "C"},
            {"COPIASADMINISTRACION", "1"}};
        for (const auto& [clave, valor] : claves) UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
        return ini;
    }

    std::set<std::string> impresos() const {
        std::set<std::string> nombres;
        for (const auto& e : fs::directory_iterator(dir / "impresos")) nombres.insert(e.path().filename().string());
        return nombres;
    }

    fs::path dir;
};

TEST_F(ImpresionesSimultaneas, RunsStartedTogetherIntoOneFolderEachKeepAndTellTheirOwnDocuments) {
    const e2e::Datos190 datos190(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB");
    const e2e::Datos10T datos10T(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB");
    e2e::Declarante190 a, b;
    b.nif = "A48000004";
    b.referencia = "REF0000000002";
    const e2e::Presentador190 presentador;
    const auto declaraciones = datos190.fichero({a, b}, &presentador);
    e2e::Certificado10T x, y, z;
    y.nif = "12345678Z";
    z.nif = "X5253868R";
    const auto certificados = datos10T.fichero({x, y, z});

    // Each program, its parameter file, and the documents one run of it prints.
    struct Run {
        std::string programa, ini;
        std::size_t documentos;
    };
    const std::vector<Run> runs = {{TELVO_KQM19006, parametros190("190_1", declaraciones), 2},
                                   {TELVO_KQM19006, parametros190("190_2", declaraciones), 2},
                                   {TELVO_KQM10T06, parametros10T("10T_1", certificados), 3},
                                   {TELVO_KQM10T06, parametros10T("10T_2", certificados), 3}};
    const auto salidas = testing_support::atOnce(static_cast<int>(runs.size()), [&](int i) {
        const auto r = e2e::ejecutar(runs[i].programa, {runs[i].ini});
        return std::to_string(r.codigo) + "\n" + r.error;
    });
    ASSERT_EQ(salidas.size(), runs.size());

    std::set<std::string> contados;
    std::size_t esperados = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i].ini);
        const Ejecucion e = leerEjecucion(salidas[i]);
        EXPECT_EQ(e.codigo, 0) << salidas[i];
        EXPECT_EQ(e.ficheros.size(), runs[i].documentos) << salidas[i];
        esperados += runs[i].documentos;
        for (const std::string& fichero : e.ficheros) {
            EXPECT_EQ(fs::path(fichero).parent_path(), dir / "impresos");
            EXPECT_TRUE(contados.insert(fichero).second) << fichero << " told by two runs";
            EXPECT_GE(testing_support::pdfPageCount(fichero), 1) << fichero;
        }
    }
    // Every document kept, and nothing else left in the folder.
    EXPECT_EQ(contados.size(), esperados);
    std::set<std::string> nombres;
    for (const std::string& fichero : contados) nombres.insert(fs::path(fichero).filename().string());
    EXPECT_EQ(impresos(), nombres);
    // The two runs of a name kept it and the next, "(2)".
    for (const char* nombre : {"Modelo 190 B95000527 - Ejemplar para el interesado", "Modelo 10T A13585625 12345678Z"})
        for (const std::string& copia : {std::string(nombre) + ".pdf", std::string(nombre) + " (2).pdf"})
            EXPECT_EQ(nombres.count(copia), 1u) << copia;
}

// A run killed where it places a document leaves that document whole in a hidden file aside; the
// next run into the folder removes it, and leaves alone the one of a run that is still writing.
TEST_F(ImpresionesSimultaneas, ARunRemovesTheDocumentsKilledRunsLeftAsideButNotALiveRunsOne) {
    const e2e::Datos190 datos190(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB");
    const e2e::Datos10T datos10T(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB");
    const auto declaraciones = datos190.fichero({e2e::Declarante190{}}, nullptr);
    const auto certificados = datos10T.fichero({e2e::Certificado10T{}});
    const fs::path senal = dir / "detenida";
    struct Caso {
        const char* programa;
        std::function<std::string(const std::string&)> parametros;
    } casos[] = {{TELVO_KQM19006, [&](const std::string& run) { return parametros190(run, declaraciones); }},
                 {TELVO_KQM10T06, [&](const std::string& run) { return parametros10T(run, certificados); }}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.programa);
        fs::remove_all(dir / "impresos");
        fs::create_directories(dir / "impresos");
        // A run stopped where it places its first document; the path of that document aside.
        const auto detener = [&](const std::string& run, int& pid) {
            pid = e2e::lanzar(caso.programa, {caso.parametros(run)},
                              {std::string("LD_PRELOAD=") + TELVO_COLOCACION_DETENIDA,
                               "TELVO_DETENER_COLOCACION=" + senal.string()});
            EXPECT_TRUE(e2e::esperarHasta([&] { return fs::exists(senal); }));
            const fs::path aparte = os::readFile(senal);
            EXPECT_TRUE(fs::is_regular_file(aparte)) << aparte;
            return aparte;
        };
        int muerta = -1, viva = -1, estado = 0;
        const fs::path dejado = detener("muerta", muerta);
        ::kill(muerta, SIGKILL);
        ::waitpid(muerta, nullptr, 0);
        fs::remove(senal);
        ASSERT_TRUE(fs::is_regular_file(dejado)) << "the killed run's document, left aside";

        const fs::path escribiendo = detener("viva", viva);
        const auto siguiente = e2e::ejecutar(caso.programa, {caso.parametros("siguiente")});
        EXPECT_EQ(siguiente.codigo, 0) << siguiente.error;
        EXPECT_FALSE(fs::exists(dejado)) << "left by the killed run";
        EXPECT_TRUE(fs::is_regular_file(escribiendo)) << "the live run's";
        const std::size_t documentos = impresos().size() - 1;

        fs::remove(senal);
        ASSERT_EQ(::waitpid(viva, &estado, 0), viva);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        EXPECT_FALSE(fs::exists(escribiendo)) << "placed";
        for (const std::string& nombre : impresos()) EXPECT_NE(nombre.front(), '.') << nombre;
        EXPECT_EQ(impresos().size(), 2 * documentos) << "the documents of both runs that ended";
    }
}

}  // namespace
