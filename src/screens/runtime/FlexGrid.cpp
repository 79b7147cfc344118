/*
 * Lets a QTableWidget be used with grid row numbers that include a fixed row, and with widths in
 * twips. The fixed row, one at most, is the horizontal header, so methods convert row numbers on
 * the way in and add fixedRows_ on the way out: with a fixed row, grid row 3 is table row 2. Texts
 * live only in the table items, while alignments are also kept by column so that new cells can
 * receive them.
 */
#include "screens/runtime/FlexGrid.h"

#include <QHeaderView>

#include <algorithm>

#include "platform/qtui/OrdenTextos.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setColumnCount(2);
    setRowCount(1);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
}

int FlexGrid::Rows() const { return rowCount() + fixedRows_; }

// The count includes the fixed row: setRows(5) with one fixed row makes 4 table rows. Set the
// fixed rows first, because changing them later leaves the table rows as they are and so shifts
// the total.
void FlexGrid::setRows(int rows) { setRowCount(std::max(0, rows - fixedRows_)); }

void FlexGrid::setFixedRows(int fixedRows) {
    // Limited to one because a single header has to stand for the fixed rows.
    fixedRows_ = std::clamp(fixedRows, 0, 1);
    horizontalHeader()->setVisible(fixedRows_ == 1);
}

void FlexGrid::setCols(int cols) { setColumnCount(cols); }

int FlexGrid::Row() const {
    const int fila = currentRow();
    // No current cell gives -1 without the fixed row added, since 0 would otherwise look like a
    // real row.
    return fila < 0 ? -1 : fila + fixedRows_;
}

int FlexGrid::FilaSeleccionada() const {
    // Looks at rows selected in full, whereas Row() follows the current cell, which can exist with
    // nothing selected.
    const QModelIndexList filas = selectionModel()->selectedRows();
    return filas.isEmpty() ? -1 : filas.first().row() + fixedRows_;
}

void FlexGrid::setRow(int row) { setCurrentCell(tableRow(row), std::max(0, currentColumn())); }

void FlexGrid::SeleccionarFila(int row) {
    const int fila = tableRow(row);
    if (fila < 0 || fila >= rowCount()) return;
    // Moves the current cell as well as the selection, so that Row() and FilaSeleccionada() agree
    // afterwards.
    setCurrentCell(fila, 0);
    clearSelection();
    selectRow(fila);
}

void FlexGrid::setTopRow(int row) {
    const int fila = tableRow(row);
    if (fila < 0 || fila >= rowCount()) return;
    scrollTo(model()->index(fila, 0), QAbstractItemView::PositionAtTop);
}

bool FlexGrid::RowIsVisible(int row) const {
    const int fila = tableRow(row);
    if (fila < 0 || fila >= rowCount()) return false;
    const int y = rowViewportPosition(fila);
    // The whole row has to fit: at position 90 with height 20 in a view of 100, it ends at 110 and
    // counts as not visible.
    return y >= 0 && y + rowHeight(fila) <= viewport()->height();
}

std::string FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* celda =
        row < fixedRows_ ? horizontalHeaderItem(col) : item(tableRow(row), col);
    // A cell that was never filled has no item and reads as empty text.
    return celda ? celda->text().toStdString() : std::string();
}

void FlexGrid::setTextMatrix(int row, int col, const std::string& text) {
    const QString texto = QString::fromStdString(text);
    if (row < fixedRows_) {
        setHorizontalHeaderItem(col, new QTableWidgetItem(texto));
        return;
    }
    // The table owns the new item and deletes the one it replaces, so pointers to old cells must
    // not be kept. The new item has no alignment yet and takes that of its column.
    auto* celda = new QTableWidgetItem(texto);
    alinear(celda, col);
    setItem(tableRow(row), col, celda);
}

int FlexGrid::ColWidth(int col) const { return isColumnHidden(col) ? 0 : qtui::pixelsToTwips(columnWidth(col)); }

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount()) return;
    // A width of 0 or less hides the column, and ColWidth reports a hidden column as 0.
    setColumnHidden(col, twips <= 0);
    if (twips > 0) setColumnWidth(col, qtui::twipsToPixels(twips));
}

void FlexGrid::setColAlignment(int col, int code) {
    // Remembered for cells created later; the loop then updates those that already exist.
    alignments_[col] = code;
    for (int fila = 0; fila < rowCount(); ++fila)
        if (QTableWidgetItem* celda = item(fila, col)) alinear(celda, col);
}

void FlexGrid::alinear(QTableWidgetItem* celda, int col) const {
    const int codigo = ColAlignment(col);
    // Codes 3 to 5 centre and 6 to 8 align right; every other code aligns left. Vertically the
    // text is centred in all cases.
    const Qt::Alignment a = codigo >= 3 && codigo <= 5 ? Qt::AlignHCenter
                            : codigo >= 6 && codigo <= 8 ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    celda->setTextAlignment(a | Qt::AlignVCenter);
}

void FlexGrid::AddItem(const std::string& tabbedText, int row) {
    // A negative row appends. Other positions are limited to the table, so a row past the end also
    // appends.
    const int fila = row < 0 ? rowCount() : std::clamp(tableRow(row), 0, rowCount());
    insertRow(fila);
    const QStringList celdas = QString::fromStdString(tabbedText).split(QLatin1Char('\t'));
    for (int c = 0; c < columnCount(); ++c) {
        // Missing fields become empty cells and surplus ones are dropped, so a tab inside a text
        // would push its remainder into the next column.
        auto* celda = new QTableWidgetItem(c < celdas.size() ? celdas[c] : QString());
        alinear(celda, c);
        setItem(fila, c, celda);
    }
}

void FlexGrid::RemoveItem(int row) {
    const int fila = tableRow(row);
    if (fila >= 0 && fila < rowCount()) removeRow(fila);
}

void FlexGrid::OrdenarPorColumna(int col) {
    struct Fila {
        QList<QString> celdas;
    };
    // Sorts a copy of the texts and writes it back over the same rows. The current position does
    // not travel with its text, so a caller that wants a certain row must select it afterwards.
    std::vector<Fila> filas;
    for (int f = 0; f < rowCount(); ++f) {
        Fila fila;
        for (int c = 0; c < columnCount(); ++c) fila.celdas.push_back(item(f, c) ? item(f, c)->text() : QString());
        filas.push_back(std::move(fila));
    }
    auto menor = [col](const Fila& a, const Fila& b) {
        const std::string x = a.celdas.value(col).toStdString(), y = b.celdas.value(col).toStdString();
        const bool nx = vb::IsNumeric(x), ny = vb::IsNumeric(y);
        // Two numbers compare by value, which puts "9" before "10"; as texts they would come the
        // other way round.
        if (nx && ny) return vb::Variant(x).toDouble() < vb::Variant(y).toDouble();
        if (nx != ny) return nx;  // numbers before texts
        return qtui::compararTextos(a.celdas.value(col), b.celdas.value(col)) < 0;
    };
    // Rows with equal keys keep the order they had before the sort.
    std::stable_sort(filas.begin(), filas.end(), menor);
    // setTextMatrix expects grid rows, so the fixed row is added; without it the first sorted row
    // would overwrite the header.
    for (int f = 0; f < static_cast<int>(filas.size()); ++f)
        for (int c = 0; c < columnCount(); ++c) setTextMatrix(f + fixedRows_, c, filas[f].celdas.value(c).toStdString());
}
