#pragma once
// A fresh program folder laid out as the build lays out bin/: the main program's catalogues,
// templates and VRX, with the machine-wide settings folder inside it.
#include <string>

#include "support/TempDir.h"

namespace db {
class Database;
}

namespace shell_test {

class CarpetaPrograma {
public:
    CarpetaPrograma();
    ~CarpetaPrograma();

    testing_support::TempDir dir;
    std::string carpeta() const { return dir.path().string(); }
    std::string ruta(const std::string& nombre) const { return dir.file(nombre); }
    std::string ini() const { return ruta("TELVO_2006.INI"); }
    std::string leerIni(const std::string& seccion, const std::string& clave) const;
    void escribirIni(const std::string& seccion, const std::string& clave, const std::string& valor) const;
    // Not the first run: no installation question, no previous-year offer.
    void yaInstalado() const { escribirIni("Instalacion", "PrimeraVez", "N"); }

private:
    std::string windirAnterior_;
    bool habiaWindir_ = false;
};

// The presenter, one declarant (A48000001) and one recipient of it, stored as the screens store them.
void guardarDeclaranteConPerceptor(db::Database& datos);

}  // namespace shell_test
