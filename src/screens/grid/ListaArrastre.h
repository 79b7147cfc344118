#pragma once
// A one-column list of the sort dialog whose entries are dragged as their text; a drop tells
// the dialog the text and the entry under the drop point.
#include <QTreeWidget>

namespace grid {

class ListaArrastre : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListaArrastre(QWidget* parent);

signals:
    // `destino`: the position of the entry under the drop point, -1 for none.
    void soltado(const QString& texto, int destino);
    void pulsadoDerecho();

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
};

}  // namespace grid
