#include "support/qt/ContrasteTexto.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

double luminancia(QColor c) {
    const auto lineal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}

}  // namespace

double contraste(QColor a, QColor b) {
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextoSobreFondo textoSobreFondo(const QImage& imagen, const QRect& zona) {
    const QRect dentro = zona.intersected(imagen.rect());
    QHash<QRgb, int> veces;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) ++veces[imagen.pixel(x, y) | 0xFF000000u];
    TextoSobreFondo resultado;
    int masVeces = 0;
    for (auto c = veces.cbegin(); c != veces.cend(); ++c)
        if (c.value() > masVeces) {
            masVeces = c.value();
            resultado.fondo = QColor::fromRgb(c.key());
        }
    for (auto c = veces.cbegin(); c != veces.cend(); ++c)
        resultado.contraste = std::max(resultado.contraste, contraste(QColor::fromRgb(c.key()), resultado.fondo));
    return resultado;
}

}  // namespace testing_support
