/*
 * Finds the folders offered as drives by reading the mount table line by line and asking the block
 * device entries which devices are removable. The list is built afresh on each call, so media
 * mounted or removed in between show up in the next one.
 */
#include "printmodule/support/Unidades.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "validation/fields/General.h"

namespace mi {

namespace fs = std::filesystem;

namespace {

// A mount point as /proc lists it: blanks and a few other characters written as "\ooo".
std::string sinEscapes(const std::string& texto) {
    std::string limpio;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // "/media/user/MI\040USB" becomes "/media/user/MI USB". A backslash without three octal
        // digits after it is kept as it is, which also keeps std::stoi from throwing.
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

UnidadesSistema::UnidadesSistema(std::string p_strMontajes, std::string p_strDispositivos, std::string p_strCasa)
    : montajes_(std::move(p_strMontajes)), dispositivos_(std::move(p_strDispositivos)), casa_(std::move(p_strCasa)) {
    // With neither an argument nor HOME, casa_ stays empty and the list has no home entry.
    if (casa_.empty())
        if (const char* casa = std::getenv("HOME"); casa && *casa) casa_ = casa;
}

// Whether the block device (a /dev path) is marked removable, itself or, for a partition, its disk.
bool UnidadesSistema::booExtraible(const std::string& p_strDispositivo) const {
    std::error_code error;
    // Links are resolved first because the entries go by kernel name, such as "sdb1".
    const fs::path real = fs::weakly_canonical(p_strDispositivo, error);
    if (error) return false;
    const fs::path entrada = fs::path(dispositivos_) / real.filename();
    const fs::path disco = fs::canonical(entrada, error);
    // The entry of a partition resolves to a folder inside its disk's, so for "sdb1" the parent is
    // "sdb", where the mark is found. A file that is absent or unreadable counts as not removable.
    for (const fs::path& carpeta : {entrada, error ? fs::path() : disco.parent_path()}) {
        if (carpeta.empty()) continue;
        std::ifstream marca(carpeta / "removable");
        char valor = '0';
        if (marca >> valor && valor == '1') return true;
    }
    return false;
}

std::vector<std::string> UnidadesSistema::lista() const {
    std::vector<std::string> unidades;
    std::ifstream montajes(montajes_);
    std::string linea;
    while (std::getline(montajes, linea)) {
        std::istringstream campos(linea);
        std::string dispositivo, punto;
        campos >> dispositivo >> punto;
        punto = sinEscapes(punto);
        // Mounts without a /dev device, such as proc or tmpfs, drop out here.
        if (dispositivo.rfind("/dev/", 0) != 0 || punto.empty() || punto == "/") continue;
        const bool escritorio = punto.rfind("/media/", 0) == 0 || punto.rfind("/run/media/", 0) == 0;
        if (!escritorio && !booExtraible(dispositivo)) continue;
        // A folder mounted more than once is listed once, at its first position.
        if (std::find(unidades.begin(), unidades.end(), punto) == unidades.end()) unidades.push_back(punto);
    }
    if (!casa_.empty()) unidades.push_back(casa_);
    return unidades;
}

bool UnidadesSistema::responde(const std::string& unidad) const { return fields::General::booExisteFile(carpeta(unidad)); }

}  // namespace mi
