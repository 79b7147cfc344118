#include "ArchivoVRX.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

struct Cierre {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, Cierre>;

Zip abrir(const std::string& archive, int flags) {
    int error = 0;
    zip_t* z = zip_open(archive.c_str(), flags, &error);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        const std::string texto = zip_error_strerror(&e);
        zip_error_fini(&e);
        throw std::runtime_error("no se puede abrir el archivo " + archive + ": " + texto);
    }
    return Zip(z);
}

std::string sello() {
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    char texto[32];
    std::strftime(texto, sizeof texto, "%Y%m%d_%H%M%S", &local);
    return texto;
}

}  // namespace

std::vector<std::string> miembros(const std::string& archive) {
    Zip z = abrir(archive, ZIP_RDONLY);
    std::vector<std::string> nombres;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* nombre = zip_get_name(z.get(), i, 0)) nombres.emplace_back(nombre);
    return nombres;
}

void agregarCopia(const std::string& archive, const std::string& database, int keep) {
    std::error_code ec;
    if (!fs::is_regular_file(database, ec)) throw std::runtime_error("no existe la base de datos " + database);
    const fs::path ruta(database);
    const std::string base = ruta.stem().string() + "_";
    const std::string extension = ruta.extension().string();

    Zip z = abrir(archive, ZIP_CREATE);
    // Copies of this database, named <stem>_<yyyymmdd_hhmmss>[_n]<ext>: their names sort by age.
    std::vector<std::string> copias;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* nombre = zip_get_name(z.get(), i, 0);
        if (nombre && std::string(nombre).rfind(base, 0) == 0) copias.emplace_back(nombre);
    }
    std::string nombre = base + sello() + extension;
    for (int k = 2; std::find(copias.begin(), copias.end(), nombre) != copias.end(); ++k)
        nombre = base + sello() + "_" + std::to_string(k) + extension;

    zip_source_t* fuente = zip_source_file(z.get(), database.c_str(), 0, -1);
    if (!fuente) throw std::runtime_error(std::string("no se puede leer la base de datos: ") + zip_strerror(z.get()));
    const zip_int64_t indice = zip_file_add(z.get(), nombre.c_str(), fuente, ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        zip_source_free(fuente);
        throw std::runtime_error(std::string("no se puede agregar la copia: ") + zip_strerror(z.get()));
    }
    zip_set_file_compression(z.get(), static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 9);
    copias.push_back(nombre);
    std::sort(copias.begin(), copias.end());
    while (static_cast<int>(copias.size()) > keep) {
        const zip_int64_t viejo = zip_name_locate(z.get(), copias.front().c_str(), 0);
        if (viejo >= 0 && zip_delete(z.get(), static_cast<zip_uint64_t>(viejo)) < 0)
            throw std::runtime_error(std::string("no se puede quitar una copia antigua: ") + zip_strerror(z.get()));
        copias.erase(copias.begin());
    }
    // libzip writes the new archive aside and renames it over the old one.
    zip_t* abierto = z.release();
    if (zip_close(abierto) < 0) {
        const std::string texto = zip_strerror(abierto);
        zip_discard(abierto);
        throw std::runtime_error("no se puede escribir el archivo " + archive + ": " + texto);
    }
}
