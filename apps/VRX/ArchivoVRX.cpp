#include "ArchivoVRX.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/compress/ZipUpdate.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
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

std::unique_ptr<compress::ZipUpdate> abrir(const std::string& archive) {
    try {
        return std::make_unique<compress::ZipUpdate>(archive);
    } catch (const compress::DamagedArchive&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("no se puede leer el archivo " + std::string(e.what()));
    }
}

// Renames a damaged archive to <archive>.<date>_<time> beside it; the new name.
std::string apartar(const std::string& archive) {
    std::string aparte = archive + "." + sello();
    std::error_code ec;
    for (int k = 2; fs::exists(aparte, ec); ++k) aparte = archive + "." + sello() + "_" + std::to_string(k);
    fs::rename(archive, aparte, ec);
    if (ec) throw std::runtime_error("no se puede apartar el archivo dañado " + archive + ": " + ec.message());
    return aparte;
}

}  // namespace

std::vector<std::string> miembros(const std::string& archive) {
    std::error_code ec;
    if (!fs::is_regular_file(archive, ec)) throw std::runtime_error("no se puede leer el archivo " + archive);
    return abrir(archive)->members();
}

Copia agregarCopia(const std::string& archive, const std::string& database, std::string& problema, int keep) {
    std::error_code ec;
    if (!fs::is_regular_file(database, ec)) throw std::runtime_error("no existe la base de datos " + database);
    // The copy lies in the user's temporary folder until the archive holds it; what a killed
    // run left there goes now.
    os::TempRun temporales("VRX");
    const std::string instantanea = temporales.create(".MDB").string();
    try {
        db::copyDatabase(database, instantanea);
    } catch (const db::DbError& e) {
        if (e.number() != db::jet::UnrecognizedFormat)
            throw std::runtime_error("no se puede copiar la base de datos " + database + ": " + e.description());
        problema = e.description();
        return Copia::BaseDañada;
    }
    problema = db::checkDatabase(instantanea, true);
    if (!problema.empty()) return Copia::BaseDañada;

    bool apartado = false;
    std::unique_ptr<compress::ZipUpdate> zip;
    try {
        zip = abrir(archive);
    } catch (const compress::DamagedArchive& e) {
        problema = e.what();
        problema += "; apartado como " + apartar(archive);
        apartado = true;
        zip = abrir(archive);
    }
    // Only the new copy is compressed; the copies kept are carried over as they are stored.
    const std::vector<std::string> todos = zip->members();
    const auto existe = [&](const std::string& n) { return std::find(todos.begin(), todos.end(), n) != todos.end(); };

    // Copies of this database are named <stem>_<yyyymmdd_hhmmss>[_n]<ext>: their names sort by age.
    const fs::path ruta(database);
    const std::string base = ruta.stem().string() + "_";
    const std::string extension = ruta.extension().string();
    std::string nombre = base + sello() + extension;
    for (int k = 2; existe(nombre); ++k) nombre = base + sello() + "_" + std::to_string(k) + extension;
    try {
        zip->add(instantanea, nombre);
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
    return apartado ? Copia::ArchivoApartado : Copia::Archivada;
}
