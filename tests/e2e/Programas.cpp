/*
 * Starts programs as child processes for the tests and watches what they leave on disk. One spawn
 * helper serves three uses: run to the end and collect standard error, start and leave running, or
 * hold a dialogue over two pipes. In a dialogue, requests are written straight to a descriptor and
 * answers come back through a buffered stream, until closing the input tells the program to
 * finish. The remaining functions poll the file system or a condition with short sleeps, so a test
 * waits no longer than it needs.
 */
#include "Programas.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

namespace {

// Descriptors of -1 leave the child with this process's own standard input or output. Returns -1
// if the spawn fails; otherwise the caller has to wait for the process.
int iniciar(const std::string& programa, const std::vector<std::string>& argumentos,
            const std::vector<std::string>& entorno, const std::string& error, int entrada = -1, int salida = -1) {
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    if (entrada >= 0) posix_spawn_file_actions_adddup2(&acciones, entrada, 0);
    if (salida >= 0) posix_spawn_file_actions_adddup2(&acciones, salida, 1);
    posix_spawn_file_actions_addopen(&acciones, 2, error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args{programa};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    // The pointers refer to the strings' own buffers, so `args` must be complete before this loop
    // and unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), entorno.begin(), entorno.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&acciones);
    return pid;
}

}  // namespace

int lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
           const std::vector<std::string>& entorno) {
    return iniciar(programa, argumentos, entorno, "/dev/null");
}

Salida ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                const std::vector<std::string>& entorno) {
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    const std::string fichero = (fs::temp_directory_path() / ("e2e_err_" + std::to_string(::getpid()))).string();
    Salida salida;
    if (const int pid = iniciar(programa, argumentos, entorno, fichero); pid > 0) {
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        salida.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    std::ifstream f(fichero);
    salida.error.assign(std::istreambuf_iterator<char>(f), {});
    fs::remove(fichero);
    return salida;
}

Conversacion::Conversacion(const std::string& programa, const std::vector<std::string>& argumentos,
                           const std::string& ficheroError) {
    ::signal(SIGPIPE, SIG_IGN);  // a program that ended makes a write fail, not the test
    // Close-on-exec matters here: a child holding its own copy of the write end would not see its
    // input end when terminar() closes ours. The copies that dup2 makes on 0 and 1 lose the flag
    // and stay open.
    int haciaEl[2], desdeEl[2];
    if (::pipe2(haciaEl, O_CLOEXEC) != 0) return;
    if (::pipe2(desdeEl, O_CLOEXEC) != 0) {
        ::close(haciaEl[0]);
        ::close(haciaEl[1]);
        return;
    }
    pid_ = iniciar(programa, argumentos, {}, ficheroError, haciaEl[0], desdeEl[1]);
    ::close(haciaEl[0]);
    ::close(desdeEl[1]);
    entrada_ = haciaEl[1];
    // The stream takes over the descriptor, so fclose() in the destructor closes both.
    salida_ = ::fdopen(desdeEl[0], "r");
}

Conversacion::~Conversacion() {
    // With WNOHANG, 0 means still running; a program that has already ended is reaped by this very
    // call.
    if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    if (entrada_ >= 0) ::close(entrada_);
    if (salida_) std::fclose(salida_);
}

std::string Conversacion::leer() {
    std::string linea;
    if (!salida_) return linea;
    // Blocks until a newline or the end of output; a last line without a newline is still
    // returned.
    for (int c = std::fgetc(salida_); c != EOF && c != '\n'; c = std::fgetc(salida_)) linea += static_cast<char>(c);
    return linea;
}

std::string Conversacion::pedir(const std::string& linea) {
    const std::string texto = linea + "\n";
    if (entrada_ < 0 || ::write(entrada_, texto.data(), texto.size()) != static_cast<ssize_t>(texto.size())) return {};
    return leer();
}

int Conversacion::terminar() {
    if (entrada_ >= 0) ::close(entrada_);
    // Keeps the destructor from closing the same number again, which could by then belong to
    // another file.
    entrada_ = -1;
    int estado = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &estado, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

std::set<fs::path> temporales(const fs::path& tmp) {
    const fs::path usuario = tmp / ("telvo-" + std::to_string(::getuid()));
    std::set<fs::path> lista;
    std::error_code error;
    // If the folder does not exist, `error` is set and the result is an empty set.
    for (auto it = fs::recursive_directory_iterator(usuario, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string nombre = it->path().filename().string();
        // Only directly below the user's folder are these names skipped, contents included; deeper
        // down, the same name is listed.
        if (it.depth() == 0 && (nombre == "KQM19006" || nombre == "KQM10T06" || nombre == "diagnostico")) {
            it.disable_recursion_pending();
            continue;
        }
        lista.insert(it->path());
    }
    return lista;
}

bool aparece(const fs::path& tmp, const std::string& nombre) {
    // 6000 sleeps of 10 ms make the 60 seconds, with the time of the scans on top.
    for (int i = 0; i < 6000; ++i) {
        for (const auto& f : temporales(tmp))
            if (f.filename() == nombre) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool esperarHasta(const std::function<bool()>& condicion) {
    for (int i = 0; i < 600; ++i) {
        if (condicion()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

void copiarPrograma(const std::string& carpeta) {
    // copy_file throws if the target already exists, so the folder must exist and hold none of
    // these files yet.
    for (const char* f : {"TELVO_2006", "VRX", "DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB"})
        fs::copy_file(fs::path(TELVO_DATA_DIR) / f, fs::path(carpeta) / f);
}

}  // namespace e2e
