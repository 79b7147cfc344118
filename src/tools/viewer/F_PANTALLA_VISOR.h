#pragma once
// The viewer window: the records of one submission file as a tree (each node hung under
// the last node of its parent type, keeping only the byte offset of its line), the choice
// of the file (an internet file is unzipped into a private folder of the window, removed
// with it), the fields of the chosen record and the printed listing.
#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/EstadoControlesFormulario.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsVisor;

class F_PANTALLA_VISOR : public QDialog {
public:
    explicit F_PANTALLA_VISOR(clsVisor& p_Visor, QWidget* parent = nullptr);
    ~F_PANTALLA_VISOR() override;

    clsVisor& objVisor;
    bool booActivo = true;  // false once the window has closed

    static std::int32_t lngLongitudCampo(const std::string& p_strTipo, std::int32_t p_lngLongitud);

    // The four buttons: 0 choose a file, 1 show the chosen record, 2 print, 3 close.
    void cmd_Click(int p_intIndice);
    // Makes the file the current one and loads its tree with the controls locked, as a choice
    // in the file dialog does; false after a shown failure.
    bool AbrirFichero(const std::string& p_strRuta);

    QTreeWidget* arbol() const { return Arbol_; }
    QLabel* etiquetaFichero() const { return lblFichero_; }
    // The line's byte offset that a node keeps.
    static std::int64_t lngPosicion(const QTreeWidgetItem& p_Nodo);
    // The record of a node, read again from the file.
    std::string strRegistroNodo(const QTreeWidgetItem& p_Nodo) const;
    const std::filesystem::path& carpetaDescompresion() const { return carpetaZip_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc does what the close box does.
    void reject() override { close(); }

private:
    void Cargar();
    bool CargarConControles(const std::string& p_strRuta);
    // Replaces the tree with the records of the file; false after a shown failure.
    bool CargarArbol(const std::string& p_strRuta);
    void BuscarArchivo();
    void Mostrar();
    void BorrarFicheroDescomprimido();
    void ClearArbol();
    std::string strRutaTrabajo() const;

    QWidget* Fra_;
    QWidget* fraBotones_;
    std::vector<QPushButton*> cmd_;
    QTreeWidget* Arbol_;
    QLabel* lblFichero_;
    bool booInternet_ = false;
    std::string strDescomprimido_;
    std::filesystem::path carpetaZip_;
    bool booOcupado_ = false;
    bool booActivado_ = false;
    UTL_BAS::EstadosControles estados_;
};
