/*
 * Stands in front of the C library calls that act on file names, writes a line for those under one
 * folder and forwards the call. empezarTraza opens the trace here and sets the environment from
 * which alCargar opens it in programs started later; terminarTraza closes it. The wrappers hand
 * their name to anotar, which classifies how it was reached and appends the line. Afterwards
 * leerTraza turns the lines back into records and faltaDe judges each by that class and its open
 * flags.
 */
#include "support/traza/TrazaNombres.h"

#include <dirent.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The trace under way: the file it is written to (-1: none), the folder it looks into and the
// process's name. Plain arrays: set by the library's constructor, which may run before the
// constructors of its objects.
std::atomic<int> registro{-1};
// Compared as text with resolved paths, so it must hold a canonical path without a trailing slash.
char carpetaTrazada[PATH_MAX];
char programa[64];
// Set while this thread writes a line, so that names opened by the noting itself are not noted in
// turn. Being per thread, it does not silence the others.
thread_local bool anotando = false;

template <class Funcion>
Funcion siguiente(const char* nombre) {
    // Finds the definition after this library's in search order. Asking for the plain symbol could
    // give back the wrapper and recurse without end. Callers keep the result in a static, so the
    // search is made once per function.
    return reinterpret_cast<Funcion>(::dlsym(RTLD_NEXT, nombre));
}

