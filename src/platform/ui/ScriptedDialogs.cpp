/*
 * Stands in for the user in tests. Each dialog method packs its request into a ShownDialog and
 * hands it to answer(), which looks for a script entry with match(), fills in the reply, appends
 * the box to shown_ and calls the handler if no entry fitted. The expect methods build the script,
 * and match() reads it from the front, so a narrow entry has to be added before a broad one that
 * would also fit. No lock guards this state.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <algorithm>

namespace ui {

namespace {

const char* kindName(DialogKind kind) {
    switch (kind) {
    case DialogKind::Message: return "message box";
    case DialogKind::Input: return "input box";
    case DialogKind::OpenFile: return "open-file chooser";
    case DialogKind::SaveFile: return "save-file chooser";
    case DialogKind::Folder: return "folder chooser";
    case DialogKind::Printer: return "printer chooser";
    }
    return "dialog";
}

// Leaves `answer`, `title` and `times` at their defaults, so an entry serves one box unless the
// caller refines it.
ExpectedDialog entryOf(DialogKind kind, std::string promptContains, std::optional<std::string> text) {
    ExpectedDialog entry;
    entry.kind = kind;
    entry.promptContains = std::move(promptContains);
    entry.text = std::move(text);
    return entry;
}

}  // namespace

ExpectedDialog& ScriptedDialogs::expect(ExpectedDialog entry) {
    script_.push_back(std::move(entry));
    // script_ is a deque because push_back there leaves references to earlier elements valid; in a
    // vector, adding an entry could leave the ones already handed out dangling.
    return script_.back();
}

ExpectedDialog& ScriptedDialogs::expectMessage(std::string promptContains, std::optional<Answer> answer) {
    ExpectedDialog entry = entryOf(DialogKind::Message, std::move(promptContains), std::nullopt);
    entry.answer = answer;
    return expect(std::move(entry));
}

ExpectedDialog& ScriptedDialogs::expectInput(std::string promptContains, std::optional<std::string> text) {
    return expect(entryOf(DialogKind::Input, std::move(promptContains), std::move(text)));
}

ExpectedDialog& ScriptedDialogs::expectOpenFile(std::optional<std::string> path, std::string titleContains) {
    return expect(entryOf(DialogKind::OpenFile, std::move(titleContains), std::move(path)));
}

ExpectedDialog& ScriptedDialogs::expectSaveFile(std::optional<std::string> path, std::string titleContains) {
    return expect(entryOf(DialogKind::SaveFile, std::move(titleContains), std::move(path)));
}

ExpectedDialog& ScriptedDialogs::expectFolder(std::optional<std::string> path, std::string titleContains) {
    return expect(entryOf(DialogKind::Folder, std::move(titleContains), std::move(path)));
}

ExpectedDialog& ScriptedDialogs::expectPrinter(std::optional<std::string> name) {
    // choosePrinter records an empty prompt, so any text to look for here would keep the entry
    // from ever matching.
    return expect(entryOf(DialogKind::Printer, {}, std::move(name)));
}

std::vector<ShownDialog> ScriptedDialogs::messages() const {
    std::vector<ShownDialog> boxes;
    for (const auto& box : shown_)
        if (box.kind == DialogKind::Message) boxes.push_back(box);
    return boxes;
}

// The pointers lead into script_ and hold only as long as this object. An entry repeated(3) and
// used twice is listed; one with repeated(0) is not, as it expects no box.
std::vector<const ExpectedDialog*> ScriptedDialogs::unused() const {
    std::vector<const ExpectedDialog*> entries;
    for (const auto& entry : script_)
        if (entry.times != ExpectedDialog::AnyTimes && entry.used < entry.times) entries.push_back(&entry);
    return entries;
}

ExpectedDialog* ScriptedDialogs::match(const ShownDialog& box) {
    for (auto& entry : script_) {
        // Skipping used-up entries lets two entries with the same text answer two successive boxes
        // in turn.
        if (entry.kind != box.kind || entry.exhausted()) continue;
        if (box.prompt.find(entry.promptContains) == std::string::npos) continue;
        // The caption is compared as shown: a box without a title matches an entry titled with the
        // default caption. The prompt of a chooser, checked above, is the title as requested,
        // which may be empty.
        if (entry.title && *entry.title != box.shownTitle) continue;
        // An answer the box has no button for: not the box the script expects.
        if (box.kind == DialogKind::Message && entry.answer) {
            // An entry that answers Yes passes over an OKCancel box even when the prompt fits, and
            // stays unused for a later one.
            const std::vector<Answer> answers = answersOf(box.buttons);
            if (std::find(answers.begin(), answers.end(), *entry.answer) == answers.end()) continue;
        }
        return &entry;
    }
    return nullptr;
}

ShownDialog ScriptedDialogs::answer(ShownDialog box, std::optional<std::string> fallback) {
    ExpectedDialog* entry = match(box);
    box.expected = entry != nullptr;
    if (entry) {
        // Counted before the handler or the caller can show another box, so a single-use entry
        // cannot answer twice.
        ++entry->used;
        if (box.kind == DialogKind::Message) {
            // An entry without an answer gives the box's own default: No for a YesNo box whose
            // second button is the default.
            box.answer = entry->answer.value_or(defaultAnswer({box.prompt, box.buttons, box.icon, box.defaultButton, {}}));
        } else {
            // An entry without text means cancel, and `fallback` plays no part: an expected input
            // box can be cancelled, while an unexpected one returns its default text.
            box.text = entry->text;
        }
    } else if (box.kind == DialogKind::Message) {
        box.answer = defaultAnswer({box.prompt, box.buttons, box.icon, box.defaultButton, {}});
    } else {
        box.text = std::move(fallback);
    }
    // Recorded with its reply filled in and before the handler runs, so last() already gives this
    // box there, and the record stays if the handler throws.
    shown_.push_back(box);
    // The handler sees a copy: it may show boxes of its own.
    if (!box.expected && onUnexpected_) onUnexpected_(box);
    return box;
}

ShownDialog ScriptedDialogs::chooser(DialogKind kind, const std::string& title, const std::string& initial) {
    ShownDialog box;
    box.kind = kind;
    // The title doubles as the prompt so that an entry's titleContains is matched against it;
    // inputBox puts the real prompt in its place afterwards.
    box.prompt = title;
    box.title = title;
    box.shownTitle = title.empty() ? defaultTitle() : title;
    box.defaultText = initial;
    return box;
}

Answer ScriptedDialogs::message(const MessageBoxRequest& request) {
    // `kind` keeps its default, Message, which sends answer() down the message branch; the
    // fallback passed below is never read there.
    ShownDialog box;
    box.prompt = request.prompt;
    box.title = request.title;
    box.shownTitle = request.title.empty() ? defaultTitle() : request.title;
    box.icon = request.icon;
    box.buttons = request.buttons;
    box.defaultButton = request.defaultButton;
    return answer(std::move(box), std::nullopt).answer;
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
    ShownDialog box = chooser(DialogKind::Input, title, defaultText);
    box.prompt = prompt;
    return answer(std::move(box), defaultText).text;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileDialogRequest& request) {
    // Only the initial folder goes into defaultText; the suggested name and the filters can be
    // checked through `file`.
    ShownDialog box = chooser(DialogKind::OpenFile, request.title, request.initialFolder);
    box.file = request;
    return answer(std::move(box), std::nullopt).text;
}

std::optional<std::string> ScriptedDialogs::saveFile(const FileDialogRequest& request) {
    ShownDialog box = chooser(DialogKind::SaveFile, request.title, request.initialFolder);
    box.file = request;
    return answer(std::move(box), std::nullopt).text;
}

std::optional<std::string> ScriptedDialogs::chooseFolder(const std::string& title, const std::string& initialFolder) {
    return answer(chooser(DialogKind::Folder, title, initialFolder), std::nullopt).text;
}

std::optional<std::string> ScriptedDialogs::choosePrinter(const std::string& currentPrinter) {
    ShownDialog box = chooser(DialogKind::Printer, {}, currentPrinter);
    box.prompt.clear();
    return answer(std::move(box), std::nullopt).text;
}

// Calls may nest: true, true, false leaves a depth of 1, so busy() still holds and busyStarts()
// gives 2. A false without a true before it is ignored, which keeps the depth from going below
// zero and hiding the next start.
void ScriptedDialogs::setBusy(bool busy) {
    if (busy) {
        ++busyDepth_;
        ++busyStarts_;
    } else if (busyDepth_ > 0) {
        --busyDepth_;
    }
}

std::string describe(const ShownDialog& box) {
    std::string text = std::string(kindName(box.kind)) + " \"" + box.prompt + "\" titled \"" + box.shownTitle + "\"";
    // Buttons and icon appear as their enum numbers: a YesNo question reads "(buttons 4, icon
    // 32)". Other kinds have neither, so they are left out.
    if (box.kind == DialogKind::Message)
        text += " (buttons " + std::to_string(static_cast<int>(box.buttons)) + ", icon " +
                std::to_string(static_cast<int>(box.icon)) + ")";
    return text;
}

std::string describe(const ExpectedDialog& entry) {
    std::string text = std::string(kindName(entry.kind)) + " containing \"" + entry.promptContains + "\"";
    if (entry.title) text += " titled \"" + *entry.title + "\"";
    // An entry set to anyTimes() shows its count as "of -1".
    return text + " (used " + std::to_string(entry.used) + " of " + std::to_string(entry.times) + ")";
}

}  // namespace ui
