#pragma once
// The recipient list of one declarant: its recipients in a list control with a validation
// mark per row, and the commands on them (new, edit, NIF change, delete, the 10T
// certificates of several recipients, back to the declarant list).
#include <QDialog>

#include <string>

#include "main/entry/ServiciosPantallas.h"
#include "main/model/ClsAlmacenarMarcas.h"
#include "main/model/clsPerceptor.h"
#include "screens/grid/ColeccionesLista.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace grid {
class ctrlLista;
}

class F_PERCEPTOR_LISTA : public QDialog {
public:
    explicit F_PERCEPTOR_LISTA(ServiciosPantallas& p_Servicios, QWidget* p_Padre = nullptr);
    ~F_PERCEPTOR_LISTA() override;

    std::string strIdioma = "C";
    DatosObjetos Datos;

    QGroupBox* Fra[1] = {};
    QLabel* lblTitulo[1] = {};
    QLabel* lblDat[2] = {};
    grid::ctrlLista* grdPerceptores = nullptr;
    QPushButton* cmd[6] = {};
    QMenu* Mnuvacip = nullptr;

    void Cmd_Click(int p_intIndice);
    void Activar();
    // The mark of a row: " " without errors, "*" with an error of the NIF rule, "@" else.
    void BeforeShow(grid::Fila& p_Fila);
    static void SustituirElemento(grid::Fila& p_Fila, const vb::Variant& p_Valor, const std::string& p_strClave);

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void changeEvent(QEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;
    // No control box: Esc does nothing (a dialog's Esc would hide the form in its child window).
    void keyPressEvent(QKeyEvent* p_Evento) override;

private:
    struct Clave {
        std::string strNif, strCodRep, strNombre;
        std::int32_t lngCodPer = 1;
    };
    void Disenar();
    void Cerrar();
    void Cargar();
    void CargarLista(const grid::Elemento* p_Valores);
    void Editar(const Clave& c, bool p_booAlta);
    void Eliminar(const Clave& c);
    void CambiarNif(const Clave& c);
    void Certificados10T();
    std::string strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero) const;
    std::string strNifRetenedor() const;

    ServiciosPantallas& p;
    clsPerceptor objPerceptor;
    ClsAlmacenarMarcas objMarcas;
    bool cargado_ = false;
};
