/*
 * Configures the shared letter base for the reply to a requirement by handing it one set of names
 * (object, property prefixes, connections, captions), adding no behaviour of its own.
 */
#include "documents/model/clsRequerimiento.h"

namespace documentos {

// The object is CONTESTACION although the table is REQUERIMIENTO. nombresReglas has no test for
// this object and serves it from its final return, where CONT_REP_, CONT_CON_ALEG and CONT_CON_DOC
// are repeated; keep both places equal. The designated initialisers must follow the member order
// of the base's structure.
clsRequerimiento::clsRequerimiento()
    : clsCarta({.strClase = "clsRequerimiento",
                .strDocumento = "REQ",
                .strVentana = "F_REQUER",
                .strObjeto = "CONTESTACION",
                .strPrefijo = "CONT_",
                .strTabla = "REQUERIMIENTO",
                .strPrefijoContribuyente = "CONT_CON_",
                .strPrefijoRepresentante = "CONT_REP_",
                .strPantallaPersonas = "F_REQ_PERSONAS",
                .strTituloEUS = "Agindei erantzuna",
                .strTituloCAS = "Contestación a Requerimiento",
                .colConexiones = {"CABECERA_REQUERIMIENTO", "CONTESTACION_REQUERIMIENTO", "REQ_ALEGACION",
                                  "REQ_DOCUMENTACION", "PERSONA_CONTRIBUYENTE_REQ", "PERSONA_REPRESENTANTE_REQ"},
                .strAlegaciones = "CONT_CON_ALEG",
                .strDocumentacion = "CONT_CON_DOC",
                .strFirma = "CONT_FIRMA_FEC",
                .strPeriodo = "CONT_PERIODO",
                .strDescripcionPeriodo = "CONT_PER_DES",
                .booRecurso = false,
                .strTituloMostrar = "Mostrar Requerimiento",
                .strTituloNuevo = "Nuevo Requerimiento",
                .strTituloMEM_BAS = "MEM->BAS",
                .strTituloBAS_MEM = "(Requerimiento) BAS->MEM",
                .strTituloValidar = "VALIDAR Requerimiento",
                .strTituloTratar = "Tratar"}) {}

}  // namespace documentos
