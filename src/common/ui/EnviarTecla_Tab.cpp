#include "common/ui/EnviarTecla_Tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"

namespace B_Utilidades_Comun {

namespace {

// The window or the main window's child window that holds the control: the Tab order ends there.
const QWidget* ventanaDe(const QWidget& control) {
    const QWidget* w = &control;
    while (w->parentWidget() && !w->isWindow() && w->windowType() != Qt::SubWindow) w = w->parentWidget();
    return w;
}

// The pick-list buttons beside the code fields ("..."): Tab reaches them, Enter goes past.
bool esBotonDeLista(const QWidget& control) {
    const auto* boton = qobject_cast<const QAbstractButton*>(&control);
    return boton && (boton->text() == QLatin1String("...") || boton->text() == QString(QChar(0x2026)));
}

bool acogeTab(const QWidget& control, const QWidget& ventana) {
    return (control.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !control.focusProxy() && control.isEnabled() &&
           control.isVisibleTo(&ventana) && ventana.isAncestorOf(&control);
}

}  // namespace

void EnviarTecla_Tab(std::int16_t& p_intKeyCode) {
    try {
        // The focus moves now, so that the keys typed after the Enter reach the next field.
        if (QWidget* foco = QApplication::focusWidget()) {
            const QWidget& ventana = *ventanaDe(*foco);
            for (QWidget* w = foco->nextInFocusChain(); w && w != foco; w = w->nextInFocusChain()) {
                if (!acogeTab(*w, ventana) || esBotonDeLista(*w)) continue;
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    } catch (...) {
        ui::msgBox(ui::describeCurrentException() + "\nen B_Utilidades_Comun.EnviarTecla_Tab.\n",
                   ui::style::Information | ui::style::OKOnly, "Error");
    }
    p_intKeyCode = 0;
}

}  // namespace B_Utilidades_Comun
