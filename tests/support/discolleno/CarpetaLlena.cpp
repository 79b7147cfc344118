#undef _FILE_OFFSET_BITS
#include "support/discolleno/CarpetaLlena.h"

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The full folder with a slash at its end; empty while the disk has room.
std::string carpetaLlena;
// Whether no new entry can be made there either.
bool sinEntradasNuevas = false;

bool enCarpetaLlena(std::string_view ruta) {
    return !carpetaLlena.empty() && ruta.starts_with(carpetaLlena);
}

bool enCarpetaLlena(int fd) {
    if (carpetaLlena.empty()) return false;
    char enlace[40];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    char ruta[PATH_MAX];
    const ssize_t largo = ::readlink(enlace, ruta, sizeof ruta);
    return largo > 0 && enCarpetaLlena(std::string_view(ruta, static_cast<std::size_t>(largo)));
}

// Whether a new entry at `ruta` cannot be made.
bool sinSitio(const char* ruta) {
    if (!sinEntradasNuevas || !ruta) return false;
    std::error_code error;
    const std::filesystem::path carpeta = std::filesystem::weakly_canonical(std::filesystem::path(ruta).parent_path(), error);
    return !error && enCarpetaLlena(carpeta.string() + "/");
}

template <class Llamada>
Llamada delSistema(const char* nombre) {
    return reinterpret_cast<Llamada>(::dlsym(RTLD_NEXT, nombre));
}

ssize_t discoLleno() {
    errno = ENOSPC;
    return -1;
}

}  // namespace

namespace testing_support {

CarpetaLlena::CarpetaLlena(const std::filesystem::path& carpeta, Entradas nuevas) {
    carpetaLlena = std::filesystem::weakly_canonical(carpeta).string() + "/";
    sinEntradasNuevas = nuevas == Entradas::Rechazadas;
}

CarpetaLlena::~CarpetaLlena() {
    carpetaLlena.clear();
    sinEntradasNuevas = false;
}

}  // namespace testing_support

extern "C" {

ssize_t write(int fd, const void* datos, size_t bytes) {
    static const auto sistema = delSistema<ssize_t (*)(int, const void*, size_t)>("write");
    return bytes > 0 && enCarpetaLlena(fd) ? discoLleno() : sistema(fd, datos, bytes);
}

ssize_t writev(int fd, const struct iovec* partes, int cuantas) {
    static const auto sistema = delSistema<ssize_t (*)(int, const struct iovec*, int)>("writev");
    return enCarpetaLlena(fd) ? discoLleno() : sistema(fd, partes, cuantas);
}

ssize_t pwrite(int fd, const void* datos, size_t bytes, off_t desde) {
    static const auto sistema = delSistema<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return bytes > 0 && enCarpetaLlena(fd) ? discoLleno() : sistema(fd, datos, bytes, desde);
}

ssize_t pwrite64(int fd, const void* datos, size_t bytes, off64_t desde) {
    static const auto sistema = delSistema<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return bytes > 0 && enCarpetaLlena(fd) ? discoLleno() : sistema(fd, datos, bytes, desde);
}

int mkdir(const char* ruta, mode_t modo) {
    static const auto sistema = delSistema<int (*)(const char*, mode_t)>("mkdir");
    return sinSitio(ruta) ? static_cast<int>(discoLleno()) : sistema(ruta, modo);
}

char* mkdtemp(char* plantilla) {
    static const auto sistema = delSistema<char* (*)(char*)>("mkdtemp");
    if (sinSitio(plantilla)) {
        errno = ENOSPC;
        return nullptr;
    }
    return sistema(plantilla);
}

int mkostemps(char* plantilla, int sufijo, int opciones) {
    static const auto sistema = delSistema<int (*)(char*, int, int)>("mkostemps");
    return sinSitio(plantilla) ? static_cast<int>(discoLleno()) : sistema(plantilla, sufijo, opciones);
}

}  // extern "C"
