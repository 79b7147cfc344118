/*
 * Keeps copies of files in a folder named after the module below the user's temporary folder.
 * Failures in cleaning up or copying stay inside these functions, so a copy that cannot be made
 * does not interrupt the run.
 */
#include "printmodule/support/CopiasPrivadas.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/os/AsideFile.h"
#include "platform/os/Paths.h"

namespace mi {

namespace fs = std::filesystem;

std::string strCarpetaCopias(const std::string& p_strModulo) {
    const fs::path carpeta = os::userTempFolder() / p_strModulo;
    std::error_code error;
    // The error code is not looked at: the path is returned even when the folder could not be
    // created.
    fs::create_directories(carpeta, error);
    ::chmod(carpeta.c_str(), 0700);
    return carpeta.string();
}

void QuitarCopiasAbandonadas(const std::string& p_strModulo) {
    try {
        os::removeLeftAsideFilesIn(os::userTempFolder() / p_strModulo, "*");
    } catch (...) {
    }
}

bool booCopiaPrivada(const std::string& p_strCarpeta, const std::string& p_strOrigen, const std::string& p_strNombre,
                     bool p_booPorElemento) {
    try {
        const fs::path destino = fs::path(p_strCarpeta) / p_strNombre;
        // Both branches replace an existing copy of the same name.
        if (p_booPorElemento)
            os::copyWorkingFile(os::nativePath(p_strOrigen), destino, true);
        else
            os::copyFileAtomically(os::nativePath(p_strOrigen), destino, true);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace mi
