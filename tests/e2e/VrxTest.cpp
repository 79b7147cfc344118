// VRX as the main program starts it: one argument, the program INI.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Programas.h"
#include "platform/ini/IniFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string Vrx = std::string(TELVO_DATA_DIR) + "/VRX";

std::vector<std::string> miembros(const std::string& archivo) {
    std::vector<std::string> nombres;
    int error = 0;
    zip_t* z = zip_open(archivo.c_str(), ZIP_RDONLY, &error);
    if (!z) return nombres;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) nombres.emplace_back(zip_get_name(z, i, 0));
    zip_discard(z);
    return nombres;
}

struct Instalacion {
    Instalacion() {
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "RERARI06.MDB");
        ini::writeString(ini(), "VRX", "ArchivoVRX", archivo());
        ini::writeString(ini(), "VRX_AGREGAR", "Archivo", dir.file("RERARI06.MDB"));
    }
    std::string ini() const { return dir.file("TELVO_2006.INI"); }
    std::string archivo() const { return dir.file("TELVO_2006.VRX"); }
    testing_support::TempDir dir;
};

TEST(Vrx, AddsACopyAtEveryRunAndKeepsTheNewestFive) {
    Instalacion i;
    for (int vez = 1; vez <= 7; ++vez) {
        const auto salida = e2e::ejecutar(Vrx, {i.ini()});
        ASSERT_EQ(salida.codigo, 0) << salida.error;
    }
    const auto nombres = miembros(i.archivo());
    ASSERT_EQ(nombres.size(), 5u);
    // The first two copies went; the names sort by age.
    std::vector<std::string> ordenados = nombres;
    std::sort(ordenados.begin(), ordenados.end());
    for (const auto& n : ordenados) EXPECT_EQ(n.rfind("RERARI06_", 0), 0u) << n;
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), ordenados.back()), nombres.end());
    // The copy is the database, compressed.
    int error = 0;
    zip_t* z = zip_open(i.archivo().c_str(), ZIP_RDONLY, &error);
    zip_stat_t st;
    zip_stat(z, ordenados.back().c_str(), 0, &st);
    EXPECT_EQ(st.size, fs::file_size(i.dir.file("RERARI06.MDB")));
    EXPECT_LT(st.comp_size, st.size);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    zip_discard(z);
}

// The content of a member, read back through libzip (empty when it cannot be read).
std::string contenido(const std::string& archivo, const std::string& miembro) {
    int error = 0;
    zip_t* z = zip_open(archivo.c_str(), ZIP_RDONLY, &error);
    if (!z) return {};
    std::string datos;
    if (zip_file_t* f = zip_fopen(z, miembro.c_str(), 0)) {
        char trozo[8192];
        for (zip_int64_t n; (n = zip_fread(f, trozo, sizeof trozo)) > 0;) datos.append(trozo, static_cast<std::size_t>(n));
        zip_fclose(f);
    }
    zip_discard(z);
    return datos;
}

TEST(Vrx, CopiesAlreadyArchivedKeepTheirContentWhenTheNextIsAdded) {
    Instalacion i;
    std::vector<std::string> bases;
    for (int vez = 1; vez <= 3; ++vez) {
        std::string base = "BASE " + std::to_string(vez) + std::string(static_cast<std::size_t>(vez) * 5000, 'x');
        std::ofstream(i.dir.file("RERARI06.MDB"), std::ios::binary | std::ios::trunc) << base;
        bases.push_back(base);
        const auto salida = e2e::ejecutar(Vrx, {i.ini()});
        ASSERT_EQ(salida.codigo, 0) << salida.error;
    }
    auto nombres = miembros(i.archivo());
    ASSERT_EQ(nombres.size(), 3u);
    std::sort(nombres.begin(), nombres.end());
    for (std::size_t k = 0; k < nombres.size(); ++k) EXPECT_EQ(contenido(i.archivo(), nombres[k]), bases[k]) << nombres[k];
}

TEST(Vrx, AnyFailureExitsNonZeroWithItsReasonAndLeavesTheArchiveAsItWas) {
    Instalacion i;
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, 0);
    const auto antes = miembros(i.archivo());
    struct Caso {
        const char* nombre;
        std::vector<std::string> argumentos;
        std::function<void()> preparar;
        const char* motivo;
    };
    const std::vector<Caso> casos{
        {"sin argumento", {}, [] {}, "uso"},
        {"INI sin claves", {i.dir.file("OTRO.INI")}, [] {}, "[VRX] ArchivoVRX"},
        {"sin base de datos", {i.ini()}, [&] { fs::rename(i.dir.file("RERARI06.MDB"), i.dir.file("X.MDB")); },
         "no existe la base de datos"},
        {"archivo ilegible",
         {i.ini()},
         [&] {
             fs::rename(i.dir.file("X.MDB"), i.dir.file("RERARI06.MDB"));
             ini::writeString(i.ini(), "VRX", "ArchivoVRX", i.dir.file("RERARI06.MDB"));
         },
         "no se puede leer el archivo"},
    };
    for (const Caso& caso : casos) {
        caso.preparar();
        const auto salida = e2e::ejecutar(Vrx, caso.argumentos);
        EXPECT_NE(salida.codigo, 0) << caso.nombre;
        EXPECT_NE(salida.error.find(caso.motivo), std::string::npos) << caso.nombre << ": " << salida.error;
    }
    EXPECT_EQ(miembros(i.archivo()), antes);
}

}  // namespace
