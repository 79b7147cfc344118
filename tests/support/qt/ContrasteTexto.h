#pragma once
// How well the text drawn in a part of a picture stands out from the background it lies on.
#include <QColor>
#include <QImage>
#include <QRect>

namespace testing_support {

// The contrast ratio of two colours, from 1 (the same lightness) to 21 (black and white), as
// the accessibility guidelines for the web reckon it.
double contraste(QColor a, QColor b);

// The background of `zona` (its commonest colour) and the contrast of the drawn pixel that
// stands out most from the background of its own line (a selection may be a gradient): the
// core of the text's strokes.
struct TextoSobreFondo {
    QColor fondo;
    double contraste = 1;
};
TextoSobreFondo textoSobreFondo(const QImage& imagen, const QRect& zona);

}  // namespace testing_support
