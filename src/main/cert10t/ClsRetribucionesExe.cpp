/*
 * Splits each payment row into small records and later adds those records to the certificate's
 * totals. Añadir decides by key and accrual year what counts, and ObtenerRegistro sends a record's
 * contributions to M10T_COTIZ and its amounts to one of three exempt fields. Both rely on the four
 * names set by registro.
 */
#include "main/cert10t/ClsRetribucionesExe.h"

namespace {

AcumuladorM10T::Registro registro(vb::Currency p_curImporte, vb::Currency p_curEspecie, std::int32_t p_lngSubclave,
                                  vb::Currency p_curSeguridadSocial) {
    AcumuladorM10T::Registro r;
    r.reserve(4);
    r.add(vb::Variant(p_curImporte), "IMP_PERC_INT");
    r.add(vb::Variant(p_curEspecie), "VAL_PERC_ESP");
    r.add(vb::Variant(p_lngSubclave), "SUBCLAVE");
    r.add(vb::Variant(p_curSeguridadSocial), "GAS_SEG_SOC");
    return r;
}

}  // namespace

void ClsRetribucionesExe::Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) {
    const std::int32_t devengo = p_Fila.lngDevengo;
    const std::string clave = strClave(p_Fila);
    const std::int32_t subclave = p_Fila.lngSubclave;
    const vb::Currency importe = p_Fila.curImporte;
    const vb::Currency especie = p_Fila.curEspecie;
    const vb::Currency seguridadSocial = p_Fila.curSeguridadSocial;
    const vb::Currency cero;
    const bool delCertificado = booEjercicioCertificado(devengo, p_lngEjercicio);
    // Done before the key test, so rows with other keys still contribute; with zero amounts and
    // subkey 0 this record adds nothing to M10T_RESTO.
    if (delCertificado) Registros.add(registro(cero, cero, 0, seguridadSocial));
    if (clave != "L") return;
    // Earlier years lose their subkey: a row accrued in 2003 with subkey 1 goes to M10T_RESTO in a
    // 2005 certificate, not to M10T_DIET.
    if (devengo > 0 && devengo < p_lngEjercicio)
        Registros.add(registro(importe, especie, 0, cero));
    else if (delCertificado)
        Registros.add(registro(importe, especie, subclave, cero));
}

void ClsRetribucionesExe::ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long) {
    Sumar(p_M10T, "M10T_COTIZ", curRegistro(p_Registro, "GAS_SEG_SOC"));
    const std::int32_t subclave = p_Registro.item("SUBCLAVE").toLong();
    const char* destino = subclave == 1 ? "M10T_DIET" : subclave == 5 ? "M10T_INDEM" : "M10T_RESTO";
    Sumar(p_M10T, destino, curRegistro(p_Registro, "IMP_PERC_INT") + curRegistro(p_Registro, "VAL_PERC_ESP"));
}
