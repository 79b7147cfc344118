#pragma once
// The network folder of a network installation; accepting creates its missing folders.
#include <QDialog>
#include <string>

class QLineEdit;

class F_RUTA_BD : public QDialog {
public:
    explicit F_RUTA_BD(QWidget* parent = nullptr);
    bool booAceptado = false;
    std::string strRuta;

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override {}  // no close box: Esc does nothing

private:
    void Aceptar();
    QLineEdit* txt_;
};
