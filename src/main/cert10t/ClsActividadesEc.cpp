#include "main/cert10t/ClsActividadesEc.h"

#include "platform/vb/Strings.h"

void ClsActividadesEc::Añadir(const ValoresObjeto& p_Perceptor, std::int32_t p_lngEjercicio) {
    const std::int32_t devengo = lng(p_Perceptor, "EJ_DEVENGO");
    const std::string claveGuardada = str(p_Perceptor, "CLAVE_PER");
    const std::string clave = vb::UCase(claveGuardada);
    const std::int32_t subclave = lng(p_Perceptor, "SUBCLAVE");
    if (!booEjercicioCertificado(devengo, p_lngEjercicio)) return;
    if (clave != "G" && clave != "H" && clave != "I" && !(clave == "F" && subclave == 2)) return;
    Registro registro;
    for (const char* importe : {"IMP_PERC_INT", "RETEN_PRACT", "VAL_PERC_ESP", "ING_CUEN_EFEC"})
        registro.add(vb::Variant(cur(p_Perceptor, importe)), importe);
    registro.add(vb::Variant(claveGuardada), "CLAVE_PER");
    Registros.add(std::move(registro));
}

void ClsActividadesEc::ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long) {
    const std::string clave = vb::UCase(p_Registro.item("CLAVE_PER").toString());
    const std::string prefijo = clave == "H" ? "M10T_AGRIC_" : clave == "I" ? "M10T_OTRAS_" : "M10T_PROF_";
    Sumar(p_M10T, prefijo + "IMP", curRegistro(p_Registro, "IMP_PERC_INT") + curRegistro(p_Registro, "VAL_PERC_ESP"));
    Sumar(p_M10T, prefijo + "RET", curRegistro(p_Registro, "RETEN_PRACT") + curRegistro(p_Registro, "ING_CUEN_EFEC"));
}
