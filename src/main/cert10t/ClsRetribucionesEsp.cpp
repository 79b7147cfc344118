#include "main/cert10t/ClsRetribucionesEsp.h"

void ClsRetribucionesEsp::Añadir(const ValoresObjeto& p_Perceptor, std::int32_t p_lngEjercicio) {
    const std::int32_t devengo = lng(p_Perceptor, "EJ_DEVENGO");
    const std::string clave = strClave(p_Perceptor);
    const std::int32_t subclave = lng(p_Perceptor, "SUBCLAVE");
    const vb::Currency especie = cur(p_Perceptor, "VAL_PERC_ESP");
    const vb::Currency efectuado = cur(p_Perceptor, "ING_CUEN_EFEC");
    const vb::Currency repercutido = cur(p_Perceptor, "ING_CUEN_REP");
    if (!booEjercicioCertificado(devengo, p_lngEjercicio) || especie == vb::Currency() ||
        !booClaveComun(clave, subclave))
        return;
    Registro registro;
    registro.add(vb::Variant(especie), "VAL_PERC_ESP");
    registro.add(vb::Variant(efectuado), "ING_CUEN_EFEC");
    registro.add(vb::Variant(repercutido), "ING_CUEN_REP");
    Registros.add(std::move(registro));
}

void ClsRetribucionesEsp::ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long p_lngPosicion) {
    // Beyond two rows of payments in kind every one goes to row 1.
    const long n = Registros.count() <= 2 ? p_lngPosicion : 1;
    const vb::Currency repercutido = curRegistro(p_Registro, "ING_CUEN_REP");
    Sumar(p_M10T, strFila("M10T_VAL_", n), curRegistro(p_Registro, "VAL_PERC_ESP"));
    Sumar(p_M10T, strFila("M10T_IACR_", n), repercutido);
    Sumar(p_M10T, strFila("M10T_IACNR_", n), curRegistro(p_Registro, "ING_CUEN_EFEC") - repercutido);
}
