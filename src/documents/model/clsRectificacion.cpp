/*
 * Configures the shared letter base for the rectification letter by handing it one set of names
 * (object, property prefixes, connections, captions), adding no behaviour of its own.
 */
#include "documents/model/clsRectificacion.h"

namespace documentos {

// RECT_REP_, RECT_CON_ALEG and RECT_CON_DOC are repeated in the RECTIFICACION row of
// nombresReglas, so a change here must be made there too, or the validation rules would read other
// properties than the letter uses. The initialisers are designated, so they must keep the order in
// which the base's structure declares its members.
clsRectificacion::clsRectificacion()
    : clsCarta({.strClase = "clsRectificacion",
                .strDocumento = "REC",
                .strVentana = "F_RECTIF",
                .strObjeto = "RECTIFICACION",
                .strPrefijo = "RECT_",
                .strTabla = "RECTIFICACION",
                .strPrefijoContribuyente = "RECT_CON_",
                .strPrefijoRepresentante = "RECT_REP_",
                .strPantallaPersonas = "F_REC_PERSONAS",
                .strTituloEUS = "Zuzentze idazkia",
                .strTituloCAS = "Escrito de Rectificación",
                .colConexiones = {"CABECERA_RECTIFICACION", "ESCRITO_RECTIFICACION", "REC_ALEGACION",
                                  "REC_DOCUMENTACION", "PERSONA_CONTRIBUYENTE_REC", "PERSONA_REPRESENTANTE_REC"},
                .strAlegaciones = "RECT_CON_ALEG",
                .strDocumentacion = "RECT_CON_DOC",
                .strFirma = "RECT_FIRMA_FEC",
                .strPeriodo = "RECT_PERIODO",
                .strDescripcionPeriodo = "RECT_PER_DES",
                .booRecurso = false,
                .strTituloMostrar = "Mostrar Rectificación",
                .strTituloNuevo = "Nueva Rectificación",
                .strTituloMEM_BAS = "MEM->BAS",
                .strTituloBAS_MEM = "(Rectificación) BAS->MEM",
                .strTituloValidar = "VALIDAR Rectificación",
                .strTituloTratar = "Obtener valores calculados"}) {}

}  // namespace documentos
