#pragma once
// One registered import format: its record layouts, loaded from a catalogue table.
#include <memory>
#include <string>

#include "formats/clsProcesadorFicheros.h"

struct clsFtoImportacion {
    std::string strNombre;
    std::string strFichero;  // catalogue table of the layouts
    std::string strDescripcion;
    std::shared_ptr<formats::clsProcesadorFicheros> objGesFicheros = std::make_shared<formats::clsProcesadorFicheros>();
    bool booEditable = false;
    std::string strNotaAviso;
};
