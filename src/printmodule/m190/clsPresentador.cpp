/*
 * Loads the presenter's records into the PRESENTADOR instance and validates them.
 * booCargarRegistro checks the arrival order, has booGuardarRegistro stamp and store the line,
 * parses the stamped text into colValores and then runs the validations. Both records share that
 * one instance, so the type "6" record must come second.
 */
#include "printmodule/m190/clsPresentador.h"

#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/ui/Trap.h"
#include "printmodule/m190/FuncionesEspecialesObjetos.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsPresentacion.h"

namespace m190 {

bool clsPresentador::booCargarRegistro(clsPresentacion& p_Presentacion, const std::string& p_strRegistro,
                                       mi::ListaErroresMI& p_colErrores, const std::string& p_strTipo,
                                       bool& p_booDatosObligatoriosOK) {
    bool ok = true;
    ui::StepRunner pasos("Cargar Registro");
    // A type "6" record needs exactly one stored before it and other types need none. A repeated
    // or misplaced record is refused with error 805 before anything is stored.
    const std::size_t esperados = p_strTipo == "6" ? 1 : 0;
    if (colRegistros.size() != esperados) {
        Principal::ColeccionarErrorGrave(p_Presentacion, "805", p_Presentacion.strReferencia(), p_colErrores, "");
        return false;
    }
    // The stamping changes the line, so it works on a copy; parsing that same copy puts the
    // stamped values into colValores too.
    std::string copia = p_strRegistro;
    pasos.step([&] { booGuardarRegistro(p_Presentacion, copia, p_strTipo); });
    formats::Valores mao;
    pasos.step([&] {
        std::string formato = p_strTipo;
        if (!p_Presentacion.clsProcesadorFicheros->booFTO_MAO(copia, mao, formato)) ok = false;
    });
    if (ok && pasos.ok()) {
        pasos.step([&] {
            if (!FuncionesEspecialesObjetos::booMAO_MEM(*p_Presentacion.clsGestorObjetos, mao, colValores, "PRESENTADOR"))
                ok = false;
        });
    }
    if (!ok || !pasos.ok()) return false;
    clsValidaciones190& reglas = *p_Presentacion.objValidaciones;
    pasos.step([&] {
        reglas.strReferencia = p_Presentacion.strReferencia();
        // Missing mandatory data is reported through the flag and does not make the load fail. The
        // flag is only ever lowered here, so the caller must start it at true.
        if (!reglas.booValidarDatosObligatorios(colValores.item("PRESENTADOR"), p_colErrores, "PRESENTADOR", p_strTipo))
            p_booDatosObligatoriosOK = false;
        if (!reglas.booValidarModeloEjercicio(p_Presentacion.lngEjercicio(), colValores, p_colErrores, "PRESENTADOR",
                                              p_strTipo))
            ok = false;
        if (!reglas.booValidar_CodigoProvincia(colValores, p_colErrores, "PRESENTADOR", p_strTipo)) ok = false;
        if (p_strTipo == "6" && !reglas.booValidarDatosPresentador(colValores, p_colErrores)) ok = false;
    });
    return ok && pasos.ok();
}

bool clsPresentador::booGuardarRegistro(clsPresentacion& p_Presentacion, std::string& p_strRegistro,
                                        const std::string& p_strTipo) {
    bool ok = true;
    ui::StepRunner pasos("Guardar registro");
    if (p_strTipo == "0") {
        pasos.step([&] {
            const auto& motor = *p_Presentacion.clsProcesadorFicheros;
            if (!motor.booFTO_AsignarValor(p_strRegistro, "D", "SOPORTE", "", 0)) ok = false;
            if (!motor.booFTO_AsignarValor(p_strRegistro, p_Presentacion.strSelloDigital, "SELLO", "", 0)) ok = false;
        });
    }
    // Stored after stamping, so the kept line carries the medium and seal.
    pasos.step([&] { colRegistros.push_back(p_strRegistro); });
    return ok && pasos.ok();
}

}  // namespace m190
