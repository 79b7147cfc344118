#pragma once
// Exempt payments (key L) and the social-security contributions of every certificate-year row.
#include "main/cert10t/AcumuladorM10T.h"

class ClsRetribucionesExe : public AcumuladorM10T {
public:
    explicit ClsRetribucionesExe(const ServiciosModelo& p_Servicios) : AcumuladorM10T(p_Servicios, "ClsRetribucionesExe") {}

protected:
    void Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) override;
    void ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long p_lngPosicion) override;
};
