#include "printmodule/m10t/clsMain.h"

#include <QCoreApplication>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/UTL_FIC.h"
#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "printmodule/m10t/Principal.h"
#include "printmodule/m10t/clsMI10T.h"
#include "printmodule/support/FuncionesBasicas.h"
#include "printmodule/support/CopiasPrivadas.h"
#include "printmodule/support/clsGestorProgreso.h"

namespace fs = std::filesystem;

namespace m10t {

namespace {

const std::string NombreAdministracion = "Narvesko Foru Aldundia";

std::string fechaHora() {
    const vb::Date ahora = vb::Now();
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d:%02d", ahora.day(), ahora.month(), ahora.year(),
                  ahora.hour(), ahora.minute(), ahora.second());
    return texto;
}

// Steps whose failure stops nothing.
template <typename F>
void silencioso(F&& cuerpo) {
    try {
        cuerpo();
    } catch (...) {
    }
}

std::string referencia(std::int32_t numero) {
    char texto[24];
    std::snprintf(texto, sizeof texto, "REF%07d", static_cast<int>(numero));
    return texto;
}

}  // namespace

clsMain::clsMain() = default;
clsMain::~clsMain() = default;

std::string clsMain::strCarpetaCopias() { return mi::strCarpetaCopias("KQM10T06"); }

void clsMain::CopiaPrivada(const std::string& p_strOrigen, const std::string& p_strNombre) {
    mi::booCopiaPrivada(strCarpetaCopias(), p_strOrigen, p_strNombre);
}

bool clsMain::booRealizarDeclaraciones(mi::clsGestorProgreso& p_GestorProgreso, db::Database& p_Catalogo,
                                       const std::string& p_strCarpetaModulo, const std::string& p_strFicheroParametros) {
    catalogo = &p_Catalogo;
    carpetaModulo = p_strCarpetaModulo;
    procesadoresImpresion.clear();  // each run reads the print definitions of its own catalogue
    strLineaComandos = p_strFicheroParametros;
    intEstado = 1;
    try {
        if (!booInicializarAplicacion()) {
            ui::msgBox("Error en la inicialización de objetos", ui::style::Exclamation, "Inicializar Objetos");
            GrabarFalloEjecucion("1006", "");
            return false;
        }
        if (!booAceptado) return false;
        if (!booComprobarFicherosDatosParametros()) {
            GrabarFalloEjecucion("1007", clsGestorParametros.strParametro("F_DATOS"));
            return false;
        }
    } catch (...) {
        GrabarFalloEjecucion("1006", ui::describeCurrentException());
        return false;
    }
    bool ok = true;
    silencioso([&] { CopiaPrivada(clsGestorParametros.strFicheroParametros, "QVDPAR.TXT"); });
    silencioso([&] { CopiaPrivada(clsGestorParametros.strParametro("F_DATOS"), "QVDDAT.TXT"); });
    try {
        // The files of the run's printed documents are told to the user once, in its language.
        print::printer().setLanguage(clsGestorParametros.strParametro("IDIOMA"));
        print::printer().setDocumentNamePatterns(patronesDocumentos());
        print::FileNoticeGroup avisoFicheros;
        if (!booLeerFicheroDatos(p_GestorProgreso)) ok = false;
    } catch (...) {
        ok = false;
    }
    silencioso([&] { CopiaPrivada(clsGestorParametros.strParametro("F_ERRORES"), "QVDERR.TXT"); });
    return ok;
}

