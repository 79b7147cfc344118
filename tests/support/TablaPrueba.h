/*
 * Generates one CREATE TABLE and then one parameterised INSERT per row from the same column list,
 * so cells match columns by position.
 */
#pragma once
// A catalogue table of text columns filled from rows; an absent cell is NULL.
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace fixture {

using Celda = std::optional<std::string>;

inline void crearTabla(db::Database& base, const std::string& tabla, const std::vector<std::string>& columnas,
                       const std::vector<std::vector<Celda>>& filas) {
    std::string ddl = "CREATE TABLE [" + tabla + "] (", marcas;
    // Columns A and B give `[A] TEXT COLLATE NOCASE, [B] TEXT COLLATE NOCASE` and the marks `[p0],
    // [p1]`.
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        ddl += (i ? ", [" : "[") + columnas[i] + "] TEXT COLLATE NOCASE";
        marcas += (i ? ", [p" : "[p") + std::to_string(i) + "]";
    }
    base.execute(ddl + ")");
    for (const auto& fila : filas) {
        std::vector<db::Parameter> valores;
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            // A row shorter than the column list is filled up with NULL; cells beyond the last
            // column are ignored.
            const Celda c = i < fila.size() ? fila[i] : Celda();
            valores.push_back({"p" + std::to_string(i), c ? vb::Variant(*c) : vb::Variant(vb::Null{})});
        }
        base.execute("INSERT INTO [" + tabla + "] VALUES (" + marcas + ")", valores);
    }
}

}  // namespace fixture
