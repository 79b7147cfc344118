#pragma once
// Key preview of the component's windows: Enter pressed in any of the window's controls is
// swallowed and a Tab is sent instead, so it moves to the next control. A multi-line text
// box marked with the property "enterEsLinea" keeps Enter as a new line.
#include <QObject>

class QWidget;

namespace documentos {

class TeclaEnterComoTab : public QObject {
public:
    // Watches the window and every control it holds now.
    explicit TeclaEnterComoTab(QWidget& p_Ventana);

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;
};

}  // namespace documentos
