/*
 * Loads the columns, combos and messages of a filing manager from a catalogue database, builds the
 * declarations query from them and runs the selection screen over the result.
 * booCargarConfiguracion comes first: it fills colCampos, whose column objects the combos and
 * colOrden share, and opens dtbW for the queries. A filter set on a column therefore takes effect
 * at the next booCargarDeclaraciones. Cerrar saves filters and sort order to the settings file
 * that the next load reads. The other methods show dialogs, start the print module and compose the
 * name of the internet file.
 */
#include "filing/manager/clsGesPresentacion.h"

#include <QWidget>
#include <algorithm>
#include <cctype>

#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "filing/errortree/UTL_FOR.h"
#include "filing/manager/F_AVISOFORMAPAGO.h"
#include "filing/manager/F_CAMBIARFP.h"
#include "filing/manager/F_IMPRESORA.h"
#include "filing/manager/F_MOSTRAR.h"
#include "filing/manager/F_NARVESNET.h"
#include "filing/manager/F_SELECCION.h"
#include "filing/manager/NumeroCatalogo.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/qtui/Espera.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

// Swallows every exception, so that a failing action does not stop the ones after it. Cerrar
// depends on this because the destructor calls it, and an exception leaving a destructor would end
// the program.
template <class F>
void ignorando(F&& accion) {
    try {
        accion();
    } catch (...) {
    }
}

// Pads with zeros to ancho digits; the sign is not counted and longer numbers are not cut. For
// example, (7, 6) gives "000007", (-5, 2) gives "-05" and (123, 2) gives "123".
std::string conCeros(long numero, int ancho) {
    std::string texto = std::to_string(numero < 0 ? -numero : numero);
    if (static_cast<int>(texto.size()) < ancho) texto.insert(0, static_cast<std::size_t>(ancho) - texto.size(), '0');
    return (numero < 0 ? "-" : "") + texto;
}

}  // namespace

// Each part is created on its own, so one that fails stays null without preventing the rest. This
// is why the methods that show these dialogs test the pointer first.
clsGesPresentacion::clsGesPresentacion() {
    ignorando([&] { strFicConfiguracion = UTL_FIC::strComponerRuta(os::programFolder().string(), "KQ06_GESPRE.INI"); });
    ignorando([&] { frmImpresora = std::make_unique<F_IMPRESORA>(); });
    ignorando([&] { frmAvance = std::make_unique<F_AVANCE>(); });
    ignorando([&] { frmAvisoCartaPago = std::make_unique<F_AVISOFORMAPAGO>(); });
    ignorando([&] { frmCambiarFP = std::make_unique<F_CAMBIARFP>(); });
    ignorando([&] {
        objArbolErrores = std::make_unique<clsArbolErrores>();
        objArbolErrores->strModelo(strModelo);
    });
    ignorando([&] { objGestorMensajes = std::make_unique<clsGesMSG>(); });
}

// Cerrar may already have been called by the owner; a second call saves nothing and finds
// everything released.
clsGesPresentacion::~clsGesPresentacion() { Cerrar(); }

