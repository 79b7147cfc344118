#pragma once
// The recipient edit screen: a new recipient of the declarant or a change of one, with its
// key, subkey, amounts and marks, the field rules that check the codes as they are typed,
// and the link to the recipient's 10T certificate for a chosen year.
#include <memory>

#include "main/cert10t/ClsM10T.h"
#include "main/entry/FormularioEntrada.h"
#include "main/model/clsPerceptor.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class F_PERCEPTOR : public FormularioEntrada {
public:
    explicit F_PERCEPTOR(ServiciosPantallas& p_Servicios, QWidget* p_Padre = nullptr);

    bool booAceptar = false;
    bool booAlta = false;

    QGroupBox* fra[2] = {};
    QCheckBox* chk[3] = {};
    QPushButton* cmd[3] = {};
    QPushButton* cmdL[4] = {};
    QLabel* lblDat[1] = {};
    QMenu* Mnuvacip = nullptr;
    QMenu* mnuEjercicios = nullptr;
    QAction* mnuEjer[11] = {};  // 1 to 10

    void MEM_PAN(const DatosObjetos& d);
    void PAN_MEM(DatosObjetos& d);
    void Modificar10T(std::int32_t p_lngEjercicio);
    static bool booExisteEjercicio(std::int32_t p_lngEjercicio, const vb::Collection<std::int32_t>& p_colEjercicios);

protected:
    void Cargar() override;
    void PrimeraActivacion() override;
    void AlCambiar(int p_intIndice) override;
    void AlSalir(int p_intIndice) override;
    void resizeEvent(QResizeEvent* p_Evento) override;

private:
    void Disenar();
    void Calcular(DatosObjetos& d);
    void HabilitarCampo(const std::string& p_strObjeto, const std::string& p_strPropiedad, bool p_booHabilitar);
    void Refrescar();
    void Menor();
    void Pulsar(int p_intIndice);
    // The 10T link after a store by "10T".
    void Enlace10T();
    void MostrarEjercicios(const vb::Collection<std::int32_t>& p_colEjercicios);

    // Field rules.
    void Lista(int p_intIndice);
    void SalirNif(ctlTextBox& p_Caja);
    void SalirProvincia(ctlTextBox& p_Caja);
    static std::string strEjercicioDevengo(const std::string& p_strTexto);
    std::string strClave() const;

    clsPerceptor objPerceptor;
    std::unique_ptr<ClsM10T> objM10T;
    std::string strNifRetenedor;

    friend class ReglasPerceptorPrueba;
};
