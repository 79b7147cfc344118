#pragma once
// The grid of the list windows and the pick list: rows and columns of texts numbered from 0,
// with at most one fixed row (row 0, the column headers) shown as the header. Widths are
// in twips (0 hides the column); column alignment codes 0-2 left, 3-5 centred, 6-8 right.
#include <QTableWidget>

#include <string>

class FlexGrid : public QTableWidget {
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const;  // fixed row included
    void setRows(int rows);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);  // 0 or 1
    int Cols() const { return columnCount(); }
    void setCols(int cols);

    // The current row (selection end) and column; -1 for none.
    int Row() const;
    void setRow(int row);
    int RowSel() const { return Row(); }
    // The grid row that is selected, -1 when none is.
    int FilaSeleccionada() const;
    // Selects the whole grid row and makes it current.
    void SeleccionarFila(int row);
    void setTopRow(int row);
    bool RowIsVisible(int row) const;

    std::string TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const std::string& text);

    int ColWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    int ColAlignment(int col) const { return alignments_.value(col, 0); }
    void setColAlignment(int col, int code);

    // Inserts a row of tab-separated cells at the grid row; at the end when row < 0.
    void AddItem(const std::string& tabbedText, int row = -1);
    void RemoveItem(int row);
    // Sorts the data rows by one column: cells that read as numbers as numbers, others as texts.
    void OrdenarPorColumna(int col);

private:
    int tableRow(int row) const { return row - fixedRows_; }
    void alinear(QTableWidgetItem* item, int col) const;

    int fixedRows_ = 1;
    QMap<int, int> alignments_;
};
