/*
 * Runs one print job from a parameter file: it loads the managers, reads the data file record by
 * record, validates it, produces the outputs and writes the messages to the error file.
 * booRealizarDeclaraciones drives the sequence, and booInicializarAplicacion must succeed first
 * because the later methods take their parameters, formats and messages from what it loads.
 * booLeerFicheroDatos then builds a clsPresentacion over those shared managers, gathers errors in
 * a list while reading and writes them at the end. A failed start goes through
 * GrabarFalloEjecucion instead, which writes directly to the error file.
 */
#include "printmodule/m190/clsMain.h"

#include <QCoreApplication>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsLectorImpresos.h"
#include "printmodule/m190/clsPresentacion.h"
#include "printmodule/support/FuncionesBasicas.h"
#include "printmodule/support/CopiasPrivadas.h"
#include "printmodule/support/clsGestorProgreso.h"

namespace fs = std::filesystem;

namespace m190 {

namespace {

const std::string NombreAdministracion = "Narvesko Foru Aldundia";

// The lines of a text file, CR LF or LF ended, decoded from its code page.
class LectorLineas {
public:
    // Binary mode delivers the bytes untouched, so removing the CR is left to booSiguiente.
    LectorLineas(const std::string& ruta, vb::CodePage pagina)
        : fichero(os::nativePath(ruta), std::ios::binary), pagina(pagina) {}
    // This tests the stream's state, so it tells whether the file opened only if asked before
    // reading; reaching the end makes it false as well.
    bool abierto() const { return static_cast<bool>(fichero); }
    bool fallido() const { return fichero.bad(); }  // a read that failed, not the end
    bool booSiguiente(std::string& linea) {
        std::string bytes;
        // False means either the end or a failed read, which the caller tells apart with fallido.
        // A last line without a line end is still delivered.
        if (!std::getline(fichero, bytes)) return false;
        if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
        linea = vb::decode(bytes, pagina);
        return true;
    }

private:
    std::ifstream fichero;
    vb::CodePage pagina;
};

std::string fechaHora() {
    const vb::Date ahora = vb::Now();
    // The usual text, dd/mm/yyyy hh:mm:ss, takes 19 characters and the closing null.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d:%02d", ahora.day(), ahora.month(), ahora.year(),
                  ahora.hour(), ahora.minute(), ahora.second());
    return texto;
}

std::int16_t parteVersion(int indice) {
    // Parts absent from the version text stay 0: "3.1" gives 3, 1 and 0. The index must be from 0
    // to 2.
    int partes[3] = {0, 0, 0};
    std::sscanf(TELVO_VERSION, "%d.%d.%d", &partes[0], &partes[1], &partes[2]);
    return static_cast<std::int16_t>(partes[indice]);
}

}  // namespace

clsMain::clsMain() = default;
clsMain::~clsMain() = default;

std::string clsMain::strCarpetaCopias() { return mi::strCarpetaCopias("KQM19006"); }

void clsMain::CopiaPrivada(const std::string& p_strOrigen, const std::string& p_strNombre) {
    // The result is not passed on, so a copy answered with false does not change the run's result;
    // an exception does, through the caller's try blocks.
    mi::booCopiaPrivada(strCarpetaCopias(), p_strOrigen, p_strNombre);
}

