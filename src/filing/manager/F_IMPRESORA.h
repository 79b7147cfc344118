#pragma once
// The options dialog of one filing run: place and date of signature, copy counts and printer
// for printed forms, or the internet file's path and the printer of its information sheet.
// A host sets the public members (and "FIN" for an internet filing), shows it modally, then
// reads booAceptarPulsado and the option values by key. Place, copy counts and printer are
// remembered in the shared QVD.INI, section "OPCIONES IMPRESION".
//
// Keys: "LOC" place, "FEC" date (DD/MM/YYYY), "IMP" printer, "INT" copies for the interested
// party (or the only count), "ADM" copies for the administration, "FIN" internet file, "APL",
// "DEU", "SUS", "COM", "HJS" optional marks, "PREV" preview ("X" or a blank).
#include <QDialog>

#include <string>

#include "platform/vb/Collection.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class F_IMPRESORA : public QDialog {
public:
    explicit F_IMPRESORA(QWidget* parent = nullptr);

    bool booAceptarPulsado = false;  // reset each time the dialog is shown
    std::string strIdioma = "C";
    bool booImpresion = true;  // false: internet file
    bool booHabilImpHojasInternas = false;
    bool booHabilDeudaAplaza = false;
    bool booHabilCompleSustit = false;
    bool booAdministracion = true;
    bool booHabilPrevisualizacion = true;
    vb::Collection<std::string> colMensajes;  // the three check messages, 1 to 3

    // The value under a key; a key outside the twelve is shown ("Get Parametros") and gives "".
    std::string strValorParametro(const std::string& p_strParametro);
    // Replaces the value of one of the twelve keys; any other key is refused ("Let Parametro").
    void strValorParametro(const std::string& p_strParametro, const std::string& p_strValor);
    std::string strTextoMensaje(long numero) const;

    // Loads the window afresh and runs it modally.
    int exec() override;

    // The shared settings file of the print options.
    static std::string FicheroOpciones();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void cargar();
    void CargarOpcionesImpresion();
    void GuardarOpcionesImpresion();
    void MostrarParametros();
    void RecogerParametros();
    bool booValidarDatos();
    bool booDatoObligatorio(const std::string& clave, QWidget* control);
    void comando(int indice);
    bool castellano() const { return strIdioma == "C"; }

    vb::Collection<std::string> colParametros_;
    QGroupBox* fra_[7] = {};
    QLabel* lbl_[6] = {};
    QLineEdit* txt_[4] = {};
    QLineEdit* txtFichero_;
    QLabel* lblInternet_;
    QCheckBox* chk_[5] = {};
    QCheckBox* chkPreVi_;
    QComboBox* cboImpresoras_;
    QPushButton* cmd_[2] = {};
    bool recogiendo_ = false;
};
