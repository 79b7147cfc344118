#pragma once
// The letters' print options: place and date of signature, copies and printer. Place,
// copies and printer are remembered in section "OPCIONES IMPRESION" of QVD.INI in the
// Windows folder, shared with the filing's print options; the date is never stored.
#include <QDialog>
#include <string>

#include "platform/vb/Collection.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace documentos {

class F_IMPRESORA : public QDialog {
public:
    explicit F_IMPRESORA(QWidget* parent = nullptr);

    std::string strIdioma = "C";
    bool booAdministracion = true;
    bool booAceptarPulsado = false;

    // "LOC", "FEC", "IMP", "INT", "ADM" (any case); another key is shown and reads as "".
    std::string strValorParametro(const std::string& p_strParametro) const;
    void strValorParametro(const std::string& p_strParametro, const std::string& p_strValor);

    QLineEdit* txtFecha() const { return txtFecha_; }
    QLineEdit* txtLocalidad() const { return txtLocalidad_; }
    QLineEdit* txtInteresado() const { return txtInteresado_; }
    QLineEdit* txtAdministracion() const { return txtAdministracion_; }
    QComboBox* cboImpresora() const { return cboImpresora_; }
    QPushButton* cmdAceptar() const { return cmdAceptar_; }
    QPushButton* cmdCancelar() const { return cmdCancelar_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void Mostrar();
    void Guardar();
    bool booValidar();
    void Aceptar();

    vb::Collection<std::string> parametros_;
    std::string mensajeFecha_, mensajeCopias_;
    bool cargado_ = false;
    QFrame* fra_;
    QLabel *lblFecha_, *lblLocalidad_, *lblInteresado_, *lblAdministracion_, *lblImpresora_;
    QLineEdit *txtFecha_, *txtLocalidad_, *txtInteresado_, *txtAdministracion_;
    QComboBox* cboImpresora_;
    QPushButton *cmdAceptar_, *cmdCancelar_;
};

}  // namespace documentos
