#include "tools/backup/ArbolCarpetas.h"

#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QTimer>
#include <QTreeView>

#include <functional>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "tools/backup/IconosSinAbrir.h"

namespace copia {

namespace {

// Runs an action each time the watched control is shown.
class AlMostrarse : public QObject {
public:
    AlMostrarse(QObject* padre, std::function<void()> accion) : QObject(padre), accion_(std::move(accion)) {}

private:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Show) accion_();
        return false;
    }
    std::function<void()> accion_;
};

}  // namespace

ArbolCarpetas::ArbolCarpetas(QWidget& padre, int izquierda, int arriba, int ancho, int alto)
    : modelo(new QFileSystemModel(&padre)), vista(new QTreeView(&padre)) {
    modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    IconosSinAbrir::aplicar(*modelo);
    modelo->setRootPath("/");
    vista->setModel(modelo);
    for (int c = 1; c < modelo->columnCount(); ++c) vista->hideColumn(c);
    vista->setHeaderHidden(true);
    qtui::setControlName(*vista, "Carpeta");
    qtui::placeTwips(*vista, izquierda, arriba, ancho, alto);
}

void ArbolCarpetas::Seleccionar(const std::string& carpeta) {
    const QString objetivo = QDir::cleanPath(QString::fromStdString(carpeta));
    const QModelIndex i = modelo->index(objetivo);
    vista->setCurrentIndex(i);
    // The folders load in the background and each load is sorted after it is reported: once the
    // folders on the way to the chosen one have settled, and when the window shows, the chosen
    // one is brought back to the middle of the view. Folders the user opens later move nothing.
    const auto centrar = [v = vista] {
        QTimer::singleShot(0, v, [v] { v->scrollTo(v->currentIndex(), QAbstractItemView::PositionAtCenter); });
    };
    QObject::connect(modelo, &QFileSystemModel::directoryLoaded, vista, [objetivo, centrar](const QString& cargada) {
        const QString ruta = QDir::cleanPath(cargada);
        if (objetivo == ruta || objetivo.startsWith(ruta.endsWith(u'/') ? ruta : ruta + u'/')) centrar();
    });
    vista->installEventFilter(new AlMostrarse(vista, centrar));
    centrar();
}

}  // namespace copia
