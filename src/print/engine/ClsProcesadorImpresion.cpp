/*
 * Loads the definition of a document's pages from the database and drives their printing to a
 * print-record file or to the printer. booIniciar must succeed first; the objProcesadorImpresion
 * functions then make output processors, copies that share the loaded pages and messages and open
 * one destination. lngModo_ ties the parts together: 0 is no output, 1 the file writer and 2 the
 * printer, and it is set once the destination has opened. The print methods find a page object and
 * pass it this processor. FinalizarDocumento ends the output, Preview shows a finished file, and
 * DestruirCarpetasTemporales clears the folders made for file output.
 */
#include "print/engine/ClsProcesadorImpresion.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <cstdio>
#include <random>

#include "common/UTL_FIC.h"
#include "platform/print/Printer.h"
#include "platform/qtui/Espera.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/engine/B_Impresion.h"
#include "print/engine/B_PRINTER.h"
#include "print/engine/F_IMAGENES.h"
#include "print/engine/F_PREVIEW.h"
#include "print/engine/clsCampoImpresion.h"
#include "print/engine/clsDocumentoImpresion.h"
#include "print/engine/clsListaImpresion.h"
#include "print/engine/clsPaginaImpresion.h"

// The definition an output processor shares with its origin.
struct ClsProcesadorImpresion::Definicion {
    // Shared pointers, not copies: origin and output processors work on the same page objects, so
    // a change made to a page through one is seen by the others, and the pages outlive the origin
    // while a copy holds them.
    std::shared_ptr<Paginas> colPaginas;
    std::shared_ptr<Paginas> colPaginasNormales;
    std::shared_ptr<Paginas> colPaginasAnexo;
    std::shared_ptr<clsGesMSG> objGesMensajes;
};

namespace {

std::string normal(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

void informar(const std::string& texto) { ui::msgBox(texto, ui::style::Information); }

// Lets the accessors return a reference even before a definition has been loaded.
const ClsProcesadorImpresion::Paginas& sinPaginas() {
    static const ClsProcesadorImpresion::Paginas vacias;
    return vacias;
}

// The print library's application title for the length of a call.
class TituloAplicacion {
public:
    // The earlier title is saved by the initialiser before the body replaces it; the destructor
    // puts it back on any way out, including an early return or an exception.
    explicit TituloAplicacion(const std::string& titulo) : anterior_(ui::dialogs().defaultTitle()) {
        ui::dialogs().setDefaultTitle(titulo);
    }
    ~TituloAplicacion() { ui::dialogs().setDefaultTitle(anterior_); }

private:
    std::string anterior_;
};

// Builds a name such as P042007 under QVD, from a random 42 and index 7. The random part is drawn
// anew on each call, so a retry changes both parts. A failure gives an empty path.
std::string strNombreCarpetaTemporal(const std::string& base, long indice) {
    static std::mt19937 generador{std::random_device{}()};
    try {
        const long n = std::uniform_int_distribution<long>(1, 999)(generador);
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "P%03ld%03ld", n, indice);
        return UTL_FIC::strComponerRuta(UTL_FIC::strComponerRuta(base, "QVD"), nombre);
    } catch (...) {
        return {};
    }
}

// The page of `codigo` among `paginas`; a missing one is shown, with the failure of `operacion`.
const std::shared_ptr<clsPaginaImpresion>* paginaOAviso(const ClsProcesadorImpresion::Paginas& paginas,
                                                        const std::string& codigo, const std::string& operacion) {
    // The code is looked up exactly as given, whereas objPagina trims and capitalises it first.
    // The result points at the collection's own entry, so it must not be kept across a new load.
    const auto* pagina = paginas.find(codigo);
    if (!pagina) {
        ui::showFailure(operacion, vb::runtimeErrorText(vb::err::InvalidCall));
        ui::msgBox(ui::MessageBoxRequest{"No se encuentra la página cuyo código es '" + codigo + "'",
                                         ui::Buttons::OK, ui::Icon::Information, ui::DefaultButton::First, " "});
    }
    return pagina;
}

}  // namespace

ClsProcesadorImpresion::ClsProcesadorImpresion() {
    // A processor without its pictures still works: frmImagenes_ stays null and the picture
    // accessors below return an empty image.
    try {
        frmImagenes_ = std::make_unique<F_IMAGENES>();
    } catch (...) {
    }
}

ClsProcesadorImpresion::~ClsProcesadorImpresion() {
    // Only the picture form is closed here; the temporary folders are left to
    // DestruirCarpetasTemporales.
    if (frmImagenes_) frmImagenes_->Cerrar();
}

// ---- Properties -----------------------------------------------------------------------------

const ClsProcesadorImpresion::Paginas& ClsProcesadorImpresion::colPaginasNormales() const {
    return colPaginasNormales_ ? *colPaginasNormales_ : sinPaginas();
}

const ClsProcesadorImpresion::Paginas& ClsProcesadorImpresion::colPaginasAnexo() const {
    return colPaginasAnexo_ ? *colPaginasAnexo_ : sinPaginas();
}

