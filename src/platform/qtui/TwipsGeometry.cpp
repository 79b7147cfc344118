#include "platform/qtui/TwipsGeometry.h"

#include <QWidget>

#include <cmath>

namespace qtui {

int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

void placeTwips(QWidget& widget, double left, double top, double width, double height) {
    widget.setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

TwipsRect geometryTwips(const QWidget& widget) {
    const QRect geometry = widget.geometry();
    return {pixelsToTwips(geometry.x()), pixelsToTwips(geometry.y()), pixelsToTwips(geometry.width()),
            pixelsToTwips(geometry.height())};
}

}  // namespace qtui
