#pragma once
// What the entry screens work with: the model's managers, the screen manager, and the
// routines of the main program and of other subsystems that the program hands in. A hook
// left empty is a command that is not available yet.
#include <cstdint>
#include <functional>
#include <string>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "main/model/ServiciosModelo.h"

class clsGestorPantallas;
namespace formats {
class clsProcesadorFicheros;
}

struct ServiciosPantallas {
    ServiciosModelo& Modelo;
    const clsGestorPantallas& GestorPantallas;

    // The main program's look-up of a code list entry by description or by code.
    std::function<void(const colListas&, std::string& descripcion, const std::string& lista,
                       const std::string& idioma, std::int32_t& codigo, bool porCodigo)>
        BuscarCampo;
    // Enter becomes a Tab: sends the Tab and zeroes the key code.
    std::function<void(std::int16_t& codigoTecla)> EnviarTecla_Tab;

    // Record formats of the form-10T catalogue, for the certificate object.
    const formats::clsProcesadorFicheros* ProcesadorFicheros10T = nullptr;
    // The certificate screen of one recipient and year (modal): the declarant, recipient
    // and certificate instances, whether it is new, the language.
    std::function<void(DatosObjetos& datos, bool alta, const std::string& idioma)> MostrarM10T;
    // The importer's recovery of the monthly totals of the form-110/111 data into the
    // declaration of `datos` ("DEC_190"), by the query given (sum, period); false when
    // nothing was read (a cancelled search sets `cancelado`). It stores nothing.
    std::function<bool(DatosObjetos& datos, const std::string& consulta, const std::string& idioma,
                       bool& cancelado)>
        RecuperarResumen110;
};
