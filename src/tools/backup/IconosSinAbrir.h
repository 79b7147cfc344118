#pragma once
// The icons of the backup dialogs' folder and file lists told by kind alone. The usual provider
// tells a file's type from its first bytes: it opens every file the list shows by its path,
// through a link put at its name and waiting on a FIFO there, in folders other accounts write.
#include <QAbstractFileIconProvider>

class QFileSystemModel;

namespace copia {

class IconosSinAbrir : public QAbstractFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // Gives `modelo` this provider, which opens nothing.
    static void aplicar(QFileSystemModel& modelo);
};

}  // namespace copia
