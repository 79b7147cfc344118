#pragma once
// The services the main program gives its entry screens: its managers, its own routines,
// the main window's and those of the neighbouring components.
#include <memory>

#include "main/entry/ServiciosPantallas.h"

class ProgramaPrincipal;

std::unique_ptr<ServiciosPantallas> CrearServiciosPantallas(ProgramaPrincipal& p_Programa, ServiciosModelo& p_Modelo);