bool clsGesPresentacion::booCargarConfiguracion(const std::string& p_strBDL) {
    ui::StepRunner pasos("Cargar Configuracion Gestor de Presentacion");
    // Skips a step once anything has failed. Steps run directly through pasos.step are still
    // attempted, so the catalogue is closed and the working database opened even after a failed
    // load.
    const auto salvoFallo = [&](const std::function<void()>& paso) {
        if (pasos.ok()) pasos.step(paso);
    };
    ui::BusyPointer reloj;
    std::unique_ptr<db::Database> catalogo;
    pasos.step([&] { catalogo = db::Database::open(p_strBDL, db::OpenMode::ReadOnly); });
    salvoFallo([&] {
        objGestorMensajes->strIdioma = strIdioma;
        objGestorMensajes->strTabla = strNombre + "_MENSAJES";
        objGestorMensajes->strCampoCas = "DES_CAS";
        objGestorMensajes->strCampoEus = "DES_EUS";
        // booCargar reports failure by its return value, which the runner cannot see, so it has to
        // be passed on with fail(). The column and combo steps do the same.
        if (!objGestorMensajes->booCargar(*catalogo)) pasos.fail();
    });
    salvoFallo([&] {
        if (!booCargarCampos(*catalogo)) pasos.fail();
    });
    // Must follow the columns: every combo looks up its code and description columns in colCampos.
    salvoFallo([&] {
        if (!booCargarCombos(*catalogo)) pasos.fail();
    });
    salvoFallo([&] { objArbolErrores->strModelo(strModelo); });
    // The personal settings come second because they override the catalogue's sort order, and both
    // need the columns loaded.
    salvoFallo([&] {
        CargarOrdenacionInicial();
        CargarConfiguracionPersonal();
    });
    pasos.step([&] { catalogo.reset(); });
    pasos.step([&] {
        // A connection from an earlier load is dropped first, since it could block an exclusive
        // opening of the same database. If the opening fails, dtbW stays null and each combo then
        // reports its own failure.
        dtbW.reset();
        dtbW = db::Database::open(strBD, booExclusivo ? db::OpenMode::Exclusive : db::OpenMode::Shared);
    });
    // Reading the values needs dtbW, so it waits until here instead of happening in
    // booCargarCombos. Each combo is a step of its own, so one failure does not leave the others
    // empty.
    for (const auto& combo : colCombos) pasos.step([&] { combo->CargarValores(); });
    // Copied into members so that booMostrarConexionNarvesNet does not need objGestorMensajes,
    // which Cerrar destroys.
    pasos.step([&] {
        strNarvesnetPregunta_ = objGestorMensajes->strMensaje("M_NARVESNET_PREGUNTA");
        strNarvesnetCheck_ = objGestorMensajes->strMensaje("M_NARVESNET_CHECK");
        strNarvesnetAviso_ = objGestorMensajes->strMensaje("M_NARVESNET_AVISO");
    });
    return pasos.ok();
}

// A row that fails makes the result False but does not end the loop, so one run reports the faults
// of all rows. ORDEN decides the order of colCampos and with it the order of the columns in the
// SELECT.
bool clsGesPresentacion::booCargarCampos(db::Database& catalogo) {
    const std::string titulo = "Cargar Campos";
    FilasConsulta filas;
    if (!UTL_BAS::booBAS_CargarColeccion(catalogo, filas, "SELECT * FROM " + strNombre + "_CAMPOS ORDER BY ORDEN", 0))
        return false;
    bool correcto = true;
    for (const FilaConsulta& fila : filas) {
        auto campo = std::make_shared<clsCampoConsulta>();
        campo->objGesPresentacion = this;
        if (!campo->booCargar(fila)) {
            correcto = false;
            continue;
        }
        // The key is the column's name, by which the combos and the personal settings find it
        // later.
        if (!ui::trappedBool(titulo, [&] {
                colCampos.add(campo, campo->strNombre);
                return true;
            }))
            correcto = false;
    }
    return correcto;
}

// Works like booCargarCampos: faulty combos are left out, the remaining ones are still loaded, and
// the result is False.
bool clsGesPresentacion::booCargarCombos(db::Database& catalogo) {
    const std::string titulo = "Cargar Combos";
    FilasConsulta filas;
    if (!UTL_BAS::booBAS_CargarColeccion(catalogo, filas, "SELECT * FROM " + strNombre + "_COMBOS ORDER BY ORDEN", 0))
        return false;
    bool correcto = true;
    for (const FilaConsulta& fila : filas) {
        auto combo = std::make_shared<clsComboConsulta>();
        combo->objGesPresentacion = this;
        if (!combo->booCargar(fila)) {
            correcto = false;
            continue;
        }
        if (!ui::trappedBool(titulo, [&] {
                colCombos.add(combo, combo->strNombre);
                return true;
            }))
            correcto = false;
    }
    return correcto;
}

// For each sort position, takes the first column that claims it. With A=2, B=0 and C=1 the order
// becomes C, A: position 0 means the column is not sorted on. Gaps are passed over, a second
// column claiming the same position is left out, and positions above the number of columns are not
// looked at.
void clsGesPresentacion::CargarOrdenacionInicial() {
    ui::trappedBool("Cargar Ordenacion Inicial", [&] {
        colOrden.clear();
        for (long i = 1; i <= colCampos.count(); ++i)
            for (const auto& campo : colCampos)
                if (campo->intOrdenInicial == i) {
                    colOrden.add(campo, campo->strNombre);
                    break;
                }
        return true;
    });
}

