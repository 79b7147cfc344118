// The form-190 print module run as a process on data files the record engine wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/UTL_FINI.h"
#include "e2e/Datos190.h"
#include "platform/os/Process.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace fs = std::filesystem;

namespace {

struct Entrada {
    std::string codigo, tipo, texto;
};

class KQM19006 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { datos = new e2e::Datos190(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB"); }
    static void TearDownTestSuite() { delete datos; }

    // An emptied output folder of the road, kept after the test.
    void carpeta(const std::string& camino) {
        dir = fs::path(TELVO_E2E_DIR) / "KQM19006" / camino;
        fs::remove_all(dir);
        fs::create_directories(dir / "disco");
    }

    std::string parametros(const std::string& internet = "", const std::string& extra = "") {
        const std::string ini = (dir / "QVDPAR.TXT").string();
        auto poner = [&](const char* clave, const std::string& valor) {
            UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
        };
        poner("FICHERODATOS", (dir / "QVDDAT.TXT").string());
        poner("FICHEROERRORES", (dir / "QVDERR.TXT").string());
        poner("FICHEROINTERNET", internet);
        poner("IDIOMA", "C");
        poner("COPIASINTERESADO", "1");
        poner("COPIASADMINISTRACION", "1");
        poner("UNIDAD", (dir / "disco").string());
        poner("TIPO_ORIGEN", "C");
        if (!extra.empty()) poner("TIPOCARACTERES", extra);
        return ini;
    }

    int ejecutar(const std::string& ini) {
        const auto r = os::runProcess(TELVO_KQM19006, {ini});
        EXPECT_TRUE(r.started);
        return r.exitCode;
    }

    // The entries of the error file: code and type of each first line, with its text.
    std::vector<Entrada> errores() const {
        std::vector<Entrada> lista;
        std::ifstream f(dir / "QVDERR.TXT", std::ios::binary);
        std::string linea;
        while (std::getline(f, linea)) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            linea = vb::decode(linea, vb::CodePage::Windows1252);
            const std::string codigo = vb::Trim(vb::Mid(linea, 21, 4)), tipo = vb::Trim(vb::Mid(linea, 26, 5));
            if (tipo == "-----") {
                lista.back().texto += " " + vb::Trim(vb::Mid(linea, 32));
                continue;
            }
            lista.push_back({codigo, tipo, vb::Trim(vb::Mid(linea, 32))});
        }
        return lista;
    }

    std::vector<std::string> codigos() const {
        std::vector<std::string> c;
        for (const auto& e : errores()) c.push_back(e.codigo);
        return c;
    }

    static std::vector<std::string> lineas(const fs::path& ruta) {
        std::vector<std::string> l;
        std::ifstream f(ruta, std::ios::binary);
        std::string linea;
        while (std::getline(f, linea)) l.push_back(linea);
        return l;
    }

    static e2e::Datos190* datos;
    fs::path dir;
};

e2e::Datos190* KQM19006::datos = nullptr;

TEST_F(KQM19006, DisketteRoadOfOneDeclarationEndsWith102AndWritesTheSubmissionFile) {
    carpeta("disquete");
    e2e::Declarante190 d;
    d.perceptores.push_back({"87654321X", "PEREZ MARTIN LUIS", "A", 0, 200000, 30000});
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({d}, nullptr));
    EXPECT_EQ(ejecutar(parametros()), 0);
    const auto lista = codigos();
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista.front(), "094");
    EXPECT_EQ(lista.back(), "102") << ::testing::PrintToString(lista);
    const auto rt = lineas(dir / "disco" / "RT2006");
    ASSERT_EQ(rt.size(), 3u);
    EXPECT_EQ(rt[0].substr(0, 1), "1");
    EXPECT_EQ(rt[1].substr(0, 1), "2");
}

}  // namespace
