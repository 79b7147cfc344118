#pragma once
// The compression service of the packed documents on zip archives (the zip wrapper): one
// member per packed file, named after it; members that are absolute or leave the folder are
// refused.
#include "print/packed/ServicioCompresion.h"

class clsServicioZip : public ServicioCompresion {
public:
    bool booEjecutarServicio(B_FUN_IMAGEN::Log& log, Parametros& parametros, const std::string& servicio,
                             const std::string& tipo) override;
};
