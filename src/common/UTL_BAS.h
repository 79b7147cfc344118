#pragma once
// Query results read into collections of rows.
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/Database.h"
#include "platform/vb/Collection.h"

// One result row: the values as text (NULL as the empty text, not trimmed) in column order,
// keyed by the column name trimmed and upper-cased.
using FilaConsulta = vb::Collection<std::string>;
using FilasConsulta = vb::Collection<FilaConsulta>;

namespace UTL_BAS {

// Empties `coleccion` and fills it with the rows of `sql` (a forward-only read-only snapshot),
// at most `maximo` of them when it is above 0. With `camposClave` ("NIF,COD") each row is
// keyed by those columns' values, trimmed and upper-cased, joined by "_". Every failure is
// shown and makes the result false; the reading goes on where it can.
bool booBAS_CargarColeccion(db::Database& base, FilasConsulta& coleccion, std::string_view sql, long maximo,
                            std::string_view camposClave = {});

// The rows of booBAS_CargarColeccion in a new collection; none when the load failed.
std::optional<FilasConsulta> colConsultaDAO(db::Database& base, std::string_view sql, long maximo,
                                            std::string_view camposClave = {}, bool sinUso = true);

}  // namespace UTL_BAS
