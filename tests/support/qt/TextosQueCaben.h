#pragma once
// Whether the captions of a window fit the controls that show them, measured with each
// control's own font as the style draws it: labels (on their lines when they wrap, kept a few
// pixels off the field they stand before), buttons with their margins and icon, check boxes and
// option buttons, frame titles, and the section headers of tables and lists; whether a field
// shows a text whole; and whether controls share room.
#include <QStringList>

class QLineEdit;
class QWidget;

namespace testing_support {

// The room a push button's or a column heading's caption needs.
enum class Medida {
    Dibujo,  // the room the style draws it in
    Estilo,  // the size the style would give the control for it: a push button with its margins
};

// "control(index): caption (needs N px, has M)" for each visible caption of the window (not of
// the windows it owns) wider or taller than its control. A label's dotted leader (" . . .") is
// meant to be cut and is not measured.
QStringList textosQueNoCaben(const QWidget& ventana, Medida medida = Medida::Dibujo);

// The pixels a line edit lacks to show `texto` whole, unscrolled: the text with the caret after
// it and the font's widest overhangs on either side, inside the field less the style's frame and
// the line edit's own margin. 0 when it fits.
int faltaEnCampo(const QLineEdit& campo, const QString& texto);

// "control(index) and control(index)" for each two visible controls of `padre` that share room,
// and "control(index) outside" for each that leaves it; its direct children only.
QStringList controlesQueSeSolapan(const QWidget& padre);

}  // namespace testing_support
