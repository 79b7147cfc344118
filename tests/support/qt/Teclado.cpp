/*
 * Puts a field through focus in, new text and focus out, running the event queue after the focus
 * changes so that handlers have finished on return.
 */
#include "support/qt/Teclado.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "support/qt/QtTestApplication.h"

namespace testing_support {

void escribir(QLineEdit& p_Caja, const std::string& p_strTexto, QWidget* p_Siguiente) {
    p_Caja.setFocus();
    processEvents();
    p_Caja.setText(QString::fromStdString(p_strTexto));
    salir(p_Caja, p_Siguiente);
}

void salir(QWidget& p_Campo, QWidget* p_Siguiente) {
    // The focus chain is a ring, so arriving back at the field means no other widget takes Tab.
    if (!p_Siguiente) {
        p_Siguiente = p_Campo.nextInFocusChain();
        while (p_Siguiente != &p_Campo &&
               !(p_Siguiente->isVisible() && p_Siguiente->isEnabled() && (p_Siguiente->focusPolicy() & Qt::TabFocus)))
            p_Siguiente = p_Siguiente->nextInFocusChain();
    }
    if (QApplication::focusWidget() == &p_Campo && p_Siguiente != &p_Campo) {
        p_Siguiente->setFocus(Qt::TabFocusReason);
    } else {
        // With no focus to move, the event is sent directly.
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&p_Campo, &fuera);
    }
    processEvents();
}

}  // namespace testing_support
