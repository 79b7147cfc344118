#pragma once
// Where taxpayers' questions go: hours, telephone and e-mail of the tax administration (on the
// tax) and of the program's support service (on the program). Its texts come from its screen
// definition in the user's language; an e-mail address opens a new message.
#include <QDialog>
#include <string>

class clsDefinicionPantalla;

class F_ATTCON : public QDialog {
public:
    F_ATTCON(const clsDefinicionPantalla& p_Definicion, QWidget* parent = nullptr);

    std::string strIdioma = "C";

    int exec() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Cargar();

    const clsDefinicionPantalla& definicion_;
};