void activar(const char* fichero, const char* carpeta) {
    // The trace's own opens use the next definition and so never pass through the wrapper.
    static const auto abrir = siguiente<int (*)(const char*, int, ...)>("open");
    std::snprintf(carpetaTrazada, sizeof carpetaTrazada, "%s", carpeta);
    std::memset(programa, 0, sizeof programa);
    const int comm = abrir("/proc/self/comm", O_RDONLY | O_CLOEXEC);
    if (comm >= 0) {
        const ssize_t n = ::read(comm, programa, sizeof programa - 1);
        ::close(comm);
        // The kernel ends the name with a newline, which is overwritten: "foo\n" reads 4 bytes and
        // byte 3 becomes the terminator.
        if (n > 0) programa[n - 1] = '\0';
    }
    // Stored last, because anotar takes any descriptor here as a sign that the folder and the name
    // are ready. Appending lets several processes share the file, and close-on-exec leaves each
    // new program to open its own descriptor.
    registro = abrir(fichero, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

// A program started with the trace's environment traces from its first call.
__attribute__((constructor)) void alCargar() {
    const char* fichero = std::getenv("TELVO_TRAZA");
    const char* carpeta = std::getenv("TELVO_TRAZA_CARPETA");
    // Both variables must be set and not empty; otherwise the library just forwards calls.
    if (fichero && *fichero && carpeta && *carpeta) activar(fichero, carpeta);
}

// Where the descriptor's folder is now.
std::string carpetaDe(long fd) {
    char enlace[64], destino[PATH_MAX];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%ld", fd);
    // readlink writes no terminator, so the length comes from its result. A failure gives an empty
    // string.
    const ssize_t n = ::readlink(enlace, destino, sizeof destino - 1);
    return n > 0 ? std::string(destino, static_cast<std::size_t>(n)) : std::string();
}

// `ruta` with its folder resolved as the system resolves it now.
std::string resuelta(const std::string& ruta) {
    const std::size_t barra = ruta.rfind('/');
    // The last name is kept as given, so a link standing there stays visible in the trace: for
    // "/a/b/c" only "/a/b" is resolved. A bare name, one directly under the root or one whose
    // folder cannot be resolved comes back unchanged.
    if (barra == std::string::npos || barra == 0) return ruta;
    char real[PATH_MAX];
    if (!::realpath(ruta.substr(0, barra).c_str(), real)) return ruta;
    return std::string(real) + ruta.substr(barra);
}

// Decides in `como` how the name was reached, and in `ruta` where it lies, then writes the line if
// that is inside the traced folder. `flags` is -1 for calls that have no open flags to report.
void anotar(const char* llamada, int carpeta, const char* nombre, int flags, bool sinEnlaces = false) {
    const int fd = registro.load();
    if (fd < 0 || !nombre || anotando) return;
    anotando = true;
    std::string como, ruta;
    // A name relative to an open folder. A single name is "carpeta"; one with a slash is "ruta",
    // since the folders between are looked up again.
    if (nombre[0] != '/' && carpeta != AT_FDCWD) {
        const bool misma = std::strcmp(nombre, ".") == 0 || std::strcmp(nombre, "..") == 0;
        como = misma ? "carpeta-misma" : std::strchr(nombre, '/') ? "ruta" : "carpeta";
        ruta = carpetaDe(carpeta) + "/" + nombre;
    } else {
        std::string dado = nombre;
        // Relative to the working directory, so it is made absolute before it is classified.
        if (dado.front() != '/') {
            char actual[PATH_MAX];
            dado = std::string(::getcwd(actual, sizeof actual) ? actual : "") + "/" + dado;
        }
        constexpr std::string_view Propias = "/proc/self/fd/";
        if (dado.starts_with(Propias)) {
            // "/proc/self/fd/7/x" leaves the rest "x" and is "fd", "/proc/self/fd/7" has no rest
            // and is "fd-carpeta", and "/proc/self/fd/7/a/b" is "ruta".
            const std::size_t fin = dado.find('/', Propias.size());
            const std::string resto = fin == std::string::npos ? std::string() : dado.substr(fin + 1);
            // atol stops at the slash after the number.
            const std::string base = carpetaDe(std::atol(dado.c_str() + Propias.size()));
            como = resto.empty() ? "fd-carpeta" : resto.find('/') == std::string::npos ? "fd" : "ruta";
            ruta = resto.empty() ? base : base + "/" + resto;
        } else {
            ruta = resuelta(dado);
            // An absolute path straight into the traced folder is told apart from one that lies
            // deeper or elsewhere.
            como = ruta.substr(0, ruta.rfind('/')) == carpetaTrazada ? "ruta-carpeta" : "ruta";
        }
    }
    // Overrides the class found above: when the kernel refuses links in every part, the shape of
    // the path no longer matters.
    if (sinEnlaces) como = "sin-enlaces";
    const std::string_view dentro(carpetaTrazada);
    // The slash test keeps out neighbours with the same beginning: for "/t/a" it takes "/t/a/x"
    // but not "/t/ab/x". The folder itself is not noted either.
    if (ruta.size() > dentro.size() + 1 && ruta.starts_with(dentro) && ruta[dentro.size()] == '/') {
        // Five fields parted by tabs, in the order leerTraza reads them. The line goes out in one
        // write, so that lines of other processes do not fall in its middle.
        const std::string linea = std::string(programa) + "\t" + llamada + "\t" + como + "\t" +
                                  std::to_string(flags) + "\t" + ruta + "\n";
        (void)!::write(fd, linea.data(), linea.size());
        // With this variable set, the line and up to 40 stack frames also go to standard error, to
        // find who made the call.
        if (std::getenv("TELVO_TRAZA_PILA")) {
            (void)!::write(2, linea.data(), linea.size());
            void* pila[40];
            ::backtrace_symbols_fd(pila, ::backtrace(pila, 40), 2);
        }
    }
    anotando = false;
}

mode_t modoDe(int flags, va_list& argumentos) {
    // The mode is read just when the flags say the caller passed one. O_TMPFILE is made of several
    // bits, among them O_DIRECTORY, so it is compared whole; otherwise opening a folder would look
    // like it.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(argumentos, int)) : 0;
}

}  // namespace

// The calls that open, make, rename, remove or change the mode of a name.
extern "C" {

int open(const char* ruta, int flags, ...) {
    static const auto llamar = siguiente<int (*)(const char*, int, ...)>("open");
    va_list a;
    va_start(a, flags);
    const mode_t modo = modoDe(flags, a);
    va_end(a);
    // Noted before the call is made, so failed attempts appear too and the folder is resolved as
    // it stood beforehand.
    anotar("open", AT_FDCWD, ruta, flags);
    return llamar(ruta, flags, modo);
}

int open64(const char* ruta, int flags, ...) {
    va_list a;
    va_start(a, flags);
    const mode_t modo = modoDe(flags, a);
    va_end(a);
    // Forwarding to the wrapper notes the call once, under the name "open".
    return open(ruta, flags, modo);
}

// The entry that glibc's fortified headers use for an open without a mode. It is noted as "open",
// so a reader of the trace need not know of it.
int __open_2(const char* ruta, int flags) {
    static const auto llamar = siguiente<int (*)(const char*, int)>("__open_2");
    anotar("open", AT_FDCWD, ruta, flags);
    return llamar(ruta, flags);
}

int __open64_2(const char* ruta, int flags) { return __open_2(ruta, flags); }

int openat(int carpeta, const char* ruta, int flags, ...) {
    static const auto llamar = siguiente<int (*)(int, const char*, int, ...)>("openat");
    va_list a;
    va_start(a, flags);
    const mode_t modo = modoDe(flags, a);
    va_end(a);
    anotar("openat", carpeta, ruta, flags);
    return llamar(carpeta, ruta, flags, modo);
}

int openat64(int carpeta, const char* ruta, int flags, ...) {
    va_list a;
    va_start(a, flags);
    const mode_t modo = modoDe(flags, a);
    va_end(a);
    return openat(carpeta, ruta, flags, modo);
}

int __openat_2(int carpeta, const char* ruta, int flags) {
    static const auto llamar = siguiente<int (*)(int, const char*, int)>("__openat_2");
    anotar("openat", carpeta, ruta, flags);
    return llamar(carpeta, ruta, flags);
}

int __openat64_2(int carpeta, const char* ruta, int flags) { return __openat_2(carpeta, ruta, flags); }

int creat(const char* ruta, mode_t modo) {
    static const auto llamar = siguiente<int (*)(const char*, mode_t)>("creat");
    // These are the flags of the equivalent open, so faltaDe can judge it like any other.
    anotar("creat", AT_FDCWD, ruta, O_CREAT | O_WRONLY | O_TRUNC);
    return llamar(ruta, modo);
}

int creat64(const char* ruta, mode_t modo) { return creat(ruta, modo); }

FILE* fopen(const char* ruta, const char* modo) {
    static const auto llamar = siguiente<FILE* (*)(const char*, const char*)>("fopen");
    // A stream mode has no open flags; faltaDe reads the -1 as an open that follows links.
    anotar("fopen", AT_FDCWD, ruta, -1);
    return llamar(ruta, modo);
}

FILE* fopen64(const char* ruta, const char* modo) { return fopen(ruta, modo); }

DIR* opendir(const char* ruta) {
    static const auto llamar = siguiente<DIR* (*)(const char*)>("opendir");
    anotar("opendir", AT_FDCWD, ruta, -1);
    return llamar(ruta);
}

int mkstemp(char* plantilla) {
    static const auto llamar = siguiente<int (*)(char*)>("mkstemp");
    const int fd = llamar(plantilla);
    // Noted after the call, unlike the others, because the real name replaces the template's last
    // letters during it. The flags are those mkstemp opens with.
    anotar("mkstemp", AT_FDCWD, plantilla, O_RDWR | O_CREAT | O_EXCL);
    return fd;
}

int mkostemp(char* plantilla, int flags) {
    static const auto llamar = siguiente<int (*)(char*, int)>("mkostemp");
    const int fd = llamar(plantilla, flags);
    // Shares the name "mkstemp", which faltaDe knows as an open.
    anotar("mkstemp", AT_FDCWD, plantilla, flags | O_RDWR | O_CREAT | O_EXCL);
    return fd;
}

int rename(const char* de, const char* a) noexcept {
    static const auto llamar = siguiente<int (*)(const char*, const char*)>("rename");
    // Two lines for one call, as either name may lie in the traced folder.
    anotar("rename", AT_FDCWD, de, -1);
    anotar("rename", AT_FDCWD, a, -1);
    return llamar(de, a);
}

int renameat(int cde, const char* de, int ca, const char* a) noexcept {
    static const auto llamar = siguiente<int (*)(int, const char*, int, const char*)>("renameat");
    anotar("renameat", cde, de, -1);
    anotar("renameat", ca, a, -1);
    return llamar(cde, de, ca, a);
}

int renameat2(int cde, const char* de, int ca, const char* a, unsigned int flags) noexcept {
    static const auto llamar = siguiente<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    anotar("renameat2", cde, de, -1);
    anotar("renameat2", ca, a, -1);
    return llamar(cde, de, ca, a, flags);
}

int unlink(const char* ruta) noexcept {
    static const auto llamar = siguiente<int (*)(const char*)>("unlink");
    anotar("unlink", AT_FDCWD, ruta, -1);
    return llamar(ruta);
}

int unlinkat(int carpeta, const char* ruta, int flags) noexcept {
    static const auto llamar = siguiente<int (*)(int, const char*, int)>("unlinkat");
    // The call's own flags are not passed on: they are AT_ values, and the field is read as open
    // flags.
    anotar("unlinkat", carpeta, ruta, -1);
    return llamar(carpeta, ruta, flags);
}

int remove(const char* ruta) noexcept {
    static const auto llamar = siguiente<int (*)(const char*)>("remove");
    anotar("remove", AT_FDCWD, ruta, -1);
    return llamar(ruta);
}

int rmdir(const char* ruta) noexcept {
    static const auto llamar = siguiente<int (*)(const char*)>("rmdir");
    anotar("rmdir", AT_FDCWD, ruta, -1);
    return llamar(ruta);
}

int mkdir(const char* ruta, mode_t modo) noexcept {
    static const auto llamar = siguiente<int (*)(const char*, mode_t)>("mkdir");
    anotar("mkdir", AT_FDCWD, ruta, -1);
    return llamar(ruta, modo);
}

int mkdirat(int carpeta, const char* ruta, mode_t modo) noexcept {
    static const auto llamar = siguiente<int (*)(int, const char*, mode_t)>("mkdirat");
    anotar("mkdirat", carpeta, ruta, -1);
    return llamar(carpeta, ruta, modo);
}

int chmod(const char* ruta, mode_t modo) noexcept {
    static const auto llamar = siguiente<int (*)(const char*, mode_t)>("chmod");
    anotar("chmod", AT_FDCWD, ruta, -1);
    return llamar(ruta, modo);
}

int fchmodat(int carpeta, const char* ruta, mode_t modo, int flags) noexcept {
    static const auto llamar = siguiente<int (*)(int, const char*, mode_t, int)>("fchmodat");
    anotar("fchmodat", carpeta, ruta, -1);
    return llamar(carpeta, ruta, modo, flags);
}

int link(const char* de, const char* a) noexcept {
    static const auto llamar = siguiente<int (*)(const char*, const char*)>("link");
    // Only the name being made is noted, not the file it is linked to.
    anotar("link", AT_FDCWD, a, -1);
    return llamar(de, a);
}

int linkat(int cde, const char* de, int ca, const char* a, int flags) noexcept {
    static const auto llamar = siguiente<int (*)(int, const char*, int, const char*, int)>("linkat");
    anotar("linkat", ca, a, -1);
    return llamar(cde, de, ca, a, flags);
}

int symlink(const char* destino, const char* a) noexcept {
    static const auto llamar = siguiente<int (*)(const char*, const char*)>("symlink");
    // The target is mere text stored in the link; no name is looked up for it here.
    anotar("symlink", AT_FDCWD, a, -1);
    return llamar(destino, a);
}

int symlinkat(const char* destino, int carpeta, const char* a) noexcept {
    static const auto llamar = siguiente<int (*)(const char*, int, const char*)>("symlinkat");
    anotar("symlinkat", carpeta, a, -1);
    return llamar(destino, carpeta, a);
}

// openat2 has no wrapper: it is reached through syscall().
long syscall(long numero, ...) noexcept {
    static const auto llamar = siguiente<long (*)(long, ...)>("syscall");
    va_list a;
    va_start(a, numero);
    long x[6];
    for (long& v : x) v = va_arg(a, long);
    va_end(a);
    // The arguments of openat2 are the folder, the path, a pointer to open_how and its size. With
    // a null pointer there is nothing to read, and the call goes on to the kernel unnoted.
    if (numero == SYS_openat2 && x[2]) {
        const auto* como = reinterpret_cast<const open_how*>(x[2]);
        anotar("openat2", static_cast<int>(x[0]), reinterpret_cast<const char*>(x[1]), static_cast<int>(como->flags),
               (como->resolve & RESOLVE_NO_SYMLINKS) != 0);
    }
    return llamar(numero, x[0], x[1], x[2], x[3], x[4], x[5]);
}

}  // extern "C"

namespace testing_support {

void empezarTraza(const std::filesystem::path& fichero, const std::filesystem::path& carpeta) {
    setenv("LD_PRELOAD", TELVO_TRAZA_NOMBRES, 1);
    setenv("TELVO_TRAZA", fichero.c_str(), 1);
    // canonical gives the form that resolved paths are compared with, and throws if the folder
    // does not exist.
    setenv("TELVO_TRAZA_CARPETA", std::filesystem::canonical(carpeta).c_str(), 1);
    // The environment reaches programs started from now on; this process is already running and
    // needs the trace opened directly.
    activar(fichero.c_str(), std::filesystem::canonical(carpeta).c_str());
}

void terminarTraza() {
    // Taken out before it is closed, so later calls find -1 and do not write to a number that may
    // by then belong to another file.
    const int fd = registro.exchange(-1);
    if (fd >= 0) ::close(fd);
    unsetenv("LD_PRELOAD");
    unsetenv("TELVO_TRAZA");
    unsetenv("TELVO_TRAZA_CARPETA");
}

// For starting a program with an environment list of its own. A variable that is not set is left
// out, so without a trace under way the list may hold just the preload entry.
std::vector<std::string> entornoTraza() {
    std::vector<std::string> entorno = {"LD_PRELOAD=" TELVO_TRAZA_NOMBRES};
    for (const char* variable : {"TELVO_TRAZA", "TELVO_TRAZA_CARPETA"})
        if (const char* valor = std::getenv(variable)) entorno.push_back(std::string(variable) + "=" + valor);
    return entorno;
}

std::vector<LlamadaTrazada> leerTraza(const std::filesystem::path& fichero) {
    std::vector<LlamadaTrazada> llamadas;
    std::ifstream entrada(fichero);
    // A file that cannot be opened gives an empty list.
    for (std::string linea; std::getline(entrada, linea);) {
        std::istringstream campos(linea);
        LlamadaTrazada l;
        std::string flags;
        std::getline(campos, l.programa, '\t');
        std::getline(campos, l.llamada, '\t');
        std::getline(campos, l.como, '\t');
        std::getline(campos, flags, '\t');
        // Read to the end of the line, so a tab inside the path does not cut it.
        std::getline(campos, l.ruta);
        // stoi throws on a field without a number, so a damaged line stops the reading.
        l.flags = std::stoi(flags);
        llamadas.push_back(std::move(l));
    }
    return llamadas;
}

// Gives the objection to a call, or an empty string when there is none. The order matters: the way
// the name was reached is judged before the flags, and mode changes before the calls that open
// nothing are let through.
std::string faltaDe(const LlamadaTrazada& l) {
    const bool abre = l.llamada.starts_with("open") || l.llamada == "creat" || l.llamada == "fopen" ||
                      l.llamada == "mkstemp" || l.llamada == "opendir";
    if (l.como == "ruta") return "reached through a path whose links are followed";
    // The folder held open itself (/proc/self/fd/<n>, or "." in it), or the one above it.
    if (l.como == "fd-carpeta" || l.como == "carpeta-misma") return {};
    if (l.llamada == "chmod" || l.llamada == "fchmodat") return "a mode changed through a link at the name";
    if (!abre) return {};
    if (l.flags < 0) return "opened through a link at the name, and waiting on a FIFO";
    // Creating with O_EXCL fails if anything has the name, be it a link or a FIFO, so neither
    // later test applies.
    const bool nueva = (l.flags & O_CREAT) && (l.flags & O_EXCL);
    if (l.como != "sin-enlaces" && !nueva && !(l.flags & O_NOFOLLOW)) return "opened through a link at the name";
    // O_RDONLY with O_NOFOLLOW passes the test above but stops here, since opening a FIFO for
    // reading waits for a writer; adding O_NONBLOCK clears it.
    if (!nueva && !(l.flags & (O_NONBLOCK | O_DIRECTORY | O_PATH))) return "an open that waits on a FIFO";
    return {};
}

std::string texto(const LlamadaTrazada& l) {
    std::ostringstream t;
    t << l.programa << " " << l.llamada << " (" << l.como;
    // Octal, as the system headers write them: 577 (O_WRONLY, O_CREAT and O_TRUNC on Linux) shows
    // as 01101. The -1 of calls without flags is left out.
    if (l.flags >= 0) t << ", flags 0" << std::oct << l.flags;
    t << ") " << l.ruta;
    return t.str();
}

}  // namespace testing_support
