#include "printmodule/support/Unidades.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "validation/fields/General.h"

namespace mi {

namespace {

// A mount point as /proc lists it: blanks and a few other characters written as "\ooo".
std::string sinEscapes(const std::string& texto) {
    std::string limpio;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\\' && i + 3 < texto.size()) {
            const std::string octal = texto.substr(i + 1, 3);
            if (octal.size() == 3 && octal.find_first_not_of("01234567") == std::string::npos) {
                limpio += static_cast<char>(std::stoi(octal, nullptr, 8));
                i += 3;
                continue;
            }
        }
        limpio += texto[i];
    }
    return limpio;
}

}  // namespace

std::vector<std::string> UnidadesSistema::lista() const {
    std::vector<std::string> unidades;
    std::ifstream montajes("/proc/self/mounts");
    std::string linea;
    while (std::getline(montajes, linea)) {
        std::istringstream campos(linea);
        std::string dispositivo, punto;
        campos >> dispositivo >> punto;
        for (const char* raiz : {"/media/", "/run/media/", "/mnt/"})
            if (punto.rfind(raiz, 0) == 0) unidades.push_back(sinEscapes(punto));
    }
    if (const char* casa = std::getenv("HOME"); casa && *casa) unidades.emplace_back(casa);
    return unidades;
}

bool UnidadesSistema::responde(const std::string& unidad) const { return fields::General::booExisteFile(carpeta(unidad)); }

}  // namespace mi
