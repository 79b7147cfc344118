#pragma once
// The choice of the drive that receives the diskette file, with the number of disks it needs.
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace mi {

class frmSeleccionarUnidad : public QDialog {
public:
    explicit frmSeleccionarUnidad(const std::vector<std::string>& unidades);
    ~frmSeleccionarUnidad() override;

    bool BooAceptar = false;

    QLabel* lblTotalDiscos;
    QComboBox* cboUnidad;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

private:
    void showEvent(QShowEvent* event) override;

    bool ocupado = true;  // the busy pointer of the creation, until shown
};

}  // namespace mi