// Reads back what GuardarConfiguracionPersonal wrote, so section and key names must stay the same
// in both. Missing counts read as 0, so without saved settings the catalogue's order stays and no
// filter is set.
void clsGesPresentacion::CargarConfiguracionPersonal() {
    ui::trappedBool("Cargar Configuracion Personal", [&] {
        const std::string seccion = "Gestion de Presentaciones - " + strNombre;
        const auto leer = [&](const std::string& s, const std::string& clave) {
            return ini::readString(strFicConfiguracion, s, clave, "");
        };
        const short orden = NumeroCatalogo::intEntero(ini::readString(strFicConfiguracion, seccion, "Numero Campos Ordenacion", "0"));
        // A saved order replaces the initial one completely; a count of 0 keeps the initial one.
        if (orden > 0) {
            colOrden.clear();
            for (short i = 1; i <= orden; ++i) {
                const std::string nombre = leer(seccion, "Campo Ordenacion " + std::to_string(i));
                colOrden.add(colCampos.item(nombre), nombre);
            }
        }
        const short campos = NumeroCatalogo::intEntero(ini::readString(strFicConfiguracion, seccion, "Numero Campos", "0"));
        for (short i = 1; i <= campos; ++i) {
            // The number only tells the sections apart. The column is found by the saved name, so
            // a filter stays with its column when the catalogue's order changes.
            const std::string seccionCampo = strNombre + " - Campo " + std::to_string(i);
            const std::string nombre = leer(seccionCampo, "Nombre");
            colCampos.item(nombre)->strValorSeleccion = leer(seccionCampo, "Valor Seleccion");
        }
        return true;
    });
}

// The counts limit what is read back: if the sort order shrinks from three columns to one, entries
// 2 and 3 of an earlier save are ignored even if they are still in the file.
void clsGesPresentacion::GuardarConfiguracionPersonal() {
    ui::trappedBool("Guardar Configuracion Personal", [&] {
        ini::IniFile fichero(strFicConfiguracion);
        const std::string seccion = "Gestion de Presentaciones - " + strNombre;
        fichero.set(seccion, "Numero Campos", std::to_string(colCampos.count()));
        for (long i = 1; i <= colCampos.count(); ++i) {
            const std::string seccionCampo = strNombre + " - Campo " + std::to_string(i);
            fichero.set(seccionCampo, "Nombre", colCampos[i]->strNombre);
            fichero.set(seccionCampo, "Valor Seleccion", colCampos[i]->strValorSeleccion);
        }
        fichero.set(seccion, "Numero Campos Ordenacion", std::to_string(colOrden.count()));
        for (long i = 1; i <= colOrden.count(); ++i)
            fichero.set(seccion, "Campo Ordenacion " + std::to_string(i), colOrden[i]->strNombre);
        // save() reports failure by its return value, so it is turned into an error here to make
        // the trap show it.
        if (!fichero.save()) vb::raise(vb::err::PathFileAccess, "No se pudo escribir el fichero " + strFicConfiguracion);
        return true;
    });
}

// Hidden columns are selected as well, so the rows given to the host carry their values although
// the list does not show them.
std::string clsGesPresentacion::strListaCampos() {
    return ui::trapped<std::string>("Lista Campos", {}, [&] {
        std::vector<std::string> columnas;
        for (const auto& campo : colCampos) columnas.push_back(campo->strCampoTabla());
        return vb::Join(columnas, ",");
    });
}

// Joins one equality per filtered column. A text column MODELO with 300 and a numeric column
// EJERCICIO with 2010 give " WHERE MODELO='300' AND EJERCICIO=2010". The leading space lets
// strSQL_SELECT append the result directly; without filters it is empty.
std::string clsGesPresentacion::strClausulaWhere() {
    return ui::trapped<std::string>("Clausula Where", {}, [&] {
        std::vector<std::string> condiciones;
        for (const auto& campo : colCampos) {
            const std::string literal = campo->strValorSQL();
            if (literal != "NULL") condiciones.push_back(campo->strCampoTabla() + "=" + literal);
        }
        return condiciones.empty() ? std::string() : " WHERE " + vb::Join(condiciones, " AND ");
    });
}

// With columns A and B, no filters and a sort on B, this gives "SELECT A,B FROM " plus strConsulta
// plus " ORDER BY B". A failure gives an empty text, which booCargarDeclaraciones treats as a
// failed load.
std::string clsGesPresentacion::strSQL_SELECT() {
    return ui::trapped<std::string>("strSQL_SELECT", {}, [&] {
        std::string sql = "SELECT " + strListaCampos() + " FROM " + strConsulta + strClausulaWhere();
        if (!colOrden.empty()) {
            std::vector<std::string> orden;
            for (const auto& campo : colOrden) orden.push_back(campo->strCampoTabla());
            sql += " ORDER BY " + vb::Join(orden, ",");
        }
        return sql;
    });
}

