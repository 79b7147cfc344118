#include "printmodule/support/Unidades.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "validation/fields/General.h"

namespace mi {

std::vector<std::string> UnidadesSistema::lista() const {
    std::vector<std::string> unidades;
    std::ifstream montajes("/proc/self/mounts");
    std::string linea;
    while (std::getline(montajes, linea)) {
        std::istringstream campos(linea);
        std::string dispositivo, punto;
        campos >> dispositivo >> punto;
        for (const char* raiz : {"/media/", "/run/media/", "/mnt/"})
            if (punto.rfind(raiz, 0) == 0) unidades.push_back(punto);
    }
    if (const char* casa = std::getenv("HOME"); casa && *casa) unidades.emplace_back(casa);
    return unidades;
}

bool UnidadesSistema::responde(const std::string& unidad) const { return fields::General::booExisteFile(carpeta(unidad)); }

}  // namespace mi