std::string ClsProcesadorImpresion::strVersionAplicacion() const {
    char version[32];
    // Two digits at least for each part: 3 and 7 give V0307. The revision is not included.
    std::snprintf(version, sizeof version, "V%02ld%02ld", lngAppMajor_, lngAppMinor_);
    return version;
}

void ClsProcesadorImpresion::strImpresora(const std::string& nombre) { strImpresora_ = vb::Trim(nombre); }

void ClsProcesadorImpresion::lngOrientacion(long codigo) {
    // A wrong code is reported and the earlier orientation stays in force.
    if (codigo != 1 && codigo != 2) {
        informar("Código de orientación de página incorrecto: " + std::to_string(codigo));
        return;
    }
    lngOrientacion_ = codigo;
}

void ClsProcesadorImpresion::TipoLetra(const std::string& nombre) { strTipoLetra_ = vb::Trim(nombre); }

// With no font set, values are printed in COURIER.
std::string ClsProcesadorImpresion::strTipoLetra() const { return strTipoLetra_.empty() ? "COURIER" : strTipoLetra_; }

// Empty text resets the size to 0; text that is not a number is ignored and the earlier size
// stays. Copias follows the same rule.
void ClsProcesadorImpresion::TamanoLetra(const std::string& texto) {
    if (texto.empty()) {
        dblTamanoLetra_ = 0;
        return;
    }
    if (vb::IsNumeric(texto)) dblTamanoLetra_ = vb::Variant(texto).toDouble();
}

void ClsProcesadorImpresion::Copias(const std::string& texto) {
    if (texto.empty()) {
        lngCopias_ = 0;
        return;
    }
    if (vb::IsNumeric(texto)) lngCopias_ = vb::Variant(texto).toLong();
}

std::string ClsProcesadorImpresion::strFicheroDOC() const {
    // Empty until file mode has created the writer, and again after Cerrar_DOC has released it.
    return frmProcesadorDOC_ ? frmProcesadorDOC_->strFicheroDOC() : std::string();
}

const QImage& ClsProcesadorImpresion::picEjemplarNoValido() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const QImage ninguna;
    return frmImagenes_ ? frmImagenes_->picEjemplarNoValido() : ninguna;
}

const QImage& ClsProcesadorImpresion::picEjemplarNoValidoDesarrollo() const {
    static const QImage ninguna;
    return frmImagenes_ ? frmImagenes_->picEjemplarNoValidoDesarrollo() : ninguna;
}

// ---- Start and definition ---------------------------------------------------------------

bool ClsProcesadorImpresion::booIniciar(db::Database& p_Dtb, const std::string& p_strIdioma,
                                        const std::string& p_strDocumento, const std::string& p_strCarpetaWMF,
                                        const std::string& p_strCodigoAplicacion, long p_lngAppMajor,
                                        long p_lngAppMinor, long p_lngAppRevision,
                                        const std::string& p_strTablaImpresosDocumentos,
                                        const std::string& p_strTablaImpresosPaginas,
                                        const std::string& p_strTablaImpresosCampos,
                                        const std::string& p_strTablaImpresosListas,
                                        const std::string& p_strTablaMensajes) {
    strGrupo.clear();
    strIDContenido.clear();
    // The null definition makes booIniciarObjeto read the pages from the database instead of
    // sharing those of another processor.
    return booIniciarObjeto(p_Dtb, p_strIdioma, p_strDocumento, p_strCarpetaWMF, p_strCodigoAplicacion, p_lngAppMajor,
                            p_lngAppMinor, p_lngAppRevision, p_strTablaImpresosDocumentos, p_strTablaImpresosPaginas,
                            p_strTablaImpresosCampos, p_strTablaImpresosListas, p_strTablaMensajes, nullptr);
}

