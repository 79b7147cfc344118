#pragma once
// First-run choice of the installation type: local (selected at the start) or network.
#include <QDialog>

class QRadioButton;

class F_RED : public QDialog {
public:
    explicit F_RED(QWidget* parent = nullptr);
    bool booRed = false;

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override {}  // "Continuar" is the only way out

private:
    QRadioButton* red_;
};
