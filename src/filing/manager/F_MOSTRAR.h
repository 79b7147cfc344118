#pragma once
// The filing library's text viewer: lines of text, those added and those of a file, in a text
// box (text style) or a list (list style), with the printer list and a print button. Opens
// maximised and modal.
#include <QDialog>

#include <string>

#include "platform/vb/Collection.h"

class QComboBox;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

class F_MOSTRAR : public QDialog {
public:
    explicit F_MOSTRAR(QWidget* parent = nullptr);

    std::string strFichero;
    std::string strTitulo;
    vb::Collection<std::string> colMensajes;  // the lines to show and print

    void EstiloTexto() { estilo_ = 1; }
    void EstiloLista() { estilo_ = 2; }
    void Clear();
    void AddMensaje(const std::string& p_strMensaje);
    // Appends the lines of strFichero; a line ends at CR LF or CR. A file that cannot be read
    // ends the reading: the lines read so far stay.
    void CargarFichero();

    // Loads the window and shows it modally.
    void Mostrar();
    // Prints the lines on the current printer (the printer list only informs).
    void Imprimir();

private:
    void cargar();

    int estilo_ = 1;
    QFrame* fra_;
    QPlainTextEdit* txtMensajes_;
    QListWidget* lstMensajes_;
    QComboBox* cboImpresoras_;
    QToolButton* cmd_;
};
