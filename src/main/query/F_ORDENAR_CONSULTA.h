#pragma once
// The sort-order dialog: the fields still available and the fields chosen, in order of
// precedence, each ascending or descending. Entries move with four arrow buttons and by
// drag and drop; a chosen entry's direction comes from a pop-up menu or a double click.
#include <QDialog>

#include <functional>
#include <string>

#include "common/UTL_BAS.h"
#include "platform/vb/Collection.h"

class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsDefinicionPantalla;

class F_ORDENAR_CONSULTA : public QDialog {
public:
    using Fila = FilaConsulta;

    explicit F_ORDENAR_CONSULTA(QWidget* parent = nullptr);

    std::string strIdioma = "C";
    vb::Collection<Fila> CamposOrdenables;  // "CAMPO", "DESCRIPCION"
    vb::Collection<Fila> Orden;             // "CAMPO", "TIPO_ORDEN"
    bool booOrdenEstablecido = false;
    bool booAceptar = false;
    // The captions of the screen definition, when there is one.
    const clsDefinicionPantalla* Definicion = nullptr;
    // Shows the direction menu: 1 ascending, 2 descending, 0 closed without a choice.
    std::function<int()> ElegirDireccion;

    QTreeWidget* lvCampos = nullptr;
    QTreeWidget* lvOrden = nullptr;
    QPushButton* cmdOrden[4] = {};
    QPushButton* cmd[2] = {};

    int exec() override;
    void Cargar();
    void Mover(int p_intIndice);   // cmdOrden(index) click
    void Aceptar();                // cmd(0)
    void CambiarDireccion();       // double click on the chosen list
    void MarcarSeleccion();        // right button on the chosen list
    // Drops of a dragged entry's text: on the available list, or on the chosen list at a row
    // (counted from 1; 0 where there is no entry).
    void SoltarEnDisponibles(const std::string& p_strTexto);
    void SoltarEnOrden(const std::string& p_strTexto, int p_intFilaDestino);
    void ReordenarLista(int p_intDesde, int p_intHasta, QTreeWidget* p_Lista);

    // The mark of an entry of the chosen list: 1 ascending, 2 descending, 0 none.
    static int intMarca(const QTreeWidgetItem* p_Item);

private:
    void Poner(QTreeWidget* lista, const std::string& texto, int marca);
    void PonerMarca(QTreeWidgetItem* item, int marca) const;
    QTreeWidgetItem* Buscar(QTreeWidget* lista, const std::string& texto) const;
    std::string strObtenerCampo(const std::string& p_strDescripcion) const;
    void LimpiarSelecciones();
    int Direccion();

    QMenu* mnuOrden = nullptr;
    int intOrdenElegido = 0;
    bool cargado_ = false;
    vb::Collection<Fila> colCamposDescripcion;  // keyed by description: "DESCRIPCION", "CAMPO_BD"
};
