#pragma once
// The query engine of a query screen: its search fields (the screen's typed text boxes
// Txt(INDICE)) and output columns come from the catalogue, its rows from a stored query of
// the user database. It writes the query from the filled boxes, loads the result list with
// its count and totals, sorts it by a column, prints it as a fixed-pitch listing and keeps
// the remembered sort order in the program INI.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/TiposObjeto.h"
#include "platform/db/Database.h"
#include "platform/vb/Collection.h"
#include "platform/vb/Currency.h"

class QComboBox;
class QTreeWidget;
class QWidget;
class clsGestorMensajes;
class clsGestorPantallas;
class clsgestorObjetos;

class clsConsultas {
public:
    // A definition row: its values by position and by column name (CampoSeleccion,
    // CampoSalida with "COL_LIS", EntradaOrden, CampoOrdenable).
    using Fila = FilaConsulta;

    struct TotalConsulta {
        vb::Currency VALOR;
        std::string DESCRIPCION;
        std::string TIPO;  // additional totals only
    };

    clsConsultas(clsGestorMensajes& p_GestorMensajes, const clsgestorObjetos& p_GestorObjetos);
    ~clsConsultas();  // closes DtbEscritura, then DtbLectura
    clsConsultas(const clsConsultas&) = delete;
    clsConsultas& operator=(const clsConsultas&) = delete;

    vb::Collection<Fila> colCamposSeleccion;  // keyed "K_" + INDICE
    vb::Collection<Fila> colCamposSalida;     // in ORDEN order
    std::string strConsultaDatos;
    std::unique_ptr<clsInterfazAlmacDAO36> DtbLectura;
    std::unique_ptr<clsInterfazAlmacDAO36> DtbEscritura;
    std::string strIdioma = "C";
    bool booApaisado = true;
    std::string StrFicheroINI;  // in the program folder, or a full path
    std::string strCarpetaPrograma;
    std::string strTituloImpreso;
    std::string strTituloNumRegs;
    std::string strTituloModelo;
    bool booLetraGrande = false;
    // Captions of the sort-order dialog, when set.
    const clsGestorPantallas* GestorPantallas = nullptr;
    // Rows per printed page; 0 takes them from the printer's page.
    std::int32_t intFilasPorPagina = 0;

    bool booInicializar(QWidget* p_Form, QTreeWidget* p_objListView);
    bool booCargarListView(QWidget* p_Form, QTreeWidget* p_objListView, std::int32_t p_lngCodMen, bool p_booOrdenar);
    // Fills the combo with the first column of the rows, the second going to the list.
    bool booCargarCombo(QComboBox* p_objComboBox, const std::string& p_strSQL, std::vector<std::string>* p_colValoresAuxiliares);
    bool booImprimirListView(QWidget* p_Form, QTreeWidget* p_objListView);
    void OrdenarList(QWidget* p_Form, QTreeWidget* p_objList, std::int16_t p_intColumna);
    void VaciarCampos(QWidget* p_Form, QTreeWidget* p_objListView);
    bool booNUEVO(const std::string& p_strOBJConsulta, ValoresObjeto& p_Objeto);
    void Resize(QWidget* p_Form);
    void OrdenarPor(QWidget* p_Form, QTreeWidget* p_objListView, std::int32_t p_lngCodMen, bool p_booOrdenar);
    void ObtenerCamposOrdenarPor();

    // The query of the current criteria: text with "[pN]" placeholders and their values.
    bool booGenerarConsulta(QWidget* p_Form, std::string& p_strSQL, std::vector<db::Parameter>& p_Parametros);
    // The printed listing: one entry per line, "\f" for a new page.
    std::vector<std::string> ComponerListado(QTreeWidget* p_objListView, const std::string& p_strFecha,
                                             const std::string& p_strHora, std::int32_t p_intFilas);
    std::int16_t intIdxColSalida(std::int16_t p_intColumna) const;

    // What the last load left.
    std::int32_t lngNumRegistros() const { return lngNumRegistros_; }
    bool booExcesoAnchura() const { return booExcesoAnchura_; }
    const vb::Collection<TotalConsulta>& colTotales() const { return colTotales_; }
    const vb::Collection<Fila>& colOrden() const { return colOrden_; }
    vb::Collection<Fila>& colOrden() { return colOrden_; }
    const vb::Collection<Fila>& colCamposOrdenables() const { return colCamposOrdenables_; }

    // Light yellow and white of the result list, &HBBGGRR.
    static constexpr std::uint32_t ColorListaVieja = 0xC0FFFF;
    static constexpr std::uint32_t ColorListaActual = 0xFFFFFF;
    static void ColorLista(QTreeWidget* p_objListView, std::uint32_t p_lngColor);

private:
    bool booComprobarCampos(QWidget* p_Form);
    bool booExisteTabla(const std::string& p_strNombre);
    bool booExisteCampoSeleccion(std::int32_t p_intIndice) const;
    void ConfigurarListView(QWidget* p_Form, QTreeWidget* p_objListView);
    void LeerOrden(const std::string& p_strFormulario);
    void GuardarOrden(const std::string& p_strFormulario);
    std::string strRutaINI() const;
    std::string strMensaje(std::int32_t p_lngNumero) const;
    std::int32_t lngAnchuraImpresa(long p_lngPosicion) const;
    std::int32_t lngLineaImpresa() const;

    clsGestorMensajes& gestorMensajes_;
    const clsgestorObjetos& gestorObjetos_;
    std::int16_t intAltoInicial_ = 0, intAnchoInicial_ = 0, intAltoAnterior_ = 0, intAnchoAnterior_ = 0;
    vb::Collection<TotalConsulta> colTotales_;
    vb::Collection<TotalConsulta> colTotalesAdicionales_;
    bool booExcesoAnchura_ = false;
    std::int32_t lngNumRegistros_ = 0;
    vb::Collection<Fila> colOrden_;
    vb::Collection<Fila> colCamposOrdenables_;
};
