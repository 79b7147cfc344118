#pragma once
// The list control: shows the result of one query as a grid, one page at a time. The query
// stays open as a scrollable snapshot and only the rows of the page are read into the grid;
// the scroll bar beside it stands for the whole result. The control keeps one record
// selected, repeats it in the selection strip, searches, sorts (remembering the order in the
// program INI) and prints the whole list. Its columns come from the list definitions of the
// catalogue.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/qtui/TwipsGeometry.h"
#include "screens/grid/ColeccionesLista.h"
#include "screens/grid/ConsultaLista.h"
#include "screens/grid/MemoriaOrden.h"
#include "screens/grid/clsControlLista.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace grid {

class RejillaLista;
class frmListaBuscar;

// The settings a host form keeps for the control, with their defaults.
struct PropiedadesLista {
    long SmallChange = 1;
    long LargeChange = 1;
    long ScrollBars = 0;
    long RowsHeight = 225;
    long ColsWidth = 750;
    long WidthLista = 5000;
    long HeightLista = 1700;
    std::string strSQLSelect;
    long Cols = 7;
    long Rows = 7;
    bool VisibleSel = true;
    bool VisibleNReg = true;
    bool VisibleBuscar = true;
    bool VisibleOrdenar = true;
    bool VisibleImprimir = true;
};

class ctrlLista : public QWidget {
    Q_OBJECT
public:
    explicit ctrlLista(QWidget* parent = nullptr);
    ~ctrlLista() override;

    // Databases handed over by the host: the catalogue with the list definitions, and the
    // user data the list's query reads.
    void BDRead(std::shared_ptr<db::Database> base) { bdRead_ = std::move(base); }
    void BDWrite(std::shared_ptr<db::Database> base) { bdWrite_ = std::move(base); }

    // Applies the settings a host form kept for the control. Hosts call it once, before they
    // configure the list: the page row count is taken from this HeightLista, never from a later one.
    void LeerPropiedades(const PropiedadesLista& p);
    PropiedadesLista EscribirPropiedades() const;

    // Column definitions.
    void ConfigurarLista(const std::string& p_strNombre, const std::string& p_strDefGListasTabla = "DefGListas");
    const Definiciones& Definicion() const { return definicion_; }
    void Definicion(Definiciones d) { definicion_ = std::move(d); }
    const std::vector<std::string>& colClaves() const { return colClaves_; }
    void colClaves(std::vector<std::string> p_colClaves) { colClaves_ = std::move(p_colClaves); }
    void OcultarColumna(long p_lngColumna, bool p_booVaciarTextoColumna);

    // Loading and paging.
    void CargarDatos();
    // Selects the record whose key columns hold the values (keyed by the key columns' names);
    // with none, or an empty collection, the remembered selection, else its neighbours.
    void Posicionar(const Elemento* p_colValores);
    void Clear();
    long lngNumRegistros() const;
    std::string strNumRegistros() const;
    void strNumRegistros(const std::string& p_strNumRegistros);
    void InicializarColeccionSeleccion(Elemento& p_colSeleccion) const;
    static void ModificarCampoElementoSel(Elemento& p_colSeleccion, const std::string& p_strClave,
                                          const std::string& p_strValor);
    const std::optional<Elemento>& colElementoSeleccionado() const { return colElementoSeleccionado_; }
    const std::optional<Elemento>& colElementoSiguiente() const { return colElementoSiguiente_; }
    const std::optional<Elemento>& colElementoAnterior() const { return colElementoAnterior_; }

    // Selection and navigation.
    void SeleccionarFilaGrid(long p_lngNum);
    std::string TextMatrix(long p_lngRow, long p_lngCol) const;
    void TextMatrix(long p_lngRow, long p_lngCol, const std::string& p_strTexto);
    long FirstRow() const { return firstRow_; }
    long LastRow() const { return lastRow_; }
    long FilaSeleccionada() const;
    long intRegistroSel() const { return intRegistroSel_; }
    void objFormulario(QWidget* p_objFormulario) { objFormulario_ = p_objFormulario; }
    QWidget* objFormulario() const { return objFormulario_; }
    void AddControlDependiente(const std::string& p_strNombre, int p_intIndex);

