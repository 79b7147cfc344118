#pragma once
// Fonts of forms by the names they give ("MS Sans Serif", "Arial"), drawn with the
// installed substitutes.
#include <QFont>
#include <string_view>

class QWidget;

namespace qtui {

QFont screenFont(std::string_view name, double points, bool bold = false, bool italic = false,
                 bool underline = false);
void applyFont(QWidget& widget, std::string_view name, double points, bool bold = false, bool italic = false,
               bool underline = false);

}  // namespace qtui
