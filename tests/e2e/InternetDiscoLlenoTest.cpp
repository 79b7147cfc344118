// The form-190 print module with a disk full: the earlier internet file stays as it was, and
// the one box of the failure names the full folder and no missing file.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/Datos190.h"
#include "e2e/Programas.h"
#include "platform/os/Paths.h"

namespace {

namespace fs = std::filesystem;

// The boxes of a run without a display, one line "<title>: <text> [<buttons>]" each.
std::size_t cajas(const std::string& dichos) {
    std::size_t n = 0;
    for (auto en = dichos.find(" [Aceptar]"); en != std::string::npos; en = dichos.find(" [Aceptar]", en + 1)) ++n;
    return n;
}

TEST(KQM19006Lleno, AFullDestinationKeepsTheEarlierInternetFileAndNamesItsFolder) {
    const fs::path dir = fs::path(TELVO_E2E_DIR) / "KQM19006" / "internet_disco_lleno";
    fs::remove_all(dir);
    const fs::path destino = dir / "destino";
    for (const char* carpeta : {"disco", "impresos", "tmp", "destino"}) fs::create_directories(dir / carpeta);
    const e2e::Datos190 datos(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB");
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos.fichero({e2e::Declarante190{}}, nullptr));
    const std::string internet = (destino / "DECLARACION.190").string();
    const std::string ini = e2e::parametros190(dir, internet);
    const std::string anterior = std::string("PK\x03\x04", 4) + "the earlier filing";
    os::writeFileAtomically(internet, anterior);

    const auto r = e2e::ejecutar(TELVO_KQM19006, {ini},
                                 {std::string("LD_PRELOAD=") + TELVO_LECTURAS_FALLIDAS,
                                  "TELVO_DISCO_LLENO=" + destino.string() + "/",
                                  "TELVO_PRINT_DIR=" + (dir / "impresos").string(), "TMPDIR=" + (dir / "tmp").string()});
    ASSERT_TRUE(fs::exists(internet)) << r.error;
    EXPECT_EQ(os::readFile(internet), anterior);
    // The writer's own box followed by the cause the zip gave it, and no other.
    EXPECT_NE(r.error.find("Crear Fichero: Error al comprimir fichero\r\nDisco lleno: " + destino.string() +
                           " [Aceptar]"),
              std::string::npos)
        << r.error;
    EXPECT_EQ(cajas(r.error), 1u) << r.error;
    EXPECT_EQ(r.codigo, 1);
    std::size_t entradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(destino)) ++entradas;
    EXPECT_EQ(entradas, 1u) << "nothing left beside the earlier file";
}

// The temporary folder full before a declaration's record files are written: both appenders
// fail on it, and the failure is told once.
TEST(KQM19006Lleno, AFullTemporaryFolderIsToldInOneBoxNamingIt) {
    const fs::path dir = fs::path(TELVO_E2E_DIR) / "KQM19006" / "temporal_disco_lleno";
    fs::remove_all(dir);
    for (const char* carpeta : {"disco", "impresos", "tmp"}) fs::create_directories(dir / carpeta);
    const e2e::Datos190 datos(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB");
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos.fichero({e2e::Declarante190{}}, nullptr));
    const std::string ini = e2e::parametros190(dir);
    const fs::path temporal = dir / "tmp";

    const auto r = e2e::ejecutar(TELVO_KQM19006, {ini},
                                 {std::string("LD_PRELOAD=") + TELVO_LECTURAS_FALLIDAS,
                                  "TELVO_DISCO_LLENO=" + temporal.string() + "/", "TELVO_DISCO_LIBRE=0",
                                  "TELVO_PRINT_DIR=" + (dir / "impresos").string(), "TMPDIR=" + temporal.string()});
    EXPECT_NE(r.error.find("Agregar Registro : Disco lleno: " + temporal.string()), std::string::npos) << r.error;
    EXPECT_EQ(cajas(r.error), 1u) << r.error;
    EXPECT_EQ(r.codigo, 1);
}

}  // namespace
