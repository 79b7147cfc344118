/*
 * Keeps the state of a print run: a definition held as page collections, the messages, and the
 * printer, font, copies and orientation settings. A host calls booIniciar first, then asks for an
 * output processor in file or printer mode, composes pages on that object and closes with
 * FinalizarDocumento. The page collections, messages and temporary folder list sit behind shared
 * pointers, so several processors can hold the same ones. The document form and the images are
 * held by unique pointers, so each processor has its own.
 */
#pragma once
// The print processor through which hosts print: started once with a catalogue and a print
// document, it loads the print definition and the engine's messages and gives output
// processors, each bound to one print-record file (file mode) or to the printer.
#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "common/clsGesMSG.h"
#include "platform/db/Database.h"
#include "platform/vb/Collection.h"
#include "print/engine/DatosImpresion.h"
#include "print/engine/F_PROCESADOR_DOC.h"
#include "print/engine/ValueDrawing.h"

// Names alone are enough here because the header holds these types only through pointers. Code
// that uses the members of a page or document needs the full class.
class clsDocumentoImpresion;
class clsPaginaImpresion;
class F_IMAGENES;

class ClsProcesadorImpresion {
public:
    using Paginas = vb::Collection<std::shared_ptr<clsPaginaImpresion>>;
    using Documentos = vb::Collection<std::shared_ptr<clsDocumentoImpresion>>;
    using Carpetas = vb::Collection<std::string>;

    ClsProcesadorImpresion();
    // Defined out of line because frmImagenes_ is a unique_ptr to F_IMAGENES, which is only
    // declared here; destroying it needs the complete type. An inline or defaulted destructor in
    // this header would not compile.
    ~ClsProcesadorImpresion();
    // Deleting the copy operations also means no implicit move, so a processor is handed on by
    // reference or by unique_ptr, as the two objProcesadorImpresion_ methods do.
    ClsProcesadorImpresion(const ClsProcesadorImpresion&) = delete;
    ClsProcesadorImpresion& operator=(const ClsProcesadorImpresion&) = delete;

    std::string strSeparadorFicheroCarga = "@";
    std::string strGrupo;
    std::string strIDContenido;
    // Folders made by file mode; one list shared by an origin and all its output processors.
    std::shared_ptr<Carpetas> colCarpetasTemporales = std::make_shared<Carpetas>();

    // How values treat "#" when they are printed or previewed; the program chooses it.
    print_engine::HashSign almohadilla = print_engine::HashSign::AsApostrophe;

    // ---- State ----
    const Paginas& colPaginas() const { return *colPaginas_; }
    // Unlike colPaginas_, which starts as an empty collection, the pointers behind this method and
    // colPaginasAnexo start null, so neither collection exists until something sets it.
    const Paginas& colPaginasNormales() const;
    const Paginas& colPaginasAnexo() const;
    // Null until the messages are set. The pointer is not an owning one: it lasts only while some
    // holder of the shared object remains.
    clsGesMSG* objGesMensajes() const { return objGesMensajes_.get(); }
    // Any revision above zero counts as development: version 2.3.0 gives false and 2.3.1 gives
    // true. Before the start the revision is 0, so the answer is false.
    bool booDesarrollo() const { return lngAppRevision_ > 0; }
    std::string strVersionAplicacion() const;
    const std::string& strCarpetaWMF() const { return strCarpetaWMF_; }
    const std::string& strCodigoAplicacion() const { return strCodigoAplicacion_; }
    const std::string& strImpresora() const { return strImpresora_; }
    void strImpresora(const std::string& nombre);
    long lngOrientacion() const { return lngOrientacion_; }
    void lngOrientacion(long codigo);
    void TipoLetra(const std::string& nombre);
    std::string strTipoLetra() const;
    // The size comes in as text but is kept and returned as a double, 8.0 until it is changed.
    // Copias follows the same pattern with a long that starts at 1.
    void TamanoLetra(const std::string& texto);
    double dblTamanoLetra() const { return dblTamanoLetra_; }
    void Copias(const std::string& texto);
    long lngCopias() const { return lngCopias_; }
    // Gives the size of the collection that colPaginas() returns, not a count of sheets printed.
    long lngNumPaginas() const { return colPaginas_->count(); }
    std::string strFicheroDOC() const;

