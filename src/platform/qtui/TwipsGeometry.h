#pragma once
// Control geometry in twips, as the forms give it: 15 twips to a screen pixel.
class QWidget;

namespace qtui {

inline constexpr int TwipsPerPixel = 15;

int twipsToPixels(double twips);  // nearest pixel
inline int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// Places a control (or sizes a window's client area) at left, top, width, height in twips.
void placeTwips(QWidget& widget, double left, double top, double width, double height);
TwipsRect geometryTwips(const QWidget& widget);

}  // namespace qtui
