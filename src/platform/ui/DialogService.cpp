/*
 * Keeps the one installed dialog service behind a mutex and translates combined style numbers into
 * requests. A msgBox call with a style goes through fromStyle, then dialogs(), then the service's
 * message(). The mutex is free again by the time message() runs, so a service may itself call
 * dialogs().
 */
#include "platform/ui/DialogService.h"

#include <mutex>

#include "platform/ui/BatchDialogs.h"

namespace ui {

namespace {

std::mutex installedMutex;
std::shared_ptr<DialogService> installed;

}  // namespace

// The order counts: defaultAnswer picks from this list by position.
std::vector<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::OKCancel: return {Answer::OK, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Buttons::OK: break;
    }
    return {Answer::OK};
}

Answer defaultAnswer(const MessageBoxRequest& box) {
    const std::vector<Answer> answers = answersOf(box.buttons);
    // Second is 256 and gives position 1, so a YesNo box answers No; Third gives 2, past its two
    // answers, and falls back to Yes.
    const std::size_t position = static_cast<std::size_t>(box.defaultButton) / 256;
    // A default beyond the last button falls back to the first, as the system does.
    return position < answers.size() ? answers[position] : answers.front();
}

MessageBoxRequest fromStyle(std::string prompt, int style, std::string title) {
    MessageBoxRequest box;
    box.prompt = std::move(prompt);
    box.title = std::move(title);
    // Each mask cuts out one group: style 292 is 4 + 32 + 256, so YesNo, Question and the second
    // button. Values without an enumerator (6 and 7 here) fall back to the plain choice.
    const int buttons = style & 0x7;
    box.buttons = buttons <= 5 ? static_cast<Buttons>(buttons) : Buttons::OK;
    const int icon = style & 0x70;
    box.icon = icon <= 64 ? static_cast<Icon>(icon) : Icon::None;
    const int defaultButton = style & 0x300;
    box.defaultButton = defaultButton <= 512 ? static_cast<DefaultButton>(defaultButton) : DefaultButton::First;
    return box;
}

DialogService& dialogs() {
    std::lock_guard lock(installedMutex);
    // This also applies after a null service was installed.
    if (!installed) installed = std::make_shared<BatchDialogs>();
    // The reference does not keep the service alive: whoever replaces it must hold the returned
    // pointer while callers may still use it.
    return *installed;
}

std::shared_ptr<DialogService> installDialogs(std::shared_ptr<DialogService> service) {
    std::lock_guard lock(installedMutex);
    std::swap(installed, service);
    return service;
}

Answer msgBox(const std::string& prompt, int style, const std::string& title) {
    return dialogs().message(fromStyle(prompt, style, title));
}

Answer msgBox(const MessageBoxRequest& box) { return dialogs().message(box); }

}  // namespace ui
