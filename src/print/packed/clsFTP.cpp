/*
 * Collects the files wanted for a document and fetches them through F_FTP, holding an optional
 * library archive apart from the single files. Callers clear the list with NuevaTransferencia, add
 * files and then retrieve them. If the transfer fails and an archive was named, the same archive
 * is looked for in the folders of another program listed in QVD.INI and copied from there. The
 * error lines of a failed transfer are kept for GuardarInformeErrores.
 */
#include "print/packed/clsFTP.h"

#include <fstream>

#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "platform/os/Paths.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "print/packed/F_FTP.h"

// Server address, user, password and waiting time stay as they are, so one object can serve
// several transfers.
void clsFTP::NuevaTransferencia() {
    colArchivos_.clear();
    colArchivoComprimido_.reset();
    colInformeErrores_.clear();
}

void clsFTP::AgregarArchivo(const std::string& p_strNombreArchivo, const std::string& p_strSubCarpetaFTP,
                            const std::string& p_strCarpetaDestino, bool p_booFicheroComprimido) {
    Entrada entrada{p_strNombreArchivo, p_strSubCarpetaFTP, p_strCarpetaDestino};
    // There is room for one archive only: a second one replaces the first. It is not counted by
    // lngNumArchivos.
    if (p_booFicheroComprimido)
        colArchivoComprimido_ = entrada;
    else
        colArchivos_.push_back(entrada);
}

bool clsFTP::booRecuperarArchivos(bool p_booMostrarVentana, bool& p_booFTP_Realizado,
                                  const std::string& p_strCodigoProgramaLocal, B_FUN_IMAGEN::Log& p_colErrores) {
    p_booFTP_Realizado = false;
    // Only the single files are tested, so a request that holds nothing but an archive ends here
    // as a success, with no transfer made.
    if (colArchivos_.empty()) return true;
    bool error = false;
    try {
        F_FTP ventana;
        ventana.strURL = strURL;
        ventana.strUsuario = strUsuario;
        ventana.strPassword = strPassword;
        ventana.lngSegundosEspera = lngSegundosEspera;
        ventana.Mostrar();
        for (const Entrada& entrada : colArchivos_)
            ventana.AgregarArchivo(entrada.ARCHIVO, entrada.SC_FTP, entrada.CARPETA_DESTINO, false);
        if (colArchivoComprimido_)
            ventana.AgregarArchivo(colArchivoComprimido_->ARCHIVO, colArchivoComprimido_->SC_FTP,
                                   colArchivoComprimido_->CARPETA_DESTINO, true);
        if (!ventana.booTransferirArchivos(false, p_booFTP_Realizado)) {
            B_FUN_IMAGEN::AgregarErroresLog("FTP", ventana.colErrores(), p_colErrores);
            // Kept before the local search, so the report still lists the failed transfer when the
            // copy below turns the result into a success.
            colInformeErrores_ = ventana.colErrores();
            error = true;
            if (colArchivoComprimido_ && !vb::Trim(p_strCodigoProgramaLocal).empty() &&
                booLocalizarLibreriaEnProgramaAyuda(
                    p_strCodigoProgramaLocal,
                    UTL_FIC::strComponerRuta(colArchivoComprimido_->CARPETA_DESTINO, colArchivoComprimido_->ARCHIVO),
                    p_colErrores))
                error = false;
        }
        ventana.Descargar();
    } catch (...) {
        ui::showFailure("booRecuperarArchivos", ui::describeCurrentException());
        error = true;
    }
    return !error;
}

// With an empty name the report goes to FTP_ERR.TXT in the program folder. An earlier report is
// overwritten, and a file that cannot be opened is passed over silently.
void clsFTP::GuardarInformeErrores(const std::string& p_strFichero) {
    const std::string fichero =
        p_strFichero.empty() ? UTL_FIC::strComponerRuta(os::programFolder().string(), "FTP_ERR.TXT") : p_strFichero;
    std::ofstream salida(os::nativePath(fichero), std::ios::binary | std::ios::trunc);
    if (!salida) return;
    for (const std::string& linea : colInformeErrores_) salida << linea << "\r\n";
}

bool clsFTP::booLocalizarLibreriaEnProgramaAyuda(const std::string& p_strCodigo, const std::string& p_strLibreria,
                                                 B_FUN_IMAGEN::Log& p_colErrores) {
    bool hecho = false;
    try {
        const std::string codigo = vb::UCase(vb::Trim(p_strCodigo));
        const std::string libreria = vb::Trim(p_strLibreria);
        if (libreria.empty()) return false;
        const std::string nombre = UTL_FIC::strExtraerNombreFichero(libreria);
        const std::string ini = UTL_FIC::strComponerRuta(UTL_FIC::strDirectorioWindows(), "QVD.INI");
        // Folders are tried in the order added: the one of the print module, the one above it,
        // then the one of the help program. An entry absent from the INI file adds none.
        std::vector<std::string> candidatas;
        const std::string modulo = UTL_FINI::strLeerValorINI(ini, "Módulos de impresión", codigo, "");
        if (!modulo.empty()) {
            const std::string carpeta = UTL_FIC::strExtraerRuta(modulo, true);
            candidatas.push_back(carpeta);
            candidatas.push_back(UTL_FIC::strExtraerRuta(carpeta, true));
        }
        const std::string ayuda = UTL_FINI::strLeerValorINI(ini, "Programas de Ayuda", codigo, "");
        if (!ayuda.empty()) candidatas.push_back(UTL_FIC::strExtraerRuta(ayuda, true));
        for (const std::string& candidata : candidatas) {
            // The other program's installation keeps its own case.
            const std::string carpeta = os::findIgnoringCase(os::nativePath(candidata), "QVL").string();
            const std::string origen =
                carpeta.empty() ? std::string() : os::findIgnoringCase(carpeta, os::nativePath(nombre)).string();
            // The empty carpeta or origen left by a failed search stops the chain before anything
            // is copied. The target is looked for again after the copy, and a folder that fails
            // any test just gives way to the next.
            if (!carpeta.empty() && UTL_FIC::booExisteCarpeta(carpeta) && !origen.empty() &&
                UTL_FIC::booExisteFichero(origen) && UTL_FIC::booCopiarFichero(origen, libreria) &&
                UTL_FIC::booExisteFichero(libreria)) {
                hecho = true;
                break;
            }
        }
    } catch (...) {
        B_FUN_IMAGEN::AgregarLogError(ui::describeCurrentException(), "booLocalizarLibreriaEnProgramaAyuda",
                                      p_colErrores, true);
    }
    return hecho;
}
