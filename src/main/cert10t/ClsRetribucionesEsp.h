#pragma once
// Payments in kind of the certificate year: rows 1 and 2, all in row 1 beyond two.
#include "main/cert10t/AcumuladorM10T.h"

class ClsRetribucionesEsp : public AcumuladorM10T {
public:
    explicit ClsRetribucionesEsp(const ServiciosModelo& p_Servicios) : AcumuladorM10T(p_Servicios, "ClsRetribucionsEsp") {}

protected:
    void Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) override;
    void ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long p_lngPosicion) override;
};
