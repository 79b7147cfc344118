#pragma once
// The start-up splash window: the administration, the application, the tax year and one
// progress line that the host rewrites at every start-up step.
#include <QWidget>

#include <string>

class QLabel;

class F_INICIO : public QWidget {
public:
    explicit F_INICIO(QWidget* parent = nullptr);

    std::string strCaption = "Narvesko Foru Aldundia";
    std::string strAplicacion;
    std::string strEjercicio;

    // Shows "<text> ..." and lets pending window events run so the line repaints.
    void strMensaje(const std::string& p_strMensaje);
    void Descargar();

    QLabel* lblCaption = nullptr;
    QLabel* lblAplicacion = nullptr;
    QLabel* lblEjercicio = nullptr;
    QLabel* lblMensaje = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool cargada_ = false;
};
