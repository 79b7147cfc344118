#pragma once
// The declarant of one declaration: its RETENEDOR and DEC_190 instances from the type-1 and
// type-8 records, its statistic mark, and the declarant and declaration rules.
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "printmodule/support/RegistroErrorMI.h"

namespace m190 {

class clsDeclaracion;

class clsDeclarante {
public:
    DatosObjetos colValores;
    std::vector<std::string> colRegistros;
    bool booAdicionalCargado = false;

    bool booCargarRegistro(clsDeclaracion& p_Declaracion, const std::string& p_strRegistro,
                           mi::ListaErroresMI& p_colErrores, const std::string& p_strTipo,
                           bool& p_booDatosObligatoriosOK);

private:
    bool booValidarObligatorios(clsDeclaracion& p_Declaracion, mi::ListaErroresMI& p_colErrores,
                                const std::string& p_strTipo);
    bool booValidarDeclaracionDeclarante(clsDeclaracion& p_Declaracion, mi::ListaErroresMI& p_colErrores);
};

}  // namespace m190
