/*
 * Starts a run of the print module and supplies the file and error procedures its other parts
 * share. Iniciar clears abandoned copies, sets up a temporary folder, loads the marks, opens the
 * catalogue read-only and hands these to clsMain, whose state becomes the exit status. Lines are
 * appended in two ways: booAgregarRegistro opens and closes the file for a single line, while
 * AnexoRegistros gathers lines in memory and writes them in blocks, so its file is complete only
 * once booCerrar has answered true.
 */
#include "printmodule/m190/Principal.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "common/UTL_FIC.h"
#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "printmodule/m190/clsMain.h"
#include "printmodule/m190/clsPresentacion.h"
#include "printmodule/support/ClsGestorErrores.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorParametros.h"
#include "printmodule/support/CopiasPrivadas.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "outside/wrappers/clsGestorMarImpMI.h"
#include "validation/fields/FuncionesBasicas.h"

namespace m190::Principal {

namespace {

// What is gathered before it is written to a file of records.
constexpr std::size_t BloqueEscritura = 65536;

// The catalogue: DIVIVE06.MDB in the folder above the module's. The module's own INI may name
// another one for development, but only when it switches that on explicitly.
std::string strRutaCatalogo(const std::string& carpetaModulo, const std::string& nombreModulo) {
    // A module in /opt/app/mod looks for /opt/app/DIVIVE06.MDB.
    std::string ruta = UTL_FIC::strComponerRuta(UTL_FIC::strCarpetaPadre(carpetaModulo), "DIVIVE06.MDB");
    const std::string ini = UTL_FIC::strComponerRuta(carpetaModulo, nombreModulo + ".ini");
    // The switch is trimmed and upper-cased, so " s" turns it on; a missing INI or a missing entry
    // counts as "N" and keeps the path above.
    if (UTL_FIC::booExisteFichero(ini) &&
        vb::UCase(vb::Trim(fields::FuncionesBasicas::INI_strLeerString(ini, "Configuracion", "UsarBdDesarrollo", "N"))) ==
            "S") {
        ruta = fields::FuncionesBasicas::INI_strLeerString(ini, "Configuracion", "BdDesarrollo", "");
    }
    return ruta;
}

}  // namespace

// Decided by the type of the installed dialog service, so the answer follows whatever service is
// in place at the time of the call.
bool booSinPantalla() { return dynamic_cast<ui::BatchDialogs*>(&ui::dialogs()) != nullptr; }

// Status 2 is returned directly when the parameters are missing without a display or the catalogue
// does not open; otherwise the status is the one gobjMain holds at the end, also after an
// exception.
int Iniciar(const std::string& p_strLineaComandos) {
    // Without a display nobody can fill in the parameter-entry window.
    if (vb::Trim(p_strLineaComandos).empty() && booSinPantalla()) {
        ui::msgBox("Falta el fichero de parámetros.", ui::style::Exclamation, "KQM19006");
        return 2;
    }
    mi::QuitarCopiasAbandonadas("KQM19006");
    // The run's temporary files in a folder of its own, which the next run removes when this
    // one is killed.
    std::optional<os::RunFolder> temporales;
    try {
        temporales.emplace("KQM19006-");
    } catch (...) {
        // Without it the run makes its temporary files in the user's temporary folder.
    }
    // Declared outside the try so that both handlers can report through it, and after the
    // temporary folder so that it is destroyed first, while the folder object still exists.
    clsMain gobjMain;
    try {
        auto gobjGestorProgreso = std::make_unique<mi::clsGestorProgreso>();
        auto gobjGestorMarcas = std::make_unique<wrappers::clsGestorMarImpMI>();
        gobjGestorMarcas->booCargarFicheroMarcas(p_strLineaComandos);
        const std::string carpeta = os::programFolder().string();
        std::error_code error;
        // The INI is named after the running executable, not after a fixed name; when the link
        // cannot be read the usual module name stands in.
        std::string nombre = std::filesystem::read_symlink("/proc/self/exe", error).stem().string();
        if (error) nombre = "KQM19006";
        std::unique_ptr<db::Database> gdtbCatalogo;
        try {
            // Opened in a try of its own because without a catalogue there is nothing to run: the
            // failure is reported and the start ends here with 2.
            gdtbCatalogo = db::Database::open(strRutaCatalogo(carpeta, nombre), db::OpenMode::ReadOnly);
        } catch (...) {
            gobjMain.FalloInicio(p_strLineaComandos, ui::describeCurrentException());
            return 2;
        }
        gobjMain.booRealizarDeclaraciones(*gobjGestorProgreso, *gdtbCatalogo, *gobjGestorMarcas, carpeta,
                                          p_strLineaComandos);
    } catch (...) {
        // By now the progress, marks and catalogue objects are destroyed, being local to the try,
        // so the report cannot lean on them.
        gobjMain.FalloInicio(p_strLineaComandos, ui::describeCurrentException());
    }
    return gobjMain.intEstadoSalida();
}

bool booRealizarCopia(const std::string& p_strOrigen, const std::string& p_strDestino) {
    return ui::trappedBool("Realizar Copia", [&] {
        // Source and target being the same text counts as done, which avoids copying a file onto
        // itself.
        if (p_strOrigen == p_strDestino) return true;
        return UTL_FIC::booCopiarFichero(p_strOrigen, p_strDestino);
    });
}

bool booAgregarFichero(const std::string& p_strOrigen, const std::string& p_strDestino) {
    return ui::trappedBool("Agregar Fichero", [&] {
        std::ifstream origen(p_strOrigen, std::ios::binary);
        if (!origen) vb::raise(vb::err::FileNotFound, "No se encuentra el archivo: " + p_strOrigen);
        os::FileWriter destino(p_strDestino);
        std::string linea, bloque;
        // Reading by "\n" and dropping one trailing "\r" makes "A\r\n" and "A\n" both come out as
        // "A\r\n". A last line without an end gets one too, and an empty source adds nothing.
        while (std::getline(origen, linea)) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            bloque += linea + "\r\n";
            if (bloque.size() >= BloqueEscritura) {
                destino.append(bloque);
                bloque.clear();
            }
        }
        // The loop ends alike at the end of the file and on a read error; only bad() tells them
        // apart. Blocks appended before the error stay in the target.
        if (origen.bad()) vb::raise(vb::err::DeviceIO, "No se puede leer el archivo: " + p_strOrigen);
        destino.append(bloque);
        destino.close();
        return true;
    });
}

