// Preloaded: every openat2 made through syscall(2) fails with the errno $TELVO_OPENAT2_RECHAZADA
// names; every other call goes on to the system.
#include <dlfcn.h>
#include <sys/syscall.h>

#include <cstdarg>
#include <cstdlib>

#include "Openat2Rechazada.h"

extern "C" long syscall(long number, ...) {
    va_list arguments;
    va_start(arguments, number);
    long a[6];
    for (long& argument : a) argument = va_arg(arguments, long);
    va_end(arguments);
    if (number == SYS_openat2) {
        if (const int error = testing_support::errnoDeNombre(std::getenv("TELVO_OPENAT2_RECHAZADA"))) {
            errno = error;
            return -1;
        }
    }
    static const auto next = reinterpret_cast<long (*)(long, ...)>(::dlsym(RTLD_NEXT, "syscall"));
    return next(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
