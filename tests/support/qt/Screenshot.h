#pragma once
// Saves what a window shows as a PNG file.
#include <string>

class QWidget;

namespace testing_support {

// False when the picture cannot be written.
bool saveScreenshot(QWidget& window, const std::string& pngPath);

}  // namespace testing_support
