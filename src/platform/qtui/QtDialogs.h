#pragma once
// The dialog service on Qt Widgets: message boxes with the answers of the original, input box,
// file and folder choosers, printer choice and the busy pointer. The buttons are named in the
// service's language: Castilian ("Aceptar", "Cancelar", "Anular", "Reintentar", "Omitir", "Sí",
// "No") or Basque ("Onartu", "Ezeztatu", "Eten", "Berriro saiatu", "Ez ikusi", "Bai", "Ez").
// Each message-box button carries its answer in the property "answer".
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
    bool basque() const;
    int busyDepth_ = 0;
};

// The text of the button that gives `answer`, in Basque or in Castilian.
const char* buttonText(ui::Answer answer, bool basque);
// The Qt name filter of a file filter: "Datos (*.txt)" with "*.txt;*.dat" gives
// "Datos (*.txt *.TXT *.dat *.DAT)", since file names here are case-sensitive.
QString nameFilter(const ui::FileFilter& filter);

}  // namespace qtui
