#pragma once
// Whether the captions of a window fit their controls, measured with the controls' own fonts:
// labels (on their lines when they wrap), buttons, check boxes, option buttons and the
// section headers of lists.
#include <QStringList>

class QWidget;

namespace testing_support {

// "control(index): caption" for each visible caption wider or taller than its control.
QStringList textosQueNoCaben(const QWidget& ventana);

}  // namespace testing_support
