#pragma once
// Records that cross the database library's interface: query rows, conditions of a
// field-list query, stored-query parameters, design-list entries and code lists.
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "platform/vb/Collection.h"
#include "platform/vb/Variant.h"

// A list of names (fields, tables, sort columns), in order, without keys.
using ListaNombres = vb::Collection<std::string>;

// A query result: one FilaConsulta (common/UTL_BAS.h) per record, in the order the engine
// returns them.
using ResultadoConsulta = FilasConsulta;

// One condition of a field-list query: [CAMPO]=VALOR, the value quoted unless TIPO is
// "NUMERICO".
struct OpcionConsulta {
    std::string CAMPO;
    std::string TIPO;
    std::string VALOR;
};
using OpcionesConsulta = std::vector<OpcionConsulta>;

// One parameter of a stored query, its value handed to the engine unchanged.
struct ParametroConsulta {
    std::string PARAMETRO;
    vb::Variant VALOR;
};
using ParametrosConsulta = std::vector<ParametroConsulta>;

// One entry of the design list: a table or stored query and the fields it must have,
// names possibly in square brackets. The design check consumes the names.
struct DiseñoTabla {
    std::string TABLA;
    ListaNombres CAMPOS;
};
using ListaDiseño = vb::Collection<DiseñoTabla>;

// One entry of a code list.
struct EntradaLista {
    std::string CODIGO;
    std::string DES_CAS;
    std::string DES_EUS;
};
// A code list, entries keyed "K_" + code (or "K_" + order value), in order.
using ListaCodigos = vb::Collection<EntradaLista>;
// The code lists of a program, keyed by the list name upper-cased and trimmed.
using colListas = vb::Collection<ListaCodigos>;
