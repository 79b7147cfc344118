#pragma once
// The window of an error tree: one node per group, one per error line, a picture by group
// type, the printer list and the print button of the listing, and the exit button. It only
// reads the tree's groups, which it borrows while it is shown.
#include <QDialog>

#include <string>
#include <vector>

#include "filing/errortree/clsGrupoErrores.h"
#include "filing/errortree/ListadoArbolErrores.h"

class QComboBox;
class QFrame;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsGesMSG;

class F_ARBOL_ERRORES : public QDialog {
public:
    // At most this many groups are put into the tree.
    static constexpr long MaximoGrupos = 1000;

    explicit F_ARBOL_ERRORES(QWidget* parent = nullptr);

    clsGesMSG* objGestorMensajes = nullptr;
    const GruposErrores* colErrores = nullptr;
    long lngTamaLetraListado = 8;
    void strModelo(const std::string& modelo) { strModelo_ = modelo; }

    // Loads captions and the tree, then shows the window modally.
    void Mostrar();
    // Fills the printer list and enables the print button when it holds one.
    void CargarComboImpresoras();
    // Prints the listing of every node on the chosen printer.
    void Imprimir();
    // The entries of the tree in the order they were added, with their depth.
    std::vector<ListadoArbolErrores::Entrada> entradas() const;

    // The text of an error line ("field: description 'value'"); empty gives no node.
    static std::string TextoLinea(const ErrorArbol& linea);

    QTreeWidget* arbol() const { return tvw_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cargar();
    void seleccionarImpresora();

    QFrame* fra_;
    QTreeWidget* tvw_;
    QComboBox* cboImpresoras_;
    QToolButton* cmdImprimir_;
    QPushButton* cmdSalir_;
    std::string strModelo_;
    std::vector<QTreeWidgetItem*> nodos_;  // in the order they were added
    bool geometriaGuardada_ = false;
    bool ajustePendiente_ = false;
    QSize tamañoDiseño_;
};
