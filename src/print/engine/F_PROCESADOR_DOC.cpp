/*
 * Writes a printed document to a text file in a working folder, holding one page in memory at a
 * time. booIniciarDOC comes first: it opens the file with the document's properties and starts
 * page one, without which the page calls have nothing to fill. Forms and values then mark the held
 * page as modified, and that mark decides whether NuevaPagina, or FinDocumento at the end, has
 * anything to write. Cerrar removes the folder, so it belongs after the last use of the file and
 * its image copies.
 */
#include "print/engine/F_PROCESADOR_DOC.h"

#include <cstdio>

#include "common/UTL_FIC.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Date.h"
#include "print/engine/ClsProcesadorImpresion.h"

// Without a folder, as before the first document is started, the result is empty. With a null
// processor the file name is just ".TXT".
std::string F_PROCESADOR_DOC::strFicheroDOC() const {
    try {
        if (strCarpetaTMP_.empty()) return {};
        return UTL_FIC::strComponerRuta(strCarpetaTMP_, (objPI_ ? objPI_->strCodigoAplicacion() : std::string()) + ".TXT");
    } catch (...) {
        return {};
    }
}

bool F_PROCESADOR_DOC::booIniciarDOC(const std::string& p_strCarpetaTMP, const std::string& p_strTipoEjemplar,
                                     const std::string& p_strReferencia, long /*p_lngModoSalida*/,
                                     ClsProcesadorImpresion* p_objPI) {
    return ui::trappedBool("IniciarDOC", [&] {
        colPagina_.reset();
        booPaginaModificada_ = false;
        lngContadorPaginas_ = 0;
        // The folder has to exist already; it is not created here. A refusal at this point keeps
        // the folder and processor of the former document.
        if (!UTL_FIC::booExisteCarpeta(p_strCarpetaTMP)) {
            ui::msgBox("No se encuentra la carpeta '" + p_strCarpetaTMP + "'.");
            return false;
        }
        colPropiedadesDocumento_ = B_FUN_IMAGEN::colPropiedadesDOC();
        // Read once, so that FECHA and HORA belong to the same instant even around midnight.
        const vb::Date ahora = vb::Now();
        char fecha[16];
        char hora[16];
        std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d", ahora.day(), ahora.month(), ahora.year());
        std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", ahora.hour(), ahora.minute(), ahora.second());
        auto& doc = colPropiedadesDocumento_;
        doc["VERSION_LIBRERIA"].VALOR = B_FUN_IMAGEN::strVersionLibreria();
        doc["FECHA"].VALOR = fecha;
        doc["HORA"].VALOR = hora;
        doc["CODIGO_APLICACION"].VALOR = p_objPI ? p_objPI->strCodigoAplicacion() : std::string();
        doc["VERSION_APLICACION"].VALOR = p_objPI ? p_objPI->strVersionAplicacion() : std::string();
        doc["TIPO_EJEMPLAR"].VALOR = p_strTipoEjemplar;
        doc["REFERENCIA"].VALOR = p_strReferencia;
        // Both must be set before the file is opened, because strFicheroDOC builds the path from
        // them.
        strCarpetaTMP_ = p_strCarpetaTMP;
        objPI_ = p_objPI;
        if (!B_FUN_IMAGEN::booIniciarFicheroDOC(fichero_, strFicheroDOC(), colPropiedadesDocumento_)) return false;
        NuevaPagina();
        return true;
    });
}

void F_PROCESADOR_DOC::NuevaPagina() {
    ui::trapped<bool>("NuevaPagina", false, [&] {
        // The zero count lets the first page open although nothing has been modified. After that a
        // break on an unused page does nothing: with page 1 used, two breaks in a row leave the
        // counter at 2, not 3.
        if (booPaginaModificada_ || lngContadorPaginas_ == 0) {
            // The old page has to be written before colPagina_ is replaced, or its fields would be
            // lost.
            booGuardarPagina();
            ++lngContadorPaginas_;
            colPagina_ = B_FUN_IMAGEN::colNuevaPagina();
        }
        return true;
    });
}

