#undef _FILE_OFFSET_BITS
#include "support/discolleno/CarpetaLlena.h"

#include <dlfcn.h>
#include <limits.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The full folder with a slash at its end; empty while the disk has room.
std::string carpetaLlena;

bool enCarpetaLlena(int fd) {
    if (carpetaLlena.empty()) return false;
    char enlace[40];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    char ruta[PATH_MAX];
    const ssize_t largo = ::readlink(enlace, ruta, sizeof ruta);
    return largo > 0 && std::string_view(ruta, static_cast<std::size_t>(largo)).starts_with(carpetaLlena);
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

CarpetaLlena::CarpetaLlena(const std::filesystem::path& carpeta) {
    carpetaLlena = std::filesystem::weakly_canonical(carpeta).string() + "/";
}

CarpetaLlena::~CarpetaLlena() { carpetaLlena.clear(); }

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

}  // extern "C"
