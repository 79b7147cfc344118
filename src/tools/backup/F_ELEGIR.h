#pragma once
// Asks for an existing backup archive, through a folder list, a file list and a filter.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "tools/backup/ArbolCarpetas.h"

class QComboBox;
class QFileSystemModel;
class QListView;
class QPushButton;

namespace copia {

class F_ELEGIR : public QDialog {
public:
    std::string strIdioma = "C";
    std::string strPathDefecto;
    bool booAceptar = false;

    explicit F_ELEGIR(QWidget* padre = nullptr);
    void AddExtension(const std::string& p_strWildCard, const std::string& p_strDes_Cas, const std::string& p_StrDes_Eus);
    // Call after setting the fields and the filters, before showing.
    void Cargar();
    std::string strArchivoEscogido() const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    struct Extension {
        std::string EXT, CAS, EUS;
    };
    void mostrarCarpeta(const QString& carpeta);
    std::vector<Extension> colExtensiones;
    std::unique_ptr<ArbolCarpetas> arbol_;
    QFileSystemModel* ficheros_;
    QListView* Archivo_;
    QComboBox* cboExtension_;
    QPushButton* cmd_[2];
    std::string strCarpetaEscogida;
    std::string strNombreEscogido;
};

}  // namespace copia
