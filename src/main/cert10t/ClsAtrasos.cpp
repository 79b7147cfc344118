/*
 * Gathers ordinary payments accrued before the certificate's year, merging rows of the same
 * accrual year into one kept row as they arrive. The number of kept rows decides the layout when
 * the amounts are added, so every row must have been offered before the first one goes into the
 * certificate.
 */
#include "main/cert10t/ClsAtrasos.h"

namespace {
constexpr const char* Importes[] = {"IMP_PERC_INT", "RETEN_PRACT", "VAL_PERC_ESP", "ING_CUEN_EFEC", "CANT_NO_INTEG"};
}

void ClsAtrasos::Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) {
    const std::int32_t devengo = p_Fila.lngDevengo;
    const std::string clave = strClave(p_Fila);
    const std::int32_t subclave = p_Fila.lngSubclave;
    // In the order of Importes.
    const vb::Currency importes[] = {p_Fila.curImporte, p_Fila.curRetencion, p_Fila.curEspecie, p_Fila.curEfectuado,
                                     p_Fila.curNoIntegrable};
    // Names and amounts are paired by index in the loops below, so a new amount has to be added to
    // both lists at the same position.
    static_assert(std::size(importes) == std::size(Importes));
    if (!booEjercicioAnterior(devengo, p_lngEjercicio) || !booClaveComun(clave, subclave)) return;
    bool hallado = false;
    for (Registro& registro : Registros) {
        if (registro.item("EJ_DEVENGO").toLong() != devengo) continue;
        hallado = true;
        for (std::size_t i = 0; i < std::size(Importes); ++i)
            registro.item(Importes[i]) = vb::Variant(curRegistro(registro, Importes[i]) + importes[i]);
    }
    if (hallado) return;
    Registro registro;
    for (std::size_t i = 0; i < 4; ++i) registro.add(vb::Variant(importes[i]), Importes[i]);
    registro.add(vb::Variant(devengo), "EJ_DEVENGO");
    registro.add(vb::Variant(importes[4]), "CANT_NO_INTEG");
    Registros.add(std::move(registro));
}

void ClsAtrasos::ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long p_lngPosicion) {
    // One row per accrual year while there are at most two; beyond that all in row 1, no year.
    const bool porEjercicio = Registros.count() <= 2;
    // With 2004 and 2005 kept, the amounts go to M10T_AIMP_1 and M10T_AIMP_2; with 2003 as well,
    // all three sums land in M10T_AIMP_1.
    const long n = porEjercicio ? p_lngPosicion : 1;
    if (porEjercicio) Asignar(p_M10T, strFila("M10T_AAD_", n), vb::Variant(p_Registro.item("EJ_DEVENGO").toLong()));
    Sumar(p_M10T, strFila("M10T_AIMP_", n),
          curRegistro(p_Registro, "IMP_PERC_INT") + curRegistro(p_Registro, "VAL_PERC_ESP") -
              curRegistro(p_Registro, "CANT_NO_INTEG"));
    Sumar(p_M10T, strFila("M10T_ARET_", n),
          curRegistro(p_Registro, "RETEN_PRACT") + curRegistro(p_Registro, "ING_CUEN_EFEC"));
}
