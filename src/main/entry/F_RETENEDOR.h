#pragma once
// The declarant edit screen: a new declarant or a change of one, with its address,
// declaration type, contact person and the representative of its 10T certificates.
#include "main/entry/FormularioEntrada.h"
#include "main/model/clsPresentador.h"
#include "main/model/clsRetenedor.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class F_RETENEDOR : public FormularioEntrada {
public:
    explicit F_RETENEDOR(ServiciosPantallas& p_Servicios, QWidget* p_Padre = nullptr);

    bool booAceptar = false;

    QGroupBox* fraGeneral = nullptr;
    QRadioButton* optDeclaracion[3] = {};
    QRadioButton* optPersona[3] = {};
    QPushButton* cmd[2] = {};
    QPushButton* cmdL[2] = {};
    QMenu* MNUVACIO = nullptr;

    void MEM_PAN(const DatosObjetos& d);
    void PAN_MEM(DatosObjetos& d);

protected:
    void Cargar() override;
    void PrimeraActivacion() override;
    void AlCambiar(int p_intIndice) override;
    void AlSalir(int p_intIndice) override;
    void resizeEvent(QResizeEvent* p_Evento) override;

private:
    void Disenar();
    void Calcular(const ValoresObjeto& p_Presentador, ValoresObjeto& p_Retenedor);
    void Refrescar();
    void Contacto(int i);
    void Lista(int i);
    void Aceptar();

    clsRetenedor objRetenedor;
    clsPresentador objPresentador;
    bool booAlta = false;
};
