#pragma once
// What the filing manager's selection screen calls back on its host: the host validates the
// declarations the user chose and produces the filing (printed forms "P" or internet file
// "I"). The main program's filing preparation implements it; the host hands it to the manager
// as objPresentacion.
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "platform/vb/Collection.h"

class clsGesPresentacion;

// The chosen rows of the manager's declaration list (colDeclaraciones), by ascending list
// position. The rows stay the manager's; they are valid for the length of the call.
using DatosPresentacion = std::vector<const FilaConsulta*>;

class InterfazPresentacion {
public:
    virtual ~InterfazPresentacion() = default;

    // False refuses the filing (an empty selection, more than 100 declarations for internet,
    // ...); the first text the host put into `p_colErrores` is shown to the user.
    virtual bool booValidarSeleccion(DatosPresentacion& p_Datos, std::string& p_strTipo,
                                     vb::Collection<std::string>& p_colErrores) = 0;
    // Produces the filing, using the manager's options dialog, progress window, error tree,
    // message table and print-module start. `p_booRefresh` (False on entry) set True makes the
    // screen read its filters and its list again. False: the filing did not succeed.
    virtual bool booRealizarPresentacion(DatosPresentacion& p_Datos, std::string& p_strTipo, bool& p_booRefresh,
                                         clsGesPresentacion& p_Presentacion) = 0;
    // Only where the manager's booHabilitarFormaPago is on: changes the payment method of one
    // declaration; True when it changed it.
    virtual bool booModificarFormaPago(clsGesPresentacion& p_Presentacion, const FilaConsulta& p_Fila) {
        (void)p_Presentacion;
        (void)p_Fila;
        return false;
    }
};
