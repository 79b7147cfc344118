#pragma once
// Prizes of the certificate year (key K), monetary and in kind.
#include "main/cert10t/AcumuladorM10T.h"

class ClsPremios : public AcumuladorM10T {
public:
    explicit ClsPremios(const ServiciosModelo& p_Servicios) : AcumuladorM10T(p_Servicios, "ClsPremios") {}

protected:
    void Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) override;
    void ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long p_lngPosicion) override;
};
