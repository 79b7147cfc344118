/*
 * Finds widgets by name and drives them through Qt: a button by its click method, a column heading
 * by a simulated mouse click. A control that can't be used as asked is recorded as a test failure,
 * and the function returns without clicking.
 */
#include "support/qt/Controles.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "platform/qtui/FormControls.h"

namespace testing_support {

QWidget* ventanaVisible(const QString& objeto) {
    // Searches all widgets, not just top-level ones, so windows embedded in another are found.
    for (QWidget* w : QApplication::allWidgets())
        if (w->isVisible() && w->objectName() == objeto) return w;
    return nullptr;
}

void pulsar(QWidget& ventana, const char* control, int indice) {
    // The cast gives null for a control that is no button too, so both cases fail below.
    auto* boton = qobject_cast<QAbstractButton*>(qtui::findControl(ventana, control, indice));
    if (!boton) {
        ADD_FAILURE() << "no button " << control << "(" << indice << ")";
        return;
    }
    // Qt ignores this call on a disabled button.
    boton->click();
}

void clicEnCabecera(QHeaderView& cabecera, int seccion) {
    // The position takes scrolling into account: a section at 120 that is 80 wide is clicked at
    // 160.
    const int x = cabecera.sectionViewportPosition(seccion) + cabecera.sectionSize(seccion) / 2;
    ASSERT_TRUE(cabecera.isVisible() && x >= 0 && x < cabecera.viewport()->width()) << "heading " << seccion << " out of sight";
    QTest::mouseClick(cabecera.viewport(), Qt::LeftButton, {}, QPoint(x, cabecera.viewport()->height() / 2));
}

}  // namespace testing_support
