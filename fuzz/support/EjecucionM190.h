#pragma once
// A run of the form-190 print module as its start runs it: the list of import marks the
// parameter file names, the catalogue (opened once), the module's folder with its form
// backgrounds. Printing goes to PDF files in the print folder, emptied after the run.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "ModuloImpresion.h"
#include "outside/wrappers/clsGestorMarImpMI.h"
#include "platform/db/Database.h"
#include "printmodule/m190/clsMain.h"
#include "printmodule/support/clsGestorProgreso.h"

namespace fuzz_support {

// The exit status of the run.
inline int ejecutarM190(const ArchivosModulo& archivos) {
    static const std::unique_ptr<db::Database> catalogo =
        db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    m190::clsMain run;
    {
        mi::clsGestorProgreso progreso;
        wrappers::clsGestorMarImpMI marcas;
        marcas.booCargarFicheroMarcas(archivos.parametros);
        run.booRealizarDeclaraciones(progreso, *catalogo, marcas, std::string(TELVO_DATA_DIR) + "/MODIMP",
                                     archivos.parametros);
    }
    emptyFolder("impresos");
    return run.intEstadoSalida();
}

}  // namespace fuzz_support