    // ---- Start, definition and look-ups ----
    bool booIniciar(db::Database& p_Dtb, const std::string& p_strIdioma, const std::string& p_strDocumento,
                    const std::string& p_strCarpetaWMF, const std::string& p_strCodigoAplicacion, long p_lngAppMajor,
                    long p_lngAppMinor, long p_lngAppRevision, const std::string& p_strTablaImpresosDocumentos,
                    const std::string& p_strTablaImpresosPaginas, const std::string& p_strTablaImpresosCampos,
                    const std::string& p_strTablaImpresosListas, const std::string& p_strTablaMensajes);
    // The page of that code (trimmed, upper-cased); none, with a message, when there is none.
    clsPaginaImpresion* objPagina(const std::string& p_strCodigo) const;
    // The grid look-ups return plain strings and are const, so they leave this processor's own
    // fields alone. strCamposGrid also takes a second processor by non-const reference, and that
    // one may be changed.
    std::string strPaginaGrid(int p_intPagina) const;
    std::string strCamposGrid(ClsProcesadorImpresion& p_objPi, const std::string& p_strPagina,
                              long p_lngNumCampo) const;

    // ---- Output processors and temporary folders ----
    std::unique_ptr<ClsProcesadorImpresion> objProcesadorImpresion_ModoFichero(const std::string& p_strTipoEjemplar,
                                                                               const std::string& p_strReferenciaDocumento,
                                                                               bool p_booSoloDatos);
    // The caller owns the returned processor, as with file mode; letting the unique_ptr go
    // destroys it together with its document form.
    std::unique_ptr<ClsProcesadorImpresion> objProcesadorImpresion_ModoImpresion(const std::string& p_strImpresora);
    // Ends the document; false when it could not be ended whole (told in its box): there is
    // then nothing to print.
    bool FinalizarDocumento();
    void Cerrar_DOC();
    void EstablecerOrientacion(long p_lngOrientacion);
    void DestruirCarpetasTemporales();

    // ---- Page composition ----
    void ImprimirPagina(const DatosImpresion& p_Datos, const std::string& p_strPagina, const std::string& p_strTitulo,
                        bool p_booImprimirSiempre, const DatosImpresionListas* p_colDatosImpresionListas = nullptr);
    // The lists are optional and default to null here and in ImprimirPagina. The two boo variants
    // below have no default, so the caller must pass the pointer explicitly.
    void MAC_ImprimirPagina(const DatosImpresion& p_Datos, const std::string& p_strPagina, bool p_booImprimirSiempre,
                            const DatosImpresionListas* p_colDatosImpresionListas = nullptr);
    bool booImprimirPagina_y_Anexos(const std::string& p_strCodigoPagina, const DatosImpresion& p_colDatosMAC,
                                    const DatosImpresionListas* p_colDatosImpresionListas, bool p_booImprimirSiempre);
    bool booImprimirPagina(const std::string& p_strCodigoPagina, const DatosImpresion& p_colDatosMAC,
                           const DatosImpresionListas* p_colDatosImpresionListas, bool p_booImprimirSiempre);
    // The rows are taken by non-const reference, here and in COL_ImprimirAnexo, while the page
    // data is const. Do not count on the rows being unchanged after the call.
    void MAC_ImprimirListado(const DatosImpresion& p_Datos, FilasLista& p_DatosLista, const std::string& p_strPagina,
                             long p_lngMax, const std::string& p_strTitulo, long p_lngSalto);
    void COL_ImprimirAnexo(FilasLista& p_Datos, const std::string& p_strPagina);
    void ImprimirDePrueba(const std::string& p_strPagina);

    // ---- Preview and print-record files ----
    void Preview_ModoBorrador(const std::string& p_strReferenciaDocumento, const std::string& p_strIdioma,
                              const std::string& p_strImpresora);
    // The answer comes back through p_booImpresionSolicitada, so the caller needs a variable to
    // pass. Preview_ModoBorrador has no such argument and reports nothing back.
    void Preview_ModoDeclaracion(const std::string& p_strReferenciaDocumento, const std::string& p_strIdioma,
                                 const std::string& p_strImpresora, bool& p_booImpresionSolicitada);
    void Preview_ModoLibre(const std::string& p_strIdioma, const std::string& p_strImpresora,
                           bool& p_booImpresionSolicitada);
    bool booImprimir_DocFichero(const std::string& p_strFichero, const std::string& p_strImpresora, bool p_booEndDoc);
    // Ends the printer's job; a job that cannot be ended is told as Impresora_FinDocumento tells
    // it, and gives false.
    bool FinImpresionDocFichero();
    bool booAgregarFicheroImpresion(const std::string& p_strFichero);

