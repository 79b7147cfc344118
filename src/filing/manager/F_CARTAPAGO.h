#pragma once
// The payment-letter warning: lists declarations (a description and an identifier each) that
// have no direct-debit data and asks whether to go on: yes, no, or yes to all.
#include <QDialog>

#include <string>
#include <vector>

#include "platform/vb/Collection.h"

class QFrame;
class QLabel;
class QPushButton;

class F_CARTAPAGO : public QDialog {
public:
    explicit F_CARTAPAGO(QWidget* parent = nullptr);

    std::string strIdioma;    // "C" Castilian, anything else (empty too) Basque
    bool booSiUnica = false;  // hides yes to all
    // The lines: entry 1 the description, entry 2 the identifier.
    vb::Collection<vb::Collection<std::string>> colMensajes;

    short intBoton() const { return intBoton_; }  // 0 yes, 1 no, 2 yes to all

    int exec() override;
    void Pulsar(int indice);

    // Places of the rows, for the layout (twips): the description labels' tops.
    std::vector<int> topesDescripciones() const;

protected:
    void reject() override {}  // no control box: Esc does nothing

private:
    void Diseño();
    void cargar();

    short intBoton_ = 0;
    QFrame* fra_[2] = {};
    std::vector<QLabel*> lblDescripcion_;
    std::vector<QLabel*> lblIdentificativo_;
    QLabel* lbl_[3] = {};
    QPushButton* cmd_[3] = {};
};
