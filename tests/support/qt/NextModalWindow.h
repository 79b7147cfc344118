#pragma once
// Acts on the next modal window that a test's code opens: answers a message box by its
// button, or fills a dialog and accepts it. Arm it before the code that opens the window;
// it waits for the window from the event loop that the window runs.
#include <QString>
#include <functional>
#include <memory>

#include "platform/ui/DialogService.h"

class QDialog;
class QMessageBox;
class QWidget;

namespace testing_support {

// What a message box showed.
struct SeenMessageBox {
    bool shown = false;
    QString title;
    QString text;
    int icon = 0;             // QMessageBox::Icon
    QStringList buttons;      // button texts in order
    QString defaultButton;    // text of the default button
};

class NextModalWindow {
public:
    // Clicks the button that gives `answer` on the next message box; returns what it showed,
    // filled in once the box has been answered.
    static std::shared_ptr<SeenMessageBox> answerMessageBox(ui::Answer answer, int timeoutMs = 5000);
    // Calls `fill` with the next modal dialog, then accepts it.
    static void acceptDialog(std::function<void(QDialog&)> fill, int timeoutMs = 5000);
    // Calls `act` with the next modal window; `act` must close it.
    static void act(std::function<void(QWidget&)> act, int timeoutMs = 5000);
};

}  // namespace testing_support
