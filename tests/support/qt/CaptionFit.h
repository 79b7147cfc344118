#pragma once
// Whether the captions of a window fit the controls that show them, measured with the fonts
// the controls draw in: labels, buttons, option buttons, frame titles and table headers.
#include <string>
#include <vector>

class QWidget;

namespace testing_support {

// The visible controls whose caption is cut, each as "name[index]: caption". A label's dotted
// leader (" . . .") is meant to be cut and is not measured; a word-wrapped label must hold
// its lines in its height.
std::vector<std::string> captionsCut(const QWidget& window);

}  // namespace testing_support
