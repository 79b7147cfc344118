#pragma once
// Shows the result of a query over one named SQL connection as the rows of a grid: every
// row stays in memory as an instance of the item object (Datos), its cells are the display
// texts of the item object's screen interface and its headers the properties' descriptions.
// Reselects a row after each load, enables the controls that need rows, and prints a list
// of instances laid out by the grid's visible columns.
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/InterfazAlmacenamiento.h"
#include "data/objects/TiposObjeto.h"
#include "data/sql/InterfazConexSQL.h"
#include "platform/vb/Collection.h"
#include "platform/vb/Variant.h"

class FlexGrid;
class QWidget;
class clsGestorPantallas;
class clsgestorObjetos;

class clsControladorGrid {
public:
    vb::Collection<ValoresObjeto> Datos;
    std::string strIdioma = "C";

    void ValoresSeleccion_ADD(const vb::Variant& p_varValor);
    void ValoresSeleccion_RESET();
    void AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion);
    // Binds the managers, the form, the connection, the item object and the grid, gives the
    // conditions registered so far their column and applies the columns to the grid.
    void Inicializar(const clsGestorPantallas* p_GestorPantallas, InterfazConexSQL* p_GestorConexionesSQL,
                     InterfazAlmacenamiento* p_GestorAlmacenamiento, const clsgestorObjetos* p_GestorObjetos,
                     QWidget* p_Form, const std::string& p_strConexion, const std::string& p_strItem,
                     const std::string& p_strIdioma, FlexGrid* p_Grid);
    std::int32_t lngFilas() const;
    std::int32_t lngFilaSeleccionada() const;
    void AddCondicionConsulta(const std::string& p_strCampoItem, const std::string& p_strOperando,
                              const vb::Variant& p_varValor, const std::string& p_strCampo = {});
    void RemoveCondicionConsulta(const std::string& p_strCampoItem);
    void AddControlDependiente(const std::string& p_strNombre, std::int16_t p_intIndex);
    void AddCampoSeleccion(std::int16_t p_intNumero);
    // Runs the query into Datos, fills the grid, reselects the row and sets the dependent
    // controls. A condition with an empty value or one the property refuses shows no rows.
    void CargarGrid(const CamposOrden& p_CamposOrden, bool p_booFilaTopRow);
    void CargarFlexGrid(FlexGrid* p_Grid, const vb::Collection<ValoresObjeto>& p_Datos,
                        const clsgestorObjetos& p_GestorObjetos, const std::string& p_strObjeto,
                        const std::string& p_strIdioma);
    // A plain-text listing on the printer, one line a row in a fixed-pitch font: dashes, the
    // titles, the column descriptions, the numbered rows and the totals of p_colTotales.
    void ImprimirFlexGrid(const std::string& p_strTitulo, const std::string& p_strTitulo2, const FlexGrid* p_Grid,
                          const vb::Collection<ValoresObjeto>& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                          const std::string& p_strObjeto, const std::string& p_strIdioma,
                          const std::vector<std::string>& p_colTotales, bool p_booHorizontal, std::int32_t p_lngTama);
    static void SeleccionarFilaGrid(FlexGrid* p_Grid, std::int32_t p_lngNum);

private:
    struct Columna {
        std::int32_t columna, ancho, alineacion;
    };
    struct ControlDependiente {
        std::string nombre;
        std::int16_t indice;
    };
    bool booCargarDatos(const CamposOrden& p_CamposOrden);
    std::int32_t lngFilaAReseleccionar() const;

    std::vector<vb::Variant> valoresSeleccion_;
    std::vector<std::int16_t> camposSeleccion_;
    CamposWhere condiciones_;
    std::vector<Columna> columnas_;
    std::vector<ControlDependiente> dependientes_;

    const clsGestorPantallas* gestorPantallas_ = nullptr;
    InterfazConexSQL* gestorConexiones_ = nullptr;
    InterfazAlmacenamiento* gestorAlmacenamiento_ = nullptr;
    const clsgestorObjetos* gestorObjetos_ = nullptr;
    QWidget* form_ = nullptr;
    std::string strConexion_;
    std::string strItem_;
    FlexGrid* grid_ = nullptr;
};
