#include "ArchivoVRX.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/compress/ZipUpdate.h"

namespace fs = std::filesystem;

namespace {

std::string sello() {
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    char texto[32];
    std::strftime(texto, sizeof texto, "%Y%m%d_%H%M%S", &local);
    return texto;
}

std::unique_ptr<compress::ZipUpdate> abrir(const std::string& archive) {
    try {
        return std::make_unique<compress::ZipUpdate>(archive);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("no se puede leer el archivo " + std::string(e.what()));
    }
}

}  // namespace

std::vector<std::string> miembros(const std::string& archive) {
    std::error_code ec;
    if (!fs::is_regular_file(archive, ec)) throw std::runtime_error("no se puede leer el archivo " + archive);
    return abrir(archive)->members();
}

void agregarCopia(const std::string& archive, const std::string& database, int keep) {
    std::error_code ec;
    if (!fs::is_regular_file(database, ec)) throw std::runtime_error("no existe la base de datos " + database);
    // Only the new copy is compressed; the copies kept are carried over as they are stored.
    const auto zip = abrir(archive);
    const std::vector<std::string> todos = zip->members();
    const auto existe = [&](const std::string& n) { return std::find(todos.begin(), todos.end(), n) != todos.end(); };

    // Copies of this database are named <stem>_<yyyymmdd_hhmmss>[_n]<ext>: their names sort by age.
    const fs::path ruta(database);
    const std::string base = ruta.stem().string() + "_";
    const std::string extension = ruta.extension().string();
    std::string nombre = base + sello() + extension;
    for (int k = 2; existe(nombre); ++k) nombre = base + sello() + "_" + std::to_string(k) + extension;
    try {
        zip->add(database, nombre);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("no se puede leer la base de datos " + std::string(e.what()));
    }

    std::vector<std::string> copias{nombre};
    for (const std::string& n : todos)
        if (n.rfind(base, 0) == 0) copias.push_back(n);
    std::sort(copias.begin(), copias.end());
    const std::size_t viejas = copias.size() - std::min<std::size_t>(static_cast<std::size_t>(std::max(keep, 0)), copias.size());
    for (std::size_t k = 0; k < viejas; ++k) zip->remove(copias[k]);
    try {
        zip->commit();
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("no se puede escribir el archivo " + std::string(e.what()));
    }
}
