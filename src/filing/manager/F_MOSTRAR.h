#pragma once
// The filing library's text viewer: the lines of a text file in a text box (text style) or a
// list (list style), a printer list and a print button. Shown modally.
#include <QDialog>

#include <string>

#include "platform/vb/Collection.h"

class QComboBox;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class F_MOSTRAR : public QDialog {
public:
    explicit F_MOSTRAR(QWidget* parent = nullptr);

    std::string strFichero;
    std::string strTitulo;
    vb::Collection<std::string> colMensajes;  // the lines read

    void EstiloTexto() { estilo_ = 1; }
    void EstiloLista() { estilo_ = 2; }

    // Loads the file into the window and shows it modally.
    void Mostrar();
    // Prints the lines on the chosen printer.
    void Imprimir();

private:
    void cargar();
    void CargarFichero();

    int estilo_ = 1;
    QFrame* fra_;
    QPlainTextEdit* txtMensajes_;
    QListWidget* lstMensajes_;
    QComboBox* cboImpresoras_;
    QPushButton* cmd_;
};
