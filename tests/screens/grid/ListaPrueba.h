#pragma once
// A list control over a table of n recipients-like rows (NIF, NOMBRE, IMPORTE, COD), with its
// definitions in the catalogue table the control reads, on a host form with two dependent
// buttons, shown offscreen. Pages hold 14 records (a 15-row page).
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/db/Database.h"
#include "screens/grid/RejillaLista.h"
#include "screens/grid/ctrlLista.h"
#include "support/TempDir.h"

namespace grid_test {

class ListaPrueba {
public:
    // `cargar`: configure and load at once.
    // `ini`: the program INI to use (a new one in the test's folder when empty).
    explicit ListaPrueba(long filas, bool cargar = true, std::string ini = {});

    grid::ctrlLista& lista() { return *lista_; }
    grid::RejillaLista& rejilla();
    QScrollBar& barra();
    QPushButton& dependiente(int i);
    QPushButton& boton(const char* nombre);
    db::Database& base() { return *base_; }
    const std::string& ini() const { return ini_; }
    std::string fichero(const std::string& nombre) const { return dir_.file(nombre); }

    // The record number shown at a grid row (its hidden column 0) and a cell's text.
    long registro(long fila);
    std::string celda(long fila, long col);
    std::string contador();
    std::string seleccionado(const std::string& campo);

private:
    testing_support::TempDir dir_;
    std::string ini_;
    std::shared_ptr<db::Database> base_;
    std::unique_ptr<QWidget> formulario_;
    grid::ctrlLista* lista_ = nullptr;
};

}  // namespace grid_test
