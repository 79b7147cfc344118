/*
 * Sets up the shared letter base for the appeal and adds one step of its own: before the base
 * treats the data, the option properties of the RECURSO instance are rewritten from S to a
 * printable cross.
 */
#include "documents/model/clsRecurso.h"

#include "data/objects/clsgestorObjetos.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace documentos {

clsRecurso::clsRecurso()
    : clsCarta({.strClase = "clsRecurso",
                .strDocumento = "REP",
                .strVentana = "F_RECURSO",
                .strObjeto = "RECURSO",
                .strPrefijo = "RECU_",
                .strTabla = "RECURSO",
                .strPrefijoContribuyente = "RECU_REC_",
                .strPrefijoRepresentante = "RECU_REP_",
                .strPantallaPersonas = "F_RECU_PERSONAS",
                .strTituloEUS = "Berraztertzeko errekurtsoa",
                .strTituloCAS = "Recurso de Reposición",
                .colConexiones = {"RECURSO_REPOSICION", "RECURSO_IDENTIFICACION", "RECURSO_SOLICITUD",
                                  "RECURSO_ALEGACION", "RECURSO_DOCUMENTACION", "PERSONA_RECURRENTE_RECURSO",
                                  "PERSONA_REPRESENTANTE_RECURSO"},
                .strAlegaciones = "RECU_ALEGACION",
                .strDocumentacion = "RECU_DOC",
                .strFirma = "RECU_FIRMA_FEC",
                .strPeriodo = "RECU_PERIODO",
                .strDescripcionPeriodo = "RECU_PER_DES",
                .booRecurso = true,
                .strTituloMostrar = "Mostrar Recurso",
                .strTituloNuevo = "Nuevo Recurso",
                .strTituloMEM_BAS = "(Recurso)MEM->BAS",
                .strTituloBAS_MEM = "(Recurso) BAS->MEM",
                .strTituloValidar = "VALIDAR Recurso",
                .strTituloTratar = "Tratar"}) {}

// Works on the instance inside p_Datos through a reference, so the caller's data are changed. The
// eleven options are those listed in Actos and Garantias of clsValidaciones.cpp; an option added
// there must be added here as well to be printed as a cross.
void clsRecurso::Tratar(DatosObjetos& p_Datos, const std::string& p_strIdioma) {
    ui::trapped<bool>("Tratar", false, [&] {
        ValoresObjeto& instancia = p_Datos.item("RECURSO");
        for (const char* opcion : {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                                   "RECU_COMPENSA", "RECU_SANCION", "RECU_OTROS", "RECU_DEPOSITO", "RECU_AVAL",
                                   "RECU_FIANZA", "RECU_SEGURO"}) {
            ui::trapped<bool>("BooleanToCheck", false, [&] {
                vb::Variant valor = std::string();
                objetos().RecuperarValor("RECURSO", opcion, valor, instancia);
                // Case and outer blanks are ignored: " s " gives X, while N or a blank gives an
                // empty text. X itself is not S, so a second pass over values already converted
                // would clear the crosses; convert an instance once.
                const bool marcado = vb::UCase(vb::Trim(valor.toString())) == "S";
                objetos().AsignarValor("RECURSO", opcion, std::string(marcado ? "X" : ""), instancia);
                return true;
            });
        }
        return true;
    });
    // Comes after the conversion, so the base step finds crosses and not S in the option
    // properties.
    clsCarta::Tratar(p_Datos, p_strIdioma);
}

}  // namespace documentos
