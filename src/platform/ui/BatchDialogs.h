#pragma once
// Dialogs of a run without a display: each box is written to standard error and answered
// with its default, a Retry/Cancel box with Cancel; input boxes give their default text and
// choosers give nothing.
#include <iosfwd>

#include "platform/ui/DialogService.h"

namespace ui {

class BatchDialogs : public DialogService {
public:
    BatchDialogs();                           // writes to standard error
    explicit BatchDialogs(std::ostream& out);  // writes to `out`

    Answer message(const MessageBoxRequest& box) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) override;
    std::optional<std::string> choosePrinter(const std::string& currentPrinter) override;
    void setBusy(bool) override {}

private:
    void write(const std::string& title, const std::string& text);
    std::ostream& out_;
};

}  // namespace ui
