#pragma once
// The event handling that every entry form shares: Enter typed anywhere in the form moves
// on as Tab does (key preview), and a text box that loses the focus reports it after its
// own leaving treatment has run.
#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

class FiltroEventosEntrada : public QObject {
public:
    // `p_EnviarTab` turns Enter into a Tab; `p_AlSalir` gets the index of the text box left.
    FiltroEventosEntrada(QWidget& p_Form, std::function<void(std::int16_t&)> p_EnviarTab,
                         std::function<void(int)> p_AlSalir);

    // Watches the form's controls as they are now (call once the form is built).
    void Vigilar();

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    QWidget& form_;
    std::function<void(std::int16_t&)> enviarTab_;
    std::function<void(int)> alSalir_;
};
