#pragma once
// A run of the form-10T print module as its start runs it: the catalogue (opened once) and
// the module's folder with its form backgrounds. Printing goes to PDF files in the print
// folder, emptied after the run.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "ModuloImpresion.h"
#include "platform/db/Database.h"
#include "printmodule/m10t/clsMain.h"
#include "printmodule/support/clsGestorProgreso.h"

namespace fuzz_support {

// The exit status of the run.
inline int ejecutarM10T(const ArchivosModulo& archivos) {
    static const std::unique_ptr<db::Database> catalogo =
        db::Database::open(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB", db::OpenMode::ReadOnly);
    m10t::clsMain run;
    {
        mi::clsGestorProgreso progreso;
        run.booRealizarDeclaraciones(progreso, *catalogo, std::string(TELVO_DATA_DIR) + "/M10T", archivos.parametros);
    }
    emptyFolder("impresos");
    return run.intEstadoSalida();
}

}  // namespace fuzz_support