bool clsGesPresentacion::booCargarDeclaraciones() {
    ui::StepRunner pasos("Cargar Declaraciones");
    // This destroys the rows that a DatosPresentacion points to, so the declarations must not be
    // loaded again while the host is still working with such a selection.
    colDeclaraciones.clear();
    pasos.step([&] {
        if (!dtbW) vb::raise(vb::err::ObjectVariableNotSet);
        const std::string sql = strSQL_SELECT();
        if (sql.empty() || !UTL_BAS::booBAS_CargarColeccion(*dtbW, colDeclaraciones, sql, 0)) pasos.fail();
    });
    // Amounts are rewritten in place, so from here on colDeclaraciones holds the formatted text
    // and not the database value, for the host as well as for the list. A column missing from the
    // row is passed over.
    pasos.step([&] {
        for (FilaConsulta& fila : colDeclaraciones)
            for (const auto& campo : colCampos)
                if (campo->strFormateo == "IMPORTE")
                    if (std::string* valor = fila.find(campo->strCampoTabla()))
                        *valor = UTL_FOR::strCurrencyBAS_PAN(*valor, "E");
    });
    return pasos.ok();
}

// The screen is modeless, but this call returns only after it has closed, because it waits here
// while events go on being handled. The local pointer owns the window; frmSeleccion merely refers
// to it.
bool clsGesPresentacion::booMostrarPantallaSeleccion() {
    ui::StepRunner pasos("Mostrar Pantalla Seleccion");
    std::unique_ptr<F_SELECCION> pantalla;
    pasos.step([&] {
        pantalla = std::make_unique<F_SELECCION>(*this);
        frmSeleccion = pantalla.get();
    });
    pasos.step([&] {
        if (!pantalla) return;
        pantalla->show();
        // The window is looked at as soon as it has finished, not at the next turn.
        qtui::esperarMientras([&] { return pantalla->booActivo; }, *pantalla, &QDialog::finished);
    });
    // Cleared before the window is destroyed, so that booActivarFormularioSeleccion cannot reach a
    // window that no longer exists.
    frmSeleccion = nullptr;
    pantalla.reset();
    return pasos.ok();
}

std::string clsGesPresentacion::strListaOrdenacion() const {
    std::vector<std::string> descripciones;
    for (const auto& campo : colOrden) descripciones.push_back(campo->strDescripcion);
    return vb::Join(descripciones, ", ");
}

// Compares every row with the first one, ignoring case and outer spaces, so "300 " and "300"
// agree. With fewer than two rows the answer is True without the column being read.
bool clsGesPresentacion::booComprobarCampoComun(const std::string& p_strCampo,
                                                const DatosPresentacion& p_colDeclaraciones) {
    return ui::trappedBool("", [&] {
        if (p_colDeclaraciones.size() < 2) return true;
        const std::string primero = vb::UCase(vb::Trim(p_colDeclaraciones.front()->item(p_strCampo)));
        for (const FilaConsulta* fila : p_colDeclaraciones)
            if (vb::UCase(vb::Trim(fila->item(p_strCampo))) != primero) return false;
        return true;
    });
}

void clsGesPresentacion::Cerrar() {
    // Saving has to come before the collections are cleared. When no columns were loaded nothing
    // is saved; otherwise counts of 0 would replace the user's stored settings.
    if (!cerrado_ && !colCampos.empty()) ignorando([&] { GuardarConfiguracionPersonal(); });
    cerrado_ = true;
    ignorando([&] {
        colOrden.clear();
        colCombos.clear();
        colDeclaraciones.clear();
        colCampos.clear();
    });
    objPresentacion.reset();
    objGrabDatosBanco.reset();
    ignorando([&] { frmImpresora.reset(); });
    ignorando([&] { frmAvance.reset(); });
    ignorando([&] { frmAvisoCartaPago.reset(); });
    ignorando([&] { frmCambiarFP.reset(); });
    // Only the reference is dropped; the window belongs to booMostrarPantallaSeleccion.
    frmSeleccion = nullptr;
    objGestorMensajes.reset();
    objArbolErrores.reset();
    ignorando([&] { dtbW.reset(); });
}

// The captions are set separately from showing the window, so a text that cannot be read does not
// keep the progress window from appearing.
void clsGesPresentacion::MostrarFormularioAvance() {
    if (!frmAvance) return;
    ignorando([&] { frmAvance->strTitulo(objGestorMensajes->strMensaje("M_TRANSMISION")); });
    ignorando([&] { frmAvance->strCancelar(objGestorMensajes->strMensaje("M_CANCELAR")); });
    ignorando([&] { frmAvance->show(); });
}

