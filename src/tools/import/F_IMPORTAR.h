#pragma once
// The import wizard: the data file, its format and character set; the analysis per entity;
// add or replace; the import. Every text comes from the import manager's message table.
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "tools/import/ProcesoImportacion.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class F_AVANCE;

class F_IMPORTAR : public QDialog {
public:
    explicit F_IMPORTAR(clsVorEduortacion& gestor, QWidget* padre = nullptr);
    ~F_IMPORTAR() override;

    bool booActivo() const { return booActivo_; }
    int paso() const { return paso_; }
    const ProcesoImportacion& proceso() const { return *proceso_; }
    // Shows the window modeless and returns when it has closed.
    void Mostrar();
    long PreguntaSiNo(const std::string& p_strMensaje);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    struct Bloque {
        QLabel* entidad;
        QLabel* contadores[4];
        QTableWidget* grid;
    };
    class Avance;
    std::string msg(const std::string& codigo);
    void Cargar();
    void MostrarPaso();
    bool booValidarPaso();
    void Siguiente();
    void Buscar();
    void CargarDatosImportar();
    void ConfigurarGrid(QTableWidget& grid, const clsEntidad& entidad);
    void RefrescarAnalisis();
    std::shared_ptr<clsFtoImportacion> formatoElegido() const;

    clsVorEduortacion& gestor_;
    // The analysis and its stored records, released under a progress window when the window goes.
    std::unique_ptr<ProcesoImportacion> proceso_;
    bool booActivo_ = true;
    bool colocada_ = false;
    bool activada_ = false;
    bool ocupado_ = false;
    bool cargando_ = false;
    int paso_ = 0;
    QLabel* titulo_;
    QLabel* explicacion_;
    QFrame* paginas_[4];
    QLineEdit* txt_;
    QPushButton* cmdBuscar_;
    QComboBox* cboFormato_;
    QComboBox* cboJuego_;
    QLabel* lblFichero_;
    QLabel* lblTama_;
    QLabel* lblProgreso_;
    std::vector<Bloque> bloques_;
    QLabel* lblTotalRechazados_;
    QLabel* lblFrase_[4];
    QRadioButton* opt_[2];
    QLabel* lblNotaPaso2_;
    QLabel* lblEstado_;
    QListWidget* lstErrores_;
    QPushButton* cmd_[5];
};
