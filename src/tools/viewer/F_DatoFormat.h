#pragma once
// The fields of one record: a row per field with its description, the length of its value
// and the value as cut from the record, and the record's length under the grid.
#include <QDialog>

#include <string>

#include "formats/Valores.h"

class QLabel;
class QTableWidget;
class clsVisor;

class F_DatoFormat : public QDialog {
public:
    explicit F_DatoFormat(QWidget* parent = nullptr);

    clsVisor* objVisor = nullptr;
    std::string strNombre;    // the text of the tree node shown
    std::string strRegistro;  // the record

    // Captions the window and fills the grid (done when shown).
    void Cargar();

    QTableWidget* grid() const { return GridValorCampo_; }
    QLabel* etiquetaLongitud() const { return lblLongitud_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CargarGridValorCampo(const formats::Valores& p_Valores, const formats::Valores& p_Definiciones);

    QLabel* lblLongitud_;
    QTableWidget* GridValorCampo_;
    bool cargado_ = false;
};
