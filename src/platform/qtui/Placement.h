#pragma once
// Where a window opens: centred on the screen or on the window that owns it, placed by the
// program itself so that the window manager's own placement does not decide, and kept above
// its owner. The window is
// placed at once, again as it shows and once more when the window manager has framed it (a
// frame is only known once the window is on the screen), so that its outer frame is centred.
class QWidget;

namespace qtui {

// Centres the window's outer frame on the available area of its screen.
void centrarEnPantalla(QWidget& ventana);
// Centres the window's outer frame on its owner's, kept inside the owner's screen.
void centrarSobre(QWidget& ventana, const QWidget& propietario);
// Centres it on the window it opens over: its parent's window, else the program's active
// window, else its main window; on the screen when there is none.
void centrarSobrePropietario(QWidget& ventana);

// Makes a window without a parent a dialog of the window it opens over (the program's active
// window, else its main window), so that the window manager keeps it above that window, also
// while that window is disabled and the user clicks it. Call before the window is on the
// screen (in its showEvent).
void mantenerSobrePropietario(QWidget& ventana);

}  // namespace qtui
