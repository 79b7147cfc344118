/*
 * Adapts a Qt table to the list's row numbers and twips. Public row numbers include the fixed row,
 * so methods subtract fijas_ before calling Qt and add it to what Qt returns. Widths and
 * alignments are kept in anchos_ and alineaciones_, which are resized together with the columns.
 * FilasDatos sets the range of record rows that the mouse filter and the key handler consult to
 * turn clicks and arrow steps on spare rows into signals. A method that resets all row heights has
 * to finish with ocultarFilaSuperior, or the spare row above the page reappears.
 */
#include "screens/grid/RejillaLista.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <map>

#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"

namespace grid {

namespace {

// Codes 0 to 2 go left and 6 to 8 right; 3 to 5 and any code out of range are centred.
Qt::Alignment alineacionQt(int codigo) {
    if (codigo >= 0 && codigo <= 2) return Qt::AlignLeft | Qt::AlignVCenter;
    if (codigo >= 6 && codigo <= 8) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

}  // namespace

// Digits and letters pass unchanged because Qt numbers them by their character codes. Function
// keys are offset from F1, so F5 gives 112 + 4 = 116. Tab and Backtab share 9, and only the shift
// state tells them apart.
int codigoTecla(int teclaQt) {
    if (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9) return teclaQt;
    if (teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z) return teclaQt;
    if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F16) return 112 + (teclaQt - Qt::Key_F1);
    static const std::map<int, int> codigos = {
        {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},     {Qt::Key_Clear, 12},
        {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},       {Qt::Key_AltGr, 18},    {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},       {Qt::Key_Home, 36},     {Qt::Key_Left, 37},       {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},     {Qt::Key_Down, 40},     {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},    {Qt::Key_Help, 47},     {Qt::Key_Meta, 91},       {Qt::Key_Menu, 93},
        {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145}};
    const auto c = codigos.find(teclaQt);
    return c == codigos.end() ? 0 : c->second;
}

// The states add up as bits: Shift with Alt gives 1 + 4 = 5.
int estadoMayusculas(Qt::KeyboardModifiers modificadores) {
    return (modificadores & Qt::ShiftModifier ? 1 : 0) | (modificadores & Qt::ControlModifier ? 2 : 0) |
           (modificadores & Qt::AltModifier ? 4 : 0);
}

RejillaLista::RejillaLista(QWidget* parent, bool cabecera) : QTableWidget(parent), fijas_(cabecera ? 1 : 0) {
    setFont(qtui::screenFont("MS Sans Serif", 8.25));
    verticalHeader()->hide();
    // Without a minimum of 0 the header would not let ocultarFilaSuperior shrink a row to nothing.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setVisible(cabecera);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    // Mouse and wheel events arrive at the viewport, not at the table, so they are caught with a
    // filter there.
    viewport()->installEventFilter(this);
    // With tracking on, moves are reported even while no button is held.
    viewport()->setMouseTracking(true);
    connect(this, &QTableWidget::currentCellChanged, this, [this] { emit RowColChange(); });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        const auto filas = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
        // When the selection becomes empty, rowSel_ keeps the last selected row.
        if (!filas.isEmpty()) rowSel_ = filas.first().row() + fijas_;
        emit SelChange();
    });
    RowsHeight(altoFilas_);
}

// The count includes the fixed row: with a header, Rows(11) makes 10 body rows. Every body row
// goes back to the common height, so heights set singly through RowHeight are lost.
void RejillaLista::Rows(long n) {
    setRowCount(static_cast<int>(std::max<long>(n - fijas_, 0)));
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, qtui::twipsToPixels(static_cast<double>(altoFilas_)));
    ocultarFilaSuperior();
}

// Acts only if the records start after the first body row. With a header, primeraDatos_ = 2 makes
// row 1 the spare one, which is Qt's row 0.
void RejillaLista::ocultarFilaSuperior() {
    // The spare row above a page stays out of view whatever the grid's height.
    if (bordes_ && primeraDatos_ > fijas_ && rowCount() > 0) setRowHeight(0, 0);
}

// Existing columns keep their width and alignment; added ones start at 750 twips, aligned left.
// Shrinking discards the stored values, so a column added back starts from these defaults.
void RejillaLista::Cols(long n) {
    const int antes = columnCount();
    setColumnCount(static_cast<int>(std::max<long>(n, 0)));
    anchos_.resize(static_cast<std::size_t>(columnCount()), 750);
    alineaciones_.resize(static_cast<std::size_t>(columnCount()), 1);
    for (int c = antes; c < columnCount(); ++c) ColWidth(c, anchos_[static_cast<std::size_t>(c)]);
}

