/*
 * Turns the recipient's payment rows into records of amount, withholding and non-integrable
 * amount, and adds them up by class in the certificate's numbered rows. The row of a class depends
 * on which classes occur, so AntesDeObtener must run once Registros is complete and before the
 * first ObtenerRegistro.
 */
#include "main/cert10t/ClsRetribucionesDin.h"

void ClsRetribucionesDin::Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) {
    const std::int32_t devengo = p_Fila.lngDevengo;
    const std::string clave = strClave(p_Fila);
    const std::int32_t subclave = p_Fila.lngSubclave;
    const vb::Currency importe = p_Fila.curImporte;
    const vb::Currency retencion = p_Fila.curRetencion;
    const vb::Currency especie = p_Fila.curEspecie;
    const vb::Currency noIntegrable = p_Fila.curNoIntegrable;
    if (!booEjercicioCertificado(devengo, p_lngEjercicio)) return;
    const vb::Currency cero;
    Registro registro;
    // Tested first and without the key check: such a row gives only its non-integrable amount,
    // with zeros that make clase() return SoloNoIntegrable.
    if (especie != cero && noIntegrable != cero) {
        registro.add(vb::Variant(cero), "IMP_PERC_INT");
        registro.add(vb::Variant(cero), "RETEN_PRACT");
        registro.add(vb::Variant(noIntegrable), "CANT_NO_INTEG");
    } else if (importe != cero && booClaveComun(clave, subclave)) {
        registro.add(vb::Variant(importe), "IMP_PERC_INT");
        registro.add(vb::Variant(retencion), "RETEN_PRACT");
        registro.add(vb::Variant(noIntegrable), "CANT_NO_INTEG");
    } else {
        return;
    }
    Registros.add(std::move(registro));
}

ClsRetribucionesDin::Clase ClsRetribucionesDin::clase(const Registro& p_Registro) {
    const vb::Currency cero;
    if (curRegistro(p_Registro, "CANT_NO_INTEG") == cero) return Ordinaria;
    if (curRegistro(p_Registro, "IMP_PERC_INT") == cero && curRegistro(p_Registro, "RETEN_PRACT") == cero)
        return SoloNoIntegrable;
    return ConNoIntegrable;
}

void ClsRetribucionesDin::AntesDeObtener() {
    bool hay[3] = {false, false, false};
    for (const Registro& registro : Registros) hay[clase(registro)] = true;
    long fila = 1;
    // Rows are numbered without gaps in this order: with only Ordinaria and SoloNoIntegrable
    // present, they get rows 1 and 2.
    for (Clase c : {ConNoIntegrable, Ordinaria, SoloNoIntegrable}) filas_[c] = hay[c] ? fila++ : 0;
}

void ClsRetribucionesDin::ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long) {
    const long n = filas_[clase(p_Registro)];
    Sumar(p_M10T, strFila("M10T_RI_", n), curRegistro(p_Registro, "IMP_PERC_INT"));
    Sumar(p_M10T, strFila("M10T_CNI_", n), curRegistro(p_Registro, "CANT_NO_INTEG"));
    // Taken from the running totals, not from this record, so the floor at 0 applies to the sums:
    // 100 less 150 gives 0, and a further 300 less 50 gives 400 - 200 = 200.
    vb::Currency sujeto = curCertificado(p_M10T, strFila("M10T_RI_", n)) - curCertificado(p_M10T, strFila("M10T_CNI_", n));
    if (sujeto < vb::Currency()) sujeto = vb::Currency();
    Asignar(p_M10T, strFila("M10T_RAI_", n), vb::Variant(sujeto));
    Sumar(p_M10T, strFila("M10T_RET_", n), curRegistro(p_Registro, "RETEN_PRACT"));
}
