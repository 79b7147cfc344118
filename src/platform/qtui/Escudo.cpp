/*
 * Renders a shield kept as SVG text in the program itself, so no picture file is needed, into a
 * pixmap of the size asked for. The label function takes that size from the label and shows the
 * result.
 */
#include "platform/qtui/Escudo.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace qtui {

namespace {

// A shield: a sun over three peaks in its chief, and waves in its base.
constexpr char EscudoSvg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 240">
  <defs>
    <clipPath id="escudo">
      <path d="M10 10 H190 V120 C190 180 150 215 100 232 C50 215 10 180 10 120 Z"/>
    </clipPath>
  </defs>
  <g clip-path="url(#escudo)">
    <rect x="0" y="0" width="200" height="130" fill="#1f4e8c"/>
    <rect x="0" y="130" width="200" height="110" fill="#f2f2ee"/>
    <circle cx="100" cy="62" r="26" fill="#e8b730"/>
    <path d="M10 130 L55 78 L82 106 L100 84 L122 110 L150 70 L190 130 Z" fill="#2f7d3a"/>
    <path d="M10 150 Q35 138 60 150 T110 150 T160 150 T210 150" stroke="#1f4e8c" stroke-width="9" fill="none"/>
    <path d="M10 178 Q35 166 60 178 T110 178 T160 178 T210 178" stroke="#1f4e8c" stroke-width="9" fill="none"/>
    <path d="M10 206 Q35 194 60 206 T110 206 T160 206 T210 206" stroke="#1f4e8c" stroke-width="9" fill="none"/>
  </g>
  <path d="M10 10 H190 V120 C190 180 150 215 100 232 C50 215 10 180 10 120 Z"
        fill="none" stroke="#8a6d1d" stroke-width="8"/>
</svg>)svg";

}  // namespace

QPixmap escudo(QSize tamano) {
    // A zero or negative width or height gives a null pixmap, which there would be nothing to
    // paint on.
    if (tamano.isEmpty()) return QPixmap();
    QPixmap imagen(tamano);
    // A new pixmap's pixels are undefined; filling them leaves the area around the shield
    // see-through.
    imagen.fill(Qt::transparent);
    // The bytes are used in place, without the literal's closing null.
    QSvgRenderer dibujo(QByteArray::fromRawData(EscudoSvg, sizeof EscudoSvg - 1));
    // The view box gives 200 x 240: for 100 x 100 the shield becomes 83 x 100, placed 8 pixels
    // from the left.
    const QSize propio = dibujo.defaultSize().scaled(tamano, Qt::KeepAspectRatio);
    const QRect destino(QPoint((tamano.width() - propio.width()) / 2, (tamano.height() - propio.height()) / 2),
                        propio);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    dibujo.render(&pintor, destino);
    return imagen;
}

void mostrarEscudo(QLabel& imagen) {
    // Drawn for the label's size at this moment; a later resize does not redraw it.
    imagen.setPixmap(escudo(imagen.size()));
    imagen.setAlignment(Qt::AlignCenter);
}

}  // namespace qtui