// With a header, row 0 is the header item and row 3 is Qt's row 2; without one, row 0 is already a
// body row. Null means a position outside the grid or, when crear is false, also a cell never
// written. The table owns the items created here.
QTableWidgetItem* RejillaLista::celda(long fila, long col, bool crear) {
    if (col < 0 || col >= columnCount()) return nullptr;
    if (fila < fijas_) {
        if (fila < 0) return nullptr;
        QTableWidgetItem* item = horizontalHeaderItem(static_cast<int>(col));
        if (!item && crear) {
            item = new QTableWidgetItem;
            setHorizontalHeaderItem(static_cast<int>(col), item);
        }
        return item;
    }
    const int r = static_cast<int>(fila - fijas_);
    if (r >= rowCount()) return nullptr;
    QTableWidgetItem* item = this->item(r, static_cast<int>(col));
    if (!item && crear) {
        item = new QTableWidgetItem;
        // Alignment is set at creation because aplicarAlineacion reaches only the items that
        // already exist.
        item->setTextAlignment(alineacionQt(alineacion(col)));
        setItem(r, static_cast<int>(col), item);
    }
    return item;
}

std::string RejillaLista::TextMatrix(long fila, long col) const {
    // The cast is harmless to constness because crear is false and no item is made. A null item
    // inside the grid reads as empty text; outside it, the call throws.
    auto* item = const_cast<RejillaLista*>(this)->celda(fila, col, false);
    if (!item && (col < 0 || col >= columnCount() || fila < 0 || fila >= Rows())) throw std::out_of_range("celda");
    return item ? item->text().toStdString() : std::string();
}

void RejillaLista::TextMatrix(long fila, long col, const std::string& texto) {
    QTableWidgetItem* item = celda(fila, col, true);
    if (!item) throw std::out_of_range("celda");
    item->setText(QString::fromStdString(texto));
}

void RejillaLista::LimpiarCeldas() {
    for (long f = 0; f < Rows(); ++f)
        for (long c = 0; c < Cols(); ++c)
            if (auto* item = celda(f, c, false)) item->setText(QString());
}

// Moves the current cell without touching the selection, so Row and RowSel can differ. If the
// current column is hidden, the next shown one to its right is taken. Rows outside the body are
// ignored.
void RejillaLista::Row(long fila) {
    if (fila < fijas_ || fila >= Rows()) return;
    int col = std::max(0, currentColumn());
    while (col + 1 < columnCount() && isColumnHidden(col)) ++col;
    setCurrentCell(static_cast<int>(fila - fijas_), col, QItemSelectionModel::NoUpdate);
}

void RejillaLista::SeleccionarFila(long fila) {
    if (fila < fijas_ || fila >= Rows()) return;
    // Set before the cell moves, so that handlers of the signals raised below already read the new
    // row.
    rowSel_ = fila;
    // The cursor stands on a shown column: the grid does not move it from a hidden one.
    int col = 0;
    while (col + 1 < columnCount() && isColumnHidden(col)) ++col;
    setCurrentCell(static_cast<int>(fila - fijas_), col, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RejillaLista::TopRow(long fila) {
    // Qt can put off updating the scroll range; without this, a value set just after adding rows
    // could be clamped to the old range.
    updateGeometries();
    verticalScrollBar()->setValue(static_cast<int>(std::max<long>(fila - fijas_, 0)));
}

long RejillaLista::TopRow() const { return verticalScrollBar()->value() + fijas_; }

long RejillaLista::ColWidth(long col) const {
    if (col < 0 || col >= columnCount()) throw std::out_of_range("columna");
    return anchos_[static_cast<std::size_t>(col)];
}

// The width in twips is stored as given, so reading it back suffers no pixel rounding. Zero or
// less hides the column.
void RejillaLista::ColWidth(long col, long twips) {
    if (col < 0 || col >= columnCount()) throw std::out_of_range("columna");
    anchos_[static_cast<std::size_t>(col)] = twips;
    setColumnHidden(static_cast<int>(col), twips <= 0);
    if (twips > 0) setColumnWidth(static_cast<int>(col), qtui::twipsToPixels(static_cast<double>(twips)));
}

int RejillaLista::alineacion(long col) const {
    return col >= 0 && col < static_cast<long>(alineaciones_.size()) ? alineaciones_[static_cast<std::size_t>(col)] : 1;
}

int RejillaLista::ColAlignment(long col) const { return alineacion(col); }

void RejillaLista::ColAlignment(long col, int codigo) {
    if (col < 0 || col >= columnCount()) throw std::out_of_range("columna");
    alineaciones_[static_cast<std::size_t>(col)] = codigo;
    aplicarAlineacion(col);
}

// Covers body cells only; the header keeps the default alignment set in the constructor.
void RejillaLista::aplicarAlineacion(long col) {
    const Qt::Alignment a = alineacionQt(alineacion(col));
    for (int r = 0; r < rowCount(); ++r)
        if (auto* item = this->item(r, static_cast<int>(col))) item->setTextAlignment(a);
}

long RejillaLista::RowHeight(long fila) const {
    if (fila < fijas_) return altoFilas_;
    return qtui::pixelsToTwips(rowHeight(static_cast<int>(fila - fijas_)));
}

void RejillaLista::RowHeight(long fila, long twips) {
    if (fila < fijas_ || fila >= Rows()) return;
    setRowHeight(static_cast<int>(fila - fijas_), qtui::twipsToPixels(static_cast<double>(twips)));
}

// The default size serves rows still to come, while the loop changes those already there. The loop
// also gives the spare row its height back, hence the last call.
void RejillaLista::RowsHeight(long twips) {
    altoFilas_ = twips;
    const int px = qtui::twipsToPixels(static_cast<double>(twips));
    verticalHeader()->setDefaultSectionSize(px);
    horizontalHeader()->setFixedHeight(px);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, px);
    ocultarFilaSuperior();
}

// A column counts as soon as its right edge is inside the view: one at -30 that is 50 wide ends at
// 20 and is returned.
long RejillaLista::LeftCol() const {
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c) && columnViewportPosition(c) + columnWidth(c) > 0) return c;
    return 0;
}

