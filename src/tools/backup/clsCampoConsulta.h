/*
 * Holds a column's layout and texts, loaded from a row, and answers questions derived from them.
 */
#pragma once
// One column of the backup report, from a row of COPIASEGURIDAD_CAMPOS.
#include <string>

#include "common/UTL_BAS.h"

namespace copia {

struct clsCampoConsulta {
    std::string strNombre;
    std::string strTipo;
    long lngLongitud = 0;  // twips
    std::string strAlinecion;
    std::string strDescripcion;
    // Emptied by booCargar, so assign it after loading.
    std::string strValorSeleccion;
    std::string strTitulo;
    bool booVisible = false;
    // booCargar does not fill this pair.
    std::string strCampoTablaCas;
    std::string strCampoTablaEus;
    std::string strIdioma = "C";

    bool booCargar(const FilaConsulta& p_Valores);
    std::string strCampoTabla() const { return strIdioma == "C" ? strCampoTablaCas : strCampoTablaEus; }
    std::string strValorSQL() const;
    long lngColAlignment() const { return strAlinecion == "C" ? 2 : strAlinecion == "D" ? 1 : 0; }
    // Tests the prefix only: "IMP" matches, "TIM" does not; booCargar's upper-casing lets "imp"
    // match too.
    bool booImporte() const { return strTipo.rfind("IM", 0) == 0; }
};

}  // namespace copia
