/*
 * Builds the command that runs a program with a chosen openat2 refusal, then runs it and collects
 * its output and exit status. A refusal comes either from a helper program placed before the
 * command or from a preloaded library set up through the environment.
 */
#include "support/SinOpenat2.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace testing_support {

std::string RechazoOpenat2::nombre() const {
    return std::string(error) + (filtro ? " by a seccomp filter" : " by a preloaded library");
}

std::vector<RechazoOpenat2> rechazosOpenat2() {
    std::vector<RechazoOpenat2> rechazos;
    for (const char* error : {"ENOSYS", "EPERM", "EINVAL"})
        for (const bool filtro : {false, true}) rechazos.push_back({error, filtro});
    return rechazos;
}

OrdenSinOpenat2 sinOpenat2(const RechazoOpenat2& rechazo, std::vector<std::string> argv) {
    if (rechazo.filtro) {
        // {"prog", "x"} with EPERM becomes {helper, "EPERM", "prog", "x"}.
        argv.insert(argv.begin(), {TELVO_SIN_OPENAT2, rechazo.error});
        return {argv, {}};
    }
    return {argv, {std::string("LD_PRELOAD=") + TELVO_OPENAT2_RECHAZADA,
                   std::string("TELVO_OPENAT2_RECHAZADA=") + rechazo.error}};
}

Ejecucion ejecutarSinOpenat2(const RechazoOpenat2& rechazo, const std::vector<std::string>& argv,
                             const std::vector<std::string>& entorno) {
    OrdenSinOpenat2 orden = sinOpenat2(rechazo, argv);
    orden.entorno.insert(orden.entorno.end(), entorno.begin(), entorno.end());
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) variables.emplace_back(*v);
    variables.insert(variables.end(), orden.entorno.begin(), orden.entorno.end());
    std::vector<char*> palabras, ambiente;
    // The pointers refer into both lists, which must not change from here until execve.
    for (auto& p : orden.argv) palabras.push_back(p.data());
    for (auto& v : variables) ambiente.push_back(v.data());
    palabras.push_back(nullptr);
    ambiente.push_back(nullptr);

    int tubo[2];
    // Close-on-exec leaves the program only its copies on 1 and 2, so the reading below ends when
    // those are closed.
    if (::pipe2(tubo, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(tubo[1], 1);
        ::dup2(tubo[1], 2);
        ::execve(palabras[0], palabras.data(), ambiente.data());
        ::_exit(127);
    }
    ::close(tubo[1]);
    Ejecucion hecha;
    char bloque[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) hecha.salida.append(bloque, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    // The code is set only on a normal exit; after a signal or a failed fork it keeps its initial
    // value.
    if (pid > 0 && ::waitpid(pid, &estado, 0) == pid && WIFEXITED(estado)) hecha.codigo = WEXITSTATUS(estado);
    return hecha;
}

}  // namespace testing_support
