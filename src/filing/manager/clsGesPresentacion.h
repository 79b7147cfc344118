#pragma once
// The filing manager: the configurable list of declarations that the user chooses from
// (columns, filter combos and messages from catalogue tables, rows from a stored query of the
// user database, filter values and sort order remembered in an INI file), the selection
// screen, and the services a filing run needs around the print module: the options dialog,
// the progress window, the error tree, the print-module start, a text file display, the
// internet file name and the offer of the online filing service.
//
// A host creates it, sets strIdioma, strModelo, strBD, strCaption, strConsulta,
// strFicConfiguracion, booExclusivo and objPresentacion, calls booCargarConfiguracion, only on
// True booMostrarPantallaSeleccion, and Cerrar in every case.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "common/clsGesMSG.h"
#include "filing/errortree/F_AVANCE.h"
#include "filing/errortree/clsArbolErrores.h"
#include "filing/manager/InterfazGrabDatosBanco.h"
#include "filing/manager/InterfazPresentacion.h"
#include "filing/manager/clsCampoConsulta.h"
#include "filing/manager/clsComboConsulta.h"
#include "platform/db/Database.h"
#include "platform/vb/Collection.h"

class QWidget;
class F_AVISOFORMAPAGO;
class F_CAMBIARFP;
class F_IMPRESORA;
class F_SELECCION;

using CamposConsulta = vb::Collection<std::shared_ptr<clsCampoConsulta>>;
using CombosConsulta = vb::Collection<std::shared_ptr<clsComboConsulta>>;

class clsGesPresentacion {
public:
    clsGesPresentacion();
    ~clsGesPresentacion();  // runs Cerrar
    clsGesPresentacion(const clsGesPresentacion&) = delete;
    clsGesPresentacion& operator=(const clsGesPresentacion&) = delete;

    std::string strNombre = "PRESENTACION";  // prefix of the catalogue tables and INI sections
    std::string strIdioma = "C";             // "C" Castilian, anything else Basque
    std::string strCaption;                  // caption of the selection screen
    std::string strBD;                       // the user data database
    std::unique_ptr<db::Database> dtbW;      // opened by booCargarConfiguracion
    std::string strConsulta;                 // stored query (or table) of strBD that lists the declarations
    bool booExclusivo = false;
    std::string strFicConfiguracion;  // INI of the personal configuration, list widths and online prompt
    std::shared_ptr<InterfazPresentacion> objPresentacion;
    bool booHabilitarFormaPago = false;
    bool booHabilitarInternet = true;
    std::shared_ptr<InterfazGrabDatosBanco> objGrabDatosBanco;
    std::string strModelo;  // form number, given to the error tree
    CamposConsulta colCampos;
    CombosConsulta colCombos;
    FilasConsulta colDeclaraciones;  // rows keyed by query column, amounts in screen form
    CamposConsulta colOrden;         // the sort columns, the same objects as in colCampos
    std::unique_ptr<F_IMPRESORA> frmImpresora;
    std::unique_ptr<F_AVANCE> frmAvance;
    F_SELECCION* frmSeleccion = nullptr;  // while booMostrarPantallaSeleccion shows it
    std::unique_ptr<F_AVISOFORMAPAGO> frmAvisoCartaPago;
    std::unique_ptr<F_CAMBIARFP> frmCambiarFP;
    std::unique_ptr<clsGesMSG> objGestorMensajes;
    std::unique_ptr<clsArbolErrores> objArbolErrores;

    // Saves the personal configuration (when the columns were loaded) and releases everything.
    void Cerrar();
    // Loads messages, columns, combos, sort order and personal configuration from the read-only
    // catalogue database `p_strBDL`, then opens strBD and loads the combos' lists.
    bool booCargarConfiguracion(const std::string& p_strBDL);
    // The SELECT of the declarations query with the current filters and sort order.
    std::string strSQL_SELECT();
    void CargarConfiguracionPersonal();
    void GuardarConfiguracionPersonal();
    bool booCargarDeclaraciones();
    // Shows the selection screen and returns once it has closed.
    bool booMostrarPantallaSeleccion();
    // The descriptions of the sort columns joined by ", ".
    std::string strListaOrdenacion() const;
    // True when every row holds the same value in the column (trimmed, case ignored).
    bool booComprobarCampoComun(const std::string& p_strCampo, const DatosPresentacion& p_colDeclaraciones);

    // The services of a filing run.
    void MostrarFormularioAvance();
    void MostrarFormularioImpresion();
    void MostrarFormularioAvisoCartaPago(QWidget* p_Formulario);
    void MostrarFormularioCambiarFP();
    void MostrarMensajeDomiciliacionCartaPago(short p_intDomi, short p_intCP, bool& p_booCancelado,
                                              QWidget* p_Formulario);
    void MostrarMensajeSinOpcionCambioFP(const std::string& p_strMensaje);
    // Starts a print module with its arguments (no shell) and waits for it, blocking. Its exit
    // status (-1 when a signal ended it); none when it could not be started (shown, titled
    // "booLanzarProceso"). An empty program starts nothing and gives 0.
    std::optional<int> booLlamarModuloImpresion(const std::string& p_strPrograma,
                                                const std::vector<std::string>& p_colArgumentos);
    // Shows a text file in the library's viewer, modally.
    void booMostrarFichero(const std::string& p_strFichero);
    void booActivarFormularioSeleccion();
    void ActivarFormularioSeleccion();
    // The path of a new internet declaration file in `p_strRuta`: year, periodicity, period,
    // "i" and the NIF for one declaration, "c" and the first free "E" number for several.
    // Raises (52) when the NIF or the form number holds anything but letters and digits.
    std::string strNombreFicheroInternet(short p_intEjercicio, const std::string& p_strPeriodicidad,
                                         short p_intNumeroPeriodo, long p_lngNumDeclaraciones,
                                         const std::string& p_strNif, const std::string& p_strModelo,
                                         const std::string& p_strRuta);
    // Offers to open the online filing service; True when the user chose to.
    bool booMostrarConexionNarvesNet();

private:
    bool booCargarCampos(db::Database& catalogo);
    bool booCargarCombos(db::Database& catalogo);
    void CargarOrdenacionInicial();
    std::string strListaCampos();
    std::string strClausulaWhere();

    std::string strNarvesnetPregunta_, strNarvesnetCheck_, strNarvesnetAviso_;
    bool cerrado_ = false;
};
