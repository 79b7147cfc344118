/*
 * Keeps the in-kind payments of the certificate year that have a common key, and adds their value
 * and payments on account to the certificate's numbered rows.
 */
#include "main/cert10t/ClsRetribucionesEsp.h"

void ClsRetribucionesEsp::Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) {
    const std::int32_t devengo = p_Fila.lngDevengo;
    const std::string clave = strClave(p_Fila);
    const std::int32_t subclave = p_Fila.lngSubclave;
    const vb::Currency especie = p_Fila.curEspecie;
    const vb::Currency efectuado = p_Fila.curEfectuado;
    const vb::Currency repercutido = p_Fila.curRepercutido;
    // A row without an in-kind value must leave no record, since the number of records decides the
    // layout in ObtenerRegistro.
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
    // The part not passed on: 100 paid with 30 passed on adds 30 to IACR and 70 to IACNR.
    Sumar(p_M10T, strFila("M10T_IACNR_", n), curRegistro(p_Registro, "ING_CUEN_EFEC") - repercutido);
}
