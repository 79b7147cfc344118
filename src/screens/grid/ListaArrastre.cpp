/*
 * Carries list entries between widgets as plain text: the drag holds the text of an entry, the
 * drag handlers accept data that has text, and the drop is only reported through soltado, leaving
 * the lists' contents to the receiver.
 */
#include "screens/grid/ListaArrastre.h"

#include <QDropEvent>
#include <QMimeData>

namespace grid {

ListaArrastre::ListaArrastre(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

QStringList ListaArrastre::mimeTypes() const { return {"text/plain"}; }

// Of several dragged entries the first one alone travels. An empty selection yields data without
// text, which the drag handlers do not accept.
QMimeData* ListaArrastre::mimeData(const QList<QTreeWidgetItem*>& items) const {
    auto* datos = new QMimeData;
    if (!items.isEmpty()) datos->setText(items.first()->text(0));
    return datos;
}

void ListaArrastre::dragEnterEvent(QDragEnterEvent* evento) {
    if (evento->mimeData()->hasText()) evento->acceptProposedAction();
}

void ListaArrastre::dragMoveEvent(QDragMoveEvent* evento) {
    if (evento->mimeData()->hasText()) evento->acceptProposedAction();
}

void ListaArrastre::dropEvent(QDropEvent* evento) {
    QTreeWidgetItem* bajo = itemAt(evento->position().toPoint());
    const int destino = bajo ? indexOfTopLevelItem(bajo) : -1;
    const QString texto = evento->mimeData()->text();
    // After a finished move action Qt would remove the dragged rows from the source view;
    // reporting a copy prevents that.
    evento->setDropAction(Qt::CopyAction);  // the dialog moves the entries itself
    evento->accept();
    emit soltado(texto, destino);
}

void ListaArrastre::mousePressEvent(QMouseEvent* evento) {
    QTreeWidget::mousePressEvent(evento);
    if (evento->button() == Qt::RightButton) emit pulsadoDerecho();
}

}  // namespace grid
