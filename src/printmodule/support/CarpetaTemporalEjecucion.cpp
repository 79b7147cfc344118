#include "printmodule/support/CarpetaTemporalEjecucion.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/os/HeldFile.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"

namespace mi {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".d";
constexpr std::size_t LargoEjecucion = 6;  // the run's mark in the names of an os::TempRun

void crearCarpeta(const fs::path& carpeta) {
    if (::mkdir(carpeta.c_str(), 0700) != 0) os::raiseSystemError(errno, true);
}

// Removes the folders "<prefix><run>-<n>.d" of the runs whose mark "<prefix><run>.run" is gone
// or held by no one: runs that were killed.
void BorrarCarpetasMuertas(const fs::path& p_Usuario, const std::string& p_strPrefijo) {
    std::vector<fs::path> muertas;
    std::error_code error;
    for (fs::directory_iterator it(p_Usuario, error), fin; !error && it != fin; it.increment(error)) {
        const std::string nombre = it->path().filename().string();
        const std::size_t largo = p_strPrefijo.size() + LargoEjecucion;
        if (nombre.size() <= largo + 1 || nombre.rfind(p_strPrefijo, 0) != 0 || nombre[largo] != '-' ||
            !nombre.ends_with(Extension))
            continue;
        std::error_code tipo;
        if (!it->is_directory(tipo) || it->is_symlink(tipo)) continue;
        const fs::path marca = p_Usuario / (nombre.substr(0, largo) + ".run");
        std::error_code existe;
        if (fs::exists(marca, existe) && os::isHeld(marca)) continue;
        muertas.push_back(it->path());
    }
    for (const fs::path& carpeta : muertas) fs::remove_all(carpeta, error);
}

}  // namespace

CarpetaTemporalEjecucion::CarpetaTemporalEjecucion(const std::string& p_strModulo,
                                                   const std::vector<fs::path>& p_colPersistentes)
    : ejecucion_(p_strModulo + "-") {
    const fs::path usuario = os::userTempFolder();
    BorrarCarpetasMuertas(usuario, p_strModulo + "-");
    carpeta_ = ejecucion_.create(Extension);
    fs::remove(carpeta_);
    crearCarpeta(carpeta_);
    // The Windows folder falls back on the temporary folder when nothing else names it: it stays
    // the user's.
    if (std::getenv("TELVO_WINDIR") == nullptr) setenv("TELVO_WINDIR", os::windowsFolder().c_str(), 1);
    if (const char* anterior = std::getenv("TMPDIR")) tmpdirAnterior_ = anterior;
    setenv("TMPDIR", carpeta_.c_str(), 1);
    try {
        // The user's temporary folder as the run sees it, with the folders that outlive the run.
        const fs::path vista = os::userTempFolder();
        for (const fs::path& carpeta : p_colPersistentes)
            if (!carpeta.empty()) fs::create_directory_symlink(carpeta, vista / carpeta.filename());
    } catch (...) {
        Terminar();
        throw;
    }
}

CarpetaTemporalEjecucion::~CarpetaTemporalEjecucion() { Terminar(); }

void CarpetaTemporalEjecucion::Terminar() {
    if (tmpdirAnterior_)
        setenv("TMPDIR", tmpdirAnterior_->c_str(), 1);
    else
        unsetenv("TMPDIR");
    std::error_code error;
    fs::remove_all(carpeta_, error);  // the links go, not the folders they name
}

}  // namespace mi