// Common start of an origin, which loads its definition, and of an output processor, which
// receives one.
bool ClsProcesadorImpresion::booIniciarObjeto(
    db::Database& p_Dtb, const std::string& p_strIdioma, const std::string& p_strDocumento,
    const std::string& p_strCarpetaWMF, const std::string& p_strCodigoAplicacion, long p_lngAppMajor,
    long p_lngAppMinor, long p_lngAppRevision, const std::string& p_strTablaImpresosDocumentos,
    const std::string& p_strTablaImpresosPaginas, const std::string& p_strTablaImpresosCampos,
    const std::string& p_strTablaImpresosListas, const std::string& p_strTablaMensajes,
    const Definicion* p_definicion) {
    return ui::trappedBool("booIniciarObjeto", [&] {
        // Back to no output first, so a start that fails leaves the print and preview methods with
        // no destination to act on.
        lngModo_ = 0;
        strGrupo.clear();
        strIDContenido.clear();
        // Dropped so that a new start with another language or table does not keep the old
        // messages.
        objGesMensajes_.reset();
        if (!p_definicion) {
            if (!booCargarDefinicionImpresos(p_Dtb, p_strIdioma, p_strDocumento, p_strTablaImpresosDocumentos,
                                             p_strTablaImpresosPaginas, p_strTablaImpresosCampos,
                                             p_strTablaImpresosListas)) {
                informar("Error en la carga de la definición de los impresos de '" + p_Dtb.path() + "'.");
                return false;
            }
        } else {
            // An output processor takes the collections over, so creating one does not read the
            // page tables again.
            colPaginas_ = p_definicion->colPaginas;
            colPaginasNormales_ = p_definicion->colPaginasNormales;
            colPaginasAnexo_ = p_definicion->colPaginasAnexo;
            objGesMensajes_ = p_definicion->objGesMensajes;
        }
        // True for an origin, and for a copy whose origin had no messages to share.
        if (!objGesMensajes_) {
            auto mensajes = std::make_shared<clsGesMSG>();
            mensajes->strTabla = p_strTablaMensajes;
            const std::string idioma = normal(p_strIdioma);
            // E and EUS select E; any other language, an empty one included, selects C.
            mensajes->strIdioma = (idioma == "E" || idioma == "EUS") ? "E" : "C";
            if (!mensajes->booCargar(p_Dtb)) {
                informar("No se pudo cargar el gestor de mensajes");
                return false;
            }
            // Stored after a successful load, so objGesMensajes_ never holds a half-loaded manager
            // from here.
            objGesMensajes_ = std::move(mensajes);
        }
        if (!UTL_FIC::booExisteCarpeta(p_strCarpetaWMF)) {
            informar("No se encuentra la carpeta '" + p_strCarpetaWMF + "'.");
            return false;
        }
        // The settings are stored once the checks have passed. After a false result the page
        // collections may already be new while these fields still hold their earlier values.
        strCarpetaWMF_ = p_strCarpetaWMF;
        strCodigoAplicacion_ = normal(p_strCodigoAplicacion);
        lngAppMajor_ = p_lngAppMajor;
        lngAppMinor_ = p_lngAppMinor;
        lngAppRevision_ = p_lngAppRevision;
        // A plain pointer without ownership: the database must outlive this processor, because
        // objCopiaProcesadorImpresion uses it later. It also serves as the sign that a start has
        // succeeded.
        objDtb_ = &p_Dtb;
        strTablaImpresosDocumentos_ = p_strTablaImpresosDocumentos;
        strTablaImpresosPaginas_ = p_strTablaImpresosPaginas;
        strTablaImpresosCampos_ = p_strTablaImpresosCampos;
        strTablaImpresosListas_ = p_strTablaImpresosListas;
        strTablaMensajes_ = p_strTablaMensajes;
        strIdioma_ = p_strIdioma;
        strDocumento_ = p_strDocumento;
        return true;
    });
}

bool ClsProcesadorImpresion::booCargarDefinicionImpresos(db::Database& p_Dtb, const std::string& p_strIdioma,
                                                         const std::string& p_strDocumento,
                                                         const std::string& p_strTablaDocumentos,
                                                         const std::string& p_strTablaPaginas,
                                                         const std::string& p_strTablaCampos,
                                                         const std::string& p_strTablaListas) {
    // New collections instead of emptying the old ones: output processors made earlier may share
    // the old ones and must keep their pages.
    colDocumentos_ = std::make_shared<Documentos>();
    colPaginas_ = std::make_shared<Paginas>();
    colPaginasNormales_ = std::make_shared<Paginas>();
    colPaginasAnexo_ = std::make_shared<Paginas>();
    bool ok = true;
    try {
        const std::string idioma = normal(p_strIdioma);
        // The language picks the columns for descriptions and files; anything but E or EUS reads
        // the CAS ones.
        const bool euskera = idioma == "E" || idioma == "EUS";
        const std::string descripcion = euskera ? "DES_EUS" : "DES_CAS";
        const std::string fichero = euskera ? "FIC_EUS" : "FIC_CAS";
        const std::string documento = normal(p_strDocumento);
        std::string sql = "SELECT ID_DOCUMENTO, " + descripcion + " AS DESCRIPCION, MARCAS FROM " +
                          db::bracketName(p_strTablaDocumentos);
        // Without a document code the pages of all documents in the table are loaded.
        if (!documento.empty()) sql += " WHERE ID_DOCUMENTO = " + db::quoteText(documento);
        const auto documentos = UTL_BAS::colConsultaDAO(p_Dtb, sql, 0);
        if (!documentos) return false;
        for (const FilaConsulta& fila : *documentos) {
            auto doc = std::make_shared<clsDocumentoImpresion>();
            if (!doc->booAsignarPopiedades(fila)) {
                // The loop goes on after a bad row, so each one is reported, and the load is given
                // up after the last.
                informar("Error al cargar los documentos.");
                ok = false;
                continue;
            }
            colDocumentos_->add(doc, doc->strCodigo);
        }
        if (!ok) return false;
        // The pages are read per document, in the order of ORDEN. That order of insertion is what
        // an index passed to strPaginaGrid counts by.
        for (const auto& doc : *colDocumentos_) {
            const std::string paginas = "SELECT ID_DOCUMENTO, ID_PAGINA, MARCAS, NUM_HOJA, " + descripcion +
                                        " AS DESCRIPCION, " + fichero +
                                        " AS FICHERO, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG FROM " +
                                        db::bracketName(p_strTablaPaginas) +
                                        " WHERE ID_DOCUMENTO = " + db::quoteText(doc->strCodigo) + " ORDER BY ORDEN";
            const auto filas = UTL_BAS::colConsultaDAO(p_Dtb, paginas, 0);
            if (!filas) return false;
            for (const FilaConsulta& fila : *filas) {
                // A row without a page code has nothing to be found by and is skipped without
                // failing the load.
                if (B_FUN_IMAGEN::booValorNulo(fila["ID_PAGINA"])) continue;
                auto pagina = std::make_shared<clsPaginaImpresion>();
                // Unlike a bad document row, a bad page ends the load at once.
                if (!pagina->booAsignarPropiedades(p_Dtb, *doc, fila, p_strTablaListas, p_strTablaCampos))
                    return false;
                // A page goes into the full collection and into exactly one of the other two; both
                // entries are the same object. Any mark but A counts as a normal page.
                colPaginas_->add(pagina, pagina->strCodigo);
                if (normal(pagina->strAnexo) == "A") colPaginasAnexo_->add(pagina, pagina->strCodigo);
                else colPaginasNormales_->add(pagina, pagina->strCodigo);
            }
        }
    } catch (...) {
        ui::showFailure("booCargarDefinicionImpresos", ui::describeCurrentException());
        return false;
    }
    return ok;
}

