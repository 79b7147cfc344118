/*
 * Starts a print run: finds the catalogue, opens it read-only and hands it to clsMain with the
 * program folder and the command line. A missing parameter file without a display, or a catalogue
 * that cannot be opened, ends the start with status 2. Otherwise the status comes from the same
 * clsMain object that did the run, also after an exception was reported to it.
 */
#include "printmodule/m10t/Principal.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "common/UTL_FIC.h"
#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "printmodule/m10t/clsMain.h"
#include "printmodule/support/CopiasPrivadas.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "validation/fields/FuncionesBasicas.h"

namespace m10t::Principal {

std::string strRutaCatalogo(const std::string& p_strCarpetaModulo, const std::string& p_strNombreModulo) {
    std::string ruta = UTL_FIC::strComponerRuta(UTL_FIC::strCarpetaPadre(p_strCarpetaModulo), "TELKAR06.MDB");
    const std::string ini = UTL_FIC::strComponerRuta(p_strCarpetaModulo, p_strNombreModulo + ".ini");
    // Only "S", in either case and with blanks around it, switches the path; it is then taken from
    // the INI as written, and is empty when BdDesarrollo is absent.
    if (UTL_FIC::booExisteFichero(ini) &&
        vb::UCase(vb::Trim(fields::FuncionesBasicas::INI_strLeerString(ini, "Configuracion", "UsarBdDesarrollo", "N"))) ==
            "S")
        ruta = fields::FuncionesBasicas::INI_strLeerString(ini, "Configuracion", "BdDesarrollo", "");
    return ruta;
}

bool booSinPantalla() { return dynamic_cast<ui::BatchDialogs*>(&ui::dialogs()) != nullptr; }

int Iniciar(const std::string& p_strLineaComandos) {
    // Without a display nobody can fill in the parameter-entry window.
    if (vb::Trim(p_strLineaComandos).empty() && booSinPantalla()) {
        ui::msgBox("Falta el fichero de parámetros.", ui::style::Exclamation, "KQM10T06");
        return 2;
    }
    mi::QuitarCopiasAbandonadas("KQM10T06");
    // The run's temporary files in a folder of its own, which the next run removes when this
    // one is killed.
    std::optional<os::RunFolder> temporales;
    try {
        temporales.emplace("KQM10T06-");
    } catch (...) {
        // Without it the run makes its temporary files in the user's temporary folder.
    }
    // Stands before the try because both the catch and the exit status need it.
    clsMain gobjMain;
    try {
        auto gobjGestorProgreso = std::make_unique<mi::clsGestorProgreso>();
        const std::string carpeta = os::programFolder().string();
        std::error_code error;
        // The INI is looked up under the name of the running executable, without its extension; a
        // fixed name serves when the link cannot be read.
        std::string nombre = std::filesystem::read_symlink("/proc/self/exe", error).stem().string();
        if (error) nombre = "KQM10T06";
        std::unique_ptr<db::Database> gdtbCatalogo;
        try {
            gdtbCatalogo = db::Database::open(strRutaCatalogo(carpeta, nombre), db::OpenMode::ReadOnly);
        } catch (...) {
            // Ends here without going through FalloInicio, unlike a failure of the run.
            return 2;
        }
        gobjMain.booRealizarDeclaraciones(*gobjGestorProgreso, *gdtbCatalogo, carpeta, p_strLineaComandos);
    } catch (...) {
        gobjMain.FalloInicio(ui::describeCurrentException());
    }
    return gobjMain.intEstadoSalida();
}

}  // namespace m10t::Principal
