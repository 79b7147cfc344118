#include "tools/backup/UtilidadesFicheros.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/UTL_FIC.h"
#include "platform/os/AsideFile.h"
#include "platform/os/BufferedRead.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/OpenName.h"
#include "platform/os/Paths.h"
#include "platform/os/UniqueFd.h"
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

constexpr int AbrirCarpeta = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool mismo(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The sub-folders and the other entries of the folder open at `fd`, read through a new open of
// the folder so that `fd` itself stays as it is. False when the folder cannot be read.
bool listar(int fd, std::vector<std::string>& carpetas, std::vector<std::string>& otros) {
    carpetas.clear();
    otros.clear();
    const int propia = ::openat(fd, ".", AbrirCarpeta);
    if (propia < 0) return false;
    Lectura lectura(::fdopendir(propia), ::closedir);
    if (!lectura) {
        ::close(propia);
        return false;
    }
    while (const dirent* entrada = ::readdir(lectura.get())) {
        const std::string nombre = entrada->d_name;
        if (nombre == "." || nombre == "..") continue;
        struct stat estado {};
        const bool esCarpeta = ::fstatat(fd, nombre.c_str(), &estado, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(estado.st_mode);
        (esCarpeta ? carpetas : otros).push_back(nombre);
    }
    return true;
}

// Removes what the folder open at `fd` (named `ruta` in messages) holds, a tree of any depth,
// with at most three folders open at a time: it goes down into one sub-folder after another,
// and back up by "..", checked to be the folder it came from. Everything is reached through
// the open folders, so a link inside is removed as a link and never followed.
bool vaciar(int fd, fs::path ruta) {
    struct Bajada {
        std::string nombre;  // of the folder entered, in the folder above
        struct stat arriba;  // the folder above
    };
    std::vector<Bajada> camino;
    os::UniqueFd actual(::openat(fd, ".", AbrirCarpeta));
    if (actual.get() < 0) {
        avisoBorrado("la carpeta", ruta);
        return false;
    }
    std::vector<std::string> carpetas, otros;
    for (;;) {
        if (!listar(actual.get(), carpetas, otros)) {
            avisoBorrado("la carpeta", ruta);
            return false;
        }
        for (const std::string& nombre : otros) {
            if (::unlinkat(actual.get(), nombre.c_str(), 0) != 0 && errno != ENOENT) {
                avisoBorrado("el fichero", ruta / nombre);
                return false;
            }
        }
        if (!carpetas.empty()) {
            const std::string& nombre = carpetas.front();
            struct stat aqui {};
            const int sub = ::openat(actual.get(), nombre.c_str(), AbrirCarpeta | O_NOFOLLOW);
            if (sub < 0) {
                if (errno == ENOENT) continue;
                // Put in its place since it was read: what stands there now goes as it is.
                if ((errno == ELOOP || errno == ENOTDIR) && ::unlinkat(actual.get(), nombre.c_str(), 0) == 0) continue;
                avisoBorrado("la carpeta", ruta / nombre);
                return false;
            }
            if (::fstat(actual.get(), &aqui) != 0) {
                ::close(sub);
                avisoBorrado("la carpeta", ruta);
                return false;
            }
            camino.push_back({nombre, aqui});
            actual.reset(sub);
            ruta /= nombre;
            continue;
        }
        if (camino.empty()) return true;
        // Emptied: back up and remove it, only where ".." is the folder it was entered from and
        // its name there still stands for it.
        os::UniqueFd arriba(::openat(actual.get(), "..", AbrirCarpeta));
        struct stat visto {}, propio {}, nombrado {};
        const Bajada& bajada = camino.back();
        if (arriba.get() < 0 || ::fstat(arriba.get(), &visto) != 0 || !mismo(visto, bajada.arriba) ||
            ::fstat(actual.get(), &propio) != 0 ||
            ::fstatat(arriba.get(), bajada.nombre.c_str(), &nombrado, AT_SYMLINK_NOFOLLOW) != 0 || !mismo(propio, nombrado) ||
            ::unlinkat(arriba.get(), bajada.nombre.c_str(), AT_REMOVEDIR) != 0) {
            avisoBorrado("la carpeta", ruta);
            return false;
        }
        actual.reset(arriba.release());
        ruta = ruta.parent_path();
        camino.pop_back();
    }
}

}  // namespace

bool booEliminarCarpeta(const os::OpenFolder& padre, std::string_view nombre, const os::OpenFolder& carpeta) {
    ui::BusyPointer reloj;
    return ui::trappedBool("Eliminar Carpeta (Recursivamente)", [&] {
        if (!vaciar(carpeta.descriptor(), carpeta.path())) return false;
        // Whatever was put at its name meanwhile stays.
        if (!carpeta.standsAt(padre, nombre)) return true;
        if (::unlinkat(padre.descriptor(), std::string(nombre).c_str(), AT_REMOVEDIR) != 0) {
            avisoBorrado("la carpeta", carpeta.path());
            return false;
        }
        return true;
    });
}

bool booCopiarFichero(const os::OpenFolder& carpetaOrigen, std::string_view origen, const os::OpenFolder& carpetaDestino,
                      std::string_view destino) {
    try {
        const os::UniqueFd leido(carpetaOrigen.openPlainFile(origen));
        os::AsideFile copia(carpetaDestino, destino);
        copia.append(leido.get(), carpetaOrigen.shownPathOf(origen));
        copia.replaceTarget();
        return true;
    } catch (...) {
        ui::showFailure("Funciones generales de ficheros:booCopiarFichero",
                        "Origen: " + carpetaOrigen.shownPathOf(origen).string() +
                            "\r\nDestino: " + carpetaDestino.shownPathOf(destino).string() +
                            "\r\nError: " + ui::describeCurrentException());
    }
    return false;
}

bool booBorrarCarpeta(const std::string& carpeta) {
    std::error_code e;
    const fs::path ruta(os::nativePath(carpeta));
    return fs::is_directory(fs::symlink_status(ruta, e)) && fs::remove(ruta, e) && !e;
}

bool booCompararFicheros(const std::string& primero, const os::OpenedFile& segundo) {
    return ui::trappedBool("Comparar Ficheros", [&] {
        const os::OpenedFile a(os::nativePath(primero));
        std::uintmax_t quedan = a.size();
        if (quedan != segundo.size()) return false;
        os::BufferedRead la(a), lb(segundo);
        char ba[BloqueComparacion], bb[BloqueComparacion];
        while (quedan > 0) {
            const auto n = static_cast<std::size_t>(std::min<std::uintmax_t>(quedan, BloqueComparacion));
            if (la.read(ba, n) != n || lb.read(bb, n) != n) vb::raise(vb::err::DeviceIO);
            if (!std::equal(ba, ba + n, bb)) return false;
            quedan -= n;
        }
        return true;
    });
}

}  // namespace UTL_FIC
