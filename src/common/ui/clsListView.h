#pragma once
// Drives one list control in report view: declared columns, rows of cell texts, sorting by a
// header click with a "+" / "-" mark, column widths and sort state kept in an INI file, and a
// plain text listing on the printer. Column widths are in twips.
#include <QPointer>
#include <QTreeWidget>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/vb/Collection.h"

class clsListView {
public:
    // Alignment codes of the columns.
    static constexpr long AlineacionIzquierda = 0, AlineacionDerecha = 1, AlineacionCentro = 2;

    struct LineaListado {
        std::string texto;
        bool negrita = false;
    };

    std::string strNombre;                // prefix of the list's INI sections
    std::string strFicheroConfiguracion;  // set by Conectar when empty

    // The filing library's build keeps only the column widths in its INI file (no sort state)
    // and sets no further cells of a row once one has failed.
    enum class Variante { General, Presentacion };

    explicit clsListView(Variante variante = Variante::General) : variante_(variante) {}
    ~clsListView();
    clsListView(const clsListView&) = delete;
    clsListView& operator=(const clsListView&) = delete;

    void booPermitirOrdenar(bool permitir);
    // Binds the control; a click on a header sorts through ColumnClick.
    void Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);
    bool booAgregarFila(const vb::Collection<std::string>& p_colFila, const std::string& p_strKey = {},
                        const std::string& p_strIcono = {}, bool p_booBold = false, const std::string& p_strTag = {},
                        bool p_booDetectarFtoNumerico = false, std::int32_t p_lngForeColor = -1);
    void AlineacionColumna(long p_lngColumna, long p_lngAlineacion);
    void AnchoColumna(long p_lngColumna, long p_lngAncho);
    bool booAgregarColumna(const std::string& p_strTitulo, long p_lngAncho = -1, long p_lngAlineacion = -1,
                           bool p_booVisible = true, long p_lngIcono = 0, const std::string& p_strTag = {});
    void ColumnClick(long posicionCabecera);  // 1-based position of the clicked header
    void OrdenarPorColumna(long p_lngColumna, bool p_booInvertirOrden);
    bool booElementosSeleccionados(vb::Collection<long>& p_colElementos);
    bool booElementosCheckeados(vb::Collection<long>& p_colElementos);
    void SeleccionarTodos();
    void GuardarConfiguracion(std::string& p_strFichero);
    void CargarConfiguracion(std::string& p_strFichero);
    void Clear();
    void SeleccionarFila(long fila);
    long lngElementoSeleccionado();
    long lngElementos();
    // Prints the listing of ComponerListado on the process's printer.
    // `p_lngOrientacion`: 1 portrait, 2 landscape.
    void Imprimir(const std::string& p_strTitulo, const vb::Collection<long>* p_colAnchos, long p_lngOrientacion,
                  const std::string& p_strFont, long tamañoFuente, const vb::Collection<std::string>* p_colTitulos);
    // The lines of the listing: heading block, header line and one line per row.
    std::vector<LineaListado> ComponerListado(const std::string& p_strTitulo, const vb::Collection<long>* p_colAnchos,
                                              const vb::Collection<std::string>* p_colTitulos);

    // The sort state of the list.
    bool ordenado() const { return ordenado_; }
    long columnaOrden() const { return columnaOrden_; }  // 0-based
    bool descendente() const { return descendente_; }

private:
    struct Columna {
        std::string titulo;
        bool visible = true;
        std::string clave;
    };

    std::string strSeccionConfiguracion() const;
    std::string strSeccionColumna(long columna) const;
    std::string strSiguienteClave();
    void ordenar();
    QTreeWidgetItem* fila(long numero) const;
    long numeroCabeceras() const;

    Variante variante_;
    QPointer<QTreeWidget> control_;
    vb::Collection<Columna> colColumnas_;
    long contadorClaves_ = 0;
    bool ordenado_ = false;
    long columnaOrden_ = 0;
    bool descendente_ = false;
    QMetaObject::Connection clicCabecera_;
    std::unordered_set<std::string> clavesFilas_;  // row keys as compared (case folded)
};

// Draws the list's cells with grid lines and its selected rows in the palette's selection
// colours, the highlighted text on the highlight: a style sheet for the cells takes them away
// otherwise, and a selected row shows its text white on the list's own background.
void MostrarCuadricula(QTreeWidget& p_Lista);
