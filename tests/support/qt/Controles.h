#pragma once
// A window as the user finds it on the screen, and its buttons pressed as the user presses them.
class QHeaderView;
class QString;
class QWidget;

namespace testing_support {

// The window of that object name that shows, a child window of the main window included; none
// when none shows.
QWidget* ventanaVisible(const QString& objeto);
// Clicks the window's button of that control name and index (-1: a control of its own, no
// array); a button that is not there fails the test.
void pulsar(QWidget& ventana, const char* control, int indice = -1);
// A click of the left button in the middle of a list's column heading (sections from 0).
void clicEnCabecera(QHeaderView& cabecera, int seccion);

}  // namespace testing_support
