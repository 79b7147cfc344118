#pragma once
// Arrears: the ordinary payments of earlier accrual years, one row per year while there are at most two.
#include "main/cert10t/AcumuladorM10T.h"

class ClsAtrasos : public AcumuladorM10T {
public:
    explicit ClsAtrasos(const ServiciosModelo& p_Servicios) : AcumuladorM10T(p_Servicios, "ClsAtraso") {}

protected:
    void Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) override;
    void ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long p_lngPosicion) override;
};
