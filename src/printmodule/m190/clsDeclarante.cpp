/*
 * Loads the declarant of a declaration from its two records, type 1 first and type 8 after it,
 * into one pair of instances, RETENEDOR and DEC_190. Each record passes the same stages: sequence
 * checks, decomposition, amount limits, conversion into the instances and then the rules. A
 * failure in an early stage keeps the later ones from running on incomplete values. The wider
 * declarant rules wait for type 8, when both records are in.
 */
#include "printmodule/m190/clsDeclarante.h"

#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "outside/wrappers/clsGestorMarImpMI.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "printmodule/m190/FuncionesEspecialesObjetos.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsDeclaracion.h"
#include "printmodule/m190/clsPresentacion.h"
#include "printmodule/support/clsGestorParametros.h"
#include "printmodule/support/clsMarcasEspeciales.h"

namespace m190 {

namespace fe = FuncionesEspecialesObjetos;

bool clsDeclarante::booCargarRegistro(clsDeclaracion& p_Declaracion, const std::string& p_strRegistro,
                                      mi::ListaErroresMI& p_colErrores, const std::string& p_strTipo,
                                      bool& p_booDatosObligatoriosOK) {
    bool ok = true;
    ui::StepRunner pasos("Cargar Registro");
    clsPresentacion& run = *p_Declaracion.objPresentacion;
    const clsgestorObjetos& objetos = *run.clsGestorObjetos;
    // Number of records that must already be held: a type 8 record needs the type 1 before it, and
    // any other type must come first. A second type 1 finds 1 instead of 0 and a type 8 on its own
    // finds 0 instead of 1; both give error 804.
    const std::size_t esperados = p_strTipo == "8" ? 1 : 0;
    // Instances are created for type 1 only; type 8 adds its fields to the same ones, which keeps
    // what type 1 brought.
    if (p_strTipo == "1") {
        pasos.step([&] {
            fe::booAgregarObjeto(objetos, "RETENEDOR", colValores);
            fe::booAgregarObjeto(objetos, "DEC_190", colValores);
        });
    }
    // The presenter comes with no records or with both; a single one is error 805. This check and
    // the next both run, so both errors can be collected.
    const std::size_t presentador = run.objPresentador->colRegistros.size();
    if (presentador != 0 && presentador != 2) {
        Principal::ColeccionarErrorGrave(run, "805", run.strReferencia(), p_colErrores, "");
        ok = false;
    }
    if (colRegistros.size() != esperados) {
        Principal::ColeccionarErrorGrave(run, "804", run.strReferencia(), p_colErrores, "");
        ok = false;
    }
    // Counted before it is decomposed, so a record that fails further down still holds its place
    // in the sequence.
    if (ok) colRegistros.push_back(p_strRegistro);
    formats::Valores mao;
    if (ok) {
        pasos.step([&] {
            std::string formato = p_strTipo;
            if (!run.clsProcesadorFicheros->booFTO_MAO(p_strRegistro, mao, formato)) ok = false;
        });
    }
    if (ok && pasos.ok()) {
        pasos.step([&] {
            // Sets the reference the rules report errors under. For type 8 it is read from the
            // decomposition, because the instance does not have this record's fields yet.
            run.objValidaciones->strReferencia =
                p_strTipo == "1" ? run.strReferencia() : vb::Trim(fe::strValorMAO("RETENEDOR", "REF_8", mao));
            // The limits are checked on the decomposed record, before its fields are converted
            // into the instances.
            if (!run.objValidaciones->booValidarTopesImportes("DEC_190", mao, p_strTipo, p_colErrores)) ok = false;
        });
    }
    if (ok && pasos.ok()) {
        pasos.step([&] {
            if (!fe::booMAO_MEM(objetos, mao, colValores, "RETENEDOR")) ok = false;
        });
        pasos.step([&] {
            if (!fe::booMAO_MEM(objetos, mao, colValores, "DEC_190")) ok = false;
        });
        // Has to follow the conversion, which brings the declarant's NIF. Without a marks manager
        // the NIF counts as not marked. booGuardarRegistro later copies the mark into the type 1
        // record.
        pasos.step([&] {
            ValoresObjeto& retenedor = colValores.item("RETENEDOR");
            vb::Variant nif = std::string();
            objetos.RecuperarValor("RETENEDOR", "NIF_RET_1", nif, retenedor);
            const bool marcado = run.clsGestorMarcas != nullptr && run.clsGestorMarcas->booMarcado(*nif.text());
            const std::string marca = mi::clsMarcasEspeciales().strMarcaEstadistica(
                run.clsGestorParametros->BooQvd(), run.clsGestorParametros->strParametro("TIPO_ORIGEN"), marcado);
            objetos.AsignarValor("RETENEDOR", "MARCA_ESTADISTICA", marca, retenedor);
        });
    }
    if (!ok || !pasos.ok()) {
        booAdicionalCargado = false;
        return false;
    }
    clsValidaciones190& reglas = *run.objValidaciones;
    pasos.step([&] {
        // Missing obligatory data does not fail the record; it only lowers the caller's flag. The
        // flag is not set to true here, so the caller must start it as true.
        if (!booValidarObligatorios(p_Declaracion, p_colErrores, p_strTipo)) p_booDatosObligatoriosOK = false;
        if (!reglas.booValidarModeloEjercicio(p_Declaracion.lngEjercicio(), colValores, p_colErrores, "RETENEDOR",
                                              p_strTipo))
            ok = false;
        // From here the reference comes from the loaded instance. Both groups of rules run even if
        // the first fails, so that their errors are collected together.
        if (p_strTipo == "8") {
            reglas.strReferencia = p_Declaracion.strReferencia();
            if (!reglas.booValidarDatosDeclarante(colValores, p_colErrores)) ok = false;
            if (!booValidarDeclaracionDeclarante(p_Declaracion, p_colErrores)) ok = false;
        }
    });
    // True only after a type 8 record that loaded and passed its rules; a type 1 record leaves it
    // false.
    booAdicionalCargado = ok && pasos.ok() && p_strTipo == "8";
    return ok && pasos.ok();
}

bool clsDeclarante::booValidarObligatorios(clsDeclaracion& p_Declaracion, mi::ListaErroresMI& p_colErrores,
                                           const std::string& p_strTipo) {
    return ui::trappedBool("Validar Obligatorios", [&] {
        clsValidaciones190& reglas = *p_Declaracion.objPresentacion->objValidaciones;
        // Both results are taken before they are combined; a direct && would skip the DEC_190
        // check, and its errors, once RETENEDOR failed.
        const bool retenedor =
            reglas.booValidarDatosObligatorios(colValores.item("RETENEDOR"), p_colErrores, "RETENEDOR", p_strTipo);
        const bool declaracion =
            reglas.booValidarDatosObligatorios(colValores.item("DEC_190"), p_colErrores, "DEC_190", p_strTipo);
        return retenedor && declaracion;
    });
}

bool clsDeclarante::booValidarDeclaracionDeclarante(clsDeclaracion& p_Declaracion, mi::ListaErroresMI& p_colErrores) {
    return ui::trappedBool("Validar Declaración", [&] {
        clsValidaciones190& reglas = *p_Declaracion.objPresentacion->objValidaciones;
        reglas.strReferencia = p_Declaracion.strReferencia();
        // As above, the three groups run in full before the answer is formed, so one call collects
        // the errors of all three.
        const bool declaracion = reglas.booValidarDatosDeclaracion(colValores, p_colErrores);
        const bool auxiliares = reglas.booValidarDatosAuxiliares(colValores, p_colErrores);
        const bool importes = reglas.booValidarImportesDeclarante(colValores, p_colErrores);
        return declaracion && auxiliares && importes;
    });
}

}  // namespace m190
