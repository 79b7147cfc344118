#include "ArchivoVRX.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "main/shell/EstadoVRX.h"
#include "platform/compress/ZipUpdate.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/SidecarLock.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/os/TempFiles.h"
#include "platform/vb/Error.h"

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

// A run that ends without its copy in the archive; the diagnosis is the engine's own report.
struct NoHecha {
    int estado;
    std::string motivo;
    std::string diagnostico = {};
};

std::string carpetaDe(const std::string& fichero) { return fs::path(fichero).parent_path().string(); }

// A failure (a runtime error number) on the folder `carpeta` while doing `que`; `detalle` in
// the program's words, `diagnostico` in a library's.
NoHecha fallo(long numero, const std::string& carpeta, const std::string& que, const std::string& detalle,
              const std::string& diagnostico = {}) {
    if (numero == vb::err::DiskFull)
        return {vrx::DiscoLleno, "no queda espacio en la carpeta " + carpeta + " para " + que + " (" + detalle + ")",
                diagnostico};
    if (numero == vb::err::DeviceIO)
        return {vrx::ErrorDisco,
                "error de lectura o escritura del disco en la carpeta " + carpeta + " al " + que + " (" + detalle + ")",
                diagnostico};
    return {vrx::Fallida, "no se puede " + que + ": " + detalle, diagnostico};
}

NoHecha enUso(const std::string& fichero) {
    return {vrx::EnUso, fichero + " sigue en uso en otro puesto tras " + std::to_string(EsperaMaxima.count()) +
                            " segundos; la copia queda para el próximo inicio"};
}

// What a failure of the database layer on e.file() while doing `que` means for the run.
NoHecha noHecha(const db::FileError& e, const std::string& database, const std::string& que) {
    NoHecha r;
    switch (e.problem()) {
    case db::FileProblem::Damaged:
        r = {vrx::BaseDañada, "la base de datos " + database + " no ha pasado su comprobación; no se ha archivado"};
        break;
    case db::FileProblem::Busy: r = enUso("la base de datos " + e.file()); break;
    case db::FileProblem::DiskFull: r = fallo(vb::err::DiskFull, carpetaDe(e.file()), que, e.description()); break;
    case db::FileProblem::InputOutput: r = fallo(vb::err::DeviceIO, carpetaDe(e.file()), que, e.description()); break;
    case db::FileProblem::Other: r = {vrx::Fallida, "no se puede " + que + ": " + e.description()}; break;
    }
    r.diagnostico = e.detail();
    return r;
}

// The copy of the database in a file of the run, checked.
void copiar(const std::string& database, const std::string& instantanea) {
    try {
        db::copyDatabase(database, instantanea, EsperaMaxima);
    } catch (const db::FileError& e) {
        throw noHecha(e, database, "copiar la base de datos " + database);
    }
    // In full: a copy whose indexes disagree with their tables must not push a sound one out.
    if (const auto problema = db::checkDatabase(instantanea))
        throw noHecha(*problema, database, "comprobar la copia de la base de datos " + database);
}

