#pragma once
// The payment-method notice: the declaration will be filed with direct debit (the account is
// shown) or with a payment letter; accept, change the method (a change dialog of its own) or
// cancel.
#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class clsGesPresentacion;

class F_AVISOFORMAPAGO : public QDialog {
public:
    explicit F_AVISOFORMAPAGO(QWidget* parent = nullptr);

    bool booAceptar = false;
    bool booDomiciliacion = false;
    bool booModificado = false;  // the method was changed and stored through the change dialog
    std::string strEntidad, strSucursal, strDC, strCuenta;
    std::string strNif;
    bool booNoCambiarFP = false;  // the change button is disabled
    clsGesPresentacion* objGesPresentacion = nullptr;

    std::string strIdioma() const;

    int exec() override;
    void Pulsar(int indice);  // 0 accept, 1 change, 2 cancel
    // The account as shown: "XXXX-YYYY-ZZ-NNNNNNNNNN".
    std::string strCuentaMostrada() const;

protected:
    void reject() override {}  // no control box: Esc does nothing

private:
    void MEM_PAN();

    QLabel* lbl_[4] = {};
    QLabel* image1_;
    QPushButton* cmd_[3] = {};
};