void clsGesPresentacion::MostrarFormularioImpresion() {
    ignorando([&] {
        if (frmImpresora) frmImpresora->exec();
    });
}

// The calling form is hidden while the notice is open. Each step is guarded separately, so the
// form comes back even if the notice fails.
void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget* p_Formulario) {
    ignorando([&] {
        if (p_Formulario) p_Formulario->hide();
    });
    ignorando([&] {
        if (frmAvisoCartaPago) frmAvisoCartaPago->exec();
    });
    ignorando([&] {
        if (p_Formulario) p_Formulario->show();
    });
}

void clsGesPresentacion::MostrarFormularioCambiarFP() {
    ignorando([&] {
        if (frmCambiarFP) frmCambiarFP->exec();
    });
}

// Reports the two counts and lets the user cancel. With 2 and 0 only the M_MENSAJE1 line appears,
// ending in 2; with 0 and 0 no box is shown and p_booCancelado stays False. The form is shown
// again in either case.
void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(short p_intDomi, short p_intCP, bool& p_booCancelado,
                                                             QWidget* p_Formulario) {
    ignorando([&] {
        if (p_Formulario) p_Formulario->hide();
    });
    p_booCancelado = false;
    std::string texto, titulo;
    ignorando([&] { titulo = objGestorMensajes->strMensaje("M_MENTITULO"); });
    ignorando([&] {
        if (p_intDomi > 0) texto = objGestorMensajes->strMensaje("M_MENSAJE1") + std::to_string(p_intDomi) + "\r\n";
    });
    ignorando([&] {
        if (p_intCP > 0) texto += objGestorMensajes->strMensaje("M_MENSAJE2") + std::to_string(p_intCP);
    });
    ignorando([&] {
        if (p_intDomi != 0 || p_intCP != 0)
            p_booCancelado =
                ui::msgBox(texto, ui::style::Information | ui::style::OKCancel, titulo) == ui::Answer::Cancel;
    });
    ignorando([&] {
        if (p_Formulario) p_Formulario->show();
    });
}

// p_strMensaje is the key of a message in the catalogue, not the text to show.
void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const std::string& p_strMensaje) {
    ignorando([&] {
        ui::msgBox(objGestorMensajes->strMensaje(vb::Trim(p_strMensaje)), ui::style::Information,
                   objGestorMensajes->strMensaje("M_MENTITULO2"));
    });
}

// Callers must tell an empty result from 0: empty means the program could not be run and the
// failure was shown. An empty program name starts nothing and returns 0, a process ended by a
// signal returns -1, and otherwise the exit code is returned.
std::optional<int> clsGesPresentacion::booLlamarModuloImpresion(const std::string& p_strPrograma,
                                                                const std::vector<std::string>& p_colArgumentos) {
    const std::string programa = vb::Trim(p_strPrograma);
    if (programa.empty()) return 0;
    try {
        const os::ProcessResult resultado = os::runProcess(os::nativePath(programa), p_colArgumentos);
        if (!resultado.started) vb::raise(vb::err::FileNotFound);
        return resultado.signalled ? -1 : resultado.exitCode;
    } catch (...) {
        ui::showFailure("booLanzarProceso", ui::describeCurrentException());
        return std::nullopt;
    }
}

void clsGesPresentacion::booMostrarFichero(const std::string& p_strFichero) {
    ui::StepRunner pasos("Mostrar Fichero");
    std::unique_ptr<F_MOSTRAR> visor;
    pasos.step([&] { visor = std::make_unique<F_MOSTRAR>(); });
    pasos.step([&] { visor->strFichero = p_strFichero; });
    pasos.step([&] { visor->EstiloTexto(); });
    pasos.step([&] { visor->Mostrar(); });
    pasos.step([&] { visor.reset(); });
}

// Does nothing unless booMostrarPantallaSeleccion is currently waiting on an open screen.
void clsGesPresentacion::booActivarFormularioSeleccion() {
    ignorando([&] {
        if (frmSeleccion) {
            frmSeleccion->show();
            frmSeleccion->raise();
        }
    });
}

void clsGesPresentacion::ActivarFormularioSeleccion() { booActivarFormularioSeleccion(); }

