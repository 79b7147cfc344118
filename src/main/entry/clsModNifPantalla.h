#pragma once
// The NIF change with its dialog: the program's change object and the dialog it drives,
// created together; the lists fill the dialog, show it and read what it changed.
#include <memory>

#include "main/entry/F_NIF.h"
#include "main/model/clsModNifPrivada.h"

class clsModNifPantalla {
public:
    clsModNifPantalla(ServiciosPantallas& p_Servicios, QWidget* p_Padre = nullptr);

    clsModNifPrivada objModNifPrivada;
    std::unique_ptr<F_NIF> frmNif;

    // Shows the dialog modally.
    void ModificarNif();
};
