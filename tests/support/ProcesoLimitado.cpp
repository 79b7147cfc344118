#include "support/ProcesoLimitado.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace testing_support {

namespace {

std::string enHijo(const std::function<void()>& preparar, const std::function<std::string()>& trabajo) {
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    const pid_t hijo = ::fork();
    if (hijo < 0) return {};
    if (hijo == 0) {
        ::close(tubo[0]);
        preparar();
        const std::string texto = trabajo();
        for (std::size_t hecho = 0; hecho < texto.size();) {
            const ssize_t n = ::write(tubo[1], texto.data() + hecho, texto.size() - hecho);
            if (n <= 0) break;
            hecho += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string texto;
    char bloque[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) texto.append(bloque, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? texto : std::string();
}

}  // namespace

std::string conDiscoLleno(const std::function<std::string()>& trabajo) {
    return enHijo(
        [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &limite);
        },
        trabajo);
}

std::string sinEscrituraEn(const std::filesystem::path& carpeta, const std::function<std::string()>& trabajo) {
    struct stat antes {}, padre {};
    ::stat(carpeta.c_str(), &antes);
    ::stat(carpeta.parent_path().c_str(), &padre);
    ::chmod(carpeta.c_str(), 0555);
    ::chmod(carpeta.parent_path().c_str(), padre.st_mode | 0055);
    const std::string texto = enHijo(
        [] {
            if (::geteuid() != 0) return;
            constexpr uid_t Nadie = 65534;
            ::setgroups(0, nullptr);
            if (::setgid(Nadie) != 0 || ::setuid(Nadie) != 0) ::_exit(1);
        },
        trabajo);
    ::chmod(carpeta.c_str(), antes.st_mode & 07777);
    ::chmod(carpeta.parent_path().c_str(), padre.st_mode & 07777);
    return texto;
}

}  // namespace testing_support
