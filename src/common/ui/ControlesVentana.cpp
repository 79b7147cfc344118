/*
 * Gives one set of operations over the widgets and actions of a Qt window, choosing the Qt call by
 * testing the control's class with qobject_cast. Callers list or look up controls first and then
 * pass the plain QObject pointers to the readers and writers. Nothing is cached, so a call works
 * on the live control. For a class they do not know, the readers of text and captions answer an
 * empty optional and the matching writers false, while the enabled and value functions raise
 * NoSoportado.
 */
#include "common/ui/ControlesVentana.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace ControlesVentana {

namespace {

constexpr long NoSoportado = 438;  // "El objeto no admite esta propiedad o método"

std::string aTexto(const QString& s) { return s.toStdString(); }
QString aQString(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Actions are appended after the widgets, and only those qtui counts as named controls.
// VentanaMensajesQt addresses controls by their position in this list, so a change of order
// changes its numbering.
std::vector<QObject*> controles(QWidget* ventana) {
    std::vector<QObject*> lista;
    if (!ventana) return lista;
    for (QWidget* control : qtui::controlsOf(*ventana)) lista.push_back(control);
    for (QAction* accion : ventana->findChildren<QAction*>())
        if (qtui::isNamedControl(*accion)) lista.push_back(accion);
    return lista;
}

QObject* buscarControl(QWidget* ventana, const std::string& nombreControl, long indiceControl) {
    if (!ventana) return nullptr;
    if (QWidget* control = qtui::findControl(*ventana, nombreControl, static_cast<int>(indiceControl))) return control;
    // Actions are matched by name alone, so a request with an index ends here once no widget has
    // answered.
    if (indiceControl >= 0) return nullptr;
    for (QAction* accion : ventana->findChildren<QAction*>())
        if (qtui::isNamedControl(*accion) && vb::EqualText(vb::Trim(nombre(accion)), vb::Trim(nombreControl)))
            return accion;
    return nullptr;
}

std::string nombre(const QObject* control) { return qtui::controlName(*control); }

long indice(const QObject* control) { return qtui::controlIndex(*control); }

std::optional<std::string> tag(const QObject* control) {
    std::string valor = qtui::tag(*control);
    if (valor.empty()) return std::nullopt;
    return valor;
}

bool esMdiHija(QWidget* ventana) { return ventana && qtui::isMdiChild(*ventana); }

QSize tamañoExterior(QWidget* ventana) {
    // An MDI child is measured through its parent, since the sub-window around it carries the
    // frame; a widget embedded in another has no frame and gives its own size.
    const QSize pixeles = esMdiHija(ventana)    ? ventana->parentWidget()->size()
                          : ventana->isWindow() ? ventana->frameGeometry().size()
                                                : ventana->size();
    return {qtui::pixelsToTwips(pixeles.width()), qtui::pixelsToTwips(pixeles.height())};
}

bool habilitado(const QObject* control) {
    // WA_ForceDisabled is set by an explicit disable on the widget itself. isEnabled() would also
    // be false under a disabled parent, and a state saved from it would later disable the control
    // on its own account.
    if (auto* widget = qobject_cast<const QWidget*>(control)) return !widget->testAttribute(Qt::WA_ForceDisabled);
    if (auto* accion = qobject_cast<const QAction*>(control)) return accion->isEnabled();
    vb::raise(NoSoportado);
}

void habilitar(QObject* control, bool valor) {
    // setEnabled writes the flag that habilitado reads, so a state read there can be given back
    // here.
    if (auto* widget = qobject_cast<QWidget*>(control)) widget->setEnabled(valor);
    else if (auto* accion = qobject_cast<QAction*>(control)) accion->setEnabled(valor);
    else vb::raise(NoSoportado);
}

std::optional<std::string> texto(const QObject* control) {
    if (auto* linea = qobject_cast<const QLineEdit*>(control)) return aTexto(linea->text());
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return aTexto(combo->currentText());
    if (auto* plano = qobject_cast<const QPlainTextEdit*>(control)) return aTexto(plano->toPlainText());
    if (auto* rico = qobject_cast<const QTextEdit*>(control)) return aTexto(rico->toPlainText());
    return std::nullopt;
}

bool asignarTexto(QObject* control, const std::string& valor) {
    // The result tells whether the class takes text. A combo box that is not editable changes only
    // when an item matches the text, and true is returned either way.
    if (auto* linea = qobject_cast<QLineEdit*>(control)) linea->setText(aQString(valor));
    else if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setCurrentText(aQString(valor));
    else if (auto* plano = qobject_cast<QPlainTextEdit*>(control)) plano->setPlainText(aQString(valor));
    else if (auto* rico = qobject_cast<QTextEdit*>(control)) rico->setPlainText(aQString(valor));
    else return false;
    return true;
}

std::optional<std::string> caption(const QObject* control) {
    if (auto* etiqueta = qobject_cast<const QLabel*>(control)) return aTexto(etiqueta->text());
    // Check boxes and radio buttons are answered here too, as both derive from QAbstractButton.
    if (auto* boton = qobject_cast<const QAbstractButton*>(control)) return aTexto(boton->text());
    if (auto* marco = qobject_cast<const QGroupBox*>(control)) return aTexto(marco->title());
    if (auto* menu = qobject_cast<const QMenu*>(control)) return aTexto(menu->title());
    if (auto* accion = qobject_cast<const QAction*>(control)) return aTexto(accion->text());
    return std::nullopt;
}

bool asignarCaption(QObject* control, const std::string& valor) {
    const QString texto = aQString(valor);
    if (auto* etiqueta = qobject_cast<QLabel*>(control)) etiqueta->setText(texto);
    else if (auto* boton = qobject_cast<QAbstractButton*>(control)) boton->setText(texto);
    else if (auto* marco = qobject_cast<QGroupBox*>(control)) marco->setTitle(texto);
    else if (auto* menu = qobject_cast<QMenu*>(control)) menu->setTitle(texto);
    else if (auto* accion = qobject_cast<QAction*>(control)) accion->setText(texto);
    else return false;
    return true;
}

std::string valor(const QObject* control) {
    if (auto* casilla = qobject_cast<const QCheckBox*>(control)) return casilla->isChecked() ? "1" : "0";
    if (auto* opcion = qobject_cast<const QRadioButton*>(control)) return opcion->isChecked() ? "True" : "False";
    if (auto* numero = qobject_cast<const QSpinBox*>(control)) return std::to_string(numero->value());
    // An empty text box yields an engaged optional holding an empty string, so it returns here and
    // does not fall through to the error.
    if (auto t = texto(control)) return *t;
    if (auto* etiqueta = qobject_cast<const QLabel*>(control)) return aTexto(etiqueta->text());
    vb::raise(NoSoportado);
}

void asignarValor(QObject* control, const std::string& nuevo) {
    // Called only in the check box and radio button branches, so text that is no boolean raises
    // only for them. Blanks round the text are dropped: " true " gives true, an empty text gives
    // false and "2" raises a type mismatch.
    auto marca = [&]() {
        const std::string v = vb::Trim(nuevo);
        if (v == "1" || v == "-1" || vb::EqualText(v, "True")) return true;
        if (v.empty() || v == "0" || vb::EqualText(v, "False")) return false;
        vb::raise(vb::err::TypeMismatch);
    };
    // asignarTexto both tests and writes: true means the control has been dealt with. A spin box
    // holds the number within its own range.
    if (auto* casilla = qobject_cast<QCheckBox*>(control)) casilla->setChecked(marca());
    else if (auto* opcion = qobject_cast<QRadioButton*>(control)) opcion->setChecked(marca());
    else if (auto* numero = qobject_cast<QSpinBox*>(control)) numero->setValue(vb::Variant(nuevo).toLong());
    else if (asignarTexto(control, nuevo)) return;
    else if (auto* etiqueta = qobject_cast<QLabel*>(control)) etiqueta->setText(aQString(nuevo));
    else vb::raise(NoSoportado);
}

}  // namespace ControlesVentana
