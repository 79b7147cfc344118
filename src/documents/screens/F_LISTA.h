#pragma once
// The letters of one kind stored for a taxpayer (all of them without a NIF), sorted by name
// or by NIF, printed as a list, and one chosen to reopen.
#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

class FlexGrid;
class QPushButton;
class clsControladorGrid;

namespace documentos {

class ConsultaListaLigada;

class F_LISTA : public QDialog {
public:
    explicit F_LISTA(QWidget* parent = nullptr);
    ~F_LISTA() override;

    void Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso, const std::string& p_strNif,
                     const std::string& p_strTitulo, const std::string& p_strIdioma);
    std::int32_t lngSecuencia = 0;

    FlexGrid* grdLista() const { return grdLista_; }
    QPushButton* cmd(int i) const { return cmd_[i]; }
    const clsControladorGrid& controlador() const { return *grid_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void CargarLista(std::int32_t p_lngSecuencia);
    void Pulsar(int p_intIndice);
    void ImprimirLista();

    bool booRectificacion_ = false, booRequerimiento_ = false, booRecurso_ = false, cargado_ = false;
    std::string strNif_, strTitulo_, strIdioma_ = "C", strOrden_ = "NOMBRE", strConexion_, strLista_;
    std::unique_ptr<clsControladorGrid> grid_;
    std::unique_ptr<ConsultaListaLigada> consulta_;
    FlexGrid* grdLista_;
    QPushButton* cmd_[4] = {};
};

}  // namespace documentos
