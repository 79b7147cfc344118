#pragma once
// Running the built programs as processes.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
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
// A program started with its standard input and output on pipes, spoken to a line at a
// time; standard error goes to a file. Ended (and waited for) when the object ends.
class Conversacion {
public:
    Conversacion(const std::string& programa, const std::vector<std::string>& argumentos,
                 const std::string& ficheroError);
    ~Conversacion();
    Conversacion(const Conversacion&) = delete;
    Conversacion& operator=(const Conversacion&) = delete;

    // The next line it writes (without its end), empty when it ended first.
    std::string leer();
    // Writes the line and reads the answer.
    std::string pedir(const std::string& linea);
    // Closes its input and waits for it; its exit code, -1 when it did not exit by itself.
    int terminar();

private:
    int pid_ = -1;
    int entrada_ = -1;
    std::FILE* salida_ = nullptr;
};

// Every file and folder that the print modules' runs leave in the user's temporary folder below
// `tmp` (their TMPDIR), beside the folders that outlive the runs (the modules' diagnostic copies,
// the barcode wrapper's diagnostics).
std::set<std::filesystem::path> temporales(const std::filesystem::path& tmp);
// Waits until a file of that name is among them; false after a minute.
bool aparece(const std::filesystem::path& tmp, const std::string& nombre);

// Polls the condition until it holds; false after 15 seconds.
bool esperarHasta(const std::function<bool()>& condicion);

// A program folder laid out as bin/ with the main program, VRX and the databases.
void copiarPrograma(const std::string& carpeta);

}  // namespace e2e
