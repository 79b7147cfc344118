// Where the form-10T module finds its catalogue: beside the main program, unless the module's
// own INI switches the development catalogue on.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/UTL_FINI.h"
#include "printmodule/m10t/Principal.h"
#include "support/TempDir.h"

namespace {

TEST(RutaCatalogo, TheDevelopmentCatalogueIsUsedOnlyWhenTheModulesIniSwitchesItOn) {
    struct Caso {
        const char* nombre;
        std::map<std::string, std::string> ini;  // section Configuracion; none: no INI at all
        bool desarrollo;
    };
    const Caso casos[] = {
        {"no INI", {}, false},
        {"a development path only", {{"BdDesarrollo", "/desa/TELKAR06.MDB"}}, false},
        {"switched off", {{"UsarBdDesarrollo", "N"}, {"BdDesarrollo", "/desa/TELKAR06.MDB"}}, false},
        {"switched on", {{"UsarBdDesarrollo", " s "}, {"BdDesarrollo", "/desa/TELKAR06.MDB"}}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        testing_support::TempDir dir;
        const std::filesystem::path modulo = dir.path() / "M10T";
        std::filesystem::create_directories(modulo);
        for (const auto& [clave, valor] : c.ini)
            UTL_FINI::GuardarValorINI((modulo / "KQM10T06.ini").string(), "Configuracion", clave, valor);
        EXPECT_EQ(m10t::Principal::strRutaCatalogo(modulo.string(), "KQM10T06"),
                  c.desarrollo ? "/desa/TELKAR06.MDB" : (dir.path() / "TELKAR06.MDB").string());
    }
}

}  // namespace
