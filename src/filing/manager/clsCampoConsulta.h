#pragma once
// One column of the filing manager's declaration list, filled from a catalogue row: what the
// query selects, filters and sorts on, how the column is titled, aligned and formatted.
#include <string>

#include "common/UTL_BAS.h"

class clsGesPresentacion;

class clsCampoConsulta {
public:
    clsGesPresentacion* objGesPresentacion = nullptr;  // set before booCargar
    std::string strNombre;
    std::string strTipo;  // "STR" text; any other type takes numbers unquoted
    long lngLongitud = 0;
    std::string strAlinecion;  // "C", "D", anything else left; "I" when hidden
    std::string strDescripcion;
    bool booVisible = false;
    bool booOrdenable = false;
    short intOrdenInicial = 0;
    std::string strValorSeleccion;  // the filter value; empty: no filter
    std::string strTitulo;
    std::string strFormateo;  // "IMPORTE": an amount shown in screen form
    std::string strCampoTablaCas;
    std::string strCampoTablaEus;

    // Fills the column from one row of the columns table; each failing value is shown
    // ("Cargar Valores de Campo") and fails the load.
    bool booCargar(const FilaConsulta& p_Valores);
    // The query column in the manager's language.
    std::string strCampoTabla() const;
    // The SQL literal of the filter value, or the text "NULL" when there is no filter.
    std::string strValorSQL() const;
    // 2 centred, 1 right, 0 left.
    long lngColAlignment() const;
    // The value trimmed and brought to lngLongitud characters by the column's alignment.
    std::string strValorFormateado(const std::string& valor) const;

private:
    bool castellano() const;
};
