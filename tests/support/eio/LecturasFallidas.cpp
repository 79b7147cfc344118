// Preloaded (LD_PRELOAD) into a program under test, or linked into a test executable, it makes
// the disk fail under chosen files, each chosen by the beginning of its path:
// - $TELVO_FALLAR_LECTURAS: every read of data of such a file fails with EIO, as on a disk whose
//   sectors fail; with $TELVO_LECTURAS_BUENAS=<n>, the first n reads of data of those files
//   (counted in the process) still succeed, so the failure comes part way. A read at or past
//   the end of the file finds nothing to fail on, and reads none.
// - $TELVO_FALLAR_ESCRITURAS: every write to such a file fails with EIO;
// - $TELVO_DISCO_LLENO: every write to such a file fails with ENOSPC, as on a full disk; with
//   $TELVO_DISCO_LIBRE=<n>, the disk has n bytes left: the writes to those files (counted in the
//   process since the variable last named another beginning) go until n bytes are written, the
//   one that crosses it writes what fits, and the later ones fail.
// An executable that links it may set a full disk with `llenarDisco` instead, which also
// refuses new entries when asked; while it is set, the variables of the writes are not read.
// A write of no bytes writes nothing and never fails. Both names of the positioned calls are
// defined here, so neither may stand for the other.
#undef _FILE_OFFSET_BITS
#include "support/eio/LecturasFallidas.h"

#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The path of `fd` when it is a plain file.
bool rutaDeFichero(int fd, std::string& ruta, struct stat64& info) {
    if (::fstat64(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    char enlace[40];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    char destino[PATH_MAX];
    const ssize_t largo = ::readlink(enlace, destino, sizeof destino);
    if (largo <= 0) return false;
    ruta.assign(destino, static_cast<std::size_t>(largo));
    return true;
}

// The value of `variable`, null when it is unset or empty.
const char* variable(const char* nombre) {
    const char* valor = std::getenv(nombre);
    return valor && *valor ? valor : nullptr;
}

// Whether reading the file `fd` at `desde` meets its data, in a file that is to fail.
bool fallaLectura(int fd, off64_t desde) {
    const char* prefijo = variable("TELVO_FALLAR_LECTURAS");
    if (!prefijo) return false;
    struct stat64 info {};
    std::string ruta;
    if (!rutaDeFichero(fd, ruta, info) || !ruta.starts_with(prefijo) || desde >= info.st_size) return false;
    static std::atomic<long> hechas{0};
    const char* buenas = std::getenv("TELVO_LECTURAS_BUENAS");
    return !buenas || hechas++ >= std::atol(buenas);
}

std::mutex cerrojo;
// The full disk set in the process; its folder is empty while none is.
testing_support::eio::DiscoLleno enProceso;
// The bytes written to the full disk named `contadoPara`.
std::string contadoPara;
long long escritos = 0;

// How many of `bytes` still fit on the full disk `disco` with `libres` bytes left; under `cerrojo`.
size_t queCabe(const std::string& disco, long long libres, size_t bytes) {
    if (contadoPara != disco) {
        contadoPara = disco;
        escritos = 0;
    }
    const long long quedan = libres - escritos;
    const size_t caben = quedan <= 0 ? 0 : std::min(static_cast<size_t>(quedan), bytes);
    escritos += static_cast<long long>(caben);
    return caben;
}

// What a write of `bytes` to `fd` meets: with no error, the disk takes them all; otherwise it
// takes `caben` of them, and when none, the write fails with `error`.
struct Escritura {
    int error = 0;
    size_t caben = 0;
};

Escritura escritura(int fd, size_t bytes) {
    if (bytes == 0) return {};
    struct stat64 info {};
    std::string ruta;
    if (!rutaDeFichero(fd, ruta, info)) return {};
    const std::lock_guard<std::mutex> cierre(cerrojo);
    if (!enProceso.carpeta.empty()) {
        if (!ruta.starts_with(enProceso.carpeta)) return {};
        return {enProceso.error, queCabe(enProceso.carpeta, enProceso.libres, bytes)};
    }
    if (const char* lleno = variable("TELVO_DISCO_LLENO"); lleno && ruta.starts_with(lleno)) {
        const char* libre = variable("TELVO_DISCO_LIBRE");
        return {ENOSPC, libre ? queCabe(lleno, std::atoll(libre), bytes) : 0};
    }
    if (const char* fallo = variable("TELVO_FALLAR_ESCRITURAS"); fallo && ruta.starts_with(fallo)) return {EIO, 0};
    return {};
}

// Whether a new entry at `ruta` cannot be made.
bool sinSitio(const char* ruta) {
    std::string carpeta;
    {
        const std::lock_guard<std::mutex> cierre(cerrojo);
        if (!enProceso.sinEntradasNuevas || !ruta) return false;
        carpeta = enProceso.carpeta;
    }
    std::error_code error;
    const std::filesystem::path padre =
        std::filesystem::weakly_canonical(std::filesystem::path(ruta).parent_path(), error);
    return !error && (padre.string() + "/").starts_with(carpeta);
}

template <class Funcion>
Funcion siguiente(const char* nombre) {
    return reinterpret_cast<Funcion>(::dlsym(RTLD_NEXT, nombre));
}

ssize_t fallida(int error) {
    errno = error;
    return -1;
}

// A write of `bytes` through `escribir(n)`, which writes the first n of them.
template <class Escribir>
ssize_t escribir(int fd, size_t bytes, Escribir escribir) {
    const Escritura e = escritura(fd, bytes);
    if (!e.error) return escribir(bytes);
    return e.caben > 0 ? escribir(e.caben) : fallida(e.error);
}

}  // namespace

namespace testing_support::eio {

void llenarDisco(const DiscoLleno& disco) {
    const std::lock_guard<std::mutex> cierre(cerrojo);
    enProceso = disco;
    contadoPara = disco.carpeta;
    escritos = 0;
}

void vaciarDisco() {
    const std::lock_guard<std::mutex> cierre(cerrojo);
    enProceso = {};
}

}  // namespace testing_support::eio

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
    return escribir(fd, bytes, [&](size_t n) { return real(fd, datos, n); });
}

