/*
 * Loads identifiers, one per line, from the file that a parameter file names, and answers whether
 * a given one is among them. Storing and asking trim and upper-case alike, so a change to one side
 * must be made to the other or matches are lost.
 */
#include "outside/wrappers/clsGestorMarImpMI.h"

#include <fstream>

#include "common/UTL_FINI.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace wrappers {

bool clsGestorMarImpMI::booCargarFicheroMarcas(const std::string& p_strFicheroParametros) {
    ui::StepRunner pasos("booCargarFicheroMarcas");
    std::string fichero;
    try {
        fichero = vb::Trim(UTL_FINI::strLeerValorINI(p_strFicheroParametros, "QVD", "FicheroMarcasImportacion", ""));
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::Information);
        // An unreadable parameter file then counts as one that names no marks file: empty list,
        // result true.
        fichero.clear();
    }
    colMarcas_.clear();
    if (fichero.empty()) return true;
    std::ifstream entrada(os::nativePath(fichero), std::ios::binary);
    if (!entrada) {
        ui::msgBox("No se puede acceder al fichero '" + fichero + "'.", ui::style::Information);
        return false;
    }
    pasos.step([&] {
        std::string linea;
        while (std::getline(entrada, linea)) {
            // The binary stream keeps the carriage return of a CRLF ending.
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            AgregarIdentificador(vb::decode(linea, vb::CodePage::Windows1252));
        }
    });
    return pasos.ok();
}

void clsGestorMarImpMI::AgregarIdentificador(const std::string& p_strID) {
    try {
        const std::string id = vb::UCase(vb::Trim(p_strID));
        // Each identifier is its own key, which is what contains looks up; blank and repeated
        // lines are skipped.
        if (!id.empty() && !colMarcas_.contains(id)) colMarcas_.add(id, id);
    } catch (...) {
    }
}

bool clsGestorMarImpMI::booMarcado(const std::string& p_strID) const {
    try {
        return colMarcas_.contains(vb::UCase(vb::Trim(p_strID)));
    } catch (...) {
        return false;
    }
}

}  // namespace wrappers
