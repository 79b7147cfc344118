#pragma once
// The recipients of one withholder, each with a tick: the user ticks those whose form-10T
// certificates one batch produces, in name or NIF order (the ticks survive a change of
// order), and Accept hands the ticked rows back in the order of the list.
#include <QDialog>

#include <set>
#include <string>

#include "common/UTL_BAS.h"
#include "common/ui/clsManejadorControles.h"
#include "main/model/ServiciosModelo.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class clsGestorPantallas;

class F_ELEGIR_PERCEPTORES : public QDialog {
public:
    F_ELEGIR_PERCEPTORES(ServiciosModelo& p_Servicios, const clsGestorPantallas& p_GestorPantallas,
                         QWidget* parent = nullptr);

    std::string strIdioma = "C";
    std::string strNifRetenedor;
    std::string strNombreRetenedor;
    // True when closed by Accept with at least one line ticked.
    bool booAceptado = false;
    // The ticked rows (NIF, representative code, name), in list order.
    FilasConsulta colNifsSeleccionados;

    QGroupBox* Fra[2] = {};
    QLabel* Lbl[1] = {};
    QListWidget* LstElegir = nullptr;
    QRadioButton* Opt[2] = {};
    QPushButton* Cmd[3] = {};

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Cargar();
    void CargarLista(const std::string& p_strOrden);
    static bool booQuitarMarcado(const std::string& p_strNif, const std::string& p_strCodRep,
                                 std::set<std::string>& p_Marcados);
    void Comando(int p_intIndice);

    ServiciosModelo& s;
    const clsGestorPantallas& GestorPantallas;
    FilasConsulta colPerceptores;
    clsManejadorControles manejador_;
    bool cargada_ = false;
};
