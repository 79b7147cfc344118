/*
 * Keeps the key K payment rows of the certificate year as records of four amounts, then adds each
 * record to the certificate's prize totals, monetary and in kind.
 */
#include "main/cert10t/ClsPremios.h"

#include "platform/vb/Strings.h"

void ClsPremios::Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) {
    const std::string clave = vb::UCase(vb::Trim(p_Fila.strClave));
    // The key is compared trimmed and in upper case, so " k" counts as K; rows of another key or
    // year leave no record.
    if (!booEjercicioCertificado(p_Fila.lngDevengo, p_lngEjercicio) || clave != "K") return;
    Registro registro;
    registro.add(vb::Variant(p_Fila.curImporte), "IMP_PERC_INT");
    registro.add(vb::Variant(p_Fila.curRetencion), "RETEN_PRACT");
    registro.add(vb::Variant(p_Fila.curEspecie), "VAL_PERC_ESP");
    registro.add(vb::Variant(p_Fila.curEfectuado), "ING_CUEN_EFEC");
    Registros.add(std::move(registro));
}

void ClsPremios::ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long) {
    Sumar(p_M10T, "M10T_PR_DIN_IMP", curRegistro(p_Registro, "IMP_PERC_INT"));
    Sumar(p_M10T, "M10T_PR_DIN_RET", curRegistro(p_Registro, "RETEN_PRACT"));
    Sumar(p_M10T, "M10T_PR_ESP_IMP", curRegistro(p_Registro, "VAL_PERC_ESP"));
    Sumar(p_M10T, "M10T_PR_ESP_RET", curRegistro(p_Registro, "ING_CUEN_EFEC"));
}
