#pragma once
// The control-to-property map of one screen: its rows of INTERFACES_PAN (1 PANTALLA,
// 2 OBJETO, 3 PROPIEDAD, 4 CONTROL, 5 INDICE, 6 TIPOCONTROL, 7 FORMATO, 8 ALINEACION), keyed
// by object and property. Prepares the bound controls of a form, shows object instances in
// them, reads them back, and turns an instance into a grid line or a list of texts.
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "data/objects/TiposObjeto.h"
#include "platform/vb/Collection.h"

class QObject;
class QWidget;
class clsGestorPantallas;
class clsgestorObjetos;

class clsInterfazPantalla {
public:
    std::string strPantalla;
    vb::Collection<FilaConsulta> Controles;
    const clsGestorPantallas* GestorPantallas = nullptr;

    const std::string& strKey() const { return strPantalla; }

    bool booPAN_INI(QWidget* p_Form, const clsgestorObjetos& p_GestorObjetos, const std::string& p_strIdioma) const;
    bool booMEM_PAN(QWidget* p_Form, const DatosObjetos& p_Valores, const clsgestorObjetos& p_GestorObjetos,
                    const std::string& p_strIdioma) const;
    // Updates the instances of p_Valores in place.
    bool booPAN_MEM(QWidget* p_Form, DatosObjetos& p_Valores, const clsgestorObjetos& p_GestorObjetos,
                    const std::string& p_strIdioma) const;
    // The display texts of the rows joined by tabs: one cell per row.
    std::string strMEM_GRID(const DatosObjetos& p_Valores, const clsgestorObjetos& p_GestorObjetos,
                            const std::string& p_strIdioma) const;
    // Appends one display text per row to the list, when there is one.
    void MEM_LIST(const DatosObjetos& p_Valores, const clsgestorObjetos& p_GestorObjetos, const std::string& p_strIdioma,
                  std::vector<std::string>* p_colValoresListado) const;
    // The control bound to the property; false (after a message) when it has no row here.
    bool booObtenerControl(QWidget* p_Form, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                           QObject*& p_Control) const;

private:
    enum Modo { Preparar = 0, MemoriaPantalla = 1, PantallaMemoria = 2, MemoriaGrid = 3, MemoriaLista = 4 };
    bool Transferencia(QWidget* p_Form, const DatosObjetos* p_Lectura, DatosObjetos* p_Escritura,
                       const clsgestorObjetos& p_GestorObjetos, Modo p_Modo, std::string& p_strTexto,
                       const std::string& p_strIdioma, std::vector<std::string>* p_colLista) const;
};