clsPaginaImpresion* ClsProcesadorImpresion::objPagina(const std::string& p_strCodigo) const {
    // The code is trimmed and capitalised before the search. The returned pointer belongs to the
    // collection: the caller must not delete it, and a missing page gives null after a message.
    if (const auto* pagina = colPaginas_->find(normal(p_strCodigo))) return pagina->get();
    ui::msgBox("No se pudo recuperar la página '" + p_strCodigo + "'.");
    return nullptr;
}

std::string ClsProcesadorImpresion::strPaginaGrid(int p_intPagina) const {
    // A failing lookup ends in the trap and gives empty text, as in strCamposGrid.
    return ui::trapped<std::string>("Grid Página", {},
                                    [&] { return colPaginas_->item(p_intPagina)->strPropiedadesGrid(); });
}

std::string ClsProcesadorImpresion::strCamposGrid(ClsProcesadorImpresion& p_objPi, const std::string& p_strPagina,
                                                  long p_lngNumCampo) const {
    return ui::trapped<std::string>("Grid Campos", {}, [&] {
        return colPaginas_->item(p_strPagina)->strPropiedadesCampos(p_objPi, p_lngNumCampo);
    });
}

// ---- Output processors and temporary folders ------------------------------------------------

std::unique_ptr<ClsProcesadorImpresion> ClsProcesadorImpresion::objCopiaProcesadorImpresion() {
    return ui::trapped<std::unique_ptr<ClsProcesadorImpresion>>("objCopiaProcesadorImpresion", nullptr, [&] {
        auto copia = std::make_unique<ClsProcesadorImpresion>();
        // What is handed over is the loaded definition. Printer, font, size, orientation and
        // copies set on the origin are not passed on, so they must be set on the copy.
        const Definicion definicion{colPaginas_, colPaginasNormales_, colPaginasAnexo_, objGesMensajes_};
        // The same list, not a second one: a folder created by the copy is removed when the origin
        // clears its folders.
        copia->colCarpetasTemporales = colCarpetasTemporales;
        copia->almohadilla = almohadilla;
        bool ok = false;
        if (objDtb_) {
            copia->strGrupo.clear();
            copia->strIDContenido.clear();
            ok = copia->booIniciarObjeto(*objDtb_, strIdioma_, strDocumento_, strCarpetaWMF_, strCodigoAplicacion_,
                                         lngAppMajor_, lngAppMinor_, lngAppRevision_, strTablaImpresosDocumentos_,
                                         strTablaImpresosPaginas_, strTablaImpresosCampos_, strTablaImpresosListas_,
                                         strTablaMensajes_, &definicion);
        } else {
            informar("No se encuentra la carpeta '" + strCarpetaWMF_ + "'.");
        }
        // A copy whose start failed is destroyed here, so a caller holds either a started
        // processor or null.
        return ok ? std::move(copia) : nullptr;
    });
}

std::unique_ptr<ClsProcesadorImpresion> ClsProcesadorImpresion::objProcesadorImpresion_ModoFichero(
    const std::string& p_strTipoEjemplar, const std::string& p_strReferenciaDocumento, bool p_booSoloDatos) {
    return ui::trapped<std::unique_ptr<ClsProcesadorImpresion>>("objProcesadorImpresion_ModoFichero", nullptr, [&] {
        auto copia = objCopiaProcesadorImpresion();
        // The copy is tested first, as it may be null; a copy that cannot open its file is
        // discarded too.
        if (!copia || !copia->booIniciarDOC_ModoFichero(p_strTipoEjemplar, p_strReferenciaDocumento, p_booSoloDatos))
            return std::unique_ptr<ClsProcesadorImpresion>();
        return copia;
    });
}

