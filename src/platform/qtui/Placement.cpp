#include "platform/qtui/Placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qtui {

namespace {

QRect areaDePantalla(const QWidget& ventana) {
    const QScreen* pantalla = ventana.screen();
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->availableGeometry() : QRect();
}

// Moves the outer frame to the middle of `sobre`, kept inside `limite` where it fits.
void centrarEn(QWidget& ventana, const QRect& sobre, const QRect& limite) {
    const QSize marco = ventana.frameGeometry().size();
    QPoint esquina(sobre.left() + (sobre.width() - marco.width()) / 2,
                   sobre.top() + (sobre.height() - marco.height()) / 2);
    if (limite.isValid()) {
        esquina.setX(std::max(limite.left(), std::min(esquina.x(), limite.right() + 1 - marco.width())));
        esquina.setY(std::max(limite.top(), std::min(esquina.y(), limite.bottom() + 1 - marco.height())));
    }
    ventana.move(esquina);
}

}  // namespace

void centrarEnPantalla(QWidget& ventana) {
    const QRect area = areaDePantalla(ventana);
    if (area.isValid()) centrarEn(ventana, area, area);
}

void centrarSobre(QWidget& ventana, const QWidget& propietario) {
    const QWidget* marco = propietario.window();
    centrarEn(ventana, marco->frameGeometry(), areaDePantalla(*marco));
}

}  // namespace qtui
