// Preloaded (LD_PRELOAD) into a program under test, it makes the disk fail under chosen files,
// each chosen by the beginning of its path:
// - $TELVO_FALLAR_LECTURAS: every read of data of such a file fails with EIO, as on a disk whose
//   sectors fail; with $TELVO_LECTURAS_BUENAS=<n>, the first n reads of data of those files
//   (counted in the process) still succeed, so the failure comes part way. A read at or past
//   the end of the file finds nothing to fail on, and reads none.
// - $TELVO_FALLAR_ESCRITURAS: every write to such a file fails with EIO;
// - $TELVO_DISCO_LLENO: every write to such a file fails with ENOSPC, as on a full disk; with
//   $TELVO_DISCO_LIBRE=<n>, the disk has n bytes left: the writes to those files (counted in the
//   process since the variable last named another beginning) go until n bytes are written, the
//   one that crosses it writes what fits, and the later ones fail.
// Both names of the positioned calls are defined here, so neither may stand for the other.
#undef _FILE_OFFSET_BITS
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

namespace {

// Whether `fd` is a plain file whose path begins with the value of `variable`.
bool elegido(int fd, const char* variable, struct stat64& info) {
    const char* prefijo = std::getenv(variable);
    if (!prefijo || !*prefijo) return false;
    if (::fstat64(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    char enlace[40];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    char ruta[PATH_MAX];
    const ssize_t largo = ::readlink(enlace, ruta, sizeof ruta);
    return largo > 0 && std::string_view(ruta, static_cast<std::size_t>(largo)).starts_with(prefijo);
}

// Whether reading the file `fd` at `desde` meets its data, in a file that is to fail.
bool fallaLectura(int fd, off64_t desde) {
    struct stat64 info {};
    if (!elegido(fd, "TELVO_FALLAR_LECTURAS", info) || desde >= info.st_size) return false;
    static std::atomic<long> hechas{0};
    const char* buenas = std::getenv("TELVO_LECTURAS_BUENAS");
    return !buenas || hechas++ >= std::atol(buenas);
}

// The error a write to the file `fd` meets, 0 when none.
int errorDeEscritura(int fd) {
    struct stat64 info {};
    if (elegido(fd, "TELVO_DISCO_LLENO", info)) return ENOSPC;
    if (elegido(fd, "TELVO_FALLAR_ESCRITURAS", info)) return EIO;
    return 0;
}

// How many of `bytes` still fit on the full disk of $TELVO_DISCO_LLENO.
size_t queCabe(size_t bytes) {
    const char* libre = std::getenv("TELVO_DISCO_LIBRE");
    if (!libre || !*libre) return 0;
    static std::mutex cerrojo;
    static std::string contadoPara;
    static long long escritos = 0;
    const std::lock_guard<std::mutex> cierre(cerrojo);
    if (contadoPara != std::getenv("TELVO_DISCO_LLENO")) {
        contadoPara = std::getenv("TELVO_DISCO_LLENO");
        escritos = 0;
    }
    const long long quedan = std::atoll(libre) - escritos;
    const size_t caben = quedan <= 0 ? 0 : static_cast<size_t>(quedan) < bytes ? static_cast<size_t>(quedan) : bytes;
    escritos += static_cast<long long>(caben);
    return caben;
}

template <class Funcion>
Funcion siguiente(const char* nombre) {
    return reinterpret_cast<Funcion>(::dlsym(RTLD_NEXT, nombre));
}

ssize_t fallida(int error) {
    errno = error;
    return -1;
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* datos, size_t bytes) {
    static const auto real = siguiente<ssize_t (*)(int, void*, size_t)>("read");
    return fallaLectura(fd, ::lseek64(fd, 0, SEEK_CUR)) ? fallida(EIO) : real(fd, datos, bytes);
}

ssize_t pread(int fd, void* datos, size_t bytes, off_t desde) {
    static const auto real = siguiente<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return fallaLectura(fd, desde) ? fallida(EIO) : real(fd, datos, bytes, desde);
}

ssize_t pread64(int fd, void* datos, size_t bytes, off64_t desde) {
    static const auto real = siguiente<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    return fallaLectura(fd, desde) ? fallida(EIO) : real(fd, datos, bytes, desde);
}

ssize_t write(int fd, const void* datos, size_t bytes) {
    static const auto real = siguiente<ssize_t (*)(int, const void*, size_t)>("write");
    const int error = errorDeEscritura(fd);
    if (error == ENOSPC && bytes > 0)
        if (const size_t caben = queCabe(bytes); caben > 0) return real(fd, datos, caben);
    return error ? fallida(error) : real(fd, datos, bytes);
}

ssize_t pwrite(int fd, const void* datos, size_t bytes, off_t desde) {
    static const auto real = siguiente<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const int error = errorDeEscritura(fd);
    if (error == ENOSPC && bytes > 0)
        if (const size_t caben = queCabe(bytes); caben > 0) return real(fd, datos, caben, desde);
    return error ? fallida(error) : real(fd, datos, bytes, desde);
}

ssize_t pwrite64(int fd, const void* datos, size_t bytes, off64_t desde) {
    static const auto real = siguiente<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    const int error = errorDeEscritura(fd);
    if (error == ENOSPC && bytes > 0)
        if (const size_t caben = queCabe(bytes); caben > 0) return real(fd, datos, caben, desde);
    return error ? fallida(error) : real(fd, datos, bytes, desde);
}

}  // extern "C"
