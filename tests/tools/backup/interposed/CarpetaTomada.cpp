// Interposed: once the restore has taken its "_bak" folder (looked at it by name, or opened it
// relative to the work folder), a test can act before the restore goes on.
#include <dlfcn.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string_view>

#include "CarpetaTomada.h"

namespace {

void avisar(std::string_view nombre) {
    if (!nombre.ends_with(copia_test::NombreTomado) || !copia_test::alTomarCarpeta) return;
    const auto accion = std::move(copia_test::alTomarCarpeta);
    copia_test::alTomarCarpeta = nullptr;
    accion();
}

}  // namespace

namespace copia_test {
std::function<void()> alTomarCarpeta;
}

extern "C" int lstat(const char* path, struct stat* info) noexcept {
    static const auto call = reinterpret_cast<int (*)(const char*, struct stat*)>(::dlsym(RTLD_NEXT, "lstat"));
    const int resultado = call(path, info);
    if (resultado == 0) avisar(path);
    return resultado;
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
    static const auto call = reinterpret_cast<int (*)(int, const char*, int, ...)>(::dlsym(RTLD_NEXT, "openat"));
    va_list argumentos;
    va_start(argumentos, flags);
    const mode_t modo = va_arg(argumentos, mode_t);
    va_end(argumentos);
    const int resultado = call(folder, path, flags, modo);
    if (resultado >= 0) avisar(path);
    return resultado;
}
