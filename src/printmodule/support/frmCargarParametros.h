#pragma once
// The entry form of the print module's parameters: one row per definition, offering the
// values last accepted, which Aceptar writes into the form's own INI file under the
// definitions' sections and entries.
#include <QDialog>
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "platform/vb/Collection.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mi {

class frmCargarParametros : public QDialog {
public:
    // `carpeta`: folder of the form's INI file (the program's folder when empty).
    explicit frmCargarParametros(const std::string& carpeta = {}, QWidget* parent = nullptr);

    FilasConsulta colPlantillaForm;         // the definitions, in order
    vb::Collection<std::string> colValores;  // the accepted texts by parameter name
    bool booAceptar = false;
    std::string strFicheroINI;
    bool booValdef = false;

    bool booCrearControles();

    // Geometry of the design, in twips.
    static constexpr int AnchoForm = 11085;
    static constexpr int AltoFila = 325;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdEscogerFichero_Click(int indice);
    void closeEvent(QCloseEvent* event) override;

    QLabel* lblEntradaTexto0;
    QLineEdit* txtEntradaParametro0;
    QComboBox* cboLista0;
    QPushButton* cmdEscogerFichero0;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QLabel* imgQVD;
    std::vector<QWidget*> entradas;  // the built rows' inputs, in order
};

}  // namespace mi
