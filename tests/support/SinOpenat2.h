#pragma once
// A program run where openat2 is refused as sandboxes refuse it: answered ENOSYS, EPERM or
// EINVAL, by a library preloaded into it or by a seccomp filter over it and all it starts.
#include <string>
#include <vector>

namespace testing_support {

struct RechazoOpenat2 {
    const char* error;  // "ENOSYS", "EPERM", "EINVAL"
    bool filtro;        // a seccomp filter, else a preloaded library
    std::string nombre() const;
};
// Every refusal, each both ways.
std::vector<RechazoOpenat2> rechazosOpenat2();

// `argv` to be run under the refusal: the words to run and what the environment gains.
struct OrdenSinOpenat2 {
    std::vector<std::string> argv;
    std::vector<std::string> entorno;
};
OrdenSinOpenat2 sinOpenat2(const RechazoOpenat2& rechazo, std::vector<std::string> argv);

// Runs `argv` under the refusal with this process's environment and what `entorno` adds, to its
// end: its exit code (-1 when it did not exit by itself) and its standard output and error.
struct Ejecucion {
    int codigo = -1;
    std::string salida;
};
Ejecucion ejecutarSinOpenat2(const RechazoOpenat2& rechazo, const std::vector<std::string>& argv,
                             const std::vector<std::string>& entorno = {});

}  // namespace testing_support
