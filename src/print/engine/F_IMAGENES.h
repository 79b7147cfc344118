#pragma once
// The two watermark pictures of the not-valid-copy stamp: the draft one and the one of a
// development build (16 colours, 209 x 137 pixels, white ground, grey italic words on the
// diagonal from the lower left corner to the upper right one).
#include <QImage>

class F_IMAGENES {
public:
    F_IMAGENES();
    const QImage& picEjemplarNoValido() const { return picBorrador_; }
    const QImage& picEjemplarNoValidoDesarrollo() const { return picDesarrollo_; }
    void Cerrar() {}

private:
    QImage picBorrador_;
    QImage picDesarrollo_;
};
