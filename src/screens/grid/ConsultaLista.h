#pragma once
// The query text of a list: the select built from its column definitions, its condition and
// its sort order.
#include <string>

#include "platform/vb/Collection.h"
#include "screens/grid/ColeccionesLista.h"
#include "screens/grid/clsControlLista.h"

namespace grid {

using Definiciones = vb::Collection<clsControlLista>;

// "Select [T].[A],[T].[B],[U].[C] from [T],[U]": every column in definition order, each
// table once in order of first appearance.
std::string strComponerSelect(const Definiciones& definicion);

// The select, " where " and the condition when it is not blank.
std::string strComponerConsulta(const std::string& select, const std::string& where);

// The ORDER BY terms of an order: an entry counts only when its field is the origin of one
// of the definitions and its direction is ASC, DESC or blank (ascending); the names come from
// the definitions, bracketed. Empty when no entry counts.
std::string strComponerOrden(const Orden& orden, const Definiciones& definicion);

}  // namespace grid