std::unique_ptr<ClsProcesadorImpresion> ClsProcesadorImpresion::objProcesadorImpresion_ModoImpresion(
    const std::string& p_strImpresora) {
    return ui::trapped<std::unique_ptr<ClsProcesadorImpresion>>("objProcesadorImpresion_ModoImpresion", nullptr, [&] {
        auto copia = objCopiaProcesadorImpresion();
        if (!copia || !copia->booIniciarDOC_ModoImpresora(p_strImpresora)) return std::unique_ptr<ClsProcesadorImpresion>();
        return copia;
    });
}

bool ClsProcesadorImpresion::booIniciarDOC_ModoFichero(const std::string& p_strTipoEjemplar,
                                                       const std::string& p_strReferencia, bool p_booSoloDatos) {
    return ui::trappedBool("booIniciarDOC_ModoFichero", [&] {
        strGrupo.clear();
        strIDContenido.clear();
        const std::string base = UTL_FIC::strDirectorioTemporal();
        long indice = 0;
        std::string candidata = strNombreCarpetaTemporal(base, 0);
        // Ends at a free name or after index 1000, which makes at most 1001 attempts.
        while (UTL_FIC::booExisteCarpeta(candidata) && indice <= 999) {
            ++indice;
            candidata = strNombreCarpetaTemporal(base, indice);
        }
        // Needed because the loop also ends when the attempts run out with the last name still
        // taken.
        if (UTL_FIC::booExisteCarpeta(candidata)) {
            informar("Iniciar impresión a fichero: No se pudo crear la carpeta temporal.");
            return false;
        }
        if (!UTL_FIC::booCrearRuta(candidata)) {
            informar("No se pudo crear '" + candidata + "'.");
            return false;
        }
        // Noted before the writer starts, so that the folder is cleared later even if the start
        // fails.
        colCarpetasTemporales->add(candidata);
        frmProcesadorDOC_ = std::make_unique<F_PROCESADOR_DOC>();
        // The writer is told 1 for data alone and 2 otherwise.
        if (!frmProcesadorDOC_->booIniciarDOC(candidata, p_strTipoEjemplar, p_strReferencia, p_booSoloDatos ? 1 : 2,
                                              this))
            return false;
        // Set last: a writer that failed to start exists but is ignored, because the methods that
        // end or close the output test the mode as well.
        lngModo_ = 1;
        return true;
    });
}

bool ClsProcesadorImpresion::booIniciarDOC_ModoImpresora(const std::string& p_strImpresora) {
    return ui::trappedBool("booIniciarDOC_ModoImpresora", [&] {
        strGrupo.clear();
        strIDContenido.clear();
        // Goes through the setter, which trims the name, so the lines below use strImpresora_ and
        // not the parameter.
        strImpresora(p_strImpresora);
        if (!B_PRINTER::booImpresora_Seleccionar(strImpresora_)) return false;
        // Uses this processor's orientation; a later EstablecerOrientacion can change it for a
        // single page.
        if (!B_PRINTER::booImpresora_Inicializar(strImpresora_, lngOrientacion_)) return false;
        lngModo_ = 2;
        return true;
    });
}

// With no output open there is nothing to end, and the result is true.
bool ClsProcesadorImpresion::FinalizarDocumento() {
    try {
        if (lngModo_ == 1 && frmProcesadorDOC_) return frmProcesadorDOC_->FinDocumento();
        if (lngModo_ == 2) return B_PRINTER::Impresora_FinDocumento();
    } catch (...) {
        return false;
    }
    return true;
}

void ClsProcesadorImpresion::Cerrar_DOC() {
    try {
        if (lngModo_ == 1 && frmProcesadorDOC_) {
            frmProcesadorDOC_->Cerrar();
            // Releasing the writer empties strFicheroDOC() while the mode stays 1, so the path
            // must be taken, and any preview shown, before this call.
            frmProcesadorDOC_.reset();
        }
    } catch (...) {
    }
}

void ClsProcesadorImpresion::EstablecerOrientacion(long p_lngOrientacion) {
    if (lngModo_ != 2) return;
    ui::trapped<bool>("Establecer Orientación", false, [&] {
        // -1 stands for the processor's own orientation; B_PRINTER ignores values other than 1 and
        // 2.
        B_PRINTER::EstablecerOrientacion(p_lngOrientacion == -1 ? lngOrientacion_ : p_lngOrientacion);
        return true;
    });
}

void ClsProcesadorImpresion::DestruirCarpetasTemporales() {
    if (!colCarpetasTemporales) return;
    // Takes the first folder until none is left. The list is shared with the output processors, so
    // one call also removes the folders, and the print files in them, of the others.
    while (colCarpetasTemporales->count() > 0) {
        const std::string carpeta = colCarpetasTemporales->item(1);
        UTL_FIC::VaciarCarpeta(carpeta);
        try {
            UTL_FIC::BorrarCarpeta(carpeta);
        } catch (...) {
        }
        // The entry goes even when the folder could not be deleted; otherwise the loop would
        // return to it for ever.
        colCarpetasTemporales->remove(1);
    }
}

