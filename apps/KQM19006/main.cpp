// The form-190 print module: its whole command line is the path of the parameter file.
#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/qtui/QtDialogs.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/ui/DialogService.h"
#include "printmodule/m190/Principal.h"

namespace {

// No display, or Qt's offscreen platform: the run goes on without windows and every message
// box is written to standard error with its default answer.
bool sinPantalla() {
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (plataforma != nullptr && std::string(plataforma) == "offscreen") return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
}

}  // namespace

int main(int argc, char** argv) {
    std::string lineaComandos;
    for (int i = 1; i < argc; ++i) lineaComandos += (i > 1 ? " " : "") + std::string(argv[i]);
    const bool batch = sinPantalla();
    if (batch) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacion(argc, argv);
    if (batch)
        ui::installDialogs(std::make_shared<ui::BatchDialogs>());
    else
        ui::installDialogs(std::make_shared<qtui::QtDialogs>());
    return m190::Principal::Iniciar(lineaComandos);
}
