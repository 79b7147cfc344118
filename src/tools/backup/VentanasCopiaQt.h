#pragma once
// The backup's own windows: the two file choosers and the content report.
#include "tools/backup/VentanasCopia.h"

namespace copia {

class VentanasCopiaQt : public VentanasCopia {
public:
    std::optional<std::string> elegirArchivoGuardar(const std::string& idioma, const std::string& carpeta,
                                                    const std::string& nombreDefecto) override;
    std::optional<std::string> elegirArchivoRestaurar(const std::string& idioma, const std::string& carpeta) override;
    bool booAceptarInforme(const DatosInforme& datos) override;
};

}  // namespace copia
