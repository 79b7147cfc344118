#include "tools/backup/ArbolCarpetas.h"

#include <QFileSystemModel>
#include <QTreeView>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"

namespace copia {

ArbolCarpetas::ArbolCarpetas(QWidget& padre, int izquierda, int arriba, int ancho, int alto)
    : modelo(new QFileSystemModel(&padre)), vista(new QTreeView(&padre)) {
    modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modelo->setRootPath("/");
    vista->setModel(modelo);
    for (int c = 1; c < modelo->columnCount(); ++c) vista->hideColumn(c);
    vista->setHeaderHidden(true);
    qtui::setControlName(*vista, "Carpeta");
    qtui::placeTwips(*vista, izquierda, arriba, ancho, alto);
}

void ArbolCarpetas::Seleccionar(const std::string& carpeta) {
    const QModelIndex i = modelo->index(QString::fromStdString(carpeta));
    vista->setCurrentIndex(i);
    vista->scrollTo(i);
    // The folders load in the background: show the chosen one once its parents are in.
    QObject::connect(modelo, &QFileSystemModel::directoryLoaded, vista,
                     [v = vista] { v->scrollTo(v->currentIndex(), QAbstractItemView::PositionAtCenter); });
}

}  // namespace copia
