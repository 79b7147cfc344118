/*
 * Forks children that take on a limit, a mount or an account before they do their work, so the
 * test process itself keeps its rights and its view of the disk. The pieces that return text share
 * one helper, which runs a preparation and then the work, and brings the text back through a pipe.
 * Programs started by path and the waiting intruder fork on their own, but change accounts through
 * the same function.
 */
#include "support/ProcesoLimitado.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <csignal>

extern char** environ;

namespace testing_support {

namespace {

// The work runs on a copy of the test's memory: what it changes in captured variables is lost, and
// only the returned text gets back. The child leaves through _exit, so it runs none of the test
// program's exit handlers.
std::string enHijo(const std::function<void()>& preparar, const std::function<std::string()>& trabajo) {
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    const pid_t hijo = ::fork();
    if (hijo < 0) return {};
    if (hijo == 0) {
        ::close(tubo[0]);
        // A preparation that fails ends the child here with status 1, so the work never runs
        // without its limit.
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
    // The pipe is emptied before the wait: a text larger than the pipe's buffer would otherwise
    // block the child in write and the parent in waitpid. The loop ends when the child's end
    // closes.
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) texto.append(bloque, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    // Text already received is thrown away when the child was killed or ended with another status.
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? texto : std::string();
}

// The child's mounts from here on are its own: nothing it mounts outlives it or is seen outside.
bool montajesPropios() {
    // A new namespace alone isn't enough: where "/" is shared, mounts would still spread to the
    // outside, so the whole tree is made private first.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace

std::string conDiscoLleno(const std::function<std::string()>& trabajo) {
    return enHijo(
        [] {
            // With the signal ignored, a write beyond the limit fails with EFBIG instead of
            // killing the child. The limit doesn't apply to pipes, so the text still gets out.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &limite);
        },
        trabajo);
}

std::string conSistemaDeFicheros(const std::filesystem::path& carpeta, unsigned kib,
                                 const std::function<std::string()>& trabajo) {
    return enHijo(
        [&] {
            const std::string tamano = "size=" + std::to_string(kib) + "k";
            if (!montajesPropios() || ::mount("tmpfs", carpeta.c_str(), "tmpfs", 0, tamano.c_str()) != 0)
                ::_exit(1);
        },
        trabajo);
}

std::string conCarpetaMontada(const std::filesystem::path& origen, const std::filesystem::path& punto,
                              bool soloLectura, const std::function<std::string()>& trabajo) {
    return enHijo(
        [&] {
            // A bind mount ignores the read-only flag when it is made, hence the second call,
            // which remounts it.
            if (!montajesPropios() || ::mount(origen.c_str(), punto.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                (soloLectura && ::mount(nullptr, punto.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0))
                ::_exit(1);
        },
        trabajo);
}

std::string sinEscrituraEn(const std::filesystem::path& carpeta, const std::function<std::string()>& trabajo) {
    // Both modes are kept to be put back after the run. The parent folder is opened to others
    // meanwhile (0700 becomes 0755), as the unprivileged child must pass through it.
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
            // The user goes last: once it is changed, the process may no longer change its groups.
            if (::setgid(Nadie) != 0 || ::setuid(Nadie) != 0) ::_exit(1);
        },
        trabajo);
    ::chmod(carpeta.c_str(), antes.st_mode & 07777);
    ::chmod(carpeta.parent_path().c_str(), padre.st_mode & 07777);
    return texto;
}

void compartirEntreCuentas(const std::filesystem::path& carpeta) {
    std::filesystem::create_directories(carpeta);
    ::chown(carpeta.c_str(), 0, GrupoPuestos);
    ::chmod(carpeta.c_str(), 02770);
    const auto temporal = std::filesystem::temp_directory_path();
    // For /tmp/a/b/c, with /tmp as the temporary folder, this opens /tmp/a/b and /tmp/a and stops
    // at /tmp. Bits are only added: 0700 becomes 0711.
    for (auto arriba = carpeta.parent_path(); arriba.string().size() > temporal.string().size();
         arriba = arriba.parent_path()) {
        struct stat modo {};
        if (::stat(arriba.c_str(), &modo) == 0) ::chmod(arriba.c_str(), (modo.st_mode & 07777) | 0711);
    }
}

Cuenta cuentaDeLaOficina(uid_t cuenta) { return {cuenta, {GrupoPuestos}, 022}; }

void hacerseCuenta(const Cuenta& cuenta) {
    // The first group becomes the effective one, so an empty list is refused before front() is
    // used.
    if (cuenta.grupos.empty() || ::setgroups(cuenta.grupos.size(), cuenta.grupos.data()) != 0 ||
        ::setgid(cuenta.grupos.front()) != 0 || ::setuid(cuenta.uid) != 0)
        ::_exit(1);
    ::umask(cuenta.umask);
}

void hacerseCuenta(uid_t cuenta) { hacerseCuenta(cuentaDeLaOficina(cuenta)); }

std::string comoCuenta(const Cuenta& cuenta, const std::function<std::string()>& trabajo) {
    return enHijo([&cuenta] { hacerseCuenta(cuenta); }, trabajo);
}

std::string comoCuenta(uid_t cuenta, const std::function<std::string()>& trabajo) {
    return comoCuenta(cuentaDeLaOficina(cuenta), trabajo);
}

pid_t lanzarComoCuenta(uid_t cuenta, const std::vector<std::string>& argv, const std::vector<std::string>& entorno,
                       const std::string& error) {
    return lanzarComoCuenta(cuentaDeLaOficina(cuenta), argv, entorno, error);
}

pid_t lanzarComoCuenta(const Cuenta& cuenta, const std::vector<std::string>& argv,
                       const std::vector<std::string>& entorno, const std::string& error) {
    // The variables given come first, so that they are the ones read.
    std::vector<std::string> env = entorno;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> argumentos, variables;
    for (const auto& a : argv) argumentos.push_back(const_cast<char*>(a.c_str()));
    argumentos.push_back(nullptr);
    // Pointers are taken once the list is complete, since growing it could move the strings.
    for (const auto& v : env) variables.push_back(const_cast<char*>(v.c_str()));
    variables.push_back(nullptr);
    const pid_t hijo = ::fork();
    if (hijo != 0) return hijo;
    // Opened before the change of account, so the new account needs no right to the path. The copy
    // on descriptor 2 survives execve; the original closes there.
    const int salida = ::open(error.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (salida >= 0) ::dup2(salida, 2);
    const int nada = ::open("/dev/null", O_RDONLY);
    if (nada >= 0) ::dup2(nada, 0);
    hacerseCuenta(cuenta);
    ::execve(argumentos[0], argumentos.data(), variables.data());
    ::_exit(127);
}

// The child changes account at once and then sleeps in read. It sees the test's variables as they
// were at this point, not as they are when it is woken.
Intrusa::Intrusa(const std::function<void()>& obra) {
    if (::pipe(orden_) != 0 || ::pipe(hecho_) != 0) ADD_FAILURE() << "no pipes";
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(orden_[1]);
        ::close(hecho_[0]);
        hacerseCuenta(CuentaIntrusa);
        char c;
        // A byte means go; end of file, when the object ends without a call, means leave without
        // doing the work.
        if (::read(orden_[0], &c, 1) == 1) {
            obra();
            (void)!::write(hecho_[1], "x", 1);
        }
        ::_exit(0);
    }
    ::close(orden_[0]);
    ::close(hecho_[1]);
}

// The order pipe is closed before the wait, as that is what releases a child never called.
Intrusa::~Intrusa() {
    ::close(orden_[1]);
    ::close(hecho_[0]);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
}

void Intrusa::actuar() const {
    (void)!::write(orden_[1], "x", 1);
    // If the child ends without answering, its end of the pipe closes and this read returns as
    // well.
    char c;
    (void)!::read(hecho_[0], &c, 1);
}

}  // namespace testing_support
