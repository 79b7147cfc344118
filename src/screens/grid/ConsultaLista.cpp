/*
 * Assembles the text of a list's query in separate pieces. The select comes from the column
 * definitions, the condition is appended to it, and the sort terms are checked against the same
 * definitions.
 */
#include "screens/grid/ConsultaLista.h"

#include <vector>

#include "platform/db/Database.h"
#include "platform/vb/Strings.h"

namespace grid {

std::string strComponerSelect(const Definiciones& definicion) {
    std::string columnas;
    std::vector<std::string> tablas;
    for (long i = 1; i <= definicion.count(); ++i) {
        const clsControlLista& d = definicion.item(i);
        if (!columnas.empty()) columnas += ",";
        columnas += db::bracketName(d.strTabla()) + "." + db::bracketName(d.strOrigenDato());
        bool vista = false;
        for (const auto& t : tablas) vista = vista || t == d.strTabla();
        if (!vista) tablas.push_back(d.strTabla());
    }
    std::string desde;
    // Tables are joined by commas alone, so with more than one the condition has to relate them.
    for (const auto& t : tablas) desde += (desde.empty() ? "" : ",") + db::bracketName(t);
    return "Select " + columnas + " from " + desde;
}

std::string strComponerConsulta(const std::string& select, const std::string& where) {
    if (vb::Trim(where).empty()) return select;
    // The condition goes in as written, outer spaces included.
    return select + " where " + where;
}

std::string strComponerOrden(const Orden& orden, const Definiciones& definicion) {
    std::string texto;
    for (const auto& entrada : orden) {
        const clsControlLista* columna = nullptr;
        for (long i = 1; i <= definicion.count() && !columna; ++i)
            if (vb::EqualText(vb::Trim(definicion.item(i).strOrigenDato()), vb::Trim(entrada.CAMPO)))
                columna = &definicion.item(i);
        const std::string direccion = vb::UCase(vb::Trim(entrada.TIPO_ORDEN));
        // Unknown fields and directions are dropped without an error. The caller's own field text
        // never enters the result: " NOMBRE " with a blank direction gives "[NOMBRE] ASC" when a
        // definition has that origin.
        if (!columna || vb::Trim(columna->strOrigenDato()).empty()) continue;
        if (direccion != "ASC" && direccion != "DESC" && !direccion.empty()) continue;
        if (!texto.empty()) texto += ",";
        texto += db::bracketName(columna->strOrigenDato()) + " " + (direccion.empty() ? "ASC" : direccion);
    }
    return texto;
}

}  // namespace grid
