#include "main/cert10t/ClsPremios.h"

#include "platform/vb/Strings.h"

void ClsPremios::Añadir(const ValoresObjeto& p_Perceptor, std::int32_t p_lngEjercicio) {
    const std::int32_t devengo = lng(p_Perceptor, "EJ_DEVENGO");
    const std::string clave = vb::UCase(vb::Trim(str(p_Perceptor, "CLAVE_PER")));
    Registro registro;
    for (const char* importe : {"IMP_PERC_INT", "RETEN_PRACT", "VAL_PERC_ESP", "ING_CUEN_EFEC"})
        registro.add(vb::Variant(cur(p_Perceptor, importe)), importe);
    if (booEjercicioCertificado(devengo, p_lngEjercicio) && clave == "K") Registros.add(std::move(registro));
}

void ClsPremios::ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long) {
    Sumar(p_M10T, "M10T_PR_DIN_IMP", curRegistro(p_Registro, "IMP_PERC_INT"));
    Sumar(p_M10T, "M10T_PR_DIN_RET", curRegistro(p_Registro, "RETEN_PRACT"));
    Sumar(p_M10T, "M10T_PR_ESP_IMP", curRegistro(p_Registro, "VAL_PERC_ESP"));
    Sumar(p_M10T, "M10T_PR_ESP_RET", curRegistro(p_Registro, "ING_CUEN_EFEC"));
}
