/*
 * Paints grey texts slantwise on small white canvases and hands them out as ready pictures. The
 * constructor draws both through sello the first time it runs and keeps them in function statics,
 * so later objects just take copies of the same images.
 */
#include "print/engine/F_IMAGENES.h"

#include <QFont>
#include <QPainter>
#include <QStringList>
#include <cmath>

#include "platform/print/FontNames.h"

namespace {

constexpr int Ancho = 209;
constexpr int Alto = 137;

QImage sello(const QStringList& lineas) {
    QImage lienzo(Ancho, Alto, QImage::Format_RGB32);
    lienzo.fill(Qt::white);
    lienzo.setDotsPerMeterX(3780);  // 96 dots per inch
    lienzo.setDotsPerMeterY(3780);
    QPainter painter(&lienzo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QString::fromStdString(print::mappedFontFamily("Arial")));
    font.setItalic(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(128, 128, 128));
    painter.translate(Ancho / 2.0, Alto / 2.0);
    // Positive angles turn clockwise in Qt, so the minus makes the text climb to the right:
    // atan2(137, 209) is about 33 degrees, the slope of the canvas diagonal.
    painter.rotate(-std::atan2(static_cast<double>(Alto), static_cast<double>(Ancho)) * 180.0 / M_PI);
    const double diagonal = std::hypot(static_cast<double>(Ancho), static_cast<double>(Alto));
    const double altoLinea = 16;
    // Centres the block of lines on the origin: one line spans -8 to 8, two start at -16 and meet
    // at 0.
    const double arriba = -altoLinea * lineas.size() / 2.0;
    for (int i = 0; i < lineas.size(); ++i)
        painter.drawText(QRectF(-diagonal / 2, arriba + i * altoLinea, diagonal, altoLinea), Qt::AlignCenter,
                         lineas[i]);
    painter.end();
    // 16 colours, as the stamp pictures are kept.
    return lienzo.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Drawn once: every print processor of a run, one per declaration, shows the same two.
F_IMAGENES::F_IMAGENES() {
    static const QImage borrador = sello({QStringLiteral("Ejemplar no válido para su presentación")});
    static const QImage desarrollo =
        sello({QStringLiteral("Ejemplar no válido para su presentación"), QStringLiteral("Versión en Desarrollo")});
    picBorrador_ = borrador;
    picDesarrollo_ = desarrollo;
}
