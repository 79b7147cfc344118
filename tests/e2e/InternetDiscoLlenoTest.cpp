// The form-190 print module's internet road with the destination's disk full: the earlier
// internet file stays as it was, and the boxes name the full folder and no missing file.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/Datos190.h"
#include "e2e/Programas.h"
#include "platform/os/Paths.h"

namespace {

namespace fs = std::filesystem;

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
    EXPECT_NE(r.error.find("Disco lleno: " + destino.string()), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("Error al comprimir fichero"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("No se ha encontrado el archivo"), std::string::npos) << r.error;
    EXPECT_NE(r.codigo, 0);
    std::size_t entradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(destino)) ++entradas;
    EXPECT_EQ(entradas, 1u) << "nothing left beside the earlier file";
}

}  // namespace
