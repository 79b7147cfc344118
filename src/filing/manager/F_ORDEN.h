#pragma once
// The sort-order dialog of the selection screen: it edits the filing manager's colOrden in
// place, moving sortable columns between the available list and the sort list. The opener
// reloads the list when booDatosModificados is True after it closes.
#include <QDialog>

class QListWidget;
class QPushButton;
class clsGesPresentacion;

class F_ORDEN : public QDialog {
public:
    explicit F_ORDEN(clsGesPresentacion& gestor, QWidget* parent = nullptr);

    bool booDatosModificados = false;

    // Loads the captions and both lists, then runs modally.
    int exec() override;
    // The move buttons: 0 ">" the selected column, 1 ">>" all, 2 "<" the selected sort
    // column, 3 "<<" all of them.
    void Mover(int indice);

    QListWidget* lista(int indice) const { return lst_[indice]; }

private:
    void LlenarDisponibles();
    void LlenarOrden();

    clsGesPresentacion& objGesPresentacion_;
    QListWidget* lst_[2] = {};
    QPushButton* cmd_[4] = {};
    QPushButton* cmdSalir_;
};