bool clsMain::booInicializarAplicacion() {
    bool ok = true;
    std::string paso;
    auto ejecutar = [&](const std::string& texto, bool trasAceptar, const std::function<bool()>& cuerpo) {
        if (!ok || (trasAceptar && !booAceptado)) return;
        paso = texto;
        try {
            if (!cuerpo()) ok = false;
        } catch (...) {
            ui::msgBox(paso + "\r\n" + ui::describeCurrentException(), ui::style::Information, "Inicializando Aplicación");
            ok = false;
        }
    };
    ejecutar("Inicializando variables ...", false, [&] { return true; });
    ejecutar("Cargando fichero de configuración ...", false,
             [&] { return clsGestorParametros.booCargarConfiguracion(*catalogo, "MI_PARAMETROS"); });
    ejecutar("Cargando fichero de parámetros ...", false, [&] {
        bool aceptado = true, valoresDefecto = false;
        const bool leido = clsGestorParametros.booCargar_FicParametros(strLineaComandos, aceptado, valoresDefecto);
        if (leido) ui::dialogs().setLanguage(clsGestorParametros.strParametro("IDIOMA"));  // the boxes' buttons
        booAceptado = aceptado;
        booParametrosCargados = leido && aceptado;
        return leido;
    });
    ejecutar("Validando Fichero de parámetros ...", true, [&] {
        std::string error;
        if (clsGestorParametros.booValidarParametros(error)) return true;
        ui::msgBox(error, ui::style::Exclamation, "Fichero INI");
        return false;
    });
    ejecutar("Cargando el gestor de Objetos ...", true,
             [&] { return clsGestorObjetos.booCargarGestorObjetos(*catalogo, "MI_OBJETOS"); });
    ejecutar("Cargando el gestor de Ficheros ...", true,
             [&] { return clsProcesadorFicheros.booFormatos_Cargar(*catalogo, "MI_FORMATO_ENTRADA"); });
    ejecutar("Cargando el procesador del PDF ...", true,
             [&] { return clsProcesadorPDF.booFormatos_Cargar(*catalogo, "MI_FORMATO_PDF"); });
    ejecutar("Cargando el gestor de Errores ...", true, [&] {
        const std::string fichero = clsGestorParametros.strParametro("F_ERRORES");
        clsGestorErrores.strFicheroErrores = fichero;
        std::error_code error;
        if (!vb::Trim(fichero).empty() && fs::is_regular_file(fichero, error)) fs::remove(fichero, error);
        booFormatoErroresCargado = clsGestorErrores.booInicializar(*catalogo, "MI_FORMATO_LOG");
        return booFormatoErroresCargado;
    });
    ejecutar("Cargando gestor de mensajes ...", true, [&] {
        booMensajesCargados = clsGestorMensajes.booCargarMensajes(*catalogo, "MI_MENSAJES");
        return booMensajesCargados;
    });
    // The QVD flag is read once, so the origin of every certificate and its version mark agree.
    if (ok && booAceptado) booQvd = clsGestorParametros.BooQvd();
    return ok;
}