// The archive for this run alone, waited for while another run has it.
void reservar(db::SidecarLock& cerrojo, const std::string& archive) {
    const auto limite = std::chrono::steady_clock::now() + EsperaMaxima;
    try {
        while (!cerrojo.acquire(archive, db::SidecarLock::Kind::Exclusive)) {
            if (std::chrono::steady_clock::now() >= limite) throw enUso("el archivo " + archive);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    } catch (const vb::Error& e) {
        throw fallo(e.number(), carpetaDe(archive), "escribir el archivo " + archive, e.description());
    }
}

std::unique_ptr<compress::ZipUpdate> abrir(const std::string& archive) {
    try {
        return std::make_unique<compress::ZipUpdate>(archive);
    } catch (const compress::ArchiveError& e) {
        throw fallo(e.number(), carpetaDe(archive), "leer el archivo " + archive, e.what(), e.detail());
    }
}

// Renames a damaged archive to <archive>.<date>_<time> beside it; the new name.
std::string apartar(const std::string& archive) {
    std::string aparte = archive + "." + sello();
    std::error_code ec;
    for (int k = 2; fs::exists(aparte, ec); ++k) aparte = archive + "." + sello() + "_" + std::to_string(k);
    fs::rename(archive, aparte, ec);
    if (ec)
        throw std::runtime_error("no se puede apartar el archivo dañado " + archive + ": " +
                                 vb::runtimeErrorText(os::errorNumberOf(ec.value())));
    return aparte;
}

// The most that a copy this program writes may take, expanded or stored: the copy of today's
// database, with room for one taken before the database was replaced by a smaller one.
std::uint64_t mayorCopia(std::uint64_t copia) { return 4 * copia + (std::uint64_t{64} << 20); }

// Deflate makes at most 1032 bytes of each byte of its data (a match of 258 bytes in two bits).
constexpr std::uint64_t MayorExpansion = 1032;

// Whether the member's data can hold the size its header declares.
bool cabeEnSusDatos(const compress::DeclaredMember& m) {
    switch (m.method) {
    case ZIP_CM_STORE: return m.size <= m.compressedSize;
    case ZIP_CM_DEFLATE: return m.size / MayorExpansion <= m.compressedSize;
    default: return true;  // a method this program does not write: its sizes alone are judged
    }
}

// Raises DamagedArchive unless every member of `zip` is one this program could have written: no
// larger than `mayor`, stored or expanded, its data able to hold what its header declares, and
// all of them together no larger than `copias` such copies. Carried over, anything larger would
// be written out whole at every start, holes and all.
void comprobarMiembros(const compress::ZipUpdate& zip, const std::string& archive, std::uint64_t mayor, int copias) {
    const auto bytes = [](std::uint64_t tamaño, std::uint64_t datos) {
        return std::to_string(tamaño) + " bytes en " + std::to_string(datos) + " bytes de datos, ";
    };
    std::uint64_t tamaños = 0, datos = 0;
    for (const compress::DeclaredMember& m : zip.declaredMembers()) {
        std::string falta;
        if (m.size > mayor || m.compressedSize > mayor)
            falta = "más de lo que ocupa una copia de la base de datos (" + std::to_string(mayor) + " bytes)";
        else if (!cabeEnSusDatos(m))
            falta = "que no caben en ellos";
        if (!falta.empty())
            throw compress::DamagedArchive(archive + ": la copia " + m.name + " declara " +
                                           bytes(m.size, m.compressedSize) + falta);
        tamaños += m.size;
        datos += m.compressedSize;
    }
    const std::uint64_t todas = mayor * static_cast<std::uint64_t>(std::max(copias, 1));
    if (tamaños > todas || datos > todas)
        throw compress::DamagedArchive(archive + ": los miembros declaran " + bytes(tamaños, datos) +
                                       "más de lo que ocupan " + std::to_string(std::max(copias, 1)) +
                                       " copias de la base de datos (" + std::to_string(todas) + " bytes)");
}

Resultado agregar(const std::string& archive, const std::string& database, int keep) {
    std::error_code ec;
    if (!fs::is_regular_file(database, ec)) return {vrx::Fallida, "no existe la base de datos " + database};
    // The copy lies in the user's temporary folder until the archive holds it; what a killed
    // run left there goes now.
    std::optional<os::TempRun> temporales;
    std::string instantanea;
    try {
        temporales.emplace("VRX");
        instantanea = temporales->create(".MDB").string();
    } catch (const vb::Error& e) {
        const std::string carpeta = os::systemTemporaryFolder().string();
        throw fallo(e.number(), carpeta, "copiar la base de datos " + database,
                    "carpeta temporal " + carpeta + ": " + e.description());
    }
    copiar(database, instantanea);

    db::SidecarLock cerrojo;
    reservar(cerrojo, archive);
    std::string apartado, dañado;
    std::unique_ptr<compress::ZipUpdate> zip;
    try {
        zip = abrir(archive);
        comprobarMiembros(*zip, archive, mayorCopia(fs::file_size(instantanea)), keep);
    } catch (const compress::DamagedArchive& e) {
        zip.reset();
        dañado = e.what();
        apartado = apartar(archive);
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
    } catch (const compress::ArchiveError& e) {
        throw fallo(e.number(), carpetaDe(instantanea), "leer la copia de la base de datos " + database, e.what(),
                    e.detail());
    }

    std::vector<std::string> copias{nombre};
    for (const std::string& n : todos)
        if (n.rfind(base, 0) == 0) copias.push_back(n);
    std::sort(copias.begin(), copias.end());
    const std::size_t viejas = copias.size() - std::min<std::size_t>(static_cast<std::size_t>(std::max(keep, 0)), copias.size());
    for (std::size_t k = 0; k < viejas; ++k) zip->remove(copias[k]);
    try {
        zip->commit();
    } catch (const compress::ArchiveWriteError& e) {
        throw fallo(e.number(), carpetaDe(archive), "escribir el archivo " + archive, e.what(), e.detail());
    }
    if (apartado.empty()) return {vrx::Hecha, {}};
    return {vrx::ArchivoApartado,
            "el archivo " + archive + " estaba dañado; apartado como " + apartado + ", se ha empezado uno nuevo",
            dañado};
}

}  // namespace

std::vector<std::string> miembros(const std::string& archive) {
    std::error_code ec;
    if (!fs::is_regular_file(archive, ec)) throw std::runtime_error("no se puede leer el archivo " + archive);
    return abrir(archive)->members();
}

Resultado agregarCopia(const std::string& archive, const std::string& database, int keep) {
    try {
        return agregar(archive, database, keep);
    } catch (const NoHecha& e) {
        return {e.estado, e.motivo, e.diagnostico};
    } catch (const std::exception& e) {
        return {vrx::Fallida, e.what()};
    }
}
