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
    // The commonest colour of some pixels; of colours seen as often, the lowest, so that the
    // answer does not depend on the order of a hash.
    const auto comun = [](const QHash<QRgb, int>& veces) {
        QRgb elegido = 0;
        int masVeces = 0;
        for (auto c = veces.cbegin(); c != veces.cend(); ++c)
            if (c.value() > masVeces || (c.value() == masVeces && c.key() < elegido)) {
                masVeces = c.value();
                elegido = c.key();
            }
        return QColor::fromRgb(elegido);
    };
    TextoSobreFondo resultado;
    QHash<QRgb, int> todas;
    // A selection may be drawn as a gradient: each pixel is measured against its own line.
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        QHash<QRgb, int> linea;
        for (int x = dentro.left(); x <= dentro.right(); ++x) ++linea[imagen.pixel(x, y) | 0xFF000000u];
        const QColor fondo = comun(linea);
        for (auto c = linea.cbegin(); c != linea.cend(); ++c) {
            resultado.contraste = std::max(resultado.contraste, contraste(QColor::fromRgb(c.key()), fondo));
            todas[c.key()] += c.value();
        }
    }
    resultado.fondo = comun(todas);
    return resultado;
}

}  // namespace testing_support
