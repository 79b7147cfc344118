// Summary declaration and filing total rules.
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "validation/rules190/clsGesVal190.h"

namespace {

// The scaled value counts ten-thousandths. The limit is inclusive, and nothing here bounds an
// amount from below.
const vb::Currency TopeResumen = vb::Currency::fromScaled(9999999999900);  // 999999999.99

// The month's property: the Castilian month name of entry "K_01" to "K_12".
std::string propiedadMes(const ListaCodigos& meses, int mes) {
    // Keys carry two digits, so month 3 reads "K_03" and month 11 reads "K_11". The text found
    // there becomes the property name, so it has to match the object's definition once trimmed and
    // in upper case.
    const std::string clave = (mes < 10 ? "K_0" : "K_") + std::to_string(mes);
    return vb::UCase(vb::Trim(meses.item(clave).DES_CAS));
}

}  // namespace

bool clsGesVal190::booValidarResumenRIC(vb::Currency p_curImporte, std::int32_t p_lngCodigo,
                                        const std::string& p_strCampo, clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Validar Resumen_RIC", [&] {
        if (p_curImporte <= TopeResumen) return true;
        Informar(p_objListaErrores, p_lngCodigo, strOBJ_DECLARACION, p_strCampo);
        return false;
    });
}

bool clsGesVal190::booValidarDeclaracion(const ValoresObjeto& p_Declaracion, const ListaCodigos& p_colMeses,
                                         const std::string&, clsListaErrores& p_objListaErrores) const {
    const std::string& objeto = strOBJ_DECLARACION;
    ui::StepRunner reglas("Validar Declaracion");
    bool algunMes = false;
    // One receiving variable for every amount: a month the catalogue cannot deliver keeps
    // the amount read before it.
    vb::Variant importe{vb::Currency()};
    // Yields zero when what was retrieved is not a Currency, so such a property passes the ceiling
    // and does not count as a month with an amount.
    auto leer = [&](const std::string& propiedad) {
        goGestorObjetos().RecuperarValor(objeto, propiedad, importe, p_Declaracion);
        return importe.type() == vb::VarType::Currency ? importe.toCurrency() : vb::Currency();
    };
    for (int mes = 1; mes <= 12; ++mes) {
        paso(reglas, [&] {
            const std::string propiedad = propiedadMes(p_colMeses, mes);
            const vb::Currency valor = leer(propiedad);
            if (!booValidarResumenRIC(valor, 66, propiedad, p_objListaErrores)) reglas.fail();
            // Any amount other than zero counts, a negative one included. The flag outlives the
            // step because the summary type rule below depends on it.
            if (valor != vb::Currency()) algunMes = true;
        });
    }
    // The total only has to respect the ceiling. It is not compared with the sum of the months and
    // does not touch algunMes.
    paso(reglas, [&] {
        if (!booValidarResumenRIC(leer("TOTAL"), 67, "TOTAL", p_objListaErrores)) reglas.fail();
    });
    // The summary type is judged only when the months and the total passed; otherwise the caller
    // gets the 66 and 67 entries alone.
    if (!reglas.ok()) return false;
    // Without any month amount, type "S" gives 102 on the whole object and a blank type gives 104,
    // while other types pass. With at least one month amount only "N" is refused, with 103, so a
    // blank type passes there. Case is ignored, but only the blank test trims.
    paso(reglas, [&] {
        const std::string tipo = strValor(objeto, "TIPO_RESUMEN", p_Declaracion);
        const std::string tipoMayusculas = vb::UCase(tipo);
        if (!algunMes) {
            if (tipoMayusculas == "S") {
                Informar(p_objListaErrores, 102, objeto, "$GENERAL");
                reglas.fail();
            } else if (vb::Trim(tipo).empty()) {
                Informar(p_objListaErrores, 104, objeto, "TIPO_RESUMEN");
                reglas.fail();
            }
        } else if (tipoMayusculas == "N") {
            Informar(p_objListaErrores, 103, objeto, "TIPO_RESUMEN");
            reglas.fail();
        }
    });
    return reglas.ok();
}

bool clsGesVal190::booValidarTotal(vb::Currency p_curImporte, const std::string& p_strCampo,
                                   clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Validar Total", [&] {
        // The ceiling follows the length the catalogue defines for the field: length 13 gives
        // eleven nines and .99, that is 99999999999.99, and the shortest accepted length, 3, gives
        // 9.99. Changing the definition therefore changes this rule.
        const std::int32_t longitud = goGestorObjetos().lngNumero(strOBJ_OTROS, p_strCampo);
        // (length - 2) nines and 0.99; a length that gives no such number cannot be checked.
        if (longitud < 3) vb::raise(vb::err::TypeMismatch);
        const auto tope = vb::Currency::parse(std::string(static_cast<std::size_t>(longitud - 2), '9') + ".99");
        // A long enough length builds a number Currency cannot hold; that is raised as an error,
        // not treated as an amount over the limit.
        if (!tope) vb::raise(vb::err::Overflow);
        if (p_curImporte <= *tope) return true;
        Informar(p_objListaErrores, 68, strOBJ_OTROS, p_strCampo);
        return false;
    });
}

bool clsGesVal190::booValidarTotCalculados(const ValoresObjeto& p_Otros, const std::string&,
                                           clsListaErrores& p_objListaErrores) const {
    ui::StepRunner reglas("Validar Totales Calculados");
    for (const char* campo : {"IMP_TOT_PER_IMPORTE", "IMP_TOT_RET_ING_CUENTA"}) {
        // A step per total, so both can be reported in one run.
        paso(reglas, [&] {
            if (!booValidarTotal(curValor(strOBJ_OTROS, campo, p_Otros), campo, p_objListaErrores)) reglas.fail();
        });
    }
    return reglas.ok();
}
