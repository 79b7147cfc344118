#pragma once
// The outside compression service a host hands to the packed document manager. Services:
// "COMPRIMIR" (FICHERO into FIC_ZIP), "DESCOMPRIMIR" (FIC_ZIP into FICHERO) and
// "DESCOMPRIMIR_CARPETA" (every member of FIC_ZIP as a file directly in CARPETA).
#include <string>

#include "platform/vb/Collection.h"
#include "print/engine/B_FUN_IMAGEN.h"

class ServicioCompresion {
public:
    using Parametros = vb::Collection<std::string>;
    virtual ~ServicioCompresion() = default;
    virtual bool booEjecutarServicio(B_FUN_IMAGEN::Log& log, Parametros& parametros, const std::string& servicio,
                                     const std::string& tipo) = 0;
};
