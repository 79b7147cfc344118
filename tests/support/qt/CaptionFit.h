#pragma once
// Whether the captions of a window fit the controls that show them, measured with the fonts
// the controls draw in (labels, buttons, option buttons, frame titles and column headings), and
// whether its access keys are unique.
#include <string>
#include <vector>

class QWidget;

namespace testing_support {

// The visible controls whose caption is cut, each as "name[index]: caption". A label's dotted
// leader (" . . .") is meant to be cut and is not measured; a word-wrapped label must hold
// its lines in its height.
std::vector<std::string> captionsCut(const QWidget& window);

// The access keys (the letter after "&", letter case ignored) that more than one visible
// control of the window gives, each with the captions that give it.
std::vector<std::string> accessKeysGivenTwice(const QWidget& window);

}  // namespace testing_support
