#pragma once
// The sort dialog of the list: the columns still available on the left, the order being built
// on the right (most significant first, each ascending or descending). Accepting hands the
// order back in Orden.
#include <QDialog>
#include <string>
#include <utility>
#include <vector>

#include "screens/grid/ColeccionesLista.h"
#include "screens/grid/ConsultaLista.h"

class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

namespace grid {

class ListaArrastre;

class frmListaOrdenar : public QDialog {
    Q_OBJECT
public:
    explicit frmListaOrdenar(QWidget* parent);

    int intIdioma = 0;
    std::string strIdioma;
    Definiciones colDefinicion;
    std::vector<std::string> CamposOrdenables;
    grid::Orden Orden;
    bool booOrdenEstablecido = false;
    bool booAceptar = false;

    // Marks of the order entries.
    static constexpr int SinMarca = 0, MarcaAsc = 1, MarcaDesc = 2;

    int exec() override;

    // The entries as shown (for the window's own use and for tests): texts, and the marks of the order list.
    std::vector<std::string> textosDisponibles() const;
    std::vector<std::pair<std::string, int>> entradasOrden() const;

private:
    void cargar();
    bool booCampoOrdenable(const std::string& etiqueta) const;
    void elegirDireccion();
    void moverBoton(int indice);
    void soltadoEnCampos(const QString& texto);
    void soltadoEnOrden(const QString& texto, int destino);
    void ReordenarLista(int a, int b);
    void aceptar();
    void agregarDisponible(const QString& texto);
    void agregarOrden(const QString& texto, int marca);
    static void marcar(QTreeWidgetItem& item, int marca);
    static int marca(const QTreeWidgetItem& item);
    static int buscar(const ListaArrastre& lista, const QString& texto);

    // One record per offered column: label, origin name.
    std::vector<std::pair<std::string, std::string>> colCamposDialogo_;
    int intTipoOrdenElegido_ = 0;

    QLabel* lblOrdenar_[2];
    ListaArrastre* lvCampos_;
    ListaArrastre* lvOrden_;
    QPushButton* cmdOrden_[4];
    QPushButton* cmdOrdenar_[2];
    QMenu* mnuOrden_;
};

}  // namespace grid
