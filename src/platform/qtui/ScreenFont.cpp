/*
 * Turns a form's font name into a QFont through the name mapping that the print code provides, and
 * sets it on widgets.
 */
#include "platform/qtui/ScreenFont.h"

#include <QWidget>

#include "platform/print/FontNames.h"

namespace qtui {

QFont screenFont(std::string_view name, double points, bool bold, bool italic, bool underline) {
    QFont font(QString::fromStdString(print::mappedFontFamily(name)));
    // A size of zero or less keeps Qt's default size, since setPointSizeF takes only positive
    // values.
    if (points > 0) font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

void applyFont(QWidget& widget, std::string_view name, double points, bool bold, bool italic, bool underline) {
    widget.setFont(screenFont(name, points, bold, italic, underline));
}

}  // namespace qtui
