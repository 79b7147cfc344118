#pragma once
// Asks for the folder and name of the backup archive to write; the name gets ".QVD".
#include <QDialog>
#include <memory>
#include <string>

#include "tools/backup/ArbolCarpetas.h"

class QLineEdit;
class QPushButton;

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

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::unique_ptr<ArbolCarpetas> arbol_;
    QLineEdit* txtArchivo_;
    QPushButton* cmd_[2];
    std::string strCarpetaEscogida;
    std::string strNombreEscogido;
};

}  // namespace copia
