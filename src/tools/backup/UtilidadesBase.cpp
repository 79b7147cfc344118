/*
 * Answers whether a name exists by asking the database, turning exceptions into false; of those
 * failures, only one while opening is shown to the user.
 */
#include "tools/backup/UtilidadesBase.h"

#include "platform/db/Database.h"
#include "platform/ui/Trap.h"

namespace UTL_BAS {

bool booComprobarBaseDatos(const std::string& base, int tipo, const std::string& nombre) {
    std::unique_ptr<db::Database> abierta;
    try {
        abierta = db::Database::open(base, db::OpenMode::ExclusiveReadOnly);
    } catch (...) {
        ui::showFailure("Comprobar Base de Datos", ui::describeCurrentException());
        return false;
    }
    // The database is already open here, so any other kind still pays for the exclusive open and
    // then gives false, the same answer as an absent name.
    if (tipo == 1) return booExisteTablaDef(*abierta, nombre);
    if (tipo == 2) return booExisteQueryDef(*abierta, nombre);
    return false;
}

bool booExisteTablaDef(db::Database& base, const std::string& nombre) {
    try {
        return base.hasTable(nombre);
    } catch (...) {
        return false;
    }
}

bool booExisteQueryDef(db::Database& base, const std::string& nombre) {
    try {
        return base.hasQuery(nombre);
    } catch (...) {
        return false;
    }
}

}  // namespace UTL_BAS
