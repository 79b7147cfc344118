#pragma once
// The program's emblem, drawn from a vector image of our own at any size.
#include <QPixmap>
#include <QSize>

class QLabel;

namespace qtui {

// The emblem in a pixmap of `tamano` pixels, its proportions kept and centred.
QPixmap escudo(QSize tamano);
// Shows the emblem in `imagen`, filling the label's current size.
void mostrarEscudo(QLabel& imagen);

}  // namespace qtui
