/*
 * Joins the arguments into one text, settles whether the run has windows, and hands control to the
 * callback, whose result is returned. The platform variable must be set before QApplication is
 * built, since Qt chooses its platform there, and the dialog service is in place before the
 * callback runs, so a message box raised in it finds one.
 */
#include "printmodule/support/ArranqueModulo.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

#include "platform/qtui/QtDialogs.h"
#include "platform/qtui/TextoPlano.h"
#include "platform/qtui/TraduccionQt.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/ui/DialogService.h"

namespace mi {

namespace {

bool sinPantalla() {
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (plataforma != nullptr && std::string(plataforma) == "offscreen") return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
}

}  // namespace

int ArrancarModulo(int argc, char** argv, const std::function<int(const std::string& lineaComandos)>& iniciar) {
    std::string lineaComandos;
    // The arguments "/tmp/my" and "file.par" become "/tmp/my file.par", so a path split at single
    // blanks is whole again.
    for (int i = 1; i < argc; ++i) lineaComandos += (i > 1 ? " " : "") + std::string(argv[i]);
    const bool batch = sinPantalla();
    if (batch) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qtui::prepararFechasQt();
    QApplication aplicacion(argc, argv);
    qtui::instalarTraduccionQt();
    qtui::instalarTextoPlano();
    if (batch)
        ui::installDialogs(std::make_shared<ui::BatchDialogs>());
    else
        ui::installDialogs(std::make_shared<qtui::QtDialogs>());
    // A box without a title of its own shows the program's name.
    ui::dialogs().setDefaultTitle(QCoreApplication::applicationName().toStdString());
    return iniciar(lineaComandos);
}

}  // namespace mi
