#pragma once
// One free text of a letter, its allegations or its documentation: shown, edited and handed
// back with every apostrophe turned into a double quotation mark.
#include <QDialog>
#include <string>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace documentos {

class F_ALEG_DOCU : public QDialog {
public:
    explicit F_ALEG_DOCU(QWidget* parent = nullptr);

    bool booAlegacion = false;
    std::string strIdioma;
    std::string strTexto;
    bool booAceptar = false;

    QPlainTextEdit* txtMemo() const { return txtMemo_; }
    QPushButton* cmd(int i) const { return cmd_[i]; }

    // The most characters the text may hold.
    static constexpr int MaximoCaracteres = 65000;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape does nothing: only the buttons and the close box leave the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();

    QPlainTextEdit* txtMemo_;
    QPushButton* cmd_[2];
    bool cargado_ = false;
};

}  // namespace documentos
