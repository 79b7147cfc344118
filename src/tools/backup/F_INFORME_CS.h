#pragma once
// What a backup holds (its file, its date, the presenter and one line per declarant with the
// catalogue's summary columns), shown before a restore replaces the user's data.
#include <QDialog>

#include <string>
#include <vector>

#include "common/ui/clsManejadorControles.h"
#include "tools/backup/clsCampoConsulta.h"
#include "tools/backup/clsListView.h"
#include "tools/backup/clsOrdenacion.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace copia {

class F_INFORME_CS : public QDialog {
public:
    std::string strNombre = "COPIASEGURIDAD_CAMPOS";
    bool booAceptar = false;
    std::string strBDE;
    std::string strBDL;
    std::string strConfiguracion;
    std::string strRutaCs;
    bool BooActivo = false;
    std::vector<std::string> colConsultas;

    explicit F_INFORME_CS(QWidget* padre = nullptr);
    void strIdioma(const std::string& idioma);
    void strTituloListaElementos(const std::string& t) { tituloLista_ = t; }
    void strTituloNumElementos(const std::string& t) { tituloNum_ = t; }
    // Reads the catalogue and the backup and fills the window; call before showing it.
    void Cargar();
    // A click on the header of column `indice` (from 0).
    void LtCS_ColumnClick(int indice);
    const std::vector<FilaInforme>& filas() const { return filas_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    // Esc does what the close box does.
    void reject() override { close(); }
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    std::string texto(int numero) const;
    void Inicializar();
    bool booCargarCampos(db::Database& base);
    bool booCargarPresentador(db::Database& base);
    bool booCargarDeclaraciones(db::Database& base);
    void OcultarPresentador();
    void LLenarLista();
    // Widens each amount column to its widest amount, whatever width the catalogue or the saved
    // settings gave it, so no total shows cut.
    void AjustarImportes();
    std::string consulta(const std::string& clave) const;
    void Terminar(bool aceptar);

    std::string idioma_ = "C";
    int base_ = 100;
    std::string tituloLista_, tituloNum_;
    std::vector<clsCampoConsulta> campos_;
    std::vector<FilaInforme> filas_;
    int ultimaOrdenada_ = -1;
    clsListView lista_;
    clsManejadorControles manejador_;
    int hueco_ = 0;
    bool terminado_ = false;

    QLabel* Lbl_[5];
    QLabel* LblDato_[3];
    QGroupBox* Fra_;
    QTreeWidget* LtCS_;
    QPushButton* Cmd_[2];
};

// Shows the report of a backup and hands back the user's decision.
class ClsLLamarInforme {
public:
    std::string strIdioma = "C";
    bool booAceptar = false;
    std::string strBDE;
    std::string strBDL;
    std::string strConfiguracion;
    std::string strTituloListaElementos;
    std::string strTituloNumElementos;
    std::string strRutaCs;

    bool booAgregarConsultas(const std::string& p_strNombreConsultas);
    // Shows the window and returns when the user has answered. The restore calls it under its
    // busy pointer; the report waits for the answer under the default arrow.
    void MostrarFormularioInforme();

private:
    std::vector<std::string> consultas_;
};

}  // namespace copia
