#pragma once
// The folder chooser of the network installation: the folders of a drive (the root folder, the
// home folder and the removable media), opened by a single click, a new folder made inside the one shown, and
// the folder shown taken by "Seleccionar".
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class F_SELECDIRECT : public QDialog {
public:
    explicit F_SELECDIRECT(QWidget* parent = nullptr);

    std::string strIdioma = "C";       // "C" Castilian, any other value Basque
    std::string strArchivoDefecto;     // the folder to start in; empty: the home folder
    bool booAceptado = false;
    std::string strPath;               // the folder chosen

    // The folder the list shows.
    const std::string& strCarpeta() const { return carpeta_; }
    QListWidget* listaCarpetas() const { return dir_; }
    QComboBox* listaUnidades() const { return drive_; }
    QLabel* etiquetaRuta() const { return lbl_[1]; }

    // The home folder and the mounted removable media.
    static std::vector<std::string> Unidades();
    // `ruta` shortened until it fits `ancho` pixels of `medida`: the part up to the first
    // separator stays, then folders from the left give way to "..".
    static QString strRutaAcortada(const QString& ruta, const QFontMetrics& medida, int ancho);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    void CambiarUnidad(int indice);
    void AbrirCarpeta(const std::string& carpeta);
    void MostrarRuta(const std::string& ruta);
    void CrearCarpeta();
    std::string strUnidad() const;

    std::string carpeta_;
    bool cargado_ = false;
    bool cambiando_ = false;
    QGroupBox* fra_;
    QLabel* lbl_[3] = {};
    QListWidget* dir_;
    QComboBox* drive_;
    QPushButton* cmd_[3] = {};
};
