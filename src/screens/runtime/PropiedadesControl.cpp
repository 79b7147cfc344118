/*
 * Maps property access on a generic QObject to the Qt class or helper that can serve it. Text and
 * Caption try several sources in turn, while the narrower properties cast the control to the one
 * class that has them. A cast or helper that yields nothing ends in sinPropiedad, which raises the
 * error with the property's name. No state is kept between calls, so the functions can be called
 * in any order.
 */
#include "screens/runtime/PropiedadesControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QWidget>

#include "common/ui/ControlesVentana.h"
#include "platform/qtui/FormControls.h"
#include "platform/vb/Error.h"

namespace cv = ControlesVentana;

namespace PropiedadesControl {

namespace {

// Never returns, which is why the functions below can end with this call and no return statement.
[[noreturn]] void sinPropiedad(const char* propiedad) {
    vb::raise(NoAdmitePropiedad, std::string("El objeto no admite esta propiedad o método (") + propiedad + ")");
}

// A null control fails the cast like one of the wrong class, so it raises too and the result can
// be used unchecked.
template <class T>
T* como(QObject* control, const char* propiedad) {
    if (auto* c = qobject_cast<T*>(control)) return c;
    sinPropiedad(propiedad);
}

template <class T>
const T* como(const QObject* control, const char* propiedad) {
    if (auto* c = qobject_cast<const T*>(control)) return c;
    sinPropiedad(propiedad);
}

}  // namespace

std::string Text(const QObject* control) {
    QVariant propio;
    // A control that offers its own members is asked first. When it has no "Text" member it is
    // still tried as an ordinary control below, and only then is the error raised.
    if (auto* m = dynamic_cast<const MiembrosPorNombre*>(control); m && m->leerMiembro("Text", propio))
        return propio.toString().toStdString();
    if (auto t = cv::texto(control)) return *t;
    sinPropiedad("Text");
}

void Text(QObject* control, const std::string& valor) {
    if (auto* m = dynamic_cast<MiembrosPorNombre*>(control);
        m && m->asignarMiembro("Text", QString::fromStdString(valor)))
        return;
    if (!cv::asignarTexto(control, valor)) sinPropiedad("Text");
}

namespace {

// A form's caption is its title, also as a child window of the MDI window (its child window
// shows that title); a menu is a window of its own, captioned by its title.
bool esFormulario(const QObject* control) {
    auto* w = qobject_cast<const QWidget*>(control);
    return w && (w->isWindow() || qtui::isMdiChild(*w)) && !qobject_cast<const QMenu*>(control);
}

}  // namespace

std::string Caption(const QObject* control) {
    // The form test comes first so that a window yields its title and never reaches the caption
    // lookup. A true esFormulario also guarantees that w is not null.
    if (auto* w = qobject_cast<const QWidget*>(control); esFormulario(control)) return w->windowTitle().toStdString();
    if (auto c = cv::caption(control)) return *c;
    sinPropiedad("Caption");
}

void Caption(QObject* control, const std::string& valor) {
    if (auto* w = qobject_cast<QWidget*>(control); esFormulario(control)) {
        w->setWindowTitle(QString::fromStdString(valor));
        return;
    }
    if (!cv::asignarCaption(control, valor)) sinPropiedad("Caption");
}

void ToolTipText(QObject* control, const std::string& valor) {
    const QString texto = QString::fromStdString(valor);
    if (auto* w = qobject_cast<QWidget*>(control)) w->setToolTip(texto);
    else if (auto* a = qobject_cast<QAction*>(control)) a->setToolTip(texto);
    else sinPropiedad("ToolTipText");
}

void MaxLength(QObject* control, std::int32_t valor) {
    // A length of 0 sets no limit.
    como<QLineEdit>(control, "MaxLength")->setMaxLength(valor > 0 ? valor : 32767);
}

// Codes other than 1 and 2 fall back to left. These codes differ from those of the grid's columns,
// where 2 is still a left alignment and 6 to 8 are right.
void Alignment(QObject* control, int codigo) {
    const Qt::Alignment a = codigo == 1 ? Qt::AlignRight : codigo == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    // setAlignment replaces both axes, so the vertical centring has to be given again each time.
    como<QLineEdit>(control, "Alignment")->setAlignment(a | Qt::AlignVCenter);
}

void Enabled(QObject* control, bool valor) { cv::habilitar(control, valor); }

void TabStop(QObject* control, bool valor) {
    auto* w = qobject_cast<QWidget*>(control);
    // Labels and top-level windows are widgets but are refused here as having no such property.
    if (!w || qobject_cast<QLabel*>(control) || w->isWindow()) sinPropiedad("TabStop");
    // StrongFocus accepts focus by Tab and by click, NoFocus by neither.
    w->setFocusPolicy(valor ? Qt::StrongFocus : Qt::NoFocus);
}

void SetFocus(QObject* control) {
    auto* w = qobject_cast<QWidget*>(control);
    if (!w) sinPropiedad("SetFocus");
    w->setFocus(Qt::OtherFocusReason);
}

int ValueCheck(const QObject* control) {
    switch (como<QCheckBox>(control, "Value")->checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
    }
}

// Values other than 1 and 2 clear the box, so -1 clears it as well.
void ValueCheck(QObject* control, int valor) {
    como<QCheckBox>(control, "Value")
        ->setCheckState(valor == 1 ? Qt::Checked : valor == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

bool ValueOption(const QObject* control) { return como<QRadioButton>(control, "Value")->isChecked(); }

void ValueOption(QObject* control, bool valor) {
    auto* opcion = como<QRadioButton>(control, "Value");
    if (!valor && opcion->autoExclusive()) {
        // An exclusive button cannot be cleared on its own.
        opcion->setAutoExclusive(false);
        opcion->setChecked(false);
        // Exclusivity is restored after the clearing, so checking one button of the group unchecks
        // the others again. Until then the group may have no button checked.
        opcion->setAutoExclusive(true);
        return;
    }
    opcion->setChecked(valor);
}

int ListIndex(const QObject* control) { return como<QComboBox>(control, "ListIndex")->currentIndex(); }

void ListIndex(QObject* control, int valor) { como<QComboBox>(control, "ListIndex")->setCurrentIndex(valor); }

int ListCount(const QObject* control) { return como<QComboBox>(control, "ListCount")->count(); }

int ItemData(const QObject* control, int posicion) {
    const auto* combo = como<QComboBox>(control, "ItemData");
    // With 3 items the positions 0 to 2 pass. Position -1, the "nothing selected" result of
    // ListIndex, raises an invalid call and not the missing-property error.
    if (posicion < 0 || posicion >= combo->count()) vb::raise(vb::err::InvalidCall);
    // Gives 0 when the item has no data or its data does not convert to an integer.
    return combo->itemData(posicion).toInt();
}

// Unlike Text, this has no fallback to the Qt classes: a control that does not implement
// MiembrosPorNombre raises with the member's name.
void Miembro(QObject* control, const char* nombre, const QVariant& valor) {
    auto* propio = dynamic_cast<MiembrosPorNombre*>(control);
    if (!propio || !propio->asignarMiembro(nombre, valor)) sinPropiedad(nombre);
}

}  // namespace PropiedadesControl