ssize_t pwrite(int fd, const void* datos, size_t bytes, off_t desde) {
    static const auto real = siguiente<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return escribir(fd, bytes, [&](size_t n) { return real(fd, datos, n, desde); });
}

ssize_t pwrite64(int fd, const void* datos, size_t bytes, off64_t desde) {
    static const auto real = siguiente<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return escribir(fd, bytes, [&](size_t n) { return real(fd, datos, n, desde); });
}

ssize_t writev(int fd, const struct iovec* partes, int cuantas) {
    static const auto real = siguiente<ssize_t (*)(int, const struct iovec*, int)>("writev");
    size_t bytes = 0;
    for (int i = 0; i < cuantas; ++i) bytes += partes[i].iov_len;
    return escribir(fd, bytes, [&](size_t n) {
        if (n == bytes) return real(fd, partes, cuantas);
        std::vector<struct iovec> primeros;
        for (int i = 0; i < cuantas && n > 0; ++i) {
            primeros.push_back({partes[i].iov_base, std::min(partes[i].iov_len, n)});
            n -= primeros.back().iov_len;
        }
        return real(fd, primeros.data(), static_cast<int>(primeros.size()));
    });
}

int mkdir(const char* ruta, mode_t modo) {
    static const auto real = siguiente<int (*)(const char*, mode_t)>("mkdir");
    return sinSitio(ruta) ? static_cast<int>(fallida(ENOSPC)) : real(ruta, modo);
}

char* mkdtemp(char* plantilla) {
    static const auto real = siguiente<char* (*)(char*)>("mkdtemp");
    if (sinSitio(plantilla)) {
        errno = ENOSPC;
        return nullptr;
    }
    return real(plantilla);
}

int mkostemps(char* plantilla, int sufijo, int opciones) {
    static const auto real = siguiente<int (*)(char*, int, int)>("mkostemps");
    return sinSitio(plantilla) ? static_cast<int>(fallida(ENOSPC)) : real(plantilla, sufijo, opciones);
}

}  // extern "C"
