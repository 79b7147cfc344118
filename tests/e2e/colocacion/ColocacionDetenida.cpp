// Preloaded (LD_PRELOAD) into a print module under test: while $TELVO_DETENER_COLOCACION names
// a file, the run stops where it places its first PDF document written aside (the rename of
// ".<name>.pdf.<n>.tmp", by its path or relative to its folder): it writes that aside file's path into the named file, then waits until
// the test removes it (a minute at most) before it renames. The test kills the run there, or
// lets it go on.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <climits>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool esDocumentoAparte(std::string_view ruta) {
    const std::string_view nombre = ruta.substr(ruta.rfind('/') + 1);
    return nombre.starts_with('.') && nombre.ends_with(".tmp") && nombre.find(".pdf.") != std::string_view::npos;
}

template <class Funcion>
Funcion siguiente(const char* nombre) {
    return reinterpret_cast<Funcion>(::dlsym(RTLD_NEXT, nombre));
}

void detenerAntesDeColocar(int carpetaOrigen, const char* origen) {
    static bool detenida = false;
    const char* senal = std::getenv("TELVO_DETENER_COLOCACION");
    if (detenida || !senal || !*senal || !origen || !esDocumentoAparte(origen)) return;
    detenida = true;
    // The path as the test can reach it: a folder held open (/proc/self/fd/<n>), or the one a
    // name is relative to, where it is.
    std::string ruta = origen;
    if (ruta.front() != '/' && carpetaOrigen != AT_FDCWD) ruta = "/proc/self/fd/" + std::to_string(carpetaOrigen) + "/" + ruta;
    const std::size_t barra = ruta.rfind('/');
    char carpeta[PATH_MAX];
    if (barra != std::string::npos && barra > 0 && ::realpath(ruta.substr(0, barra).c_str(), carpeta))
        ruta = carpeta + ruta.substr(barra);
    // Written whole under another name first, so the test never reads it half written.
    const std::string escribiendo = std::string(senal) + ".escribiendo";
    const int fd = ::open(escribiendo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const bool escrito = ::write(fd, ruta.data(), ruta.size()) == static_cast<ssize_t>(ruta.size());
    ::close(fd);
    static const auto renombrar = siguiente<int (*)(const char*, const char*)>("rename");
    if (!escrito || renombrar(escribiendo.c_str(), senal) != 0) return;
    for (int espera = 0; espera < 6000 && ::access(senal, F_OK) == 0; ++espera) ::usleep(10000);
}

}  // namespace

extern "C" {

int rename(const char* origen, const char* destino) {
    static const auto real = siguiente<int (*)(const char*, const char*)>("rename");
    detenerAntesDeColocar(AT_FDCWD, origen);
    return real(origen, destino);
}

int renameat2(int carpetaOrigen, const char* origen, int carpetaDestino, const char* destino, unsigned int modo) {
    static const auto real = siguiente<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    detenerAntesDeColocar(carpetaOrigen, origen);
    return real(carpetaOrigen, origen, carpetaDestino, destino, modo);
}

int renameat(int carpetaOrigen, const char* origen, int carpetaDestino, const char* destino) {
    static const auto real = siguiente<int (*)(int, const char*, int, const char*)>("renameat");
    detenerAntesDeColocar(carpetaOrigen, origen);
    return real(carpetaOrigen, origen, carpetaDestino, destino);
}

}  // extern "C"
