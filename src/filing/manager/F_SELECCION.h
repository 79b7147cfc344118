#pragma once
// The declaration selection screen: the filing manager's list with its filter combos and sort
// order; the user selects rows and asks for a printed ("P") or internet ("I") filing, which
// the screen hands to the host's callback. Shown modeless by the filing manager, which waits
// until booActivo turns False.
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "common/ui/EstadoControlesFormulario.h"
#include "common/ui/clsListView.h"
#include "common/ui/clsManejadorControles.h"
#include "platform/vb/Collection.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class clsGesPresentacion;

class F_SELECCION : public QDialog {
public:
    explicit F_SELECCION(clsGesPresentacion& gestor, QWidget* parent = nullptr);
    ~F_SELECCION() override;

    bool booActivo = true;  // until the screen has closed

    // Prints every row of the list on the process printer.
    void ImprimirLista();
    // The commands: 0 sort order, 1 printed filing, 2 internet filing, 3 payment method, 4 exit.
    void Comando(int indice);
    // The lines that ImprimirLista prints.
    std::vector<std::string> LineasListado();

    QTreeWidget* lista() const { return lstPresentacion_; }
    QComboBox* filtro(int indice) const { return cboSeleccion_.at(static_cast<std::size_t>(indice)); }
    int numeroFiltros() const { return static_cast<int>(cboSeleccion_.size()); }

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;
    void done(int resultado) override;

private:
    void cargar();
    void InicializarPantalla();
    void CargarLista();
    void RecargarFiltros();
    void ClickFiltro(int indice);
    void Presentar(const std::string& tipo);
    void CambiarFormaPago();
    std::string strLineaCabecera();
    std::string strLineaFila(const FilaConsulta& fila);
    std::string caption() const;

    clsGesPresentacion& objGesPresentacion_;
    bool booCargando_ = false;
    bool booPresentando_ = false;
    bool cargado_ = false;
    vb::Collection<long> colSeleccionados_;
    clsListView lista_{clsListView::Variante::Presentacion};
    clsManejadorControles manejador_;
    UTL_BAS::EstadosControles estados_;

    QGroupBox* fra_;
    std::vector<QLabel*> lblCombo_;
    std::vector<QComboBox*> cboSeleccion_;
    QToolButton* cmdSelAll_;
    QToolButton* cmdImprimirLista_;
    QTreeWidget* lstPresentacion_;
    QLabel* lbl_[5] = {};
    QPushButton* cmd_[5] = {};
};
