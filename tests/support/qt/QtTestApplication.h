#pragma once
// The one QApplication of a test executable, created on first use, with the programs' plain-text
// labels. Without a platform chosen, the offscreen one is used, so tests run without a display.
#include <functional>

class QApplication;

namespace testing_support {

QApplication& qtApplication();

// Runs pending window events for about `milliseconds`.
void processEvents(int milliseconds = 0);

// Runs window events until `done` holds; false once `milliseconds` have passed without it.
bool processEventsUntil(const std::function<bool()>& done, int milliseconds = 5000);

}  // namespace testing_support
