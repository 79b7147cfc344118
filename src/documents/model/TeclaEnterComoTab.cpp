/*
 * Turns Enter into Tab for a window and its controls through one event filter, which the window
 * owns as its Qt child.
 */
#include "documents/model/TeclaEnterComoTab.h"

#include <QKeyEvent>
#include <QWidget>

#include "common/ui/EnviarTecla_Tab.h"

namespace documentos {

TeclaEnterComoTab::TeclaEnterComoTab(QWidget& p_Ventana) : QObject(&p_Ventana) {
    p_Ventana.installEventFilter(this);
    for (QWidget* hijo : p_Ventana.findChildren<QWidget*>()) hijo->installEventFilter(this);
}

bool TeclaEnterComoTab::eventFilter(QObject* p_Objeto, QEvent* p_Evento) {
    if (p_Evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(p_Evento);
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    if (p_Objeto->property("enterEsLinea").toBool()) return false;
    std::int16_t codigo = 13;
    B_Utilidades_Comun::EnviarTecla_Tab(codigo);
    // The key is swallowed only if the call set the code to 0; otherwise Enter goes on to the
    // control.
    return codigo == 0;
}

}  // namespace documentos
