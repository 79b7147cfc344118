/*
 * Checks the type-2 records of a declaration one at a time and adds the accepted ones to its
 * totals. booValidar is the entry: the record is split into text values, these fill a copy of a
 * blank PERCEPTOR instance, and the rules then run over both. The last recipient read stays
 * available through perceptorLeido until the next record replaces it. objDeclaracion must be set
 * before the first call, because the managers and the rules are reached through it.
 */
#include "printmodule/m190/clsGrupoPerceptor.h"

#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/ui/Trap.h"
#include "printmodule/m190/FuncionesEspecialesObjetos.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsDeclaracion.h"
#include "printmodule/m190/clsPresentacion.h"

namespace m190 {

namespace fe = FuncionesEspecialesObjetos;

bool clsGrupoPerceptor::booValidar(const std::string& p_strRegistro, mi::ListaErroresMI& p_colErrores) {
    return ui::trappedBool("Validar Perceptor", [&] {
        // The rules object hangs from the presentation and serves its other declarations too, so
        // it is given this declaration's reference before each record.
        objDeclaracion->objPresentacion->objValidaciones->strReferencia = objDeclaracion->strReferencia();
        return booValidarRegistroPerceptor(p_strRegistro, p_colErrores);
    });
}

// The rules read the recipient as typed values, converted from the record's texts as the
// object definitions say; the amount ceilings read the texts themselves.
bool clsGrupoPerceptor::booValidarRegistroPerceptor(const std::string& p_strRegistro, mi::ListaErroresMI& p_colErrores) {
    bool ok = true;
    ui::StepRunner pasos("Validar Registro Perceptor");
    clsPresentacion& run = *objDeclaracion->objPresentacion;
    clsValidaciones190& reglas = *run.objValidaciones;
    formats::Valores mao;
    std::string formato;
    // This refers to the member, so the previous recipient's data stay in it until
    // booNuevoPerceptor assigns over them.
    DatosObjetos& perceptor = enCurso;
    bool cargado = false;
    // Lowered before reading, so that after an unreadable record perceptorLeido answers null and
    // not the recipient before it.
    leidoVigente = false;
    pasos.step([&] {
        cargado = run.clsProcesadorFicheros->booFTO_MAO(p_strRegistro, mao, formato) && booNuevoPerceptor(perceptor) &&
                  fe::booMAO_MEM(*run.clsGestorObjetos, mao, perceptor, "PERCEPTOR");
    });
    if (!cargado) ok = false;
    // The copy is taken ahead of the rules, which receive perceptor by non-const reference and may
    // change it. The flag is raised last, once text and recipient match.
    if (ok && formato == "2") {
        registroLeido = p_strRegistro;
        leido = perceptor;
        leidoVigente = true;
    }
    if (ok) {
        pasos.step([&] {
            // A ceiling failure skips the remaining rules. The next three steps do not test ok, so
            // one of them answering false does not hold back the others.
            if (!reglas.booValidarTopesImportes("PERCEPTOR", mao, "2", p_colErrores)) ok = false;
        });
        if (ok && formato == "2") {
            pasos.step([&] {
                if (!reglas.booValidarDatosObligatorios(perceptor.item("PERCEPTOR"), p_colErrores, "PERCEPTOR", "2"))
                    ok = false;
            });
            pasos.step([&] {
                if (!reglas.booValidar_CodigoProvincia(perceptor, p_colErrores, "PERCEPTOR", "2")) ok = false;
            });
            pasos.step([&] {
                if (!booValidaPerceptor(perceptor, mao, p_colErrores, "2")) ok = false;
            });
            if (ok) {
                pasos.step([&] {
                    if (!booValidarPercepcion(perceptor, p_colErrores)) ok = false;
                });
            }
        }
    }
    // Rejected records count too; the sums below take accepted type-2 records alone.
    ++lngTotalPerceptores;
    if (ok && pasos.ok() && formato == "2") {
        if (!booAcumularDatosPerceptor(perceptor)) ok = false;
    }
    return ok && pasos.ok();
}

const DatosObjetos* clsGrupoPerceptor::perceptorLeido(const std::string& p_strRegistro) const {
    // The whole record text is compared. The pointer leads to a member, so its content changes
    // with the next record checked.
    return leidoVigente && registroLeido == p_strRegistro ? &leido : nullptr;
}

bool clsGrupoPerceptor::booNuevoPerceptor(DatosObjetos& p_Perceptor) {
    if (!vacio) {
        DatosObjetos nuevo;
        // Built in a local first: if the manager fails, vacio stays empty and the next record
        // tries again.
        if (!fe::booAgregarObjeto(*objDeclaracion->objPresentacion->clsGestorObjetos, "PERCEPTOR", nuevo)) return false;
        vacio = std::move(nuevo);
    }
    p_Perceptor = *vacio;
    return true;
}

bool clsGrupoPerceptor::booValidaPerceptor(DatosObjetos& p_Perceptor, const formats::Valores& p_MAO,
                                           mi::ListaErroresMI& p_colErrores, const std::string& p_strTipo) {
    return ui::trappedBool("Valida Perceptor", [&] {
        clsPresentacion& run = *objDeclaracion->objPresentacion;
        bool ok = run.objValidaciones->booValidarModeloEjercicio(objDeclaracion->lngEjercicio(), p_Perceptor,
                                                                 p_colErrores, "PERCEPTOR", p_strTipo);
        vb::Variant nif = std::string();
        // The property name carries the record type: type "2" reads NIF_RET_2. It must equal the
        // declarant's NIF exactly, or error 814 is collected.
        run.clsGestorObjetos->RecuperarValor("PERCEPTOR", "NIF_RET_" + p_strTipo, nif, p_Perceptor.item("PERCEPTOR"));
        if (*nif.text() != objDeclaracion->strNIFDeclarante()) {
            Principal::ColeccionarErrorGrave(run, "814", objDeclaracion->strReferencia(), p_colErrores, "");
            ok = false;
        }
        if (!run.objValidaciones->booValidarDatosPerceptor(p_Perceptor, p_colErrores, p_strTipo)) ok = false;
        return ok;
    });
}

bool clsGrupoPerceptor::booValidarPercepcion(DatosObjetos& p_Perceptor, mi::ListaErroresMI& p_colErrores) {
    return ui::trappedBool("Validar Percepción", [&] {
        clsValidaciones190& reglas = *objDeclaracion->objPresentacion->objValidaciones;
        // Each result is folded into ok without cutting the sequence short, so one record can
        // report failures of several rules.
        bool ok = reglas.booValidarSubclaves(p_Perceptor, p_colErrores);
        if (!reglas.booValidarDiscapacidad(p_Perceptor, p_colErrores)) ok = false;
        if (!reglas.booValidarClavePercepcion(p_Perceptor, p_colErrores)) ok = false;
        if (!reglas.booValidarEjDevengo(p_Perceptor, p_colErrores)) ok = false;
        if (!reglas.booValidar_Importes(p_Perceptor, p_colErrores)) ok = false;
        return ok;
    });
}

bool clsGrupoPerceptor::booAcumularDatosPerceptor(const DatosObjetos& p_Perceptor) {
    return ui::trappedBool("Acumular Datos del Perceptor", [&] {
        const clsgestorObjetos& objetos = *objDeclaracion->objPresentacion->clsGestorObjetos;
        const ValoresObjeto& p = p_Perceptor.item("PERCEPTOR");
        auto importe = [&](const char* propiedad) {
            vb::Variant valor = vb::Currency();
            objetos.RecuperarValor("PERCEPTOR", propiedad, valor, p);
            return valor.toCurrency();
        };
        // With IMP_PERC_INT 1000 and VAL_PER_ESP 200 the first total grows by 1200; with RET_PRACT
        // 150 and ING_CUEN_EFECT 30 the second grows by 180.
        curTotal_Percepciones = curTotal_Percepciones + importe("IMP_PERC_INT") + importe("VAL_PER_ESP");
        curTotal_Retenciones = curTotal_Retenciones + importe("RET_PRACT") + importe("ING_CUEN_EFECT");
        return true;
    });
}

}  // namespace m190
