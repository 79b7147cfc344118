#pragma once
// Message boxes, input boxes, file and folder choosers, printer choice and the busy
// pointer. A program installs one implementation at start-up (Qt, scripted for tests,
// batch for a print module without a display); code reaches it through dialogs().
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Values of the original's message-box style argument, so styles combine as there.
enum class Buttons : int { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Icon : int { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class DefaultButton : int { First = 0, Second = 256, Third = 512 };
enum class Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Style constants for the combined form msgBox(prompt, style, title).
namespace style {
inline constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
}  // namespace style

struct MessageBoxRequest {
    std::string prompt;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    DefaultButton defaultButton = DefaultButton::First;
    std::string title;  // empty: the program's default caption
};

// The answers a box can give, in button order.
std::vector<Answer> answersOf(Buttons buttons);
Answer defaultAnswer(const MessageBoxRequest& box);
MessageBoxRequest fromStyle(std::string prompt, int style, std::string title);

struct FileFilter {
    std::string description;  // "Ficheros de datos (*.txt)"
    std::string patterns;     // "*.txt;*.dat"
};

struct FileDialogRequest {
    std::string title;
    std::string initialFolder;
    std::string initialName;
    std::vector<FileFilter> filters;
    int filterIndex = 1;
    bool mustExist = true;          // open: the file must exist
    bool confirmOverwrite = true;   // save: ask before replacing
};

class DialogService {
public:
    virtual ~DialogService() = default;

    virtual Answer message(const MessageBoxRequest& box) = 0;
    // Empty when cancelled.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) = 0;
    // The chosen printer's name; empty when cancelled.
    virtual std::optional<std::string> choosePrinter(const std::string& currentPrinter) = 0;
    virtual void setBusy(bool busy) = 0;

    // The caption of boxes shown without a title of their own.
    const std::string& defaultTitle() const { return defaultTitle_; }
    void setDefaultTitle(std::string title) { defaultTitle_ = std::move(title); }

    // The program's language, for the words that the service gives its own windows (their
    // buttons): "E" Basque, any other value Castilian.
    const std::string& language() const { return language_; }
    void setLanguage(std::string code) { language_ = std::move(code); }

private:
    std::string defaultTitle_;
    std::string language_ = "C";
};

// The installed service. Until a program installs one, a batch service is in place.
DialogService& dialogs();
// Installs `service` and returns the previous one.
std::shared_ptr<DialogService> installDialogs(std::shared_ptr<DialogService> service);

// Shorthands on the installed service.
Answer msgBox(const std::string& prompt, int style = style::OKOnly, const std::string& title = {});
Answer msgBox(const MessageBoxRequest& box);

// The hourglass while it lives.
class BusyPointer {
public:
    BusyPointer() { dialogs().setBusy(true); }
    ~BusyPointer() { dialogs().setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace ui