    // Design properties.
    long Rows() const { return rows_; }
    void Rows(long n);
    long Cols() const { return cols_; }
    void Cols(long n);
    long RowsHeight() const { return rowsHeight_; }
    void RowsHeight(long h);
    long ColsWidth() const { return colsWidth_; }
    void ColsWidth(long w);
    long ColWidth(long p_lngCol) const;
    void ColWidth(long p_lngCol, long w);
    int ColAlignment(long p_lngCol) const;
    void ColAlignment(long p_lngCol, int p_intAlign);
    long WidthLista() const { return widthLista_; }
    void WidthLista(long w);
    long HeightLista() const { return heightLista_; }
    void HeightLista(long h);
    bool VisibleSel() const { return visibleSel_; }
    void VisibleSel(bool v);
    bool VisibleNReg() const { return visibleNReg_; }
    void VisibleNReg(bool v);
    bool VisibleBuscar() const { return visibleBuscar_; }
    void VisibleBuscar(bool v);
    bool VisibleOrdenar() const { return visibleOrdenar_; }
    void VisibleOrdenar(bool v);
    bool VisibleImprimir() const { return visibleImprimir_; }
    void VisibleImprimir(bool v);
    long ScrollBars() const { return scrollBars_; }
    void ScrollBars(long v);
    long LargeChange() const { return largeChange_; }
    void LargeChange(long v);
    long SmallChange() const { return smallChange_; }
    void SmallChange(long v);
    long LeftCol() const;
    void LeftCol(long col);
    const std::string& Idioma() const { return idioma_; }
    void Idioma(const std::string& t);
    const std::string& strSQLSelect() const { return strSQLSelect_; }
    void strSQLSelect(std::string s) { strSQLSelect_ = std::move(s); }
    const std::string& strSQLWhere() const { return strSQLWhere_; }
    void strSQLWhere(std::string s) { strSQLWhere_ = std::move(s); }
    // The control's height and width in twips.
    long AltoControl() const { return altoControl_; }
    void AltoControl(long h);
    long AnchoControl() const { return anchoControl_; }
    void AnchoControl(long w);
    void Terminar();

    // Sort order.
    const std::string& FicheroINI() const { return orden_.FicheroINI(); }
    void FicheroINI(std::string p_strFichIni) { orden_.FicheroINI(std::move(p_strFichIni)); }
    std::optional<grid::Orden> Orden() const { return orden_.Orden(); }
    void Orden(std::optional<grid::Orden> p_colOrden) { orden_.Orden(std::move(p_colOrden)); }
    bool booEstablecerOrden(const std::string& p_strCampo, grid::Orden* p_colOrden, const std::string& p_strTipoOrden) {
        return orden_.booEstablecerOrden(p_strCampo, p_colOrden, p_strTipoOrden);
    }

    // Printing.
    std::string strTituloImpresion;
    std::string strSubTituloImpresion;
    std::string strTituloModelo;
    long intTamañoFuenteImpresion = 0;
    long TipoImpresion = 0;  // 0 landscape, other values portrait
    std::optional<std::vector<std::string>> colTotalesImpresion;

