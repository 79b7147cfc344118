#pragma once
// The failure convention: an operation traps unexpected errors, shows the description in
// a message box with the information icon titled with the operation's name, and returns
// its failure value.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/DialogService.h"

namespace ui {

// The description of the exception being handled (vb::Error's description, what() else).
std::string describeCurrentException();

// Shows the failure of `title` in a box (information icon).
void showFailure(const std::string& title, const std::string& description);

// Runs `body`; on an exception shows it and returns `failureValue`. The title is only read
// on a failure.
template <class R, class F>
R trapped(std::string_view title, R failureValue, F&& body) {
    try {
        return std::forward<F>(body)();
    } catch (...) {
        showFailure(std::string(title), describeCurrentException());
        return failureValue;
    }
}

// Runs `body` returning bool; an exception shows and gives false.
template <class F>
bool trappedBool(std::string_view title, F&& body) {
    return trapped<bool>(title, false, std::forward<F>(body));
}

// Runs steps in order; a step that raises is shown, marks the run failed, and the next
// step still runs. ok() tells whether every step went through.
class StepRunner {
public:
    explicit StepRunner(std::string title) : title_(std::move(title)) {}

    // Runs the step; a raise is shown and marks the run failed.
    StepRunner& step(const std::function<void()>& body);
    // Runs the step only while every earlier step went through.
    StepRunner& stepWhileOk(const std::function<void()>& body) { return ok_ ? step(body) : *this; }
    bool ok() const { return ok_; }
    // Marks the run failed without a message (a step reported its own failure).
    void fail() { ok_ = false; }
    const std::string& title() const { return title_; }

private:
    std::string title_;
    bool ok_ = true;
};

}  // namespace ui
