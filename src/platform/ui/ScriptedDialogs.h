#pragma once
// Dialogs for tests: every box is recorded, and answered from a script of expected boxes.
// A box that no entry expects is recorded, answered with its default and reported to the
// unexpected-box handler (the test support turns that into a test failure).
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/DialogService.h"

namespace ui {

enum class DialogKind { Message, Input, OpenFile, SaveFile, Folder, Printer };

// One box as it was shown.
struct ShownDialog {
    DialogKind kind = DialogKind::Message;
    std::string prompt;      // message and input boxes; the title for file and folder choosers
    std::string title;       // as asked for; empty: the default caption
    std::string shownTitle;  // the caption shown
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    DefaultButton defaultButton = DefaultButton::First;
    std::string defaultText;  // input default, chooser's initial folder, current printer
    FileDialogRequest file;   // file choosers
    Answer answer = Answer::OK;       // message boxes
    std::optional<std::string> text;  // input boxes and choosers; empty when cancelled
    bool expected = false;            // answered by a script entry
};

// One entry of the script. It answers boxes of its kind whose prompt contains
// `promptContains`, when `title` is given, whose caption is exactly that, and, when
// `answer` is given, that have a button for it. A box takes
// the first entry, in the order they were added, that matches and is not used up.
struct ExpectedDialog {
    static constexpr int AnyTimes = -1;

    DialogKind kind = DialogKind::Message;
    std::string promptContains;        // empty: any prompt
    std::optional<std::string> title;  // exact caption shown
    std::optional<Answer> answer;      // message boxes; empty: the box's default
    std::optional<std::string> text;   // input boxes and choosers; empty: cancel
    int times = 1;                     // boxes it answers; AnyTimes: any number, none included
    int used = 0;

    ExpectedDialog& titled(std::string caption) {
        title = std::move(caption);
        return *this;
    }
    ExpectedDialog& repeated(int count) {
        times = count;
        return *this;
    }
    ExpectedDialog& anyTimes() { return repeated(AnyTimes); }
    bool exhausted() const { return times != AnyTimes && used >= times; }
};

class ScriptedDialogs : public DialogService {
public:
    // Script entries; the returned entry stays valid and can still be refined.
    ExpectedDialog& expect(ExpectedDialog entry);
    ExpectedDialog& expectMessage(std::string promptContains, std::optional<Answer> answer = std::nullopt);
    ExpectedDialog& expectInput(std::string promptContains, std::optional<std::string> text);
    ExpectedDialog& expectOpenFile(std::optional<std::string> path, std::string titleContains = {});
    ExpectedDialog& expectSaveFile(std::optional<std::string> path, std::string titleContains = {});
    ExpectedDialog& expectFolder(std::optional<std::string> path, std::string titleContains = {});
    ExpectedDialog& expectPrinter(std::optional<std::string> name);

    // Called for each box that no entry expected.
    void onUnexpected(std::function<void(const ShownDialog&)> handler) { onUnexpected_ = std::move(handler); }

    const std::vector<ShownDialog>& shown() const { return shown_; }
    const ShownDialog* last() const { return shown_.empty() ? nullptr : &shown_.back(); }
    std::vector<ShownDialog> messages() const;  // the message boxes only
    // Entries that still expect a box (AnyTimes entries never do).
    std::vector<const ExpectedDialog*> unused() const;
    bool busy() const { return busyDepth_ > 0; }
    int busyStarts() const { return busyStarts_; }

    Answer message(const MessageBoxRequest& box) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) override;
    std::optional<std::string> choosePrinter(const std::string& currentPrinter) override;
    void setBusy(bool busy) override;

private:
    ExpectedDialog* match(const ShownDialog& box);
    // Records the box with the answer of its entry, or `fallback` when unexpected.
    ShownDialog answer(ShownDialog box, std::optional<std::string> fallback);
    ShownDialog chooser(DialogKind kind, const std::string& title, const std::string& initial);

    std::deque<ExpectedDialog> script_;
    std::vector<ShownDialog> shown_;
    std::function<void(const ShownDialog&)> onUnexpected_;
    int busyDepth_ = 0;
    int busyStarts_ = 0;
};

// One line for a failure message: kind, prompt, caption and buttons.
std::string describe(const ShownDialog& box);
std::string describe(const ExpectedDialog& entry);

}  // namespace ui
