#pragma once
// Where a window opens: centred on the screen or on the window that owns it, placed by the
// program itself so that the window manager's own placement does not decide.
class QWidget;

namespace qtui {

// Centres the window's outer frame on the available area of its screen.
void centrarEnPantalla(QWidget& ventana);
// Centres the window's outer frame on its owner's, kept inside the owner's screen.
void centrarSobre(QWidget& ventana, const QWidget& propietario);

}  // namespace qtui
