#pragma once
// Answers the backup's windows from fields, and records the content reports asked for.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/backup/VentanasCopia.h"

namespace copia_test {

struct VentanasPrueba : copia::VentanasCopia {
    std::optional<std::string> guardar;
    std::optional<std::string> restaurar;
    bool aceptar = true;
    std::vector<copia::DatosInforme> informes;
    std::string nombrePropuesto;
    std::function<void()> alElegirRestaurar;  // run when the restore asks for its archive

    std::optional<std::string> elegirArchivoGuardar(const std::string&, const std::string&,
                                                    const std::string& nombreDefecto) override {
        nombrePropuesto = nombreDefecto;
        return guardar;
    }
    std::optional<std::string> elegirArchivoRestaurar(const std::string&, const std::string&) override {
        if (alElegirRestaurar) alElegirRestaurar();
        return restaurar;
    }
    bool booAceptarInforme(const copia::DatosInforme& datos) override {
        informes.push_back(datos);
        return aceptar;
    }
};

}  // namespace copia_test
