#pragma once
// Running the built programs as processes.
#include <string>
#include <vector>

namespace e2e {

struct Salida {
    int codigo = -1;
    std::string error;  // standard error
};

// Runs `programa` with `argumentos` to its end, standard error captured.
Salida ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                const std::vector<std::string>& entorno = {});
// Starts it without waiting (standard error discarded); its process id, -1 when it cannot start.
int lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
           const std::vector<std::string>& entorno = {});
// A program folder laid out as bin/ with the main program, VRX and the databases.
void copiarPrograma(const std::string& carpeta);

}  // namespace e2e
