/*
 * Settles on the first run whether the program works alone or from a shared folder, and answers
 * from the INI where the work folder is. The caller sets StrFicheroINI and registers the shared
 * files before completing the installation, since the folder check and the copy both go through
 * that list. The answers are read from the INI at each call and never cached, so they follow the
 * last value written.
 */
#include "main/shell/ClsConfInstalacion.h"

#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "main/shell/F_RED.h"
#include "main/shell/F_RUTA_BD.h"
#include "platform/os/AsideFile.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

std::string carpetaPrograma(const std::string& ini) { return UTL_FIC::strExtraerRuta(ini, true); }

}  // namespace

// Blank names are dropped, because the count of registered files decides later whether a folder is
// accepted. The path itself is kept as given, not trimmed.
void ClsConfInstalacion::AgregarArchivosRed(const std::string& p_strArchivo) {
    if (!vb::Trim(p_strArchivo).empty()) archivosRed_.push_back(p_strArchivo);
}

// A missing entry counts as a first run. booCompletarInstalacion does not write this entry itself.
bool ClsConfInstalacion::booPrimeraVez() const {
    return vb::UCase(UTL_FINI::strLeerValorINI(StrFicheroINI, "Instalacion", "PrimeraVez", "S")) == "S";
}

std::string ClsConfInstalacion::strTipoInstalacion() const {
    return vb::UCase(UTL_FINI::strLeerValorINI(StrFicheroINI, "Instalacion", "TipoInstalacion", "LOCAL"));
}

std::string ClsConfInstalacion::strCarpetaTrabajo() const {
    const std::string programa = carpetaPrograma(StrFicheroINI);
    // CarpetaRed is read for any type but LOCAL, and the program folder stands in when that entry
    // is missing.
    if (strTipoInstalacion() == "LOCAL") return programa;
    // The network folder keeps its case: an upper-cased path names another folder here.
    return UTL_FINI::strLeerValorINI(StrFicheroINI, "Instalacion", "CarpetaRed", programa);
}

bool ClsConfInstalacion::booCompletarInstalacion() {
    return ui::trappedBool("Completar Instalacion", [&] {
        if (!booPrimeraVez()) return true;
        bool red = false;
        std::string carpeta;
        // Leaves the loop with a local installation, or with a network folder that holds all the
        // files. Cancelling the folder question or failing a copy leads back to the choice of
        // type.
        for (;;) {
            F_RED tipo;
            tipo.exec();
            red = tipo.booRed;
            if (!red) break;
            carpeta = strPreguntarCarpetaRed();
            if (!carpeta.empty() && booInstalarArchivosRed(carpeta)) break;
        }
        bool ok = UTL_FINI::GuardarValorINI(StrFicheroINI, "Instalacion", "TipoInstalacion", red ? "RED" : "LOCAL");
        // The write stands to the left of && so that it runs even when the first one failed; ok is
        // true only if both succeeded. A local installation stores an empty folder, which
        // strCarpetaTrabajo does not read for that type.
        ok = UTL_FINI::GuardarValorINI(StrFicheroINI, "Instalacion", "CarpetaRed", red ? carpeta : "") && ok;
        return ok;
    });
}

std::string ClsConfInstalacion::strPreguntarCarpetaRed() {
    for (;;) {
        F_RUTA_BD ruta;
        ruta.exec();
        if (!ruta.booAceptado) return {};
        long presentes = 0;
        for (const auto& archivo : archivosRed_)
            if (UTL_FIC::booExisteFichero(
                    UTL_FIC::strComponerRuta(ruta.strRuta, UTL_FIC::strExtraerNombreFichero(archivo))))
                ++presentes;
        // The folder must hold none of the registered files or all of them. With three files, 0
        // present means a new shared folder and 3 an existing one to join; 1 or 2 brings the
        // message and the question again. Only names are compared, not contents.
        if (presentes == 0 || presentes == static_cast<long>(archivosRed_.size())) return ruta.strRuta;
        ui::msgBox("La ruta indicada: " + ruta.strRuta + " no es válida.", ui::style::Information, "QVD");
    }
}

bool ClsConfInstalacion::booInstalarArchivosRed(const std::string& p_strCarpeta) {
    ui::BusyPointer reloj;
    return ui::trappedBool("Instalar Archivos de Red", [&] {
        for (const auto& origen : archivosRed_) {
            const std::string destino =
                UTL_FIC::strComponerRuta(p_strCarpeta, UTL_FIC::strExtraerNombreFichero(origen));
            // A file already there is kept, never overwritten, as it may hold shared data. One
            // such file is enough to show that another workstation came first, and nothing sets
            // the flag back to true.
            if (UTL_FIC::booExisteFichero(destino)) {
                primerPuesto_ = false;
                continue;
            }
            // A new file of the shared folder, open to its group whatever the umask, so the other
            // accounts of the group can work on it too. Another workstation may place its own
            // meanwhile; it stays.
            try {
                os::AsideFile copia(os::nativePath(destino));
                copia.append(os::nativePath(origen));
                if (!copia.placeAsNewTarget()) primerPuesto_ = false;
            } catch (const vb::Error& e) {
                ui::msgBox(e.description() + "\nOrigen: " + origen + "\nDestino: " + destino, ui::style::Information,
                           "Copiar Archivo de Red");
                // Stops at the first file that fails; those placed before it stay in the folder.
                return false;
            }
        }
        return true;
    });
}
