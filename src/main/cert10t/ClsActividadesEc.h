#pragma once
// Economic activities of the certificate year: professional (G, F sub-key 2), agricultural (H), other (I).
#include "main/cert10t/AcumuladorM10T.h"

class ClsActividadesEc : public AcumuladorM10T {
public:
    explicit ClsActividadesEc(const ServiciosModelo& p_Servicios) : AcumuladorM10T(p_Servicios, "ClsActividadEc") {}

protected:
    void Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) override;
    void ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long p_lngPosicion) override;
};
