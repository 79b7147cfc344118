/*
 * Copies the program's five data files into a temporary folder and points TELVO_WINDIR at a
 * subfolder of it, so that a start reads and writes there. The destructor puts the variable back
 * for the tests that follow.
 */
#include "CarpetaPrograma.h"

#include <cstdlib>
#include <filesystem>

#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"

namespace shell_test {

namespace fs = std::filesystem;

CarpetaPrograma::CarpetaPrograma() {
    for (const char* f : {"DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB", "VRX"})
        fs::copy_file(fs::path(TELVO_DATA_DIR) / f, dir.path() / f);
    if (const char* w = std::getenv("TELVO_WINDIR")) {
        // Kept apart from the value, since a variable set to empty text must be restored and one
        // that was not set must be removed.
        habiaWindir_ = true;
        windirAnterior_ = w;
    }
    fs::create_directories(dir.path() / "windows");
    setenv("TELVO_WINDIR", (dir.path() / "windows").c_str(), 1);
}

CarpetaPrograma::~CarpetaPrograma() {
    if (habiaWindir_)
        setenv("TELVO_WINDIR", windirAnterior_.c_str(), 1);
    else
        unsetenv("TELVO_WINDIR");
}

std::string CarpetaPrograma::leerIni(const std::string& seccion, const std::string& clave) const {
    return ini::readString(ini(), seccion, clave, "");
}

void CarpetaPrograma::escribirIni(const std::string& seccion, const std::string& clave, const std::string& valor) const {
    ini::writeString(ini(), seccion, clave, valor);
}

void guardarDeclaranteConPerceptor(db::Database& datos) {
    // People go first, as the later rows name them by NIF: 22222222J is stored as recipient of
    // A48000001.
    datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'PRESENTADOR'), "
                  "('A48000001', 'TALLERES SA'), ('22222222J', 'TRABAJADOR')");
    datos.execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')");
    datos.execute("INSERT INTO RETENEDOR (NIF, EJERCICIO) VALUES ('A48000001', 2006)");
    datos.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, CLAVE_PER) VALUES (1, 'A48000001', '22222222J', 'A')");
}

}  // namespace shell_test
