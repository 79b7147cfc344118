#include "filing/errortree/ImagenImpresora.h"

#include <QPainter>
#include <QPixmap>

QIcon imagenImpresora() {
    QPixmap lienzo(16, 16);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
    return QIcon(lienzo);
}
