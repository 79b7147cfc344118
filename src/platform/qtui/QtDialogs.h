#pragma once
// The dialog service on Qt Widgets: message boxes with the answers and Castilian button
// texts of the original ("Aceptar", "Cancelar", "Anular", "Reintentar", "Omitir", "Sí",
// "No"), input box, file and folder choosers, printer choice and the busy pointer. Each
// message-box button carries its answer in the property "answer".
#include "platform/ui/DialogService.h"

namespace qtui {

class QtDialogs : public ui::DialogService {
public:
    ui::Answer message(const ui::MessageBoxRequest& box) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> openFile(const ui::FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const ui::FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) override;
    std::optional<std::string> choosePrinter(const std::string& currentPrinter) override;
    void setBusy(bool busy) override;

private:
    std::string titleOr(const std::string& title) const;
    int busyDepth_ = 0;
};

// The Castilian text of the button that gives `answer`.
const char* buttonText(ui::Answer answer);
// The Qt name filter of a file filter: "Datos (*.txt)" with "*.txt;*.dat" gives
// "Datos (*.txt *.TXT *.dat *.DAT)", since file names here are case-sensitive.
QString nameFilter(const ui::FileFilter& filter);

}  // namespace qtui
