// The main program: runs the start-up chain and then the main window's events.
#include <QApplication>
#include <memory>

#include "main/shell/ProgramaPrincipal.h"
#include "platform/os/Paths.h"
#include "platform/qtui/QtDialogs.h"
#include "platform/qtui/TextoPlano.h"
#include "platform/qtui/TraduccionQt.h"
#include "platform/ui/BatchDialogs.h"

int main(int argc, char** argv) {
    qtui::prepararFechasQt();
    QApplication app(argc, argv);
    QApplication::setApplicationName("TELVO_2006");
    qtui::instalarTraduccionQt();
    qtui::instalarTextoPlano();
    // Without a display nobody can answer a box: each goes to standard error with its default
    // answer (Cancel where it offers Retry).
    if (QGuiApplication::platformName() == "offscreen")
        ui::installDialogs(std::make_shared<ui::BatchDialogs>());
    else
        ui::installDialogs(std::make_shared<qtui::QtDialogs>());
    ui::dialogs().setDefaultTitle("TELVO_2006");

    ProgramaPrincipal programa(os::programFolder().string());
    if (!programa.Main()) return 1;
    return QApplication::exec();
}
