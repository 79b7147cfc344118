/*
 * Replaces three C library calls with wrappers that find the next definition through dlsym,
 * forward to it and run a test's action when the path ends in the chosen name. The tests steer
 * them through the globals below, which are read on every call.
 */
#include "support/tomada/CarpetaTomada.h"

#include <dlfcn.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <string_view>

namespace testing_support {
std::string carpetaTomada;
std::function<void()> alTomarCarpeta;
std::string ficheroQueSeAbre;
std::function<void()> antesDeAbrirFichero;
std::function<int(int, const char*, int)> falloAlAbrir;
}  // namespace testing_support

namespace {

// Runs the action once when the last name of `ruta` is `esperado`.
void avisar(std::string_view ruta, const std::string& esperado, std::function<void()>& accion) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name is compared whole.
    const std::string_view nombre = ruta.substr(ruta.rfind('/') + 1);
    if (!accion || nombre != esperado) return;
    // Emptied before it runs: the action may open files itself, and would otherwise start again
    // from inside these wrappers.
    const auto una = std::move(accion);
    accion = nullptr;
    una();
}

void avisar(std::string_view ruta) { avisar(ruta, testing_support::carpetaTomada, testing_support::alTomarCarpeta); }

}  // namespace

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
    // Runs before the failure hook is asked, so it is spent even if that hook then refuses the
    // open.
    avisar(path, testing_support::ficheroQueSeAbre, testing_support::antesDeAbrirFichero);
    if (testing_support::falloAlAbrir)
        if (const int fallo = testing_support::falloAlAbrir(folder, path, flags)) {
            errno = fallo;
            return -1;
        }
    const int resultado = call(folder, path, flags, modo);
    if (resultado >= 0) avisar(path);
    return resultado;
}

extern "C" FILE* fopen(const char* path, const char* mode) {
    static const auto call = reinterpret_cast<FILE* (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "fopen"));
    FILE* const resultado = call(path, mode);
    if (resultado) avisar(path);
    return resultado;
}

// Goes through the wrapper above, so both names give notice once.
extern "C" FILE* fopen64(const char* path, const char* mode) { return fopen(path, mode); }
