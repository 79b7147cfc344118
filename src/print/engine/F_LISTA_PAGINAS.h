/*
 * Declares a dialog whose public fields carry both its input and its result: set them before
 * exec() and read them after it.
 */
#pragma once
// The modal list of the printable pages of a print-record file: one page chosen (single
// choice) or several ticked (selection mode).
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "print/engine/B_FUN_IMAGEN.h"

class QPushButton;
class QTreeWidget;
class clsGesMSG;
class clsListView;
class clsManejadorControles;

class F_LISTA_PAGINAS : public QDialog {
public:
    explicit F_LISTA_PAGINAS(QWidget* parent = nullptr);
    ~F_LISTA_PAGINAS() override;

    bool booModoSeleccion = false;
    // Not owned: it must outlive the dialog's loading. Null gives an empty list.
    const B_FUN_IMAGEN::IndicePaginas* colPaginas = nullptr;
    clsGesMSG* objGesMensajes = nullptr;
    std::string strTituloAlternativo;
    // On entry the row to preselect, 0 for the first; after acceptance in single choice, the
    // chosen row counted from 1.
    long lngPaginaSeleccionada = 0;
    // Filled in selection mode, in ascending order.
    std::vector<long> colPaginasSeleccionadas;
    bool booAceptar = false;

    QTreeWidget* lvPaginas() const { return lvPaginas_; }
    QPushButton* cmd(int i) const { return cmd_[i]; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void CargarPaginas();
    void Aceptar();
    std::string texto(const char* codigo) const;

    QTreeWidget* lvPaginas_ = nullptr;
    QPushButton* cmd_[2] = {};
    std::unique_ptr<clsListView> lista_;
    std::unique_ptr<clsManejadorControles> manejador_;
    bool cargado_ = false;
};
