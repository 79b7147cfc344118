#pragma once
// The summary declaration screen: the withholdings of each month of one declarant, whether
// they were paid with form 110-111, the year's total, and the import of the monthly totals
// from the form-110/111 data.
#include "main/entry/FormularioEntrada.h"
#include "main/model/clsDeclaracion.h"

class QCheckBox;
class QPushButton;

class F_DECLARACION190 : public FormularioEntrada {
public:
    explicit F_DECLARACION190(ServiciosPantallas& p_Servicios, QWidget* p_Padre = nullptr);

    bool booAlta = false;
    bool booAceptar = false;

    QCheckBox* chk[2] = {};
    QPushButton* cmd[3] = {};

    void MEM_PAN(const DatosObjetos& d);
    void PAN_MEM(DatosObjetos& d, bool p_booNoMarcar);

protected:
    void Cargar() override;
    void PrimeraActivacion() override;
    void AlCambiar(int p_intIndice) override;
    void AlSalir(int p_intIndice) override;

private:
    void Disenar();
    void Calcular(DatosObjetos& d, bool p_booNoMarcar);
    void Aceptar();
    void Importar();
    void Marcar(int p_intIndice, bool p_booMarcado);

    clsDeclaracion objDeclaracion;
};