// Composes year, periodicity, period, kind and identifier, with the form as extension. One filing
// for 2010, "T", period 1, NIF 12345678Z and form 300 gives "2010T01i12345678.300"; five filings
// for "M", period 3 give "2010M03cE000001.300" if that file does not exist yet. Bad years,
// periodicities and periods are reported and replaced, whereas a bad NIF or form raises an error.
std::string clsGesPresentacion::strNombreFicheroInternet(short p_intEjercicio, const std::string& p_strPeriodicidad,
                                                         short p_intNumeroPeriodo, long p_lngNumDeclaraciones,
                                                         const std::string& p_strNif, const std::string& p_strModelo,
                                                         const std::string& p_strRuta) {
    std::string periodicidad = vb::UCase(vb::Trim(p_strPeriodicidad));
    long ejercicio = p_intEjercicio;
    if (ejercicio < 0 || ejercicio > 9999) {
        const long actual = vb::Now().year();
        ui::msgBox("Ejercicio incorrecto '" + std::to_string(ejercicio) + "' se asume '" + std::to_string(actual) + "'");
        ejercicio = actual;
    }
    // Any count other than 1, including 0, is named as a collective filing and carries no NIF.
    const bool individual = p_lngNumDeclaraciones == 1;
    const std::string tipo = individual ? "i" : "c";
    const std::string identificador = individual ? vb::Left(vb::UCase(vb::Trim(p_strNif)), 8) : std::string();
    const std::string modelo = vb::UCase(vb::Trim(p_strModelo));
    // The NIF comes from the shared database: a part of the name that is not letters and digits
    // could name another folder, so no name is made of it.
    for (const std::string& parte : {identificador, modelo})
        if (!std::all_of(parte.begin(), parte.end(), [](unsigned char c) { return c < 0x80 && std::isalnum(c); }))
            vb::raise(vb::err::BadFileName, "El fichero de internet no puede llevar en su nombre '" + parte +
                                                "': sólo se admiten letras y dígitos.");
    if (periodicidad != "M" && periodicidad != "T" && periodicidad != "S" && periodicidad != "A") {
        ui::msgBox("Periodicidad para el nombre del fichero de internet incorrecta: '" + periodicidad + "'");
        periodicidad = "X";
    }
    long periodo = p_intNumeroPeriodo;
    if (periodo < 0 || periodo > 12) {
        ui::msgBox("Número de periodo erróneo '" + std::to_string(periodo) + "' se asume 0");
        periodo = 0;
    } else {
        // The highest period is 12 for "M", 4 for "T" and 2 for "S", so "T" with period 5 is
        // reported and becomes 00. "A" takes 00 without a message. For "X" the limit is -1, which
        // turns this check off and keeps any period from 0 to 12.
        const long maximo = periodicidad == "M" ? 12 : periodicidad == "T" ? 4 : periodicidad == "S" ? 2 : -1;
        if (periodicidad == "A") {
            periodo = 0;
        } else if (maximo > 0 && (periodo < 1 || periodo > maximo)) {
            ui::msgBox("Número de periodo erróneo '" + std::to_string(periodo) + "' " + "para una periodicidad '" +
                       periodicidad + "'.(Se asume 0).");
            periodo = 0;
        }
    }
    const std::string base = conCeros(ejercicio, 4) + periodicidad + conCeros(periodo, 2) + tipo;
    // The name of a single filing follows entirely from its data, so it is returned whether or not
    // the file already exists.
    if (individual) return UTL_FIC::strComponerRuta(p_strRuta, base + identificador + "." + modelo);
    // Takes the lowest free number from 1 to 4999, so the number of a deleted file is used again.
    for (long n = 1; n < 5000; ++n) {
        const std::string candidato = UTL_FIC::strComponerRuta(p_strRuta, base + "E" + conCeros(n, 6) + "." + modelo);
        if (!UTL_FIC::booExisteFichero(candidato)) return candidato;
    }
    // Every number is taken: no name, so that no existing file is overwritten.
    ui::msgBox("No queda ningún nombre libre para el fichero de internet en '" + p_strRuta + "'",
               ui::style::Information);
    return {};
}

// Uses the texts that booCargarConfiguracion read, so that must have run before. False also covers
// a prompt that failed, so the caller then goes on as if no connection was wanted.
bool clsGesPresentacion::booMostrarConexionNarvesNet() {
    try {
        F_NARVESNET prompt;
        return prompt.booConectarNarvesnet(strIdioma, strNarvesnetPregunta_, strNarvesnetCheck_, strNarvesnetAviso_,
                                           strFicConfiguracion);
    } catch (...) {
        return false;
    }
}