    // ---- Inside the library ----
    db::Database* objDtb() const { return objDtb_; }
    const std::string& strTablaCampos() const { return strTablaImpresosCampos_; }
    // Null while this processor has no document form. The processor keeps ownership, so the
    // pointer must not be deleted or kept beyond its life.
    F_PROCESADOR_DOC* frmProcesadorDOC() const { return frmProcesadorDOC_.get(); }
    long lngModo() const { return lngModo_; }
    // To keep an image, copy the QImage rather than the reference; Qt shares the pixels until one
    // copy is modified, so this costs little.
    const QImage& picEjemplarNoValido() const;
    const QImage& picEjemplarNoValidoDesarrollo() const;

private:
    struct Definicion;

    // Takes what booIniciar takes plus a pointer to a Definicion. That type is private, so outside
    // code cannot supply one. The many neighbouring strings share one type, and two swapped
    // arguments would still compile: the tables go documents, pages, fields, lists, messages.
    bool booIniciarObjeto(db::Database& p_Dtb, const std::string& p_strIdioma, const std::string& p_strDocumento,
                          const std::string& p_strCarpetaWMF, const std::string& p_strCodigoAplicacion,
                          long p_lngAppMajor, long p_lngAppMinor, long p_lngAppRevision,
                          const std::string& p_strTablaImpresosDocumentos, const std::string& p_strTablaImpresosPaginas,
                          const std::string& p_strTablaImpresosCampos, const std::string& p_strTablaImpresosListas,
                          const std::string& p_strTablaMensajes, const Definicion* p_definicion);
    bool booCargarDefinicionImpresos(db::Database& p_Dtb, const std::string& p_strIdioma,
                                     const std::string& p_strDocumento, const std::string& p_strTablaDocumentos,
                                     const std::string& p_strTablaPaginas, const std::string& p_strTablaCampos,
                                     const std::string& p_strTablaListas);
    std::unique_ptr<ClsProcesadorImpresion> objCopiaProcesadorImpresion();
    bool booIniciarDOC_ModoFichero(const std::string& p_strTipoEjemplar, const std::string& p_strReferencia,
                                   bool p_booSoloDatos);
    bool booIniciarDOC_ModoImpresora(const std::string& p_strImpresora);
    void Preview(bool p_booMostrarEjemplarNoValido, const std::string& p_strReferencia,
                 const std::string& p_strImpresora, long p_lngTipoPreview, bool& p_booEleccion);

    std::unique_ptr<F_IMAGENES> frmImagenes_;
    std::shared_ptr<clsGesMSG> objGesMensajes_;
    // A bare pointer, null at first, that objDtb() hands out unchecked. It does not keep the
    // database alive, so the database must outlast every processor pointing to it.
    db::Database* objDtb_ = nullptr;
    std::string strTablaImpresosDocumentos_, strTablaImpresosPaginas_, strTablaImpresosCampos_,
        strTablaImpresosListas_, strTablaMensajes_;
    std::string strIdioma_;
    std::string strDocumento_;
    std::shared_ptr<Documentos> colDocumentos_;
    // Created at once so that colPaginas() and lngNumPaginas() can dereference it before any
    // definition is loaded. Where processors share the collection, a change made through one is
    // seen by all.
    std::shared_ptr<Paginas> colPaginas_ = std::make_shared<Paginas>();
    std::shared_ptr<Paginas> colPaginasNormales_;
    std::shared_ptr<Paginas> colPaginasAnexo_;
    std::string strCarpetaWMF_;
    long lngAppMajor_ = 0, lngAppMinor_ = 0, lngAppRevision_ = 0;
    std::string strCodigoAplicacion_;
    long lngModo_ = 0;
    // Members are destroyed in reverse order of declaration, so the form goes before the page
    // collections, messages and images declared above it. Keep that in mind when reordering
    // fields.
    std::unique_ptr<F_PROCESADOR_DOC> frmProcesadorDOC_;
    std::string strImpresora_;
    long lngOrientacion_ = 1;
    long lngCopias_ = 1;
    std::string strTipoLetra_ = "COURIER NEW";
    double dblTamanoLetra_ = 8.0;
};
