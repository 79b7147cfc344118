/*
 * Declares the presenter dialog, whose public MEM_PAN and PAN_MEM carry data to and from the
 * controls while the private handlers calculate, refresh and store.
 */
#pragma once
// The presenter screen: the one presenter's NIF, name, address and contact person, in a
// modal dialog.
#include "main/entry/FormularioEntrada.h"
#include "main/model/clsPresentador.h"

class QPushButton;
class QRadioButton;

class F_PRESENTADOR : public FormularioEntrada {
public:
    explicit F_PRESENTADOR(ServiciosPantallas& p_Servicios, QWidget* p_Padre = nullptr);

    QRadioButton* opt[2] = {};
    QPushButton* cmd[2] = {};
    QPushButton* cmdL[2] = {};

    void MEM_PAN(const DatosObjetos& d);
    void PAN_MEM(DatosObjetos& d);

protected:
    void Cargar() override;
    void PrimeraActivacion() override;
    void AlCambiar(int p_intIndice) override;
    void AlSalir(int p_intIndice) override;

private:
    void Disenar();
    void Calcular(DatosObjetos& d);
    void Refrescar();
    void Contacto(int i);
    void Aceptar();

    clsPresentador objPresentador;
    // Set by Cargar for an empty NIF or by Aceptar for a changed one; chooses the insert path.
    bool booAlta = false;
    std::string strNifOriginal;
};