bool clsMain::booRealizarDeclaraciones(mi::clsGestorProgreso& p_GestorProgreso, db::Database& p_Catalogo,
                                       const wrappers::clsGestorMarImpMI& p_Marcas, const std::string& p_strCarpetaModulo,
                                       const std::string& p_strFicheroParametros) {
    // The addresses are kept, not copies, so the catalogue and the marks must outlive their use
    // here.
    catalogo = &p_Catalogo;
    marcas = &p_Marcas;
    carpetaModulo = p_strCarpetaModulo;
    strLineaComandos = p_strFicheroParametros;
    // The province list must have its database before booInicializarAplicacion loads it, because
    // loading with a null one raises an error.
    objProvincias.Base(catalogo);
    bool ok = true;
    try {
        if (!booInicializarAplicacion()) {
            GrabarFalloEjecucion("1006", "");
            return false;
        }
        // A data file that is not named or not found has already been told to the user. It ends
        // the call with true, unlike a failed start, which answers false.
        if (!booComprobarFicheroParametros()) {
            GrabarFalloEjecucion("1007", objParametros.strParametro("F_DATOS"));
            return true;
        }
    } catch (...) {
        GrabarFalloEjecucion("1006", ui::describeCurrentException());
        return false;
    }
    // Each of the following stages has its own try, so a private copy that fails does not stop the
    // reading; ok remembers the failure for the final answer.
    try {
        CopiaPrivada(objParametros.strFicheroParametros, "QVDPAR.TXT");
    } catch (...) {
        ok = false;
    }
    try {
        CopiaPrivada(objParametros.strParametro("F_DATOS"), "QVDDAT.TXT");
    } catch (...) {
        ok = false;
    }
    try {
        // The files of the run's printed documents are told to the user once, in its language.
        print::printer().setLanguage(objParametros.strParametro("IDIOMA"));
        print::printer().setDocumentNamePatterns(patronesDocumentos());
        // The group lives until the end of this try block and so spans the whole reading and its
        // outputs. Language and name patterns are set before it begins.
        print::FileNoticeGroup avisoFicheros;
        if (!booLeerFicheroDatos(p_GestorProgreso)) ok = false;
    } catch (...) {
        ok = false;
    }
    try {
        // The error file is copied last because booLeerFicheroDatos writes its collected messages
        // just before it returns.
        CopiaPrivada(objErrores.strFicheroErrores, "QVDERR.TXT");
    } catch (...) {
        ok = false;
    }
    return ok;
}

bool clsMain::booInicializarAplicacion() {
    bool ok = true;
    std::string paso;
    // After the first failure the remaining steps do nothing, so each may rely on the ones before
    // it. An exception is shown here under the step's text; a plain false is not, and the step
    // itself must tell the user if needed.
    auto ejecutar = [&](const std::string& texto, const std::function<bool()>& cuerpo) {
        if (!ok) return;
        paso = texto;
        try {
            if (!cuerpo()) ok = false;
        } catch (...) {
            ui::msgBox(paso + "\r\n" + ui::describeCurrentException(), ui::style::Information, "Inicializando Aplicación");
            ok = false;
        }
    };
    ejecutar("Inicializando variables ...", [&] { return true; });
    ejecutar("Cargando fichero de configuración ...",
             [&] { return objParametros.booCargarConfiguracion(*catalogo, "MI_PARAMETROS"); });
    ejecutar("Cargando fichero de parámetros ...", [&] {
        bool aceptado = false, valoresDefecto = false;
        const bool leido = objParametros.booCargar_FicParametros(strLineaComandos, aceptado, valoresDefecto);
        if (leido) ui::dialogs().setLanguage(objParametros.strParametro("IDIOMA"));  // the boxes' buttons
        // Both answers are needed, read and accepted. While this flag is false
        // GrabarFalloEjecucion writes nothing, because the error file's path comes from these
        // parameters.
        booParametrosCargados = leido && aceptado;
        return booParametrosCargados;
    });
    ejecutar("Validando Fichero de parámetros ...", [&] {
        std::string error;
        if (objParametros.booValidarParametros(error)) return true;
        ui::msgBox(error, ui::style::Exclamation, "Fichero INI");
        return false;
    });
    ejecutar("Obteniendo nombre del fichero de datos ...", [&] {
        objParametros.strParametro("F_DATOS");
        return true;
    });
    ejecutar("Cargando el gestor de Objetos ...", [&] { return objObjetos.booCargarGestorObjetos(*catalogo, "MI_OBJETOS"); });
    ejecutar("Cargando el gestor de Ficheros ...",
             [&] { return objProcesadorFicheros.booFormatos_Cargar(*catalogo, "MI_FORMATO_ENTRADA"); });
    ejecutar("Cargando el procesador del PDF ...",
             [&] { return objProcesadorPDF.booFormatos_Cargar(*catalogo, "MI_FORMATO_PDF"); });
    ejecutar("Cargando el gestor XML ...", [&] {
        // The copy path, the limits and the print-record reader are set on the XML manager before
        // its format is loaded.
        objXML.strQVDNET = UTL_FIC::strComponerRuta(strCarpetaCopias(), "QVDNET.TXT");
        objXML.lngMaxDeclaraciones = 101;
        objXML.lngMaxTamaño = 5000000;
        objXML.objLectorImpresos = std::make_shared<clsLectorImpresos>();
        return objXML.booCargarFormato(*catalogo, "MI_FORMATO_XML");
    });
    ejecutar("Cargando el gestor de Errores ...", [&] {
        const std::string fichero = vb::Trim(objParametros.strParametro("F_ERRORES"));
        objErrores.strFicheroErrores = fichero;
        std::error_code error;
        // The previous error file is removed so that its lines do not mix with this run's. The
        // test for a regular file keeps a directory of that name untouched, and the error codes
        // keep both calls from throwing.
        if (!fichero.empty() && fs::is_regular_file(fichero, error)) fs::remove(fichero, error);
        // The result is remembered so that GrabarFalloEjecucion knows whether it still has to load
        // the format itself; the messages below follow the same pattern.
        booFormatoErroresCargado = objErrores.booInicializar(*catalogo, "MI_FORMATO_LOG");
        return booFormatoErroresCargado;
    });
    ejecutar("Cargando gestor de mensajes ...", [&] {
        booMensajesCargados = objMensajes.booCargarMensajes(*catalogo, "MI_MENSAJES");
        return booMensajesCargados;
    });
    ejecutar("Cargando gestor de mensajes ...",
             [&] { return objProvincias.booCargar_Descripciones("MI_PROVINCIAS", "VALOR"); });
    return ok;
}

