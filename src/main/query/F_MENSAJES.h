#pragma once
// The small borderless window that shows progress while the result rows are read.
#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;
class QProgressBar;

class F_MENSAJES : public QWidget {
public:
    explicit F_MENSAJES(QWidget* owner = nullptr);

    void strMensaje(const std::string& p_strTexto);
    void lngMaximo(std::int32_t p_lngMaximo);
    void Incrementar();
    std::int32_t lngValor() const;

    QLabel* lbl = nullptr;
    QProgressBar* pgb = nullptr;
};
