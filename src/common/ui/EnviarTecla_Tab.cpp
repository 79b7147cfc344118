#include "common/ui/EnviarTecla_Tab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"

namespace B_Utilidades_Comun {

void EnviarTecla_Tab(std::int16_t& p_intKeyCode) {
    try {
        if (QWidget* foco = QApplication::focusWidget())
            QCoreApplication::postEvent(foco, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    } catch (...) {
        ui::msgBox(ui::describeCurrentException() + "\nen B_Utilidades_Comun.EnviarTecla_Tab.\n",
                   ui::style::Information | ui::style::OKOnly, "Error");
    }
    p_intKeyCode = 0;
}

}  // namespace B_Utilidades_Comun
