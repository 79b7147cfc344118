#include "platform/qtui/OrdenTextos.h"

#include <QCollator>
#include <QLocale>

namespace qtui {

int compararTextos(QStringView a, QStringView b) {
    // Built for Spanish of Spain by name: the collation data come with the library, not with
    // the locales installed on the system.
    static const QCollator orden = [] {
        QCollator c{QLocale(QLocale::Spanish, QLocale::Spain)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return orden.compare(a, b);
}

}  // namespace qtui
