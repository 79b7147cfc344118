/*
 * Answers icon and type from the folder flag alone; anything that is not a folder counts as a
 * file.
 */
#include "tools/backup/IconosSinAbrir.h"

#include <QFileInfo>
#include <QFileSystemModel>

namespace copia {

QIcon IconosSinAbrir::icon(const QFileInfo& info) const {
    return QAbstractFileIconProvider::icon(info.isDir() ? Folder : File);
}

QString IconosSinAbrir::type(const QFileInfo& info) const {
    return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
}

void IconosSinAbrir::aplicar(QFileSystemModel& modelo) {
    // Static because the model keeps only a pointer and never owns its provider.
    static IconosSinAbrir iconos;
    modelo.setIconProvider(&iconos);
}

}  // namespace copia
