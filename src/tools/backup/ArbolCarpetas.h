#pragma once
// The folder tree of the backup dialogs: the machine's folders by name, opened on a given one.
#include <string>

class QFileSystemModel;
class QTreeView;
class QWidget;

namespace copia {

class ArbolCarpetas {
public:
    // Creates the tree as the control "Carpeta" of `padre`, at its place in twips.
    ArbolCarpetas(QWidget& padre, int izquierda, int arriba, int ancho, int alto);

    // Makes `carpeta` the current folder and keeps it in view while its parents load.
    void Seleccionar(const std::string& carpeta);

    QFileSystemModel* modelo;
    QTreeView* vista;
};

}  // namespace copia
