#pragma once
// The declarant list: the declarants of the user database in a list control, and the
// commands on them (new, modify, NIF change, delete, summary, recipients, letters, exit),
// each changing or opening one declarant under its record lock.
#include <QDialog>

#include <string>

#include "main/entry/ServiciosPantallas.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsRetenedor.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
namespace grid {
class ctrlLista;
}

class F_RETENEDOR_LISTA : public QDialog {
public:
    explicit F_RETENEDOR_LISTA(ServiciosPantallas& p_Servicios, QWidget* p_Padre = nullptr);
    ~F_RETENEDOR_LISTA() override;

    std::string strIdioma = "C";
    DatosObjetos Datos;
    std::string strNif;
    bool booSeleccionar = false;

    QGroupBox* Fra[1] = {};
    QLabel* lblTitulo[1] = {};
    QLabel* lblDat[1] = {};
    grid::ctrlLista* grdRetenedores = nullptr;
    QPushButton* Cmd[8] = {};
    QMenu* MnuVacip = nullptr;
    QMenu* mnuOtrasOpciones = nullptr;
    QAction* mnuDAdjuntos[4] = {};  // 1 to 3

    void Cmd_Click(int p_intIndice);
    void mnuDAdjuntos_Click(int p_intIndice);
    // Every activation of the screen.
    void Activar();

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void changeEvent(QEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;
    // No control box: Esc does nothing (a dialog's Esc would hide the form in its child window).
    void keyPressEvent(QKeyEvent* p_Evento) override;

private:
    void Disenar();
    void Cerrar();
    void Cargar();
    // The declarant's lock; a refusal is told (another workstation's lock, by the list).
    bool booBloquear(const std::string& p_strNif);
    void Posicionar(const std::string& p_strNif);
    void RecargarTras(const std::optional<DatosObjetos>& p_DatosGrabados, bool p_booAceptar, std::string& p_strNif);
    void Editar(const std::string& p_strNif);
    void Eliminar(const std::string& p_strNif);
    void Resumen(const std::string& p_strNif);
    void CambiarNif(const std::string& p_strNif);
    void Perceptores(const std::string& p_strNif);
    std::string strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero) const;
    std::string strTitulo() const;

    ServiciosPantallas& p;
    clsRetenedor objRetenedor;
    clsDeclaracion objDeclaracion;
    clsPerceptor objPerceptor;
    bool booPrimeraActivacion = true;
    bool cargado_ = false;
};