    // The buttons' actions.
    void cmdBuscar_Click();
    void cmdOrden_Click();
    void cmdImprimirLista_Click();

signals:
    void MouseUp(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseDown(int Button, int Shift, double X, double Y);
    void KeyUp(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyDown(int KeyCode, int Shift);
    void DblClick();
    void Click();
    void HScroll();
    void BeforePrint();
    void VScroll();
    void BeforeShow(grid::Fila& p_colItem);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Definitions and layout.
    Definiciones colLeerDefinicion(const std::string& lista, const std::string& tabla);
    void EstablecerCabeceras();
    std::vector<std::string> camposVisibles();
    void EncuadrarControlLista();
    void AjustarDimensiones(bool alturaTambien);
    void GuardarPosicionBotones(bool grabar, long desplazamiento);
    void colocar(QWidget& w, const qtui::TwipsRect& r);
    void moverVertical(long dy);
    void colocarBotones();
    void ajustarBarraHorizontal();

    // Loading.
    std::optional<std::vector<Fila>> colLeerFilas(db::Recordset* rs, long cuantas);
    bool abrirConsulta(const std::string& sql, const std::string& rutina);
    void dialogsBusy(bool on);
    void Ordenar(const std::optional<grid::Orden>& orden);
    void CargarElementos(bool reposicionar, const std::optional<grid::Orden>& orden);
    void RellenarGrid();
    Fila filaActual(long numero) const;
    long intBuscarClave(long numero) const;
    void BuscarPosicion(const std::string& criterio);
    std::string ValidarTipo(const std::string& columna, const std::string& valor) const;
    int booTipo(const std::string& columna) const;
    void RellenarElemento(std::optional<Elemento>& elemento, long posicion);
    void InicializarColecciones();
    void ValidarUltimoRegistro();
    void DeshabilitarControlLista();
    void HabilitarControlLista();
    void ActivarSeleccionFila();
    void DesactivarSeleccionFila();
    long intFilasVisibles() const;
    void fijarValorScroll(long v);

    // Selection.
    void ActualizarGridSeleccion();
    void ValidarRowSel();
    void HabilitarControlesDependientes(bool on);
    void scbLista_Change();
    void grdLista_SelChange();
    void grdLista_Click();
    void grdLista_KeyUp(int codigo, int mayusculas);
    void grdLista_RowColChange(long fila);
    void grdLista_Scroll();

    // Search.
    void Buscar(const std::string& texto, const std::string& campo, int modo, bool siguiente);

    std::shared_ptr<db::Database> bdRead_, bdWrite_;
    Definiciones definicion_;
    std::vector<std::string> colClaves_;
    std::string strNombreLista_;
    long lngAnchoTotal_ = 0;
    std::string idioma_ = "CAS";
    std::string strCodIdioma_ = "CAS";
    int intDesplIdioma_ = 0;

    std::unique_ptr<db::Recordset> rsLista_;
    std::vector<Fila> colDatosPagina_;
    std::optional<Elemento> colElementoSeleccionado_, colElementoSiguiente_, colElementoAnterior_;
    long intRegistroSel_ = 0;
    std::string strSQLSelect_, strSQLWhere_;
    bool booPaginada_ = true;
    bool booListaReducida_ = false;
    long lngFilasPagina_ = 0;
    bool booVisibleSelGuardado_ = true, booVisibleNRegGuardado_ = true;
    long lngAltoInicial_ = 0;
    bool booScrollOcupado_ = false;
    long intValorScrollAnt_ = 0;
    bool booPosicionando_ = false;
    long firstRow_ = 2, lastRow_ = 0;
    bool booCambiandoSel_ = false;
    struct Dependiente {
        std::string nombre;
        int index;
    };
    std::vector<Dependiente> colControlesDependientes_;
    QWidget* objFormulario_ = nullptr;
    MemoriaOrden orden_;
    bool booTerminado_ = false;

    // Design properties and layout state (twips).
    long rows_ = 7, cols_ = 7, rowsHeight_ = 225, colsWidth_ = 750, widthLista_ = 5000, heightLista_ = 1700;
    bool visibleSel_ = true, visibleNReg_ = true, visibleBuscar_ = true, visibleOrdenar_ = true,
         visibleImprimir_ = true;
    long scrollBars_ = 0, largeChange_ = 1, smallChange_ = 1;
    long altoControl_ = 2970, anchoControl_ = 5835;
    bool booAjustarAncho_ = true, booBotonesOcultos_ = false;
    long lngAltoAnterior_ = 0;
    long posBuscar_ = 4080, posOrdenar_ = 4597, posImprimir_ = 5115;
    qtui::TwipsRect rGrid_{45, 330, 5535, 1725}, rScroll_{5570, 315, 240, 1725}, rSel_{45, 2085, 5535, 405},
        rNReg_{60, 2505, 5535, 400}, rBuscar_{4080, 15, 405, 315}, rOrden_{4597, 15, 405, 315},
        rImprimir_{5115, 15, 405, 315};
    bool ajustandoTamano_ = false;

    // Search state, kept for the control's life.
    std::string strUltimaBusqueda_;
    long intUltimoCampo_ = 0;
    int intUltimoCoincidir_ = 0;
    QPointer<frmListaBuscar> ventanaBuscar_;

    RejillaLista* grdLista_;
    RejillaLista* grdSelec_;
    QScrollBar* scbLista_;
    QFrame* fraNumReg_;
    QLabel* lblNReg0_;
    QLabel* lblNReg1_;
    QPushButton* cmdBuscar_;
    QPushButton* cmdOrden_;
    QPushButton* cmdImprimirLista_;
};

}  // namespace grid
