/*
 * Lets clsGesMSG read tags and set the title, captions and tooltips of a Qt window by control
 * number. The list of controls is taken once in the constructor, and a number is a zero-based
 * position in it. The pointers are not owned, so the window and its controls must outlive this
 * object.
 */
#include "common/ui/VentanaMensajesQt.h"

#include <QAction>

#include "common/ui/ControlesVentana.h"

VentanaMensajesQt::VentanaMensajesQt(QWidget* ventana)
    : ventana_(ventana), controles_(ControlesVentana::controles(ventana)) {}

void VentanaMensajesQt::asignarTitulo(const std::string& titulo) {
    ventana_->setWindowTitle(QString::fromStdString(titulo));
}

int VentanaMensajesQt::numeroControles() const { return static_cast<int>(controles_.size()); }

std::optional<std::string> VentanaMensajesQt::tag(int control) const {
    return ControlesVentana::tag(controles_.at(control));
}

bool VentanaMensajesQt::asignarCaption(int control, const std::string& texto) {
    return ControlesVentana::asignarCaption(controles_.at(control), texto);
}

std::optional<std::string> VentanaMensajesQt::tooltip(int control) const {
    // at() throws std::out_of_range for a number outside the list.
    const QObject* objeto = controles_.at(control);
    QString texto;
    // An action with no tooltip of its own answers with its text, so it is reported as having one.
    if (auto* widget = qobject_cast<const QWidget*>(objeto)) texto = widget->toolTip();
    else if (auto* accion = qobject_cast<const QAction*>(objeto)) texto = accion->toolTip();
    if (texto.isEmpty()) return std::nullopt;
    return texto.toStdString();
}

void VentanaMensajesQt::asignarTooltip(int control, const std::string& texto) {
    QObject* objeto = controles_.at(control);
    if (auto* widget = qobject_cast<QWidget*>(objeto)) widget->setToolTip(QString::fromStdString(texto));
    else if (auto* accion = qobject_cast<QAction*>(objeto)) accion->setToolTip(QString::fromStdString(texto));
}
