#pragma once
// The access keys of a window as a user meets them: the letter after "&" in the captions of
// its visible buttons, group boxes and labels with a buddy, and of each menu's entries.
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QWidget;

namespace testing_support {

// The access key of a caption ("&Salir" gives "S"), upper-cased; empty when it has none.
QString teclaAcceso(const QString& caption);
// The captions that share an access key with another control of the window, one line per
// key ("A: &Aitorlea, &Aurkezlea"); empty when every key is unique.
QStringList teclasRepetidas(const QWidget& ventana);
// The same for the entries of a menu bar, and of each of its menus among themselves.
QStringList teclasRepetidas(const QMenuBar& barra);

}  // namespace testing_support
