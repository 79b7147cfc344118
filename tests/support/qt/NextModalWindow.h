#pragma once
// Acts on the next modal window that a test's code opens: answers a message box by its
// button, fills a dialog and accepts it, or hands the window to the test. Arm it before
// the code that opens the window; it acts from the event loop that the window runs. When
// the armed object ends without having seen a window, the test fails.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/ui/DialogService.h"

class QDialog;
class QWidget;

namespace testing_support {

// What a message box showed.
struct SeenMessageBox {
    QString title;
    QString text;
    int icon = 0;           // QMessageBox::Icon
    QStringList buttons;    // button texts in order
    QString defaultButton;  // text of the default button
};

class NextModalWindow {
public:
    // Clicks the button that gives `answer` on the next message box (buttons carry their
    // answer in the property "answer", as the Qt dialog service makes them).
    static NextModalWindow answerMessageBox(ui::Answer answer, int timeoutMs = 5000);
    // Calls `fill` with the next modal dialog, then accepts it unless `fill` closed it.
    static NextModalWindow acceptDialog(std::function<void(QDialog&)> fill, int timeoutMs = 5000);
    // Calls `act` with the next modal window; `act` must close it.
    static NextModalWindow act(std::function<void(QWidget&)> act, int timeoutMs = 5000);

    NextModalWindow(NextModalWindow&&) noexcept;
    NextModalWindow& operator=(NextModalWindow&&) noexcept;
    ~NextModalWindow();

    bool done() const;
    // The message box answered, once it has been.
    const SeenMessageBox& seen() const;

    struct State;

private:
    explicit NextModalWindow(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void finish();
    std::shared_ptr<State> state_;
};

}  // namespace testing_support
