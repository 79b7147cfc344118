#pragma once
// One filter combo of the selection screen: the distinct values of a code column of the
// declarations query, shown by a description column; the entry chosen becomes the code
// column's filter value.
#include <memory>
#include <string>

#include "common/UTL_BAS.h"

class QComboBox;
class clsCampoConsulta;
class clsGesPresentacion;

class clsComboConsulta {
public:
    std::string strNombre;
    std::string strDescripcion;
    bool booOpcionTodos = false;  // the list starts with the no-filter entry "(TODOS)"
    long lngAnchura = 0;
    std::shared_ptr<clsCampoConsulta> objCampoCodigo;
    std::shared_ptr<clsCampoConsulta> objCampoDescripcion;
    clsGesPresentacion* objGesPresentacion = nullptr;  // set before booCargar
    FilasConsulta colValores;                          // the no-filter entry is a row without values

    // Fills the combo from one row of the combos table (the manager's columns loaded first).
    bool booCargar(const FilaConsulta& p_Valores);
    // Reads the distinct codes and descriptions of the declarations query, ordered by code.
    void CargarValores();
    // Fills a combo box from colValores and makes the entry of the current filter current.
    void CargarComboBox(QComboBox* p_Cbo);
    // The list index the user chose (0-based, -1 none) sets the code column's filter value.
    void lngValorSeleccionado(long p_lngIndice);

private:
    bool castellano() const;
};
