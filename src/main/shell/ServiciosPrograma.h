#pragma once
// The services the main program gives its entry screens: its managers, its own routines,
// the main window's and those of the neighbouring components.
#include <memory>

#include "main/entry/ServiciosPantallas.h"
#include "main/filing/ServiciosPresentacion.h"

class ProgramaPrincipal;

std::unique_ptr<ServiciosPantallas> CrearServiciosPantallas(ProgramaPrincipal& p_Programa, ServiciosModelo& p_Modelo);
// What the filing preparation works with: the form-190 filing and the form-10T certificate runs.
ServiciosPresentacion CrearServiciosPresentacion(ProgramaPrincipal& p_Programa);
