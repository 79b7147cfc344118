#pragma once
// Fitting texts into a field's width, the page break on the current output, the printing
// of pages stored in a print-record file and the not-valid-copy stamp.
#include <QImage>
#include <optional>
#include <string>

#include "print/engine/B_FUN_IMAGEN.h"

class ClsProcesadorImpresion;

namespace B_Impresion {

std::string strAlinearIzquierda(const std::string& texto, long ancho);
std::string strAlinearDerecha(const std::string& texto, long ancho);
std::string strAlinearCentro(const std::string& texto, long ancho);
// "I" left, "D" right, "C" centre (trimmed, any case); any other code gives the empty text.
std::string Alinear(const std::string& alineacion, const std::string& texto, long ancho);

// A new page of the writer in file mode, of the printer in printer mode; nothing otherwise.
void IniciarNuevaPagina(ClsProcesadorImpresion& p_objPi);

// One stored page as a print job of its own. False when it could not be printed.
bool ImprimirPaginaImpresora(ClsProcesadorImpresion& p_objPi,
                             const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& p_cabecera,
                             const B_FUN_IMAGEN::Pagina& p_pagina, const std::string& p_strImpresora, bool p_booMarcar,
                             const std::string& p_strBiblioteca);
// One stored page inside the running print job.
bool ImprimirPaginaDocumento(ClsProcesadorImpresion& p_objPi,
                             const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& p_cabecera,
                             const B_FUN_IMAGEN::Pagina& p_pagina);
bool ImprimirPaginaMemorizada(ClsProcesadorImpresion& p_objPi,
                              const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& p_cabecera,
                              const B_FUN_IMAGEN::Pagina& p_pagina, bool p_booTrabajoPropio, bool p_booMarcar,
                              const std::string& p_strImpresora, const std::string& p_strBiblioteca);
void ImprimirMarcarEjemplarNoValido(ClsProcesadorImpresion& p_objPi, const QImage& p_picture);
// Every printable page of a print-record file in the running job; the job is ended when
// asked. A page that cannot be printed (its background is missing) fails the whole job:
// the job is abandoned and the result is false.
bool booImprimirDocumentoFichero(ClsProcesadorImpresion& p_objPi, const std::string& p_strFichero,
                                 const std::string& p_strImpresora, bool p_booEndDoc);

}  // namespace B_Impresion
