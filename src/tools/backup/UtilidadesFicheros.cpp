#include "tools/backup/UtilidadesFicheros.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"

namespace UTL_FIC {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t BloqueComparacion = 5000;

void avisoBorrado(const char* que, const fs::path& ruta) {
    ui::msgBox({std::string("No se pudo borrar ") + que + " '" + ruta.string() + "'", ui::Buttons::OK, ui::Icon::Critical,
                ui::DefaultButton::First, " "});
}

// The folder open at `fd`, read and closed as one.
using Lectura = std::unique_ptr<DIR, int (*)(DIR*)>;

// Removes what the folder open at `fd` (named `ruta` in messages) holds: its sub-folders with
// their content first, then the rest. Everything is reached through the folder itself, so a
// link inside is removed as a link and never followed.
bool vaciar(int fd, const fs::path& ruta) {
    Lectura lectura(::fdopendir(fd), ::closedir);
    if (!lectura) {
        const int error = errno;
        ::close(fd);
        os::raiseSystemErrorAt(error, ruta, true);
    }
    std::vector<std::string> carpetas, ficheros;
    while (const dirent* entrada = ::readdir(lectura.get())) {
        const std::string nombre = entrada->d_name;
        if (nombre == "." || nombre == "..") continue;
        struct stat estado {};
        const bool esCarpeta = ::fstatat(fd, nombre.c_str(), &estado, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(estado.st_mode);
        (esCarpeta ? carpetas : ficheros).push_back(nombre);
    }
    for (const std::string& nombre : carpetas) {
        const int sub = ::openat(fd, nombre.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0 || !vaciar(sub, ruta / nombre)) {
            if (sub < 0) avisoBorrado("la carpeta", ruta / nombre);
            return false;
        }
        if (::unlinkat(fd, nombre.c_str(), AT_REMOVEDIR) != 0) {
            avisoBorrado("la carpeta", ruta / nombre);
            return false;
        }
    }
    for (const std::string& nombre : ficheros) {
        if (::unlinkat(fd, nombre.c_str(), 0) != 0 && errno != ENOENT) {
            avisoBorrado("el fichero", ruta / nombre);
            return false;
        }
    }
    return true;
}

}  // namespace

bool booEliminarCarpeta(const std::string& carpeta) {
    ui::BusyPointer reloj;
    return ui::trappedBool("Eliminar Carpeta (Recursivamente)", [&] {
        const fs::path ruta(os::nativePath(carpeta));
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ELOOP || errno == ENOTDIR) vb::raise(vb::err::PathFileAccess, "'" + carpeta + "' no es una carpeta.");
            os::raiseSystemErrorAt(errno, ruta, true);
        }
        if (!vaciar(fd, ruta)) return false;
        if (!booBorrarCarpeta(carpeta)) {
            avisoBorrado("la carpeta", ruta);
            return false;
        }
        return true;
    });
}

bool booBorrarCarpeta(const std::string& carpeta) {
    std::error_code e;
    const fs::path ruta(os::nativePath(carpeta));
    return fs::is_directory(fs::symlink_status(ruta, e)) && fs::remove(ruta, e) && !e;
}

bool booCompararFicheros(const std::string& primero, const std::string& segundo) {
    return ui::trappedBool("Comparar Ficheros", [&] {
        const fs::path a(os::nativePath(primero)), b(os::nativePath(segundo));
        std::uintmax_t quedan = fs::file_size(a);
        if (quedan != fs::file_size(b)) return false;
        std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
        if (!fa || !fb) vb::raise(vb::err::PathFileAccess);
        char ba[BloqueComparacion], bb[BloqueComparacion];
        while (quedan > 0) {
            const auto n = static_cast<std::streamsize>(std::min<std::uintmax_t>(quedan, BloqueComparacion));
            if (!fa.read(ba, n) || !fb.read(bb, n)) vb::raise(vb::err::DeviceIO);
            if (!std::equal(ba, ba + n, bb)) return false;
            quedan -= static_cast<std::uintmax_t>(n);
        }
        return true;
    });
}

}  // namespace UTL_FIC