// ---- Page composition ------------------------------------------------------------------------

void ClsProcesadorImpresion::ImprimirPagina(const DatosImpresion& p_Datos, const std::string& p_strPagina,
                                            const std::string& p_strTitulo, bool p_booImprimirSiempre,
                                            const DatosImpresionListas* p_colDatosImpresionListas) {
    try {
        // Messages shown while the page prints carry this title. The outcome is not returned;
        // booImprimirPagina is the call that gives it.
        TituloAplicacion titulo(p_strTitulo);
        MAC_ImprimirPagina(p_Datos, p_strPagina, p_booImprimirSiempre, p_colDatosImpresionListas);
    } catch (...) {
    }
}

void ClsProcesadorImpresion::MAC_ImprimirPagina(const DatosImpresion& p_Datos, const std::string& p_strPagina,
                                                bool p_booImprimirSiempre,
                                                const DatosImpresionListas* p_colDatosImpresionListas) {
    const auto* pagina = paginaOAviso(*colPaginas_, p_strPagina, "Imprimir Documento");
    if (!pagina) return;
    ui::trapped<bool>("Imprimir Documento", false, [&] {
        return (*pagina)->ImprimirPag(*this, p_Datos, p_booImprimirSiempre, p_colDatosImpresionListas);
    });
}

bool ClsProcesadorImpresion::booImprimirPagina(const std::string& p_strCodigoPagina,
                                               const DatosImpresion& p_colDatosMAC,
                                               const DatosImpresionListas* p_colDatosImpresionListas,
                                               bool p_booImprimirSiempre) {
    return ui::trappedBool("booImprimirPagina", [&] {
        // objPagina has already told the user about a missing page, so false is enough here.
        clsPaginaImpresion* pagina = objPagina(p_strCodigoPagina);
        if (!pagina) return false;
        return pagina->ImprimirPag(*this, p_colDatosMAC, p_booImprimirSiempre, p_colDatosImpresionListas);
    });
}

