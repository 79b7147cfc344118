#pragma once
// The modal dialog of draft printing: copies, printer, and the pages (the current one, all
// of them, or a typed list of pages and ranges that the page list can fill in).
#include <QDialog>
#include <string>
#include <vector>

#include "print/engine/B_FUN_IMAGEN.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class clsGesMSG;

class F_OPCIMP : public QDialog {
public:
    explicit F_OPCIMP(QWidget* parent = nullptr);

    clsGesMSG* objGestorMensajes = nullptr;
    long lngPaginaMin = 0;
    long lngPaginaMax = 0;
    long lngPaginaActual = 0;
    const B_FUN_IMAGEN::IndicePaginas* colPaginasDocumento = nullptr;
    std::string strImpresora;
    bool booAceptar = false;
    long lngCopias = 0;
    std::vector<long> colPaginas;

    QLineEdit* txtCopias() const { return txtCopias_; }
    QComboBox* cboImpresoras() const { return cboImpresoras_; }
    QRadioButton* optOpciones(int i) const { return optOpciones_[i]; }
    QLineEdit* txtRango() const { return txtRango_; }
    QToolButton* cmdRango() const { return cmdRango_; }
    QPushButton* cmd(int i) const { return cmd_[i]; }

    // Reads the typed pages into colPaginas; false when the text is not valid.
    bool booAgregarIntervalo(const std::string& p_strTexto);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void CargarImpresoras();
    void Opciones();
    void SeleccionLista();
    void Aceptar();
    int intOpcionSeleccionada() const;
    bool booValidarPagina(const std::string& p_strTexto, long& p_lngPagina) const;
    void AgregarPaginas(long p_lngDesde, long p_lngHasta);
    std::string texto(const char* codigo) const;

    QLabel* lbl_[2] = {};
    QLineEdit* txtCopias_ = nullptr;
    QComboBox* cboImpresoras_ = nullptr;
    QRadioButton* optOpciones_[3] = {};
    QLabel* lblRango_ = nullptr;
    QToolButton* cmdRango_ = nullptr;
    QLineEdit* txtRango_ = nullptr;
    QPushButton* cmd_[2] = {};
    bool booImpresoras_ = false;
    bool booLimites_ = false;
    bool cargado_ = false;
};
