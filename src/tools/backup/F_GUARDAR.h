#pragma once
// Asks for the folder and name of the backup archive to write; the name gets ".QVD".
#include <QDialog>
#include <string>

class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace copia {

class F_GUARDAR : public QDialog {
public:
    std::string strIdioma = "C";
    std::string strPathDefecto;
    std::string strArchivoDefecto;
    bool booAceptar = false;

    explicit F_GUARDAR(QWidget* padre = nullptr);
    // Call after setting the fields, before showing.
    void Cargar();
    std::string strArchivoEscogido() const;
    // The folder, a separator when it lacks one, and the name with its extension forced.
    static std::string strComponerArchivo(const std::string& carpeta, const std::string& nombre);

private:
    QFileSystemModel* modelo_;
    QTreeView* Carpeta_;
    QLineEdit* txtArchivo_;
    QPushButton* cmd_[2];
    std::string strCarpetaEscogida;
    std::string strNombreEscogido;
};

}  // namespace copia
