#pragma once
// A viewer initialised on the shipped form-190 catalogue, its INI and the shared INI in a
// folder of the test, and submission files of records built by the viewer's own engine.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"
#include "tools/viewer/clsVisor.h"

namespace visor_prueba {

using Campos = std::vector<std::pair<std::string, std::string>>;

class Entorno {
public:
    Entorno();
    ~Entorno();

    testing_support::TempDir carpeta;
    std::unique_ptr<clsVisor> visor;

    // A record of the type with the named fields set (the others at their defaults).
    std::string registro(const std::string& tipo, const Campos& campos);
    // The records of a collective filing: a presenter, two declarants, three recipients.
    std::vector<std::string> colectiva();

private:
    std::string windirAnterior_;
    bool habiaWindir_ = false;
};

// Writes the lines, each ended by `fin`, as Windows-1252.
void escribir(const std::string& ruta, const std::vector<std::string>& lineas, const std::string& fin = "\r\n");
// The internet declaration file of the records (each in a SUBREG line among other lines),
// zipped with the viewer's password by the zip program; the path of the archive.
std::string ficheroInternet(const std::string& carpeta, const std::string& nombre,
                            const std::vector<std::string>& registros);

}  // namespace visor_prueba
