#include "support/qt/Controles.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "platform/qtui/FormControls.h"

namespace testing_support {

QWidget* ventanaVisible(const QString& objeto) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->isVisible() && w->objectName() == objeto) return w;
    return nullptr;
}

void pulsar(QWidget& ventana, const char* control, int indice) {
    auto* boton = qobject_cast<QAbstractButton*>(qtui::findControl(ventana, control, indice));
    if (!boton) {
        ADD_FAILURE() << "no button " << control << "(" << indice << ")";
        return;
    }
    boton->click();
}

}  // namespace testing_support
