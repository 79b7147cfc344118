// VRX's archive of user-database copies (TELVO_2006.VRX, a zip archive) and its settings, as
// VRX itself reads them: its main() is built into the target. Each run reads the program INI
// for the archive and the database, copies and checks the database, and adds the copy to the
// archive, dropping the oldest beyond five, or sets a damaged archive aside. An input that is
// a database file is the database, beside an archive of three copies; any other input is the
// archive, beside a sound database. What the exit status says is checked: only the two
// statuses that say so change the archive, the database is only read, and an archive that
// took the copy keeps no more than five copies.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ArchivoVRX.h"
#include "FuzzSupport.h"
#include "main/shell/EstadoVRX.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

int vrx_main(int argc, char** argv);

namespace fs = std::filesystem;

namespace {

const fs::path Semillas = fs::path(TELVO_FUZZ_SEEDS) / "vrx";

// The run as the main program starts it, its lines on standard error left out.
int ejecutar(const std::string& ini) {
    std::string programa = "VRX", argumento = ini;
    char* argv[] = {programa.data(), argumento.data(), nullptr};
    std::streambuf* antes = std::cerr.rdbuf(nullptr);
    const int estado = vrx_main(2, argv);
    std::cerr.rdbuf(antes);
    return estado;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), true);
    (void)preparado;
    const std::string entrada(fuzz_support::bytes(data, size));
    const bool esBase = entrada.starts_with("SQLite format 3");
    const fs::path trabajo = fuzz_support::emptyFolder("trabajo");
    const std::string archivo = (trabajo / "TELVO_2006.VRX").string();
    const std::string base = (trabajo / "RERARI06.MDB").string();
    const std::string ini = (trabajo / "TELVO_2006.INI").string();
    fuzz_support::fileWith(esBase ? "trabajo/RERARI06.MDB" : "trabajo/TELVO_2006.VRX", data, size);
    fuzz_support::copyFile(Semillas / (esBase ? "TELVO_2006.VRX" : "RERARI06.MDB"), esBase ? archivo : base);
    ini::writeString(ini, "VRX", "ArchivoVRX", archivo);
    ini::writeString(ini, "VRX_AGREGAR", "Archivo", base);
    const std::string archivoAntes = os::readFile(archivo), baseAntes = os::readFile(base);

    const int estado = ejecutar(ini);

    if (estado < vrx::Hecha || estado > vrx::ErrorDisco) std::abort();
    if (os::readFile(base) != baseAntes) std::abort();  // only read
    if (estado != vrx::Hecha && estado != vrx::ArchivoApartado && os::readFile(archivo) != archivoAntes) std::abort();
    if (estado == vrx::ArchivoApartado) {
        bool apartado = false;
        for (const auto& e : fs::directory_iterator(trabajo))
            if (e.path().filename().string().starts_with("TELVO_2006.VRX.") && os::readFile(e.path()) == archivoAntes)
                apartado = true;
        if (!apartado) std::abort();
    }
    if (estado == vrx::Hecha || estado == vrx::ArchivoApartado) {
        int copias = 0;
        for (const std::string& m : miembros(archivo)) copias += m.starts_with("RERARI06_");
        if (copias < 1 || copias > CopiasGuardadas) std::abort();
    }
    return 0;
}
