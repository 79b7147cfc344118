/*
 * Runs a query and copies its records into collections of text rows that can be looked up by
 * column name and, when key columns are given, by a composed row key. booBAS_CargarColeccion opens
 * the recordset, builds and adds one row per record, then closes it. Failures inside that loop are
 * shown and remembered in one flag instead of stopping the load. colConsultaDAO turns that flag
 * into an all-or-nothing result.
 */
#include "common/UTL_BAS.h"

#include <memory>
#include <vector>

#include "common/UTL_STR.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace UTL_BAS {

namespace {

const std::string Titulo = "booBAS_CargarColeccion";

// Empty pieces are dropped, so "nif,,cod" gives NIF and COD, and no key columns at all means rows
// without a key. Upper case matches the names the rows are keyed by.
std::vector<std::string> columnasClave(std::string_view camposClave) {
    vb::Collection<std::string> piezas;
    UTL_STR::DescomponerCadena(camposClave, ",", piezas, 0, true, false);
    std::vector<std::string> nombres;
    for (const std::string& nombre : piezas)
        if (!nombre.empty()) nombres.push_back(vb::UCase(nombre));
    return nombres;
}

}  // namespace

bool booBAS_CargarColeccion(db::Database& base, FilasConsulta& coleccion, std::string_view sql, long maximo,
                            std::string_view camposClave) {
    bool correcto = true;
    const std::vector<std::string> claves = columnasClave(camposClave);
    // Emptied before the query is opened, so a query that fails to open leaves no old rows behind.
    coleccion.clear();
    std::unique_ptr<db::Recordset> registros;
    try {
        registros = base.openRecordset(sql, db::options::Snapshot260);
    } catch (...) {
        ui::showFailure(Titulo, ui::describeCurrentException());
        return false;
    }
    long leidos = 0;
    try {
        // The row keys are the same for every record.
        std::vector<std::string> nombresColumnas;
        for (int i = 0; i < registros->fieldCount(); ++i)
            nombresColumnas.push_back(vb::UCase(vb::Trim(registros->fieldInfo(i).name)));
        while (!registros->eof()) {
            FilaConsulta fila;
            for (int i = 0; i < static_cast<int>(nombresColumnas.size()); ++i) {
                // One try per field: a value that fails is left out of the row and the remaining
                // columns are still read.
                try {
                    fila.add(registros->field(i).text(), nombresColumnas[i]);
                } catch (...) {
                    ui::showFailure(Titulo, ui::describeCurrentException());
                    correcto = false;
                }
            }
            std::string clave;
            for (const std::string& columna : claves) {
                try {
                    const std::string valor = vb::UCase(vb::Trim(fila[columna]));
                    // NIF " 12a " and COD "7" give "12A_7". The "_" depends on the key built so
                    // far, so an empty first value adds none: "" and "7" give "7".
                    clave += clave.empty() ? valor : "_" + valor;
                } catch (...) {
                    ui::showFailure(Titulo, ui::describeCurrentException());
                    correcto = false;
                }
            }
            try {
                if (clave.empty()) coleccion.add(std::move(fila));
                else coleccion.add(std::move(fila), clave);
            } catch (...) {
                ui::showFailure(Titulo, ui::describeCurrentException());
                correcto = false;
            }
            // Counts records read, including one whose add failed, and leaves before moveNext so
            // that no record beyond the limit is fetched.
            if (maximo > 0 && ++leidos >= maximo) break;
            registros->moveNext();
        }
    } catch (...) {
        ui::showFailure(Titulo, ui::describeCurrentException());
        correcto = false;
    }
    // Has its own try so that the recordset is closed even after the reading broke off.
    try {
        registros->close();
    } catch (...) {
        ui::showFailure(Titulo, ui::describeCurrentException());
        correcto = false;
    }
    return correcto;
}

std::optional<FilasConsulta> colConsultaDAO(db::Database& base, std::string_view sql, long maximo,
                                            std::string_view camposClave, bool) {
    try {
        FilasConsulta filas;
        // A load that returns false may still have gathered rows; they are discarded here.
        if (booBAS_CargarColeccion(base, filas, sql, maximo, camposClave)) return filas;
    } catch (...) {
        ui::showFailure("colConsultaDAO", ui::describeCurrentException());
    }
    return std::nullopt;
}

}  // namespace UTL_BAS
