/*
 * Converts between twips and pixels, and places or reads widgets in twips: windows by their outer
 * frame, child widgets by their own rectangle.
 */
#include "platform/qtui/TwipsGeometry.h"

#include <QWidget>

#include <cmath>

namespace qtui {

// 100 twips are 6.67 pixels and give 7, which reads back as 105 twips.
int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

void placeTwips(QWidget& widget, double left, double top, double width, double height) {
    if (!widget.isWindow()) {
        widget.setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
        return;
    }
    // The frame is known once the window is shown; before, it counts as none.
    const QSize frame = widget.frameGeometry().size() - widget.geometry().size();
    widget.move(twipsToPixels(left), twipsToPixels(top));
    // resize() takes the size without the frame: 4500 twips are 300 pixels, and a frame 8 pixels
    // wide leaves 292.
    widget.resize(twipsToPixels(width) - frame.width(), twipsToPixels(height) - frame.height());
}

TwipsRect geometryTwips(const QWidget& widget) {
    const QRect geometry = widget.isWindow() ? widget.frameGeometry() : widget.geometry();
    return {pixelsToTwips(geometry.x()), pixelsToTwips(geometry.y()), pixelsToTwips(geometry.width()),
            pixelsToTwips(geometry.height())};
}

}  // namespace qtui
