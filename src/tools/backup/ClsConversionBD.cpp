/*
 * Replaces a database by a restored one, either by copying the file or by moving rows into the
 * design already in place. The path overloads split each path into a folder held open and a name,
 * and pass these to the folder overloads, which do the work. The transfer compares the two
 * versions; when they differ it checks the destination's tables against the registered ones,
 * copies the destination to a working file, refills that from the origin and renames it over the
 * destination. Tables have to be registered first, parents before the tables that refer to them.
 */
#include "tools/backup/ClsConversionBD.h"

#include <unistd.h>

#include <filesystem>
#include <map>

#include "common/UTL_FIC.h"
#include "platform/db/Database.h"
#include "platform/os/AsideFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/Paths.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "tools/backup/UtilidadesFicheros.h"

namespace copia {

namespace fs = std::filesystem;

namespace {

void aviso(const std::string& texto) {
    ui::msgBox({texto, ui::Buttons::OK, ui::Icon::Information, ui::DefaultButton::First, "KQ06_GESCS"});
}

// The names come in the order of the table's definition, which becomes the column order of the
// INSERT built from them.
std::vector<std::string> columnas(const db::Database& base, const std::string& tabla) {
    std::vector<std::string> nombres;
    for (const auto& campo : base.tableDef(tabla).fields) nombres.push_back(campo.name);
    return nombres;
}

// A journal beside the file means an interrupted write: one open of the engine settles it.
void asentarDiario(const fs::path& base) {
    // With the error code, a name that cannot be examined counts as absent instead of throwing.
    std::error_code e;
    for (const char* sufijo : {"-journal", "-wal"}) {
        if (fs::exists(base.string() + sufijo, e)) {
            db::Database::open(base.string(), db::OpenMode::Exclusive)->close();
            return;
        }
    }
}

// The folder of the path, held open, and the name in it.
std::pair<os::OpenFolder, std::string> enCarpeta(const std::string& ruta) {
    // "datos/base.db" gives the folder "datos" and the name "base.db"; a bare "base.db" has no
    // parent, so the current folder "." stands in for it.
    const fs::path camino(os::nativePath(ruta));
    return {os::OpenFolder(camino.has_parent_path() ? camino.parent_path() : fs::path(".")), camino.filename().string()};
}

}  // namespace

// Opening the two folders can fail too, so it happens inside this trap and not before it.
bool booReemplazarBaseDatos(const std::string& origen, const std::string& destino) {
    return ui::trappedBool("Reemplazar base de datos", [&] {
        const auto [carpetaOrigen, nombreOrigen] = enCarpeta(origen);
        const auto [carpetaDestino, nombreDestino] = enCarpeta(destino);
        return booReemplazarBaseDatos(carpetaOrigen, nombreOrigen, carpetaDestino, nombreDestino);
    });
}

bool booReemplazarBaseDatos(const os::OpenFolder& carpetaOrigen, const std::string& origen,
                            const os::OpenFolder& carpetaDestino, const std::string& destino) {
    return ui::trappedBool("Reemplazar base de datos", [&] {
        // Settled before the copy: a journal still lying under this name would afterwards stand
        // beside a file it was not written for.
        asentarDiario(carpetaDestino.realPathOf(destino));
        // The copy takes the current file's permissions: the other accounts of a shared folder keep their access.
        return UTL_FIC::booCopiarFichero(carpetaOrigen, origen, carpetaDestino, destino);
    });
}

// The trimmed upper-case name is both the stored name and the key, so " t_datos " and "T_DATOS"
// count as the same table. Registering a table also turns the destination check back on, even when
// the name is then rejected. The order of the calls matters: rows are inserted in it and deleted
// in the reverse one.
bool ClsConversionBD::booAgregarTabla(const std::string& p_strTabla, bool p_booTraspasarDatos) {
    booTransferirTodas = false;
    const std::string nombre = vb::UCase(vb::Trim(p_strTabla));
    const bool agregada = ui::trappedBool("booAgregarTabla", [&] {
        colTablas.add(Tabla{nombre, p_booTraspasarDatos}, nombre);
        return true;
    });
    if (!agregada) ui::msgBox("Nombre de Tabla repetido '" + nombre + "'.", ui::style::OKOnly, "KQ06_GESCS");
    return agregada;
}

// A missing file gets its own message and 0 without the engine being asked to open it. The
// transfer only compares two of these numbers for equality; it does not ask which is greater.
long ClsConversionBD::lngVersionBD(const std::string& p_strBD) {
    if (!UTL_FIC::booExisteFichero(p_strBD)) {
        ui::msgBox({"No se encuentra la base de datos cuya versión desea consultar.\r\n\r\nBase de datos: " + p_strBD,
                    ui::Buttons::OK, ui::Icon::Information, ui::DefaultButton::First, "Nueva Versión"});
        return 0;
    }
    return ui::trapped<long>("Nueva Versión", 0, [&] {
        auto base = db::Database::open(os::nativePath(p_strBD), db::OpenMode::ReadOnly);
        auto filas = base->openRecordset("SELECT MAX(NUMERO) FROM T_VERSION", db::options::Snapshot260);
        // Taken out of the recordset before that is closed, since the number is converted only
        // after both are gone.
        const vb::Variant valor = filas->field(0).value();
        filas->close();
        base->close();
        return static_cast<long>(valor.toLong());
    });
}

bool ClsConversionBD::booTranspasarDatos(const std::string& p_strBD_Origen, const std::string& p_strBD_Destino) {
    // The origin is tested first, so with both paths blank only the origin's message is shown.
    if (vb::Trim(p_strBD_Origen).empty() || vb::Trim(p_strBD_Destino).empty()) {
        aviso(vb::Trim(p_strBD_Origen).empty() ? "Debe establecer el parametro 'strBD_Origen'."
                                                : "Debe establecer el parametro 'strBD_Destino'.");
        return false;
    }
    return ui::trappedBool("Transpasar Datos", [&] {
        const auto [carpetaOrigen, nombreOrigen] = enCarpeta(p_strBD_Origen);
        const auto [carpetaDestino, nombreDestino] = enCarpeta(p_strBD_Destino);
        return booTranspasarDatos(carpetaOrigen, nombreOrigen, carpetaDestino, nombreDestino);
    });
}

bool ClsConversionBD::booTranspasarDatos(const os::OpenFolder& carpetaOrigen, const std::string& origen,
                                         const os::OpenFolder& carpetaDestino, const std::string& destino) {
    return ui::trappedBool("Transpasar Datos", [&] {
        // The engine is given the folders' real paths; the files themselves are read and
        // placed through the folders held open.
        const std::string rutaOrigen = carpetaOrigen.realPathOf(origen).string();
        const fs::path rutaDestino = carpetaDestino.realPathOf(destino);
        if (lngVersionBD(rutaOrigen) == lngVersionBD(rutaDestino.string()))
            return booReemplazarBaseDatos(carpetaOrigen, origen, carpetaDestino, destino);
        // Checked before a working copy exists, so a refusal leaves nothing to undo.
        if (!booComprobarTablas(rutaDestino.string())) return false;
        // The working copy is made from the bytes of the main file alone; changes still waiting in
        // a journal would be missing from it.
        asentarDiario(rutaDestino);
        // The working copy lies beside the destination, with its permissions, so the final
        // rename replaces it whole; it is held while it lives, and what a killed transfer
        // left of one goes at the next restore.
        bool colocada = false;
        {
            os::AsideFile trabajo(carpetaDestino, destino);
            {
                const int actual = carpetaDestino.openPlainFile(destino);
                // The descriptor is a plain number that nothing closes by itself, so it is closed
                // on the failing path as well before the exception goes on to the trap.
                try {
                    trabajo.append(actual, carpetaDestino.shownPathOf(destino));
                } catch (...) {
                    ::close(actual);
                    throw;
                }
                ::close(actual);
            }
            // The engine opens by path, hence the real path of the working file. The row copy
            // closes its database before returning true, so the rename below takes a finished
            // file.
            if (booCopiarRegistrosTablas(rutaOrigen, carpetaDestino.realPathOf(trabajo.path().filename().string()).string())) {
                trabajo.replaceTarget();
                colocada = true;
            }
        }
        // Placed after the inner block so that trabajo has already been destroyed when the
        // leftovers are removed.
        if (!colocada) os::removeLeftAsideFiles(rutaDestino);  // its journal and lock files
        return colocada;
    });
}

// Succeeds when the destination's own tables and the registered ones are the same set. The loop
// proves that each table found is registered, and the count then shows that no registered one is
// absent: with A, B and C registered and only A and B present, the loop passes but 2 differs from
// 3.
bool ClsConversionBD::booComprobarTablas(const std::string& destino) {
    if (!UTL_FIC::booExisteFichero(destino)) {
        aviso("No se encuentra el archivo '" + destino + "'.");
        return false;
    }
    return ui::trappedBool("booComprobarTablas", [&] {
        if (booTransferirTodas) return true;
        std::vector<std::string> tablas;
        {
            auto base = db::Database::open(os::nativePath(destino), db::OpenMode::Shared);
            tablas = base->tableNames();
            base->close();
        }
        long contadas = 0;
        for (const std::string& tabla : tablas) {
            const std::string nombre = vb::UCase(vb::Trim(tabla));
            // The engine's own tables are neither looked up nor counted, since nobody registers
            // them.
            if (nombre.rfind("MSYS", 0) == 0 || nombre.rfind("SQLITE_", 0) == 0) continue;
            ++contadas;
            if (!colTablas.contains(nombre)) {
                aviso("No se encuentra la tabla '" + nombre + "'.");
                return false;
            }
        }
        if (contadas != colTablas.count()) {
            aviso("El número de tablas de la BD " + std::to_string(contadas) + " es diferente al de tablas consignadas " +
                  std::to_string(colTablas.count()) + ".");
            return false;
        }
        return true;
    });
}

// Refills the tables marked DATOS in the working copy. Tables without the mark keep the rows they
// have there; they are neither emptied nor filled.
bool ClsConversionBD::booCopiarRegistrosTablas(const std::string& origen, const std::string& destino) {
    return ui::trappedBool("Copia Registro de Tablas", [&] {
        const std::string rutaOrigen = os::nativePath(origen);
        // Rows go by column name: a column the origin lacks takes the destination's default,
        // one the destination lacks is left behind.
        std::map<std::string, std::vector<std::string>> columnasOrigen;
        {
            // The origin's columns are collected and its connection closed before the destination
            // is opened; the INSERT later reaches the origin by its path.
            auto base = db::Database::open(rutaOrigen, db::OpenMode::ReadOnly);
            for (const Tabla& t : colTablas)
                if (t.DATOS) columnasOrigen[t.TABLA] = columnas(*base, t.TABLA);
            base->close();
        }
        auto base = db::Database::open(os::nativePath(destino), db::OpenMode::Exclusive);
        // Deletes and inserts share one transaction, so the emptied tables and their new rows
        // belong to the same unit of work.
        db::inTransaction(*base, [&] {
            // Children first, so no row is left without the row it refers to.
            for (long i = colTablas.count(); i >= 1; --i)
                if (colTablas[i].DATOS) base->execute("DELETE * FROM " + db::bracketName(colTablas[i].TABLA));
            // Registration order puts parents in before the children that refer to them.
            for (const Tabla& t : colTablas) {
                if (!t.DATOS) continue;
                const auto& enOrigen = columnasOrigen[t.TABLA];
                std::vector<std::string> comunes;
                // Names are matched without regard to case and kept as the destination spells
                // them. With ID, NOMBRE, BAJA in the origin and id, NOMBRE, ALTA in the
                // destination, the list is id, NOMBRE. The same list serves the INSERT and the
                // SELECT, so each value lands in the column of its own name.
                for (const std::string& c : columnas(*base, t.TABLA))
                    for (const std::string& o : enOrigen)
                        if (vb::EqualText(c, o)) comunes.push_back(db::bracketName(c));
                // Without a shared column there is no valid INSERT to build, and the table stays
                // empty.
                if (comunes.empty()) continue;
                const std::string lista = vb::Join(comunes, ", ");
                base->execute("INSERT INTO " + db::bracketName(t.TABLA) + " (" + lista + ") SELECT " + lista + " FROM " +
                              db::bracketName(t.TABLA) + " IN " + db::quoteText(rutaOrigen));
            }
        });
        base->close();
        return true;
    });
}

}  // namespace copia
