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

// Places a control at left, top, width, height in twips; a window's size is its outer
// size, frame included, as the forms give it.
void placeTwips(QWidget& widget, double left, double top, double width, double height);
// A control's place, or a window's outer place, in twips.
TwipsRect geometryTwips(const QWidget& widget);

}  // namespace qtui
