#include "printmodule/support/CopiasPrivadas.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/os/Paths.h"

namespace mi {

namespace fs = std::filesystem;

std::string strCarpetaCopias(const std::string& p_strModulo) {
    const fs::path carpeta = os::userTempFolder() / p_strModulo;
    std::error_code error;
    fs::create_directories(carpeta, error);
    ::chmod(carpeta.c_str(), 0700);
    return carpeta.string();
}

bool booCopiaPrivada(const std::string& p_strCarpeta, const std::string& p_strOrigen, const std::string& p_strNombre) {
    try {
        os::copyFileAtomically(os::nativePath(p_strOrigen), fs::path(p_strCarpeta) / p_strNombre, true);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace mi
