#include "filing/errortree/ImagenImpresora.h"

#include <QPainter>
#include <QPixmap>

QIcon imagenImpresora(int lado) {
    QPixmap lienzo(lado, lado);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    // Drawn on a grid of 16 and scaled to the size asked for, its lines one pixel wide.
    p.scale(lado / 16.0, lado / 16.0);
    QPen pluma(Qt::black);
    pluma.setCosmetic(true);
    p.setPen(pluma);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
    return QIcon(lienzo);
}
