/*
 * Keeps the rows for economic activities that fall in the certificate's own year and later adds
 * each one into the income and withholding amounts of one of three groups of DEC_10T properties.
 * The key stored with a kept row is what picks its group when the amounts are added.
 */
#include "main/cert10t/ClsActividadesEc.h"

#include "platform/vb/Strings.h"

void ClsActividadesEc::Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) {
    const std::int32_t devengo = p_Fila.lngDevengo;
    const std::string clave = strClave(p_Fila);
    const std::int32_t subclave = p_Fila.lngSubclave;
    if (!booEjercicioCertificado(devengo, p_lngEjercicio)) return;
    if (clave != "G" && clave != "H" && clave != "I" && !(clave == "F" && subclave == 2)) return;
    Registro registro;
    registro.add(vb::Variant(p_Fila.curImporte), "IMP_PERC_INT");
    registro.add(vb::Variant(p_Fila.curRetencion), "RETEN_PRACT");
    registro.add(vb::Variant(p_Fila.curEspecie), "VAL_PERC_ESP");
    registro.add(vb::Variant(p_Fila.curEfectuado), "ING_CUEN_EFEC");
    registro.add(vb::Variant(p_Fila.strClave), "CLAVE_PER");
    Registros.add(std::move(registro));
}

void ClsActividadesEc::ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long) {
    const std::string clave = vb::UCase(p_Registro.item("CLAVE_PER").toString());
    const std::string prefijo = clave == "H" ? "M10T_AGRIC_" : clave == "I" ? "M10T_OTRAS_" : "M10T_PROF_";
    Sumar(p_M10T, prefijo + "IMP", curRegistro(p_Registro, "IMP_PERC_INT") + curRegistro(p_Registro, "VAL_PERC_ESP"));
    Sumar(p_M10T, prefijo + "RET", curRegistro(p_Registro, "RETEN_PRACT") + curRegistro(p_Registro, "ING_CUEN_EFEC"));
}
