#pragma once
// The form-10T certificate of one recipient for one year: the identification (read only) and
// the amounts, recalculated after every edit, validated, then stored in M10T (Accept) or
// handed to the form-10T filing road to be printed (Print, which stores nothing).
#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "formats/clsProcesadorFicheros.h"
#include "main/cert10t/ClsM10T.h"
#include "main/model/ServiciosModelo.h"

class QGroupBox;
class QLabel;
class QPushButton;
class clsGestorPantallas;
class ctlTextBox;

// The filing preparation's form-10T road for one certificate (a ClsPresentacion created for
// the call, its strIdioma set, booRealizarPresentacionM10T(data, "I", no refresh, no filing
// manager)); its messages are its own and its result is not examined.
using PresentacionM10T = std::function<bool(const DatosObjetos& p_Datos, const std::string& p_strIdioma)>;

class F_M10T : public QDialog {
public:
    static constexpr int NumeroCampos = 59;
    static constexpr int NumeroEtiquetas = 35;
    static constexpr int NumeroMarcos = 8;

    F_M10T(ServiciosModelo& p_Servicios, const formats::clsProcesadorFicheros& p_Procesador10T,
           const clsGestorPantallas& p_GestorPantallas, PresentacionM10T p_Presentacion, QWidget* parent = nullptr);
    ~F_M10T() override;

    std::string strIdioma = "C";
    // True: Accept inserts the certificate; false: it updates it.
    bool booAlta = false;
    // The opener adds RETENEDOR, PERCEPTOR and DEC_10T; the screen works on this copy.
    DatosObjetos Datos;
    // True once Accept has stored the certificate.
    bool booAceptar = false;

    ctlTextBox* txt[NumeroCampos] = {};
    QLabel* lbl[NumeroEtiquetas] = {};
    QGroupBox* fra[NumeroMarcos] = {};
    QPushButton* cmd[3] = {};

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Crear();
    void Cargar();
    void MEM_PAN(const DatosObjetos& p_Datos);
    void PAN_MEM(DatosObjetos& p_Datos);
    void Calcular(DatosObjetos& p_Datos);
    void HabilitarCampo(const std::string& p_strObjeto, const std::string& p_strPropiedad, bool p_booHabilitar);
    void Recalcular();
    void Comando(int p_intIndice);

    ServiciosModelo& s;
    const clsGestorPantallas& GestorPantallas;
    PresentacionM10T Presentacion;
    std::unique_ptr<ClsM10T> objM10T;
    bool booModificado = false;
    bool cargada_ = false;
};