bool clsMain::booComprobarFicheroParametros() {
    bool ok = true;
    std::string titulo = NombreAdministracion + " 190 - 2006 (Test V." + std::to_string(parteVersion(0)) + "." +
                         std::to_string(parteVersion(1));
    // The third part shows only when above zero: 2.3.0 gives "(Test V.2.3)" and 2.3.1 gives "(Test
    // V.2.3.1)".
    if (parteVersion(2) > 0) titulo += "." + std::to_string(parteVersion(2));
    titulo += ")";
    try {
        const std::string ruta = objParametros.strParametro("F_DATOS");
        std::string detalle;
        // A blank path or a lone "-" counts as no file named, and the message goes out without
        // detail. A named file that does not exist adds its path in parentheses.
        if (vb::Trim(ruta).empty() || vb::Trim(ruta) == "-") {
            ok = false;
        } else if (!UTL_FIC::booExisteFichero(ruta)) {
            ok = false;
            detalle = " (" + ruta + ")";
        }
        if (!ok) {
            const std::string idioma = objParametros.strParametro("IDIOMA");
            ui::msgBox(objMensajes.strMensaje("1002", "MEN", idioma) + detalle, ui::style::Information, titulo);
        }
    } catch (...) {
        ui::showFailure("Comprobar Fichero Parametros", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

void clsMain::FalloInicio(const std::string& p_strFicheroParametros, const std::string& p_strDetalle) {
    // A command line already stored by booRealizarDeclaraciones is kept; the argument fills it
    // only when the run had not got that far.
    if (strLineaComandos.empty()) strLineaComandos = p_strFicheroParametros;
    GrabarFalloEjecucion("1006", p_strDetalle);
}

// A start or parameter failure leaves one serious line in the error file, so that the main
// program never takes a run that did not happen for a filing.
void clsMain::GrabarFalloEjecucion(const std::string& p_strCodigo, const std::string& p_strDetalle) {
    // The flag rises when the line has really been written, so a failed attempt leaves a later
    // call free to try again, and a written one is not repeated.
    if (booFalloGrabado) return;
    // Exceptions end here, because booRealizarDeclaraciones also calls this from inside a catch
    // handler, where a new one would leave the function.
    try {
        if (!booParametrosCargados || catalogo == nullptr) return;
        const std::string fichero = vb::Trim(objParametros.strParametro("F_ERRORES"));
        if (fichero.empty()) return;
        objErrores.strFicheroErrores = fichero;
        // The start may have broken before these loads, so whatever is pending is loaded now.
        // Without the format no line can be written; without the messages a fixed text takes their
        // place.
        if (!booFormatoErroresCargado) booFormatoErroresCargado = objErrores.booInicializar(*catalogo, "MI_FORMATO_LOG");
        if (!booFormatoErroresCargado) return;
        if (!booMensajesCargados) booMensajesCargados = objMensajes.booCargarMensajes(*catalogo, "MI_MENSAJES");
        std::string texto = booMensajesCargados
                                ? vb::Trim(objMensajes.strMensaje(p_strCodigo, "GRV", objParametros.strParametro("IDIOMA")))
                                : std::string("No se ha podido iniciar el módulo de impresión");
        if (!vb::Trim(p_strDetalle).empty()) texto += ": " + p_strDetalle;
        objErrores.strCodigoErroresEjecucion = p_strCodigo;
        booFalloGrabado = objErrores.booGrabarErrorEjGrave(texto, "");
    } catch (...) {
    }
}

// Goes from the first record to the written error file in one pass. booError goes from false to
// true and not back: once set, the reading loop ends and the outputs are skipped, but the closing
// entry and the collected errors are still written.
bool clsMain::booLeerFicheroDatos(mi::clsGestorProgreso& p_GestorProgreso) {
    const std::string titulo = "Leer Fichero de Datos";
    // An exception in a step is shown and becomes an error mark instead of leaving the method, so
    // the closing part below is still reached.
    auto paso = [&](bool& error, const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure(titulo, ui::describeCurrentException());
            error = true;
        }
    };
    mi::ListaErroresMI colErrores;
    bool booError = false, booDatosObligatoriosOK = true;
    bool booExistePresentador = false, booExisteDeclaracion = false, booExistenPerceptores = false;
    bool booExisteRegistro = false;
    std::int32_t intDeclaracion = 0;  // the declaration counter
    std::int64_t lngLongitudContada = 0, lngLongitudFichero = 0;
    std::string strReferenciaActual;
    const std::string idioma = vb::Trim(objParametros.strParametro("IDIOMA"));
    const std::string strFichero = objParametros.strParametro("F_DATOS");
    auto mensaje = [&](const char* codigo, const char* tipo) { return vb::Trim(objMensajes.strMensaje(codigo, tipo, idioma)); };

    p_GestorProgreso.strIdioma(idioma);
    p_GestorProgreso.strTituloProceso(NombreAdministracion);
    p_GestorProgreso.strMensajeCancelacion(mensaje("229", "MEN"));
    p_GestorProgreso.curProgreso(vb::Currency());
    p_GestorProgreso.Mostrar();

    auto presentacion = std::make_unique<clsPresentacion>();
    // presentacion owns this object, which receives plain addresses of the managers and of the
    // progress window. They stay the property of others, and the presentation is destroyed on
    // return.
    clsPresentacion& run = *presentacion;
    run.clsProcesadorFicheros = &objProcesadorFicheros;
    run.clsGestorParametros = &objParametros;
    run.clsGestorObjetos = &objObjetos;
    run.clsGestorMensajes = &objMensajes;
    run.clsGestorErrores = &objErrores;
    run.clsGestorProgreso = &p_GestorProgreso;
    run.clsProcesadorPDF = &objProcesadorPDF;
    run.clsProvincias = &objProvincias;
    run.clsGestorXML = &objXML;
    run.clsGestorMarcas = marcas;
    run.gdtbCatalogo = catalogo;
    run.strCarpetaModulo = carpetaModulo;
    run.strCarpetaCopias = strCarpetaCopias();
    run.strSelloDigital = objReferencia.strValor();
    // The managers are assigned before the defaults are asked for. A failure here keeps the
    // reading loop from starting.
    if (!run.booAsignarValoresPorDefecto()) booError = true;

    auto grave = [&](const std::string& codigo, const std::string& referencia, const std::string& detalle) {
        Principal::ColeccionarErrorGrave(run, codigo, referencia, colErrores, detalle);
    };
    auto progreso = [&] {
        // The records' nominal lengths are counted without line ends, so the figure can stop short
        // of 100: four records of 250 in a file of 1008 bytes give 99. An empty file gives 0
        // instead of a division by zero.
        const double porcentaje =
            lngLongitudFichero >= 1 ? std::nearbyint(100.0 * static_cast<double>(lngLongitudContada) /
                                                     static_cast<double>(lngLongitudFichero))
                                    : 0.0;
        p_GestorProgreso.curProgreso(vb::Currency::fromDouble(porcentaje));
    };
    auto enCurso = [&](std::int32_t numero) {
        p_GestorProgreso.strProcesoEnCurso(mensaje("149", "MEN") + " " + std::to_string(numero));
    };
    auto detalle005 = [&](const std::string& tipo, const char* etiqueta, const std::string& nif) {
        return "(" + mensaje("1005", "MEN") + " " + tipo + "): " + mensaje(etiqueta, "MEN") + " = " + nif;
    };
    auto campo = [&](const std::string& registro, const std::string& nombre) {
        return objProcesadorFicheros.strFTO_ExtraerCampo(registro, nombre, "", 0, "");
    };
    clsDeclaracion* actual = nullptr;
    // Closes the declaration in actual, which must not be null. It runs when the next type-1
    // record arrives and once more after the last record, since nothing in the file marks the end
    // of a declaration.
    auto cerrarDeclaracion = [&] {
        // The flag tells whether a type-2 record has come since the last close; a declaration
        // without one is refused with 806.
        if (!booExistenPerceptores) {
            booError = true;
            grave("806", actual->strReferencia(), "");
        }
        // The files are closed even after an error, while the declaration's validation needs a run
        // without errors so far.
        if (!actual->booCerrarFicheros()) booError = true;
        if (!booError) {
            booExistenPerceptores = false;
            if (!actual->booValidarDeclaracion(colErrores)) booError = true;
            strReferenciaActual = actual->strReferencia();
        }
    };

    paso(booError, [&] {
        objErrores.booActualizarColeccionErrores(0, "094", "MEN", mensaje("094", "MEN") + " " + fechaHora() + " " + strFichero,
                                                 "", colErrores);
    });
    paso(booError, [&] {
        const std::string internet = vb::Trim(objParametros.strParametro("F_INTERNET"));
        // An internet file is accepted only with the extension 190; any other gives 1000 and the
        // data file is not read.
        if (!internet.empty() && UTL_FIC::strExtraerExtension(internet) != "190") {
            booError = true;
            objErrores.booActualizarColeccionErrores(0, "1000", "GRV", mensaje("1000", "GRV"), "", colErrores);
        }
    });
    // ASCII, in upper or lower case, selects code page 850; any other value, a blank one included,
    // selects Windows-1252.
    const vb::CodePage pagina = vb::UCase(objParametros.strParametro("TIPO_CARACTERES")) == "ASCII"
                                    ? vb::CodePage::Oem850
                                    : vb::CodePage::Windows1252;
    LectorLineas lector(strFichero, pagina);
    paso(booError, [&] {
        // Opening the stream does not throw by itself, so the failure is raised here, where paso
        // reports it and its mark keeps the loop from starting.
        if (!lector.abierto()) vb::raise(vb::err::FileNotFound, "No se ha encontrado el archivo: " + strFichero);
        lngLongitudFichero = static_cast<std::int64_t>(fs::file_size(os::nativePath(strFichero)));
    });

    std::string linea;
    // Errors and cancellation are tested before another line is taken, so the first record with an
    // error ends the pass.
    while (!booError && !p_GestorProgreso.booCancelado() && lector.booSiguiente(linea)) {
        paso(booError, [&] {
            if (!mi::FuncionesBasicas::booConvertirRegistroHOST(linea)) {
                booError = true;
                return;
            }
            // Blank lines are skipped before the record mark is set, which is why a file made up
            // of them is later reported as empty.
            if (vb::Trim(linea).empty()) return;
            booExisteRegistro = true;
            const std::string tipo = campo(linea, "TIPO_REG");
            formats::Valores problemas;
            if (!objProcesadorFicheros.booFTO_Validar(linea, problemas)) {
                booError = true;
                // The problem list counts from 1, and each problem becomes its own 050 entry, so
                // the user sees all those found in the record.
                for (long i = 1; i <= problemas.count(); ++i)
                    objErrores.booActualizarColeccionErrores(
                        0, "050", "GRV", mensaje("050", "GRV") + ": " + formats::textoValor(problemas.item(i)), "",
                        colErrores);
            }
            if (booError) return;
            const long largo = vb::Len(linea);
            // Types 0 and 6 both load the presenter and differ in length: 250 characters for type
            // 0 and 400 for type 6.
            if (tipo == "0" || tipo == "6") {
                if (tipo == "0") {
                    if (largo != 250) booError = true;
                    strReferenciaActual.clear();
                    lngLongitudContada += 250;
                } else if (largo != 400) {
                    booError = true;
                    strReferenciaActual = vb::Trim(campo(linea, "REFERENCIA"));
                }
                if (booError) {
                    grave("005", strReferenciaActual, detalle005(tipo, "501", campo(linea, "NIF_PRE")));
                } else {
                    if (!run.objPresentador->booCargarRegistro(run, linea, colErrores, tipo, booDatosObligatoriosOK) ||
                        !booDatosObligatoriosOK)
                        booError = true;
                    // The presenter must precede the declarations; once a type-1 or type-2 record
                    // has been seen, it is refused with 1001.
                    if (booExisteDeclaracion || booExistenPerceptores) {
                        booError = true;
                        grave("1001", run.strReferencia(), "");
                    }
                }
                booExistePresentador = true;
                if (tipo == "6" && !booError) lngLongitudContada += 400;
            } else if (tipo == "1") {
                booExisteDeclaracion = true;
                // The previous declaration is closed while actual still points to it; the new one
                // replaces the pointer below.
                if (actual != nullptr) {
                    cerrarDeclaracion();
                    // Pending window events are served between declarations, provided a Qt
                    // application exists.
                    if (!booError && QCoreApplication::instance()) QCoreApplication::processEvents();
                }
                if (largo != 250) {
                    booError = true;
                    grave("005", run.strReferencia(), detalle005(tipo, "502", campo(linea, "NIF_RET")));
                }
                auto declaracion = std::make_unique<clsDeclaracion>();
                ++intDeclaracion;
                booDatosObligatoriosOK = true;
                declaracion->objPresentacion = &run;
                // The plain pointer stays valid when the list grows, because the vector moves the
                // owning pointers and not the declarations. The declaration is added even after an
                // error, so the progress calls below have a valid actual.
                actual = declaracion.get();
                run.colDeclaraciones.push_back(std::move(declaracion));
                actual->intNumeroDeclaracion = intDeclaracion;
                if (!booError) {
                    if (!actual->objDeclarante->booCargarRegistro(*actual, linea, colErrores, "1", booDatosObligatoriosOK) ||
                        !booDatosObligatoriosOK)
                        booError = true;
                }
                lngLongitudContada += 250;
                if (!booError && !actual->booGuardarRegistro(linea, "1")) booError = true;
                progreso();
                enCurso(actual->intNumeroDeclaracion);
            } else if (tipo == "8") {
                if (largo != 798) {
                    booError = true;
                    strReferenciaActual = vb::Trim(campo(linea, "REF_8"));
                    grave("005", strReferenciaActual, detalle005(tipo, "502", campo(linea, "NIF_RET")));
                }
                // A type-8 record needs an open declaration and may come once in it; breaking
                // either rule gives 803.
                if (actual == nullptr) {
                    booError = true;
                    grave("803", "", "");
                } else if (actual->objDeclarante->booAdicionalCargado) {
                    booError = true;
                    grave("803", actual->strReferencia(), "");
                } else {
                    if (!actual->objDeclarante->booCargarRegistro(*actual, linea, colErrores, "8", booDatosObligatoriosOK) ||
                        !booDatosObligatoriosOK)
                        booError = true;
                    strReferenciaActual = actual->strReferencia();
                    lngLongitudContada += 798;
                    p_GestorProgreso.strProcesoGeneral(mensaje("846", "MEN") + " " + strReferenciaActual);
                }
            } else if (tipo == "2") {
                if (actual == nullptr) {
                    booError = true;
                    grave("803", "", "");
                } else {
                    if (largo != 250) {
                        booError = true;
                        std::string nif = campo(linea, "NIF_PER");
                        if (vb::Trim(nif).empty()) nif = campo(linea, "NIF_REP");
                        grave("005", actual->strReferencia(), detalle005(tipo, "503", nif));
                    }
                    booExistenPerceptores = true;
                    // The declarant must hold exactly two records before a recipient is looked at;
                    // with one missing the record is refused with 804 and not validated.
                    if (actual->objDeclarante->colRegistros.size() != 2) {
                        booError = true;
                        grave("804", actual->strReferencia(), "");
                    } else {
                        // The group needs its declaration before booValidar, which follows the
                        // pointer at once.
                        actual->objGrupoPerceptor->objDeclaracion = actual;
                        if (!actual->objGrupoPerceptor->booValidar(linea, colErrores)) booError = true;
                        // A recipient is saved to the declaration's files only when accepted. This
                        // is where the record is kept, since the group itself holds just the last
                        // one.
                        if (!booError && !actual->booGuardarRegistro(linea, "2")) booError = true;
                        lngLongitudContada += 250;
                    }
                }
                progreso();
                enCurso(intDeclaracion);
            } else {
                booError = true;
                grave("809", "", "");
            }
        });
    }

    paso(booError, [&] {
        // The loop stops alike at the end of the file and on a failed read; this test keeps a
        // partly read file from passing as a complete one.
        if (lector.fallido()) vb::raise(vb::err::DeviceIO, "No se puede leer el archivo: " + strFichero);
    });

    // End of the pass.
    paso(booError, [&] {
        // A file of blank lines is an empty one.
        if (!booError && !booExisteRegistro && !p_GestorProgreso.booCancelado()) {
            booError = true;
            objErrores.booActualizarColeccionErrores(0, "826", "GRV", mensaje("826", "GRV"), "", colErrores);
        }
        if (!booError && run.colDeclaraciones.empty() && booExistePresentador) {
            booError = true;
            grave("812", "", "");
        }
        if (!booError && actual != nullptr && !p_GestorProgreso.booCancelado()) {
            // No further type-1 record comes to close the last declaration, so it is closed here.
            cerrarDeclaracion();
            if (!booError) {
                // Several declarations need a presenter, and without one the file is refused with
                // 1001; a single declaration may come without it. When there is a presenter, the
                // presentation's own rules run after the last declaration has been validated.
                if (run.colDeclaraciones.size() > 1 && !booExistePresentador) {
                    booError = true;
                    grave("1001", "", "");
                } else if (booExistePresentador) {
                    strReferenciaActual = run.strReferencia();
                    if (!run.booValidar(colErrores)) booError = true;
                }
            }
            progreso();
            enCurso(actual->intNumeroDeclaracion);
        }
    });
    const std::int32_t total = run.intNumeroDeclaracionProceso();
    paso(booError, [&] {
        // Cancelling ends the run with entry 111 and no outputs. It does not set booError, so a
        // cancelled run without other errors still answers true.
        if (p_GestorProgreso.booCancelado()) {
            strEntradaCierre = "111";
            objErrores.booActualizarColeccionErrores(0, "111", "MEN", mensaje("111", "MEN"), "", colErrores);
            return;
        }
        if (!booError) {
            p_GestorProgreso.curProgreso(vb::Currency());
            // An internet file named in the parameters takes the place of the unit selection and
            // the outputs of the other branch.
            if (!vb::Trim(objParametros.strParametro("F_INTERNET")).empty()) {
                if (!run.booObtenerInternet(colErrores, booExistePresentador)) booError = true;
            } else {
                // Starts as true, so a selection that fails before giving an answer also counts as
                // cancelled and leaves warning 304.
                bool cancelado = true;
                if (!run.booSeleccionarUnidad(cancelado)) booError = true;
                if (cancelado) {
                    booError = true;
                    objErrores.booActualizarColeccionErrores(0, "304", "AVI", mensaje("304", "AVI"), "", colErrores);
                } else if (!booError) {
                    if (!run.booObtenerSalidas(booExistePresentador)) booError = true;
                }
            }
        }
        // The closing entry is 103 after an error and 102 otherwise, followed by the last
        // reference: with reference 123 its text ends in "Ref.: 123".
        strEntradaCierre = booError ? "103" : "102";
        objErrores.booActualizarColeccionErrores(total, strEntradaCierre, "MEN",
                                                 vb::Trim(mensaje(strEntradaCierre.c_str(), "MEN") + " Ref.: " +
                                                          strReferenciaActual),
                                                 strReferenciaActual, colErrores);
    });
    // Still empty when the step above broke off before choosing an entry, so 103 is added and the
    // list does not lack its closing line.
    if (strEntradaCierre.empty()) {
        strEntradaCierre = "103";
        objErrores.booActualizarColeccionErrores(total, "103", "MEN", mensaje("103", "MEN"), strReferenciaActual,
                                                 colErrores);
    }
    const bool cancelado = p_GestorProgreso.booCancelado();
    if (!cancelado) p_GestorProgreso.strProcesoEnCurso(mensaje("114", "MEN"));
    // The collected entries reach the error file here, in list order and counting from 1, for
    // cancelled and failed runs as well.
    for (long i = 1; i <= colErrores.count(); ++i) objErrores.booGrabarError(colErrores.item(i));
    if (!cancelado) p_GestorProgreso.curProgreso(p_GestorProgreso.curProgreso() + vb::Currency::fromInteger(50));
    run.Terminar();
    return !booError;
}

}  // namespace m190