bool F_PROCESADOR_DOC::booCargarPreimpreso(const std::string& p_strFileImagen, const std::string& p_strNumHoja,
                                           const std::string& p_strDescripcion, const std::string& p_strOrientacion,
                                           const std::string& p_strEspecial) {
    return ui::trappedBool("booCargarPreimpreso", [&] {
        // A page that holds just a preprinted form counts as used and gets written.
        booPaginaModificada_ = true;
        if (!colPagina_) {
            ui::msgBox("Error de Paginación", ui::style::OKOnly, "booCargarPreimpreso");
            return false;
        }
        auto& pag = *colPagina_->PROPIEDADES;
        pag["COD_PAGINA"].VALOR = UTL_FIC::strExtraerNombreSinExtension(p_strFileImagen);
        pag["PREIMPRESO_WMF"].VALOR = p_strFileImagen;
        pag["DESCRIPCION"].VALOR = p_strDescripcion;
        pag["NUM_HOJA"].VALOR = p_strNumHoja;
        pag["ORIENTACION"].VALOR = p_strOrientacion;
        pag["ESPECIAL"].VALOR = p_strEspecial;
        // Group and content id are taken as they stand now, so the processor must have them set
        // before this call.
        pag["GRUPO"].VALOR = objPI_ ? objPI_->strGrupo : std::string();
        pag["ID_CONTENIDO"].VALOR = objPI_ ? objPI_->strIDContenido : std::string();
        return true;
    });
}

bool F_PROCESADOR_DOC::booImprimirValor(long p_lngX, long p_lngY, const std::string& p_strValor,
                                        const std::string& p_strTipo, bool /*p_booPruebas*/) {
    return ui::trappedBool("booImprimirValor", [&] {
        booPaginaModificada_ = true;
        if (!colPagina_) {
            ui::msgBox("Error de paginación", ui::style::OKOnly, "booImprimirValor");
            return false;
        }
        std::string valor = p_strValor;
        // For an image the record keeps the path of the copy, not of the original. If the copy
        // fails, no field is added.
        if (p_strTipo == "BMP") {
            valor = strCrearImagenTemporal(p_strValor);
            if (valor.empty()) return false;
        }
        B_FUN_IMAGEN::AgregarCampo(*colPagina_, p_lngX, p_lngY, valor, p_strTipo);
        return true;
    });
}

std::string F_PROCESADOR_DOC::strCrearImagenTemporal(const std::string& ruta) {
    return ui::trapped<std::string>("strCrearImagenTemporal", {}, [&] {
        const std::string extension = UTL_FIC::strExtraerExtension(ruta);
        // The number rises even if the copy then fails, and booIniciarDOC does not reset it, so
        // one object does not reuse a name. The third image, with extension BMP, becomes
        // T0000003.BMP.
        ++lngNumImagen_;
        char numero[32];
        std::snprintf(numero, sizeof numero, "T%07ld.", lngNumImagen_);
        const std::string copia = UTL_FIC::strComponerRuta(strCarpetaTMP_, numero + extension);
        // A working file of the document's folder, which goes with the document.
        return UTL_FIC::booCopiarFichero(ruta, copia, true) ? copia : std::string();
    });
}

bool F_PROCESADOR_DOC::booGuardarPagina() {
    return ui::trappedBool("booGuardarPagina", [&] {
        // Nothing to write counts as success.
        if (!booPaginaModificada_) return true;
        booPaginaModificada_ = false;
        if (!colPagina_) {
            ui::msgBox("Error de paginación", ui::style::OKOnly, "booGuardarPagina");
            return false;
        }
        return B_FUN_IMAGEN::booAgregarPagina(fichero_, *colPagina_);
    });
}

bool F_PROCESADOR_DOC::FinDocumento() {
    try {
        // The last page has no later page break to write it, so it is saved here, before the file
        // is closed.
        booGuardarPagina();
    } catch (...) {
    }
    // A file that could not be written is told: nothing can print it.
    return ui::trapped<bool>("FinDocumento", false, [&] {
        fichero_.cerrar();
        return true;
    });
}

void F_PROCESADOR_DOC::Cerrar() {
    try {
        UTL_FIC::VaciarCarpeta(strCarpetaTMP_);
        UTL_FIC::BorrarCarpeta(strCarpetaTMP_);
    } catch (...) {
    }
}
