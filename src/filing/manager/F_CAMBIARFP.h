#pragma once
// The change-of-payment-method dialog: direct debit from a bank account typed in four parts,
// or a payment letter. Accepting validates the account's check digits and hands the data to
// the filing manager's bank-data saver.
#include <QDialog>

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsGesPresentacion;

class F_CAMBIARFP : public QDialog {
public:
    explicit F_CAMBIARFP(QWidget* parent = nullptr);

    std::string strEntidad, strSucursal, strDC, strCuenta;
    std::string strNif;
    bool booDomiciliacion = false;
    bool BooDeshabilitado = false;  // shows the data only
    bool booAceptar = false;        // accepted and stored by the saver
    clsGesPresentacion* objGesPresentacion = nullptr;

    // The manager's language; "C" without a manager.
    std::string strIdioma() const;

    int exec() override;
    void Pulsar(int indice);  // 0 accept, 1 cancel

    QLineEdit* caja(int indice) const { return txt_[indice]; }
    QRadioButton* opcion(int indice) const { return opt_[indice]; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override {}  // no control box: Esc does nothing

private:
    void cargar();
    void MEM_PAN();
    void PAN_MEM();
    bool ValidarDatosBancarios();
    void Opcion(int indice);

    QGroupBox* fra_;
    QRadioButton* opt_[2] = {};
    QLabel* lbl_[4] = {};
    QLineEdit* txt_[4] = {};
    QPushButton* cmd_[2] = {};
};
