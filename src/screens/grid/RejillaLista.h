#pragma once
// The grid of the list control: a table of text cells addressed as the list addresses them,
// row 0 being the one fixed row (shown as the column header) and rows from 1 the body. Sizes
// are twips. It tells the control when its current cell moves, when its selection changes,
// and passes on the keyboard and mouse.
#include <QTableWidget>
#include <string>
#include <vector>

namespace grid {

class RejillaLista : public QTableWidget {
    Q_OBJECT
public:
    explicit RejillaLista(QWidget* parent, bool cabecera);

    // The fixed rows: 1 with a header, 0 for the one-row selection strip.
    long FixedRows() const { return fijas_; }

    long Rows() const { return rowCount() + fijas_; }
    void Rows(long n);
    long Cols() const { return columnCount(); }
    void Cols(long n);

    std::string TextMatrix(long fila, long col) const;
    void TextMatrix(long fila, long col, const std::string& texto);
    void LimpiarCeldas();  // every cell blank, the header too

    long Row() const { return currentRow() + fijas_; }
    long Col() const { return currentColumn() < 0 ? 0 : currentColumn(); }
    void Row(long fila);
    long RowSel() const { return rowSel_; }
    // Selects whole row `fila` as the current one.
    void SeleccionarFila(long fila);
    // The first body row shown below the header.
    void TopRow(long fila);
    long TopRow() const;

    long ColWidth(long col) const;
    void ColWidth(long col, long twips);
    int ColAlignment(long col) const;
    void ColAlignment(long col, int codigo);  // 1 left, 4 centre, 7 right (vertically centred)
    long RowHeight(long fila) const;
    void RowHeight(long fila, long twips);
    void RowsHeight(long twips);  // every row and the header
    // LeftCol: the first visible column.
    long LeftCol() const;
    void LeftCol(long col);
    // Horizontal scroll bar: 0 none, 1 horizontal, 2 vertical, 3 both (the list shows only the horizontal one).
    int ScrollBars() const { return scrollBars_; }
    void ScrollBars(int valor);
    // Whole-row highlighting of the selection on or off.
    void Resaltar(bool on);
    // The rows that hold records. With `bordes`, the cursor does not enter the spare rows
    // around them: a move past the first or last one is told as a step over the edge.
    void FilasDatos(long primera, long ultima, bool bordes);

signals:
    void RowColChange();
    void pasoBorde(long fila);  // the spare row the cursor would have entered
    void clicSobrante();        // a click on a spare row, which selects nothing
    void SelChange();
    void teclaPulsada(int codigo, int mayusculas, const QString& texto);
    void teclaSoltada(int codigo, int mayusculas);
    void raton(int tipo, int boton, int mayusculas, double x, double y);  // 1 up, 2 move, 3 down
    // The wheel over the grid, for the list's scroll bar: the grid does not scroll its page itself.
    void rueda(QWheelEvent* evento);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    QTableWidgetItem* celda(long fila, long col, bool crear);
    int alineacion(long col) const;
    void aplicarAlineacion(long col);
    void aplicarPaleta();
    void ocultarFilaSuperior();

    long fijas_;
    std::vector<long> anchos_;
    long rowSel_ = 0;
    int scrollBars_ = 0;
    bool resaltar_ = true;
    long altoFilas_ = 225;
    std::vector<int> alineaciones_;
    long primeraDatos_ = 1, ultimaDatos_ = 0;
    bool bordes_ = false;
    bool pulsadaSobrante_ = false;
};

// The key code that the list's key events carry for a Qt key (Backspace 8, Enter 13, Shift 16,
// Ctrl 17, Alt 18, Esc 27, Page Up 33 ... Down 40, digits and letters as their characters,
// F1 112 ...); 0 for a key that has none.
int codigoTecla(int teclaQt);
int estadoMayusculas(Qt::KeyboardModifiers modificadores);

}  // namespace grid
