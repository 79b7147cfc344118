#pragma once
// The presenter of a filing run: its PRESENTADOR instance and its two records, the type-0
// record stamped with the filing medium and the run's seal.
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "printmodule/support/RegistroErrorMI.h"

namespace m190 {

class clsPresentacion;

class clsPresentador {
public:
    DatosObjetos colValores;
    std::vector<std::string> colRegistros;

    bool booCargarRegistro(clsPresentacion& p_Presentacion, const std::string& p_strRegistro,
                           mi::ListaErroresMI& p_colErrores, const std::string& p_strTipo,
                           bool& p_booDatosObligatoriosOK);
    bool booGuardarRegistro(clsPresentacion& p_Presentacion, std::string& p_strRegistro, const std::string& p_strTipo);
};

}  // namespace m190