// Splits the rows of the page's lists into sheets. Lists without an annex repeat the page itself
// until the rows run out; lists with one fill the page once and continue on their annex pages.
bool ClsProcesadorImpresion::booImprimirPagina_y_Anexos(const std::string& p_strCodigoPagina,
                                                        const DatosImpresion& p_colDatosMAC,
                                                        const DatosImpresionListas* p_colDatosImpresionListas,
                                                        bool p_booImprimirSiempre) {
    clsPaginaImpresion* pagina = objPagina(p_strCodigoPagina);
    if (!pagina) return false;
    bool error = false;
    bool conAnexo = false;
    bool sinAnexo = false;
    std::size_t maxGrupos = 0;
    // Holds, per list code, the row groups of that list: group 0 for the first sheet, the rest for
    // continuations.
    vb::Collection<std::vector<FilasLista>> grupos;
    try {
        for (const auto& lista : pagina->colListasImpresion()) {
            // Rows that fit on the page, with sublists adding their own lines: 10 lines and a
            // sublist number of 2 give 10 + 10 * 2 = 30.
            const long primera = lista->lngLineas + lista->lngLineas * lista->lngSublista_Numero;
            long continuacion = primera;
            if (!lista->strID_PaginaAnexo.empty()) {
                // An annex page has its own layout, so its groups take their own number of rows.
                continuacion = lista->lngAdi_NumLineas;
                conAnexo = true;
            } else {
                sinAnexo = true;
            }
            // One kind repeats the main page and the other prints it once, so a page that mixes
            // them has no single number of sheets and is refused before anything is printed.
            if (conAnexo && sinAnexo) {
                informar("Los anexos de las listas de la página deben ser, TODOS IGUALES ó TODOS DIFERENTES a la "
                         "primera página.");
                error = true;
                break;
            }
            const DatosLista* datos =
                p_colDatosImpresionListas ? p_colDatosImpresionListas->find(lista->strID_Lista) : nullptr;
            // A list of the page must have data, even if it holds no rows; a missing entry stops
            // the printing.
            if (!datos || !datos->DATOS) {
                ui::showFailure("booImprimirPagina_ConAnexos", vb::runtimeErrorText(vb::err::InvalidCall));
                informar("No se encontró la colección de datos de la lista '" + lista->strID_Lista +
                         "' en la colección p_colDatosImpresionListas");
                error = true;
                break;
            }
            std::vector<FilasLista> suyos;
            FilasLista abierto;
            for (const DatosImpresion& fila : *datos->DATOS) {
                abierto.push_back(fila);
                // The first group uses the page's size and later ones the continuation size: with
                // 10 and 15, 32 rows give groups of 10, 15 and 7. A size of 0 or less is never
                // reached, so the remaining rows stay in one group.
                const long tamano = suyos.empty() ? primera : continuacion;
                if (static_cast<long>(abierto.size()) == tamano) {
                    suyos.push_back(std::move(abierto));
                    // A moved-from vector has no guaranteed content, so it is emptied before it
                    // takes the next rows.
                    abierto.clear();
                }
            }
            // Keeps a last group that is not full, and gives a list without rows one empty group
            // so that its page still prints. An exact fit adds none: 20 rows in tens give two
            // groups.
            if (!abierto.empty() || suyos.empty()) suyos.push_back(std::move(abierto));
            maxGrupos = std::max(maxGrupos, suyos.size());
            grupos.add(std::move(suyos), lista->strID_Lista);
        }
    } catch (...) {
        ui::showFailure("booImprimirPagina_ConAnexos", ui::describeCurrentException());
        error = true;
    }
    if (error) return false;
    // One sheet when the lists go on in annexes, and also for a page that has no lists at all.
    std::size_t hojas = 1;
    if (sinAnexo) {
        hojas = maxGrupos;
        // Shorter lists are filled up with empty groups, so that the index s below exists in each:
        // lists with 3 and 1 groups print 3 sheets, with the second list empty on the last two.
        for (auto& suyos : grupos) suyos.resize(maxGrupos);
    }
    for (std::size_t s = 0; s < hojas; ++s) {
        DatosImpresionListas hoja;
        if (!error) {
            try {
                for (const auto& lista : pagina->colListasImpresion()) {
                    const DatosLista& datos = (*p_colDatosImpresionListas)[lista->strID_Lista];
                    DatosLista entrada;
                    // The totals go with each sheet of the page, not just the last one.
                    entrada.TOTALES = datos.TOTALES;
                    entrada.DATOS = grupos[lista->strID_Lista][s];
                    hoja.add(std::move(entrada), lista->strID_Lista);
                }
            } catch (...) {
                ui::showFailure("booImprimirPagina_ConAnexos", ui::describeCurrentException());
                error = true;
                hoja = DatosImpresionListas();
            }
        }
        if (!booImprimirPagina(p_strCodigoPagina, p_colDatosMAC, &hoja, p_booImprimirSiempre)) error = true;
    }
    // Annexes come after the main page, list by list, and are not begun if that page failed.
    if (!error && conAnexo) {
        for (const auto& lista : pagina->colListasImpresion()) {
            clsPaginaImpresion* anexo = objPagina(lista->strID_PaginaAnexo);
            if (!anexo) continue;
            const auto& suyos = grupos[lista->strID_Lista];
            // Starts at 1 because group 0 is already on the main page. With groups of 10, 15 and 7
            // rows, this prints two annex sheets.
            for (std::size_t g = 1; g < suyos.size(); ++g) {
                if (suyos[g].empty()) continue;
                DatosImpresionListas hoja;
                DatosLista entrada;
                entrada.DATOS = suyos[g];
                // Present but empty: the totals were given to the main page and are not repeated
                // on the annex.
                entrada.TOTALES = DatosImpresion();
                hoja.add(std::move(entrada), lista->strID_Lista);
                // The sheet carries a single list, and true is passed so that the annex is printed
                // whatever the caller chose for the main page.
                if (!booImprimirPagina(anexo->strCodigo, p_colDatosMAC, &hoja, true)) error = true;
            }
        }
    }
    return !error;
}

void ClsProcesadorImpresion::MAC_ImprimirListado(const DatosImpresion& p_Datos, FilasLista& p_DatosLista,
                                                 const std::string& p_strPagina, long p_lngMax,
                                                 const std::string& p_strTitulo, long p_lngSalto) {
    TituloAplicacion titulo(p_strTitulo);
    const auto* pagina = paginaOAviso(*colPaginas_, p_strPagina, "Imprimir Documento");
    if (!pagina) return;
    if (p_lngMax <= 0) return;  // a listing needs room for at least one row per sheet
    // Counted before the loop, because p_DatosLista is handed on as modifiable and its size need
    // not stay the same between sheets.
    const long filas = static_cast<long>(p_DatosLista.size());
    // Rounds up: 25 rows at 10 per sheet give 2 + 1 = 3 sheets, 20 give 2, and no rows give none,
    // so nothing is printed.
    const long hojas = filas / p_lngMax + (filas % p_lngMax > 0 ? 1 : 0);
    for (long h = 0; h < hojas; ++h) {
        (*pagina)->ImprimirListado(*this, p_Datos, p_DatosLista, p_lngMax, p_lngSalto);
        // The break follows each sheet, so whatever is printed next starts on a new page.
        B_Impresion::IniciarNuevaPagina(*this);
    }
}

void ClsProcesadorImpresion::COL_ImprimirAnexo(FilasLista& p_Datos, const std::string& p_strPagina) {
    const auto* pagina = paginaOAviso(*colPaginas_, p_strPagina, "Imprimir Documento");
    if (!pagina) return;
    (*pagina)->ImprimirAnexo(*this, p_Datos);
    B_Impresion::IniciarNuevaPagina(*this);
}