void RejillaLista::LeftCol(long col) {
    if (col < 0 || col >= columnCount()) return;
    updateGeometries();
    // The bar scrolls by shown columns, so hidden ones are not counted: for column 4 with 1 and 2
    // hidden the value is 2.
    int salto = 0;
    for (int c = 0; c < col; ++c)
        if (!isColumnHidden(c)) ++salto;
    horizontalScrollBar()->setValue(salto);
}

void RejillaLista::ScrollBars(int valor) {
    scrollBars_ = valor;
    setHorizontalScrollBarPolicy(valor == 1 || valor == 3 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void RejillaLista::Resaltar(bool on) {
    resaltar_ = on;
    aplicarPaleta();
}

void RejillaLista::aplicarPaleta() {
    QPalette p = palette();
    // Colours come from the application's palette, as the grid's own may already hold the muted
    // ones. Turning highlighting off paints the selection like ordinary cells but leaves it in
    // place.
    const QPalette normal = QApplication::palette(this);
    p.setColor(QPalette::Highlight, resaltar_ ? normal.color(QPalette::Highlight) : normal.color(QPalette::Base));
    p.setColor(QPalette::HighlightedText,
               resaltar_ ? normal.color(QPalette::HighlightedText) : normal.color(QPalette::Text));
    setPalette(p);
}

bool RejillaLista::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == viewport()) {
        const auto tipo = evento->type();
        if (tipo == QEvent::Wheel) {
            emit rueda(static_cast<QWheelEvent*>(evento));
            return true;
        }
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(evento);
            // On release, buttons() no longer holds the button let go, and on a move button() is
            // empty, so both are joined. With several held, left wins over right and right over
            // middle.
            const int boton = (e->buttons() | e->button()) & Qt::LeftButton    ? 1
                              : (e->buttons() | e->button()) & Qt::RightButton ? 2
                              : (e->buttons() | e->button()) & Qt::MiddleButton ? 4
                                                                                 : 0;
            const int clase = tipo == QEvent::MouseButtonRelease ? 1 : tipo == QEvent::MouseMove ? 2 : 3;
            emit raton(clase, boton, estadoMayusculas(e->modifiers()), qtui::pixelsToTwips(e->position().toPoint().x()),
                       qtui::pixelsToTwips(e->position().toPoint().y()));
            if (tipo == QEvent::MouseButtonPress) {
                // Below the last row rowAt gives -1, which becomes fijas_ - 1. That lies before
                // the records, so with bordes_ on, a press on the blank area counts as spare.
                const long fila = rowAt(e->position().toPoint().y()) + fijas_;
                pulsadaSobrante_ = bordes_ && (fila < primeraDatos_ || fila > ultimaDatos_);
                if (pulsadaSobrante_) return true;  // the spare rows select nothing
            }
            // The flag from the press decides, wherever the pointer is now. Swallowing the release
            // too keeps the table from seeing half a click.
            if (tipo == QEvent::MouseButtonRelease && pulsadaSobrante_) {
                pulsadaSobrante_ = false;
                emit clicSobrante();
                return true;
            }
        }
    }
    return QTableWidget::eventFilter(objeto, evento);
}

void RejillaLista::FilasDatos(long primera, long ultima, bool bordes) {
    primeraDatos_ = primera;
    ultimaDatos_ = ultima;
    bordes_ = bordes;
    ocultarFilaSuperior();
}

void RejillaLista::keyPressEvent(QKeyEvent* evento) {
    // Emitted first, so the edge checks below see any change its handlers make to the current row
    // or the record range.
    emit teclaPulsada(codigoTecla(evento->key()), estadoMayusculas(evento->modifiers()), evento->text());
    if (bordes_ && evento->modifiers() == Qt::NoModifier) {
        if (evento->key() == Qt::Key_Up && Row() <= primeraDatos_) {
            evento->accept();
            emit pasoBorde(primeraDatos_ - 1);
            return;
        }
        if (evento->key() == Qt::Key_Down && Row() >= ultimaDatos_) {
            evento->accept();
            // Going down reports the grid's last row, not ultimaDatos_ + 1: with Rows() at 12 it
            // is 11.
            emit pasoBorde(Rows() - 1);
            return;
        }
    }
    switch (evento->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        evento->accept();  // the list moves its pages itself when the key is released
        return;
    default: QTableWidget::keyPressEvent(evento);
    }
}

void RejillaLista::keyReleaseEvent(QKeyEvent* evento) {
    emit teclaSoltada(codigoTecla(evento->key()), estadoMayusculas(evento->modifiers()));
    QTableWidget::keyReleaseEvent(evento);
}

}  // namespace grid
