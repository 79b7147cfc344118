#include "ArchivoVRX.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "outside/wrappers/clsCompresorZip.h"
#include "platform/os/TempFiles.h"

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

// A private working folder, removed with its contents.
struct CarpetaTrabajo {
    CarpetaTrabajo() : ruta(os::createUniqueFolder("vrx")) {}
    ~CarpetaTrabajo() {
        std::error_code ec;
        fs::remove_all(ruta, ec);
    }
    fs::path ruta;
};

}  // namespace

std::vector<std::string> miembros(const std::string& archive) {
    CarpetaTrabajo trabajo;
    wrappers::clsCompresorZip zip;
    if (!zip.booDescomprimir(archive, trabajo.ruta.string()))
        throw std::runtime_error("no se puede leer el archivo " + archive);
    std::vector<std::string> nombres;
    for (const auto& nombre : zip.colFiles) nombres.push_back(nombre);
    return nombres;
}

void agregarCopia(const std::string& archive, const std::string& database, int keep) {
    std::error_code ec;
    if (!fs::is_regular_file(database, ec)) throw std::runtime_error("no existe la base de datos " + database);
    CarpetaTrabajo trabajo;
    if (fs::exists(archive, ec) && !wrappers::clsCompresorZip().booDescomprimir(archive, trabajo.ruta.string()))
        throw std::runtime_error("no se puede leer el archivo " + archive);

    // Copies of this database are named <stem>_<yyyymmdd_hhmmss>[_n]<ext>: their names sort by age.
    const fs::path ruta(database);
    const std::string base = ruta.stem().string() + "_";
    const std::string extension = ruta.extension().string();
    std::string nombre = base + sello() + extension;
    for (int k = 2; fs::exists(trabajo.ruta / nombre); ++k) nombre = base + sello() + "_" + std::to_string(k) + extension;
    fs::copy_file(database, trabajo.ruta / nombre, ec);
    if (ec) throw std::runtime_error("no se puede leer la base de datos " + database + ": " + ec.message());

    std::vector<std::string> copias, todos;
    for (const auto& entrada : fs::directory_iterator(trabajo.ruta)) {
        const std::string n = entrada.path().filename().string();
        todos.push_back(n);
        if (n.rfind(base, 0) == 0) copias.push_back(n);
    }
    std::sort(copias.begin(), copias.end());
    std::sort(todos.begin(), todos.end());
    const std::vector<std::string> viejas(copias.begin(), copias.end() - std::min<long>(keep, copias.size()));
    wrappers::clsCompresorZip zip;
    for (const auto& n : todos)
        if (std::find(viejas.begin(), viejas.end(), n) == viejas.end()) zip.AddFile((trabajo.ruta / n).string());

    // Written beside the archive, then renamed over it: a failure leaves the old archive whole.
    const std::string nuevo = archive + ".nuevo";
    if (!zip.booComprimir(nuevo)) {
        fs::remove(nuevo, ec);
        throw std::runtime_error("no se puede escribir el archivo " + archive);
    }
    fs::rename(nuevo, archive, ec);
    if (ec) {
        fs::remove(nuevo, ec);
        throw std::runtime_error("no se puede escribir el archivo " + archive + ": " + ec.message());
    }
}
