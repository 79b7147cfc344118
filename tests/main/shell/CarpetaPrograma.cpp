#include "CarpetaPrograma.h"

#include <cstdlib>
#include <filesystem>

#include "platform/ini/IniFile.h"

namespace shell_test {

namespace fs = std::filesystem;

CarpetaPrograma::CarpetaPrograma() {
    for (const char* f : {"DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB", "VRX"})
        fs::copy_file(fs::path(TELVO_DATA_DIR) / f, dir.path() / f);
    if (const char* w = std::getenv("TELVO_WINDIR")) {
        habiaWindir_ = true;
        windirAnterior_ = w;
    }
    fs::create_directories(dir.path() / "windows");
    setenv("TELVO_WINDIR", (dir.path() / "windows").c_str(), 1);
}

CarpetaPrograma::~CarpetaPrograma() {
    if (habiaWindir_)
        setenv("TELVO_WINDIR", windirAnterior_.c_str(), 1);
    else
        unsetenv("TELVO_WINDIR");
}

std::string CarpetaPrograma::leerIni(const std::string& seccion, const std::string& clave) const {
    return ini::readString(ini(), seccion, clave, "");
}

void CarpetaPrograma::escribirIni(const std::string& seccion, const std::string& clave, const std::string& valor) const {
    ini::writeString(ini(), seccion, clave, valor);
}

}  // namespace shell_test