void ClsProcesadorImpresion::ImprimirDePrueba(const std::string& p_strPagina) {
    const auto* pagina = paginaOAviso(*colPaginas_, p_strPagina, "Impresion de prueba");
    if (!pagina) return;
    (*pagina)->ImprimirPaginaPrueba(*this);
    // A test page is a document of its own and is ended at once; any output open on this processor
    // ends with it.
    FinalizarDocumento();
}

// ---- Preview and print-record files ------------------------------------------------------------

void ClsProcesadorImpresion::Preview(bool p_booMostrarEjemplarNoValido, const std::string& p_strReferencia,
                                     const std::string& p_strImpresora, long p_lngTipoPreview, bool& p_booEleccion) {
    // Cleared first, so that each early return below reads as no print requested.
    p_booEleccion = false;
    if (lngModo_ == 0) return;
    if (lngModo_ == 2) {
        informar("La función de previsualización solo está disponible en modo FICHERO");
        return;
    }
    // Also stops here when the writer has been closed, since strFicheroDOC() is then empty.
    if (!UTL_FIC::booExisteFichero(strFicheroDOC())) {
        informar("Antes de previsualizar debe realizar la impresión a fichero.");
        return;
    }
    ui::trapped<bool>("Preview", false, [&] {
        // The guarded pointer turns null if the window is destroyed while the wait below handles
        // events, which is why it is tested before each use.
        QPointer<F_PREVIEW> ventana = new F_PREVIEW;
        // The window must survive its closing, because booImprimir is read from it afterwards.
        ventana->setAttribute(Qt::WA_DeleteOnClose, false);
        ventana->strImpresora = p_strImpresora;
        ventana->strReferencia = normal(p_strReferencia);
        ventana->booMostrarEjemplarNoValido = p_booMostrarEjemplarNoValido;
        ventana->objPI = this;
        // The window's fields are filled in before show(), so it never appears without its file.
        ventana->strFichero = strFicheroDOC();
        ventana->lngTipoPreview = p_lngTipoPreview;
        ventana->show();
        // The wait ends when the window has closed, whatever closed it.
        qtui::esperarMientras([&] { return ventana && ventana->booActivo && ventana->isVisible(); },
                              std::chrono::milliseconds(200));
        // Read before the window is deleted. A window already destroyed counts as no request.
        if (ventana && ventana->booImprimir) p_booEleccion = true;
        // Deleting null is harmless, so this also holds when the window has already gone.
        delete ventana.data();
        QThread::msleep(100);
        // Gives pending events, such as repainting what the window covered, a chance to run before
        // the caller goes on.
        QCoreApplication::processEvents();
        return true;
    });
}

void ClsProcesadorImpresion::Preview_ModoBorrador(const std::string& p_strReferenciaDocumento,
                                                  const std::string& /*p_strIdioma*/,
                                                  const std::string& p_strImpresora) {
    bool descartada = false;
    try {
        // Preview needs somewhere to put the user's choice; in this mode it is dropped, so the
        // caller never learns of a print request.
        Preview(true, p_strReferenciaDocumento, p_strImpresora, 1, descartada);
    } catch (...) {
    }
}

void ClsProcesadorImpresion::Preview_ModoDeclaracion(const std::string& p_strReferenciaDocumento,
                                                     const std::string& /*p_strIdioma*/,
                                                     const std::string& p_strImpresora,
                                                     bool& p_booImpresionSolicitada) {
    try {
        // Same as the draft preview but with type 2, and the user's choice goes back to the
        // caller.
        Preview(true, p_strReferenciaDocumento, p_strImpresora, 2, p_booImpresionSolicitada);
    } catch (...) {
    }
}

void ClsProcesadorImpresion::Preview_ModoLibre(const std::string& /*p_strIdioma*/, const std::string& p_strImpresora,
                                               bool& p_booImpresionSolicitada) {
    try {
        // The free preview asks for no not-valid mark, has no reference and uses type 0.
        Preview(false, {}, p_strImpresora, 0, p_booImpresionSolicitada);
    } catch (...) {
    }
}

bool ClsProcesadorImpresion::booImprimir_DocFichero(const std::string& p_strFichero, const std::string& p_strImpresora,
                                                    bool p_booEndDoc) {
    // Prints on the printer whatever the mode of this processor. With p_booEndDoc false the job
    // stays open, so several files can go into one job that FinImpresionDocFichero ends.
    return B_Impresion::booImprimirDocumentoFichero(*this, p_strFichero, p_strImpresora, p_booEndDoc);
}

bool ClsProcesadorImpresion::FinImpresionDocFichero() {
    try {
        // Does not look at lngModo_, unlike FinalizarDocumento: a processor in file mode can have
        // printed a file and must be able to end that job.
        return B_PRINTER::Impresora_FinDocumento();
    } catch (...) {
        return false;
    }
}

bool ClsProcesadorImpresion::booAgregarFicheroImpresion(const std::string& p_strFichero) {
    try {
        // The target is this processor's own print file, so the writer must exist; the call has to
        // come after the start in file mode and before Cerrar_DOC.
        return B_FUN_IMAGEN::booAgregarFicImpresion(p_strFichero, strFicheroDOC());
    } catch (...) {
        return false;
    }
}
