#pragma once
// What the backup asks of the user through windows: where to write an archive, which archive
// to restore, and whether the content of a backup is accepted.
#include <optional>
#include <string>
#include <vector>

namespace copia {

// The inputs of the content report.
struct DatosInforme {
    std::string strBDL;           // catalogue database
    std::string strConfiguracion; // INI of the list's column widths
    std::string strRutaCs;        // the archive
    std::string strIdioma;
    std::string strBDE;           // the database taken out of the backup
    std::vector<std::string> consultas;
    std::string strTituloListaElementos;
    std::string strTituloNumElementos;
};

class VentanasCopia {
public:
    virtual ~VentanasCopia() = default;
    // The archive to write (its name ends in ".QVD"); none when cancelled.
    virtual std::optional<std::string> elegirArchivoGuardar(const std::string& idioma, const std::string& carpeta,
                                                            const std::string& nombreDefecto) = 0;
    // An existing archive; none when cancelled.
    virtual std::optional<std::string> elegirArchivoRestaurar(const std::string& idioma, const std::string& carpeta) = 0;
    // Shows the report and waits; true when the user accepted and confirmed.
    virtual bool booAceptarInforme(const DatosInforme& datos) = 0;
};

}  // namespace copia
