#pragma once
// The printed list: every record of the list as a fixed-pitch character listing with a title
// block, the headings between two rules, numbered lines and an optional line of totals.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screens/grid/ColeccionesLista.h"
#include "screens/grid/ConsultaLista.h"

namespace grid {

// How the grid shows a column: hidden columns are not printed; the alignment code (0-8)
// aligns the printed cells.
struct ColumnaImpresa {
    bool visible = true;
    int alineacion = 1;
};

void ImprimirLista(const std::string& titulo, const std::string& subtitulo, const std::string& modelo,
                   const std::vector<ColumnaImpresa>& columnas, std::vector<Fila>& filas,
                   const Definiciones& definicion, bool apaisado, long tamañoFuente,
                   const std::optional<std::vector<std::string>>& totales, int desplIdioma,
                   const std::function<void(Fila&)>& antesDeMostrar);

// The title block: date, time with the title over it, model and subtitle, each fitted to the
// rule's width.
std::vector<std::string> lineasTitulo(const std::string& titulo, const std::string& subtitulo,
                                      const std::string& modelo, long anchoRegla, int desplIdioma);

}  // namespace grid
