/*
 * Stands in front of a form's child widgets and turns two of their events into callbacks. Vigilar
 * installs the filter on the children, and Qt then hands their events to eventFilter before the
 * widgets see them. A true result ends the delivery there, a false one lets the event go on to the
 * widget.
 */
#include "main/entry/FiltroEventosEntrada.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/qtui/FormControls.h"
#include "screens/runtime/ctlTextBox.h"

FiltroEventosEntrada::FiltroEventosEntrada(QWidget& p_Form, std::function<void(std::int16_t&)> p_EnviarTab,
                                           std::function<void(int)> p_AlSalir)
    : QObject(&p_Form), form_(p_Form), enviarTab_(std::move(p_EnviarTab)), alSalir_(std::move(p_AlSalir)) {}

void FiltroEventosEntrada::Vigilar() {
    for (QWidget* w : form_.findChildren<QWidget*>()) w->installEventFilter(this);
}

bool FiltroEventosEntrada::eventFilter(QObject* p_Objeto, QEvent* p_Evento) {
    if (p_Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(p_Evento);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && enviarTab_) {
            std::int16_t codigo = 13;
            try {
                enviarTab_(codigo);
            } catch (...) {
            }
            // A hook that sent the Tab has changed the code from 13 to 0, so Enter stops here;
            // with any other value the widget still gets the key.
            if (codigo == 0) return true;
        }
        return false;
    }
    if (p_Evento->type() == QEvent::FocusOut && alSalir_) {
        auto* caja = dynamic_cast<ctlTextBox*>(p_Objeto);
        if (!caja || qtui::controlName(*caja) != "txt") return false;
        // Another window taking the focus (a pick list, a message) leaves no field.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(p_Evento)->reason();
        if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return false;
        // The box's own leaving treatment first, then the form's.
        static_cast<QObject*>(caja)->event(p_Evento);
        try {
            alSalir_(qtui::controlIndex(*caja));
        } catch (...) {
        }
        // The box has already had this event through event(), which bypasses the filters;
        // returning false would deliver it a second time.
        return true;
    }
    return false;
}
