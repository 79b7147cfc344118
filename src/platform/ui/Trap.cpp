/*
 * Turns the exception being handled into text and shows it in a message box. StepRunner and the
 * header's templates call these two functions from their catch blocks, so failures end as a flag
 * or a failure value.
 */
#include "platform/ui/Trap.h"

#include <iostream>

#include "platform/vb/Error.h"

namespace ui {

std::string describeCurrentException() {
    try {
        // Rethrowing lets the handlers below tell exception types apart; with no exception active,
        // the fixed text is returned.
        if (std::current_exception()) std::rethrow_exception(std::current_exception());
    } catch (const vb::Error& error) {
        return error.description();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "Error desconocido";
}

void showFailure(const std::string& title, const std::string& description) {
    MessageBoxRequest box;
    box.prompt = description;
    box.buttons = Buttons::OK;
    box.icon = Icon::Information;
    box.title = title;
    try {
        msgBox(box);
    } catch (...) {
        // The failure convention never raises: a box that cannot be shown goes to the console.
        std::cerr << title << ": " << description << '\n';
    }
}

StepRunner& StepRunner::step(const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        showFailure(title_, describeCurrentException());
        ok_ = false;
    }
    return *this;
}

}  // namespace ui
