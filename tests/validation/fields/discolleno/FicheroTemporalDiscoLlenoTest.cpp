// A temporary file asked for on a full disk: the error names the folder to free.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/vb/Error.h"
#include "support/TempDir.h"
#include "support/discolleno/CarpetaLlena.h"
#include "validation/fields/clsFicheroTemporal.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CarpetaLlena;

// The description and number of the error that strCrear raises; empty when it raises none.
std::pair<std::string, long> errorDe(fields::clsFicheroTemporal& temporal, std::optional<std::string> carpeta) {
    try {
        temporal.strCrear(std::move(carpeta), std::string("QVE"), std::int16_t{0});
    } catch (const vb::Error& e) {
        return {e.description(), e.number()};
    }
    return {};
}

// The user's temporary folder is made below TMPDIR, which is the test's own.
class TemporalesDiscoLleno : public ::testing::Test {
protected:
    TemporalesDiscoLleno() {
        fs::create_directory(tmp);
        if (const char* v = std::getenv("TMPDIR")) tmpAnterior = v;
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) runtimeAnterior = v;
        if (const char* v = std::getenv("XDG_CACHE_HOME")) cacheAnterior = v;
        setenv("TMPDIR", tmp.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        // The user's cache folder, the last place before a random name, is on the full disk too.
        setenv("XDG_CACHE_HOME", (tmp / "cache").c_str(), 1);
    }
    ~TemporalesDiscoLleno() override {
        restaurar("TMPDIR", tmpAnterior);
        restaurar("XDG_RUNTIME_DIR", runtimeAnterior);
        restaurar("XDG_CACHE_HOME", cacheAnterior);
    }
    static void restaurar(const char* variable, const std::optional<std::string>& valor) {
        if (valor) setenv(variable, valor->c_str(), 1);
        else unsetenv(variable);
    }

    testing_support::TempDir dir;
    const fs::path tmp = dir.path() / "tmp";
    std::optional<std::string> tmpAnterior, runtimeAnterior, cacheAnterior;
};

TEST_F(TemporalesDiscoLleno, TheFolderThatIsFullIsNamed) {
    const fs::path dada = dir.path() / "dada";
    fs::create_directory(dada);
    struct Caso {
        const char* que;
        std::optional<std::string> carpeta;  // given to strCrear; none: the user's temporary folder
        fs::path llena;
        std::string nombrada;
    };
    const Caso casos[] = {
        {"the temporary folder cannot be made", std::nullopt, tmp, tmp.string()},
        {"no file can be made in the folder given", dada.string(), dada, dada.string()},
        {"the same, given with its separator", dada.string() + "/", dada, dada.string()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        fields::clsFicheroTemporal temporal;
        std::pair<std::string, long> error;
        {
            CarpetaLlena llena(c.llena, CarpetaLlena::Entradas::Rechazadas);
            error = errorDe(temporal, c.carpeta);
        }
        EXPECT_EQ(error.first, "Disco lleno: " + c.nombrada);
        EXPECT_EQ(error.second, vb::err::DiskFull);
        EXPECT_FALSE(temporal.booCreado());
    }
}

}  // namespace
