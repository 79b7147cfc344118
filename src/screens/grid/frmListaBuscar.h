#pragma once
// The search window of the list: the text to find, the column to search and the match mode.
// It stays open while the list searches, telling the list what was asked through Estado.
#include <QDialog>
#include <string>

#include "screens/grid/ConsultaLista.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {

class frmListaBuscar : public QDialog {
    Q_OBJECT
public:
    // Values of Estado.
    static constexpr int Cargando = 1, Esperando = 4, BuscarPrimero = 5, Cerrada = 6, BuscarSiguiente = 8;

    explicit frmListaBuscar(QWidget* parent);

    int Estado() const { return estado_; }
    void Estado(int e);
    int intIdioma = 0;
    std::string strTextoBusqueda;
    long intIndexCampo = 0;  // in colCampos, from 0; -1 for a heading that names no column
    int intIndexCoincidir = 0;
    bool booBuscar = false;
    bool booBuscarSig = false;
    Definiciones colCampos;

    // Loads and shows the window without making it modal.
    void Mostrar();
    // Returns once Estado differs from `estado`, the window has gone or the program is ending,
    // letting the application run meanwhile.
    void EsperarEstado(int estado);
    // The index in colCampos of the first definition with that heading; -1 for none.
    long intIndiceCampo(const std::string& encabezado) const;

signals:
    void estadoCambiado();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;
    bool event(QEvent* evento) override;

private:
    void cargar();
    void pedir(bool siguiente);
    void actualizarBotones();

    int estado_ = 0;
    QLabel* lblBuscar_[3];
    QLineEdit* txtBuscar_;
    QComboBox* cboBuscar_[2];
    QPushButton* cmdBuscar_[3];
};

}  // namespace grid