bool booAgregarRegistro(const std::string& p_strFichero, const std::string& p_strLinea, vb::CodePage p_Pagina) {
    return ui::trappedBool("Agregar Registro ", [&] {
        // Encoded before the target is opened, so a text the code page cannot hold raises without
        // touching the file.
        const std::string bytes = vb::encodeOrRaise(p_strLinea, p_Pagina);
        os::FileWriter destino(p_strFichero);
        destino.append(bytes + "\r\n");
        destino.close();
        return true;
    });
}

// Last chance for lines still pending when nobody called booCerrar. The exception has to stop
// here, since one leaving a destructor ends the process.
AnexoRegistros::~AnexoRegistros() {
    try {
        if (destino) destino->append(pendiente);
    } catch (...) {
        // Only booCerrar tells a failure.
    }
}

bool AnexoRegistros::booAgregar(const std::string& p_strFichero, const std::string& p_strLinea) {
    if (fallido) return false;
    return ui::trappedBool("Agregar Registro ", [&] {
        // Encoding comes first: a line that cannot be encoded raises before the pending text or
        // the open file changes.
        const std::string bytes = vb::encodeOrRaise(p_strLinea, pagina);
        if (!destino || destino->path() != p_strFichero) {
            // A different path ends the previous file: its pending lines are written and it is
            // closed before the new one is opened, so lines never cross from one file to the
            // other.
            if (!booCerrar()) return false;
            destino.emplace(p_strFichero);
        }
        pendiente += bytes + "\r\n";
        if (pendiente.size() >= BloqueEscritura) {
            try {
                destino->append(pendiente);
            } catch (...) {
                // The order matters: Descartar also clears the failure flag, so it is set
                // afterwards. From then on lines are refused until booCerrar or Descartar resets
                // the object.
                Descartar();
                fallido = true;
                throw;
            }
            pendiente.clear();
        }
        return true;
    });
}

bool AnexoRegistros::booCerrar() {
    // After an earlier failed write this is false at once, without a second message. With no file
    // open there is nothing to write and the answer is true.
    const bool ok = !fallido && ui::trappedBool("Agregar Registro ", [&] {
        if (!destino) return true;
        destino->append(pendiente);
        destino->close();
        return true;
    });
    Descartar();  // closed whatever its last write did
    return ok;
}

// Also clears the failure flag, so the same object can begin another file.
void AnexoRegistros::Descartar() {
    pendiente.clear();
    destino.reset();
    fallido = false;
}

void ColeccionarErrorGrave(const clsPresentacion& p_Presentacion, const std::string& p_strCodigo,
                           const std::string& p_strReferencia, mi::ListaErroresMI& p_colErrores,
                           const std::string& p_strDetalle) {
    ui::StepRunner pasos("Coleccionar Error Grave");
    std::int32_t numero = 0;
    std::string idioma, texto;
    pasos.step([&] { numero = p_Presentacion.intNumeroDeclaracionProceso(); });
    pasos.step([&] { idioma = p_Presentacion.clsGestorParametros->strParametro("IDIOMA"); });
    pasos.step([&] { texto = vb::Trim(p_Presentacion.clsGestorMensajes->strMensaje(p_strCodigo, "GRV", idioma)); });
    // A message "X" with the detail "Y" gives "X: Y"; a detail of blanks adds nothing, not even
    // the colon.
    if (!vb::Trim(p_strDetalle).empty()) texto += ": " + p_strDetalle;
    pasos.step([&] {
        p_Presentacion.clsGestorErrores->booActualizarColeccionErrores(numero, p_strCodigo, "GRV", texto,
                                                                      p_strReferencia, p_colErrores);
    });
}

}  // namespace m190::Principal
