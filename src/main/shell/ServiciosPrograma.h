#pragma once
// The services the main program gives its entry screens: its managers, its own routines,
// the main window's and those of the neighbouring components.
#include <memory>

#include "main/entry/ServiciosPantallas.h"
#include "main/filing/ServiciosPresentacion.h"

class ProgramaPrincipal;

std::unique_ptr<ServiciosPantallas> CrearServiciosPantallas(ProgramaPrincipal& p_Programa, ServiciosModelo& p_Modelo);

// What the filing runs and the import callback get of the main program: the model's managers,
// the catalogue, the presenter screen, the database search dialog and the log window of a
// collective form-10T run.
ServiciosPresentacion CrearServiciosPresentacion(ProgramaPrincipal& p_Programa);
