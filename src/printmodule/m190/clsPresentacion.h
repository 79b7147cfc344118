/*
 * Ties together the data of one filing, which it owns, and the services it works with, which it
 * only borrows through raw pointers that must outlive it. The public calls prepare default values,
 * validate the filing and produce one of the outputs; the private ones are the steps of those
 * outputs. Methods report success as a bool, and the validating and internet calls also add their
 * errors to a list given by the caller.
 */
#pragma once
// One filing run: what one hand-over data file becomes (the presenter, the declarations in
// file order, the run's seal), the services the run control lends it, the filing-level
// checks and the two output roads: the diskette file with its printed forms, or the
// internet file with its cover sheet.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "platform/vb/Currency.h"
#include "printmodule/m190/clsDeclaracion.h"
#include "printmodule/m190/clsPresentador.h"
#include "printmodule/m190/clsValidaciones190.h"
#include "printmodule/support/RegistroErrorMI.h"

class clsgestorObjetos;
class ClsProcesadorImpresion;
namespace db {
class Database;
}
namespace formats {
class clsProcesadorFicheros;
}
namespace mi {
class clsGestorParametros;
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorProgreso;
}  // namespace mi
namespace xml {
class clsGestor_XML;
}
namespace wrappers {
class clsGestorMarImpMI;
}

namespace m190 {

class clsLstDescrip;
class clsDocumentoSalida;

class clsPresentacion {
public:
    clsPresentacion();
    ~clsPresentacion();
    // A copy would leave objValidaciones pointing at the wrong filing, and two destructors would
    // remove the same temporary file.
    clsPresentacion(const clsPresentacion&) = delete;
    clsPresentacion& operator=(const clsPresentacion&) = delete;

    // Services lent by the run control.
    formats::clsProcesadorFicheros* clsProcesadorFicheros = nullptr;
    mi::clsGestorParametros* clsGestorParametros = nullptr;
    mi::ClsGestorErrores* clsGestorErrores = nullptr;
    clsgestorObjetos* clsGestorObjetos = nullptr;
    mi::clsGestorMensajes* clsGestorMensajes = nullptr;
    mi::clsGestorProgreso* clsGestorProgreso = nullptr;
    formats::clsProcesadorFicheros* clsProcesadorPDF = nullptr;
    clsLstDescrip* clsProvincias = nullptr;
    xml::clsGestor_XML* clsGestorXML = nullptr;
    const wrappers::clsGestorMarImpMI* clsGestorMarcas = nullptr;
    db::Database* gdtbCatalogo = nullptr;
    std::string strCarpetaModulo;  // the program's folder (form backgrounds)
    std::string strCarpetaCopias;  // the per-user folder of the diagnostic copies

    std::unique_ptr<clsValidaciones190> objValidaciones;
    std::unique_ptr<clsPresentador> objPresentador;
    // File order matters: in an individual filing the first element supplies the common internet
    // values, and its model and year head the internet file in every case.
    std::vector<std::unique_ptr<clsDeclaracion>> colDeclaraciones;
    // Holds the OTROS object, whose SELLO value is filled from strSelloDigital by
    // booAsignarValoresPorDefecto.
    DatosObjetos colOtros;
    // Exists only during booObtenerInternet, which creates it and resets it on both of its exits.
    // The XML helpers dereference it and cannot be used outside that call.
    std::unique_ptr<DatosObjetos> colInternet;
    // Temporary file that gathers the whole filing for the diskette; Terminar deletes it. Each
    // declaration has a separate file under a member of the same name.
    std::string strFicheroDisco;
    std::string strSelloDigital;

    void Terminar();
    // A fixed year. The internet entries do not use it: they take theirs from the presenter's or
    // declarant's own values.
    std::int32_t lngEjercicio() const { return 2006; }
    // Counts the declarations collected so far, so the value grows as they are added.
    std::int32_t intNumeroDeclaracionProceso() const { return static_cast<std::int32_t>(colDeclaraciones.size()); }
    std::string strReferencia() const;
    vb::Currency curTotal_Percepciones() const;
    vb::Currency curTotal_Retenciones() const;
    bool booValidar(mi::ListaErroresMI& p_colErrores);
    bool booObtenerSalidas(bool p_booExistePresentador);
    // A true result does not mean files were written: p_booCancelado must be checked too, as it
    // stays true unless a destination was accepted.
    bool booSeleccionarUnidad(bool& p_booCancelado);
    void CrearFicherosTemporales();
    bool booAsignarValoresPorDefecto();
    bool booObtenerInternet(mi::ListaErroresMI& p_colErrores, bool p_booExistePresentador);

    std::int16_t intTotalDiscos() const { return intTotalDiscos_; }

private:
    bool booAgregarNifsRetenedores();
    bool booObtenerFicheroDisquette();
    void ActualizarVentanaProgreso(const std::string& p_strCodigo, std::int32_t p_lngIncremento,
                                   const std::string& p_strCodigo2, const std::string& p_strDetalle);
    // Internet road.
    bool booDatosInternet(std::string& p_strFicheroCoordenadas);
    bool booDatosComunesXML();
    bool booCalculosXML(bool p_booPresentador, DatosObjetos& p_colValores);
    bool booCalcularTelefono(DatosObjetos& p_colValores, ValoresObjeto& p_Internet, bool p_booPresentador);
    // Fills p_strTelefono only when it returns true, and even then the text can be empty.
    bool booEsPersonaContacto(const ValoresObjeto& p_Origen, const std::string& p_strObjeto, std::string& p_strTelefono);
    bool booGenerarFicheroInternet(mi::ListaErroresMI& p_colErrores);
    std::string strIdioma() const;
    // Printed outputs.
    bool booIniciarImpresion();
    bool booImprimirPresentador(bool p_booAdministracion, ClsProcesadorImpresion& p_Documento, bool p_booInternet);
    bool booImprimir(const MAC& p_Datos, const std::string& p_strPagina, const std::string& p_strTitulo,
                     ClsProcesadorImpresion& p_Documento);
    bool booImprimirDeclaraciones(bool p_booAdministracion, std::int32_t p_lngIncremento,
                                  ClsProcesadorImpresion& p_Documento, bool p_booInternet);
    bool booCalcularBMP(clsDeclaracion& p_Declaracion, ValoresObjeto& p_PDF190);
    bool booImprimirEtiquetas(bool p_booExistePresentador, ClsProcesadorImpresion& p_Documento);
    bool booImprimirHojaInternet(ClsProcesadorImpresion& p_Hoja);
    void CopiarFicheroPDF(const std::string& p_strFichero);

    // The type is only declared in this header, so the constructor and destructor must be defined
    // where it is complete, or the unique_ptr cannot destroy it.
    std::unique_ptr<ClsProcesadorImpresion> objProcesadorImpresion;
    std::int16_t intTotalDiscos_ = 0;
};

// What the names of the run's printed documents match (os::matchesPattern), in either language.
std::vector<std::string> patronesDocumentos();

}  // namespace m190
