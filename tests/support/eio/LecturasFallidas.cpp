// Preloaded (LD_PRELOAD) into a program under test: while $TELVO_FALLAR_LECTURAS names a path,
// every read of data of a file whose path begins with it fails with EIO, as on a disk whose
// sectors fail. A read at or past the end of the file finds nothing to fail on, and reads none.
// Both names of the positioned read are defined here, so neither may stand for the other.
#undef _FILE_OFFSET_BITS
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Whether reading the file `fd` at `desde` meets its data, in a file that is to fail.
bool falla(int fd, off64_t desde) {
    const char* prefijo = std::getenv("TELVO_FALLAR_LECTURAS");
    if (!prefijo || !*prefijo) return false;
    struct stat64 info {};
    if (::fstat64(fd, &info) != 0 || !S_ISREG(info.st_mode) || desde >= info.st_size) return false;
    char enlace[40];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    char ruta[PATH_MAX];
    const ssize_t largo = ::readlink(enlace, ruta, sizeof ruta);
    return largo > 0 && std::string_view(ruta, static_cast<std::size_t>(largo)).starts_with(prefijo);
}

template <class Funcion>
Funcion siguiente(const char* nombre) {
    return reinterpret_cast<Funcion>(::dlsym(RTLD_NEXT, nombre));
}

ssize_t fallida() {
    errno = EIO;
    return -1;
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* datos, size_t bytes) {
    static const auto real = siguiente<ssize_t (*)(int, void*, size_t)>("read");
    return falla(fd, ::lseek64(fd, 0, SEEK_CUR)) ? fallida() : real(fd, datos, bytes);
}

ssize_t pread(int fd, void* datos, size_t bytes, off_t desde) {
    static const auto real = siguiente<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return falla(fd, desde) ? fallida() : real(fd, datos, bytes, desde);
}

ssize_t pread64(int fd, void* datos, size_t bytes, off64_t desde) {
    static const auto real = siguiente<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    return falla(fd, desde) ? fallida() : real(fd, datos, bytes, desde);
}

}  // extern "C"
