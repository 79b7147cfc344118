#pragma once
// Monetary payments of the certificate year: up to three rows, one per class of record (with a non-integrable amount, ordinary, non-integrable amount only).
#include "main/cert10t/AcumuladorM10T.h"

class ClsRetribucionesDin : public AcumuladorM10T {
public:
    explicit ClsRetribucionesDin(const ServiciosModelo& p_Servicios) : AcumuladorM10T(p_Servicios, "ClsRetribucionesDin") {}

protected:
    void Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) override;
    void AntesDeObtener() override;
    void ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long p_lngPosicion) override;

private:
    enum Clase { ConNoIntegrable, Ordinaria, SoloNoIntegrable };
    static Clase clase(const Registro& p_Registro);
    long filas_[3] = {0, 0, 0};  // row of each class, 0 when the class does not occur
};