bool clsMain::booComprobarFicherosDatosParametros() {
    bool ok = true;
    int mayor = 0, menor = 0, revision = 0;
    std::sscanf(TELVO_VERSION, "%d.%d.%d", &mayor, &menor, &revision);
    std::string titulo = NombreAdministracion + " 10T -2006 (Test V." + std::to_string(mayor) + "." + std::to_string(menor);
    if (revision > 0) titulo += "." + std::to_string(revision);
    titulo += ")";
    try {
        const std::string ruta = clsGestorParametros.strParametro("F_DATOS");
        std::string detalle;
        if (vb::Trim(ruta).empty() || vb::Trim(ruta) == "-") {
            ok = false;
        } else if (!UTL_FIC::booExisteFichero(ruta)) {
            ok = false;
            detalle = " (" + ruta + ")";
        }
        if (!ok)
            ui::msgBox(clsGestorMensajes.strMensaje("175", "MEN", clsGestorParametros.strParametro("IDIOMA")) + detalle,
                       ui::style::Information, titulo);
    } catch (...) {
        ui::showFailure("Comprobar Ficheros Datos Parametros", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

void clsMain::FalloInicio(const std::string& p_strDetalle) { GrabarFalloEjecucion("1006", p_strDetalle); }

// A start that failed leaves one serious line in the error file, so that the main program never
// takes a run that did not happen for a printed filing.
void clsMain::GrabarFalloEjecucion(const std::string& p_strCodigo, const std::string& p_strDetalle) {
    intEstado = 2;
    if (booFalloGrabado) return;
    try {
        if (!booParametrosCargados || catalogo == nullptr) return;
        const std::string fichero = vb::Trim(clsGestorParametros.strParametro("F_ERRORES"));
        if (fichero.empty()) return;
        clsGestorErrores.strFicheroErrores = fichero;
        if (!booFormatoErroresCargado)
            booFormatoErroresCargado = clsGestorErrores.booInicializar(*catalogo, "MI_FORMATO_LOG");
        if (!booFormatoErroresCargado) return;
        if (!booMensajesCargados) booMensajesCargados = clsGestorMensajes.booCargarMensajes(*catalogo, "MI_MENSAJES");
        std::string texto =
            booMensajesCargados
                ? vb::Trim(clsGestorMensajes.strMensaje(p_strCodigo, "GRV", clsGestorParametros.strParametro("IDIOMA")))
                : std::string("No se ha podido iniciar el módulo de impresión");
        if (!vb::Trim(p_strDetalle).empty()) texto += ": " + p_strDetalle;
        clsGestorErrores.strCodigoErroresEjecucion = p_strCodigo;
        booFalloGrabado = clsGestorErrores.booGrabarErrorEjGrave(texto, "");
    } catch (...) {
    }
}

bool clsMain::booLeerFicheroDatos(mi::clsGestorProgreso& p_GestorProgreso) {
    bool booError = false, booVacio = false, booColectiva = false;
    auto paso = [&](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure("Leer Fichero de Datos", ui::describeCurrentException());
            booError = true;
        }
    };
    mi::ListaErroresMI colErrores;
    std::vector<std::string> colRegistros;
    const std::string strFichero = clsGestorParametros.strParametro("F_DATOS");
    const std::string idioma = clsGestorParametros.strParametro("IDIOMA");
    auto mensaje = [&](const char* codigo, const char* tipo) { return clsGestorMensajes.strMensaje(codigo, tipo, idioma); };

    paso([&] {
        p_GestorProgreso.strIdioma(idioma);
        p_GestorProgreso.strTituloProceso("QVD");
        p_GestorProgreso.strMensajeCancelacion(mensaje("112", "MEN"));
        p_GestorProgreso.curProgreso(vb::Currency());
        p_GestorProgreso.Mostrar();
    });
    const vb::CodePage pagina = vb::UCase(clsGestorParametros.strParametro("TIPO_CARACTERES")) == "ASCII"
                                    ? vb::CodePage::Oem850
                                    : vb::CodePage::Windows1252;
    std::ifstream fichero(os::nativePath(strFichero), std::ios::binary);
    // Where the file's lines begin: each certificate fills the share of the progress bar that
    // its records take of the file.
    std::uintmax_t tamano = 0, leidos = 0, inicioCertificado = 0;
    const auto tramo = [&](std::uintmax_t hasta) {
        if (tamano == 0) return TramoProgreso{};
        return TramoProgreso{static_cast<double>(std::min(inicioCertificado, tamano)) / tamano,
                             static_cast<double>(std::min(hasta, tamano)) / tamano};
    };
    paso([&] {
        clsGestorErrores.booActualizarColeccionErrores(
            0, "094", "MEN", mensaje("094", "MEN") + " " + fechaHora() + " " + strFichero, "----------", colErrores);
        if (!fichero) vb::raise(vb::err::PathFileAccess, "No se puede abrir el archivo: " + strFichero);
        tamano = fs::file_size(os::nativePath(strFichero));
        if (tamano == 0) {
            booVacio = true;
            booError = true;
            clsGestorErrores.booActualizarColeccionErrores(0, "179", "GRV", mensaje("179", "GRV"), "", colErrores);
        }
    });
    std::string bytes;
    while (!p_GestorProgreso.booCancelado() && !booError && std::getline(fichero, bytes)) {
        const std::uintmax_t inicioLinea = leidos;
        leidos += bytes.size() + 1;
        paso([&] {
            if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
            std::string linea = vb::decode(bytes, pagina);
            if (!mi::FuncionesBasicas::booConvertirRegistroHOST(linea)) {
                booError = true;
                return;
            }
            if (vb::Trim(linea).empty()) return;
            if (clsProcesadorFicheros.strFTO_ExtraerCampo(linea, "TIPO_REG", "", 0, "") == "R01") {
                booColectiva = !colRegistros.empty();
                booTratarDeclaracion(colRegistros, colErrores, p_GestorProgreso, booColectiva, false,
                                     tramo(inicioLinea));
                colRegistros.clear();
                inicioCertificado = inicioLinea;
            }
            colRegistros.push_back(std::move(linea));
        });
    }
    paso([&] {
        const bool leido = !fichero.bad();
        fichero.close();
        if (!leido) vb::raise(vb::err::DeviceIO, "No se puede leer el archivo: " + strFichero);
    });
    paso([&] {
        if (!p_GestorProgreso.booCancelado() &&
            !booTratarDeclaracion(colRegistros, colErrores, p_GestorProgreso, booColectiva, true, tramo(tamano)))
            booError = true;
        if (booVacio) clsGestorErrores.booActualizarColeccionErrores(0, "099", "MEN", mensaje("099", "MEN"), "", colErrores);
    });
    colRegistros.clear();
    const bool cancelado = p_GestorProgreso.booCancelado();
    // With one print job for the run, the job ends with the run whatever its last certificate did.
    if (vb::Trim(clsGestorParametros.strParametro("SOLO_UN_DOC")) == "X")
        silencioso([&] {
            if (!ClsProcesadorImpresion().FinImpresionDocFichero()) booError = true;
        });
    if (!cancelado) p_GestorProgreso.strProcesoEnCurso(mensaje("114", "MEN"));
    bool grabado = true;
    bool grave = false;
    for (long i = 1; i <= colErrores.count(); ++i) {
        if (!clsGestorErrores.booGrabarError(colErrores.item(i))) grabado = false;
        if (colErrores.item(i).TIPO == "GRV") grave = true;
    }
    if (!cancelado) p_GestorProgreso.curProgreso(p_GestorProgreso.curProgreso() + vb::Currency::fromInteger(50));
    // A data file that could not be opened or read to its end is no finished run, though no
    // serious entry says so.
    intEstado = (grabado && !cancelado && !grave && !booError) ? 0 : 1;
    return !booError;
}

bool clsMain::booTratarDeclaracion(std::vector<std::string>& p_Registros, mi::ListaErroresMI& p_colErrores,
                                   mi::clsGestorProgreso& p_GestorProgreso, bool p_booColectiva, bool p_booUltimaDec,
                                   TramoProgreso p_Tramo) {
    bool ok = true;
    try {
        clsMI10T proceso;
        proceso.clsGestorObjetos = &clsGestorObjetos;
        proceso.clsProcesadorFicheros = &clsProcesadorFicheros;
        proceso.clsProcesadorPDF = &clsProcesadorPDF;
        proceso.clsGestorParametros = &clsGestorParametros;
        proceso.clsGestorErrores = &clsGestorErrores;
        proceso.clsGestorMensajes = &clsGestorMensajes;
        proceso.clsGestorProgreso = &p_GestorProgreso;
        proceso.booColectiva = p_booColectiva;
        proceso.tramoProgreso = p_Tramo;
        proceso.booQvd = booQvd;
        proceso.gdtbCatalogo = catalogo;
        proceso.colProcesadoresImpresion = &procesadoresImpresion;
        proceso.strCarpetaModulo = carpetaModulo;
        proceso.strCarpetaCopias = strCarpetaCopias();
        if (!p_Registros.empty() && !p_GestorProgreso.booCancelado()) {
            ++intContadorDeclaraciones;
            std::string strReferencia = referencia(intContadorDeclaraciones);
            const std::string idioma = clsGestorParametros.strParametro("IDIOMA");
            p_GestorProgreso.strProcesoGeneral(clsGestorMensajes.strMensaje("155", "MEN", idioma) + " " +
                                               std::to_string(intContadorDeclaraciones));
            proceso.intNumeroDeclaracionProceso(intContadorDeclaraciones);
            const std::string propia = vb::Trim(proceso.strReferenciaDeclaracion(p_Registros, "R04", "REFERENCIA"));
            if (!propia.empty()) strReferencia = propia;
            if (!proceso.booProcesarDeclaracion(p_Registros, p_colErrores, strReferencia, p_booUltimaDec)) ok = false;
        }
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    } catch (...) {
        ui::showFailure("Tratar Declaración", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

}  // namespace m10t
