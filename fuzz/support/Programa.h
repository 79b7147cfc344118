#pragma once
// What the fuzz targets of the main program share: a program folder laid out as the build's
// bin/ with VRX stood in for, the windows that wait for a user answered, and the program
// started once for the targets that work on its data.
#include <filesystem>
#include <functional>
#include <string>

class ProgramaPrincipal;
class QWidget;

namespace fuzz_support {

// folder()/`nombre` emptied, holding the catalogues and the database templates of the build
// and, in place of VRX, a stand-in that ends at once with `estadoVRX` (VRX's own work has a
// target of its own). The templates are the user data of a local installation.
std::filesystem::path carpetaPrograma(const std::string& nombre, int estadoVRX = 0);

// From now on every window that waits for a user (a modal window, or a dialog shown
// modeless while the program waits for it, as the previous year's offer is) is handed to
// `responder` from the event loop that waits; it answers the window as a user would and
// says so. A modal window it does not answer is closed (Esc); any other is left alone.
void responderVentanas(std::function<bool(QWidget&)> responder);

// The main program started once in folder()/programa as an installed local program starts
// after its first run, its main window offscreen.
ProgramaPrincipal& programa();

// A copy of `base` in place of the started program's user database, connected again.
void nuevaBaseUsuario(const std::string& base);

}  // namespace fuzz_support
