// Recipient amount rules.
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "validation/rules190/LectorObjeto.h"
#include "validation/rules190/PropiedadesPerceptor.h"
#include "validation/rules190/clsGesVal190.h"

namespace {

// Limits compared in double precision, as the form states them.
constexpr double ImporteMaximo = 10000000000.0;
constexpr double LimiteL12 = 30050.61;
constexpr double LimiteL15 = 60101.21;

// Strictly greater: an amount equal to the limit passes, so 30050.61 is accepted for subkey 12 and
// 30050.62 is not.
bool mayorQue(vb::Currency importe, double limite) { return importe.toDouble() > limite; }
vb::Currency absoluto(vb::Currency importe) { return importe < vb::Currency() ? -importe : importe; }

}  // namespace

bool clsGesVal190::booValidarImportes(const ValoresObjeto& p_Perceptor, const ValoresObjeto&,
                                      clsListaErrores& p_objListaErrores) const {
    const std::string& objeto = strOBJ_PERCEPTOR;
    const rules190::LectorObjeto perceptor(goGestorObjetos(), objeto, p_Perceptor);
    const vb::Currency cero;
    ui::StepRunner reglas("Validar Importes");
    // Adds the entry and marks the set as failed without leaving it, so one recipient can collect
    // several codes. A rule that must stop after a failure returns by itself.
    auto falla = [&](std::int32_t codigo, const char* campo) {
        Informar(p_objListaErrores, codigo, objeto, campo);
        reglas.fail();
    };

    vb::Currency impPercInt, valPercEsp, ingCuenEfec, ingCuenRep, cantNoInteg, retenPract, gasSegSoc, pensCompCony;
    std::int32_t totalDescend = 0, ejDevengo = 0, subclave = 0;
    std::string marcaGastos, claveComoEsta;
    // This step has to come first: the rules below work on these copies and do not go back to the
    // object. The expenses mark is normalised here, whereas the key is kept as stored because both
    // forms are needed.
    paso(reglas, [&] {
        impPercInt = perceptor.cur(rules190::perceptor::IMP_PERC_INT);
        valPercEsp = perceptor.cur(rules190::perceptor::VAL_PERC_ESP);
        ingCuenEfec = perceptor.cur(rules190::perceptor::ING_CUEN_EFEC);
        ingCuenRep = perceptor.cur(rules190::perceptor::ING_CUEN_REP);
        totalDescend = perceptor.lng(rules190::perceptor::TOTAL_DESCEND);
        cantNoInteg = perceptor.cur(rules190::perceptor::CANT_NO_INTEG);
        retenPract = perceptor.cur(rules190::perceptor::RETEN_PRACT);
        marcaGastos = vb::UCase(vb::Trim(perceptor.str(rules190::perceptor::MARCAGASTOS)));
        gasSegSoc = perceptor.cur(rules190::perceptor::GAS_SEG_SOC);
        pensCompCony = perceptor.cur(rules190::perceptor::PENS_COMP_CONY);
        ejDevengo = perceptor.lng(rules190::perceptor::EJ_DEVENGO);
        claveComoEsta = perceptor.str(rules190::perceptor::CLAVE_PER);
        subclave = perceptor.lng(rules190::perceptor::SUBCLAVE);
    });

    // Some rules compare the key normalised, others the key exactly as stored.
    const std::string clave = vb::UCase(vb::Trim(claveComoEsta));
    // With Ejercicio 2006, an accrual year of 2005 counts as earlier; 2006 does not, nor does 0,
    // which stands for no year given.
    const bool ejercicioAnterior = ejDevengo != 0 && ejDevengo < Ejercicio;
    // Combinations that admit no value in kind. This uses the normalised key, so a stored " c"
    // belongs here but not to grupoLCB1 or grupoABCM below, which need the exact upper-case
    // letter.
    const bool soloDineraria = clave == "C" || (clave == "B" && subclave == 1) ||
                               (clave == "L" && (subclave == 4 || subclave == 6 || subclave == 7 || subclave == 13));
    const bool grupoLCB1 = claveComoEsta == "L" || claveComoEsta == "C" || (claveComoEsta == "B" && subclave == 1);
    const bool grupoABCM =
        claveComoEsta == "A" || claveComoEsta == "B" || claveComoEsta == "C" || claveComoEsta == "M";
    const bool l12 = clave == "L" && subclave == 12;
    const bool l15 = clave == "L" && subclave == 15;

    // The absolute value bounds both signs, since a negative amount can be valid for an earlier
    // year.
    paso(reglas, [&] {
        if (mayorQue(absoluto(impPercInt), ImporteMaximo)) falla(99, "IMP_PERC_INT");
    });
    paso(reglas, [&] {
        if (l12 && mayorQue(impPercInt, LimiteL12)) falla(37, "IMP_PERC_INT");
    });
    paso(reglas, [&] {
        if (l15 && mayorQue(impPercInt, LimiteL15)) falla(38, "IMP_PERC_INT");
    });
    // Cash and value in kind may not have opposite signs. This step covers negative kind with
    // positive cash; code 43 below covers the reverse.
    paso(reglas, [&] {
        if (valPercEsp < cero && impPercInt > cero) falla(42, "IMP_PERC_INT");
    });
    // A negative amount is accepted only with an earlier accrual year: -100 passes with 2005 and
    // gives 36 with 2006 or 0.
    paso(reglas, [&] {
        if (impPercInt < cero && !ejercicioAnterior) falla(36, "IMP_PERC_INT");
    });
    paso(reglas, [&] {
        if (mayorQue(absoluto(valPercEsp), ImporteMaximo)) falla(99, "VAL_PERC_ESP");
    });
    paso(reglas, [&] {
        if (valPercEsp < cero && !ejercicioAnterior) falla(34, "VAL_PERC_ESP");
    });
    // One of the two amounts must differ from zero; a negative one is enough.
    paso(reglas, [&] {
        if (impPercInt == cero && valPercEsp == cero) falla(33, "IMP_PERC_INT");
    });
    paso(reglas, [&] {
        if (impPercInt < cero && valPercEsp > cero) falla(43, "VAL_PERC_ESP");
    });
    paso(reglas, [&] {
        if (soloDineraria && valPercEsp != cero) falla(39, "VAL_PERC_ESP");
    });
    // Subkeys 12 and 15 are not among those of soloDineraria, so codes 40 and 41 never come
    // together with 39.
    paso(reglas, [&] {
        if (!soloDineraria && l12 && mayorQue(valPercEsp, LimiteL12)) falla(40, "VAL_PERC_ESP");
    });
    paso(reglas, [&] {
        if (!soloDineraria && l15 && mayorQue(valPercEsp, LimiteL15)) falla(41, "VAL_PERC_ESP");
    });
    // Withholding, amount not included, compensatory pension and expenses are bounded on
    // the positive side only.
    paso(reglas, [&] {
        if (mayorQue(retenPract, ImporteMaximo)) falla(99, "RETEN_PRACT");
    });
    paso(reglas, [&] {
        if (mayorQue(cantNoInteg, ImporteMaximo)) falla(99, "CANT_NO_INTEG");
    });
    paso(reglas, [&] {
        if (claveComoEsta == "L" && retenPract != cero) falla(32, "RETEN_PRACT");
    });
    paso(reglas, [&] {
        if (claveComoEsta == "L" && cantNoInteg != cero) falla(31, "CANT_NO_INTEG");
    });
    // Withholding must stay below the cash amount: 100 on 100 already fails, and so does any
    // positive withholding when cash is zero or negative.
    paso(reglas, [&] {
        if (retenPract > cero && retenPract >= impPercInt) falla(30, "RETEN_PRACT");
    });
    paso(reglas, [&] {
        if (ingCuenEfec > cero && ingCuenEfec >= valPercEsp) falla(29, "ING_CUEN_EFEC");
    });
    paso(reglas, [&] {
        if (grupoLCB1 && ingCuenEfec != cero) falla(44, "ING_CUEN_EFEC");
    });
    // Unlike the two rules on 29 and 30, equality passes here: the amount passed on may reach the
    // whole payment on account.
    paso(reglas, [&] {
        if (ingCuenRep > cero && ingCuenRep > ingCuenEfec) falla(28, "ING_CUEN_REP");
    });
    paso(reglas, [&] {
        if (grupoLCB1 && ingCuenRep != cero) falla(45, "ING_CUEN_REP");
    });
    // Zero means nothing declared and ends the rule. Outside the four keys any other number gives
    // 98; within them 40 passes and 41 gives 46.
    paso(reglas, [&] {
        if (totalDescend == 0) return;
        if (!grupoABCM) falla(98, "TOTAL_DESCEND");
        else if (totalDescend > 40) falla(46, "TOTAL_DESCEND");
    });
    paso(reglas, [&] {
        if (cantNoInteg <= cero) return;
        if (!grupoABCM) {
            falla(98, "CANT_NO_INTEG");
            return;
        }
        vb::Currency base, pagado;
        std::int32_t codigoSuma = 0;
        if (impPercInt != cero) {
            // The amount not included can relate to cash or to kind, not both, so two non-zero
            // amounts end the rule with 48.
            if (valPercEsp != cero) {
                falla(48, "CANT_NO_INTEG");
                return;
            }
            base = impPercInt;
            pagado = retenPract;
            codigoSuma = 50;
        } else if (valPercEsp != cero) {
            base = valPercEsp;
            pagado = ingCuenEfec;
            codigoSuma = 51;
        }
        const bool claveM = claveComoEsta == "M";
        const double porcentaje = claveM ? 65.0 : 75.0;
        const std::int32_t codigoPorcentaje = claveM ? 101 : 49;
        // For key A with cash 1000 the limit is 750, for M it is 650. An amount of 720 with
        // withholding of 300 passes the 75 percent test for A but adds up to 1020, above 1000, and
        // gives 50. When both bases are zero the limit is 0, so the positive amount fails the
        // percentage first and codigoSuma is never reported as 0.
        const double limite = base.toDouble() / 100.0 * porcentaje;
        if (cantNoInteg.toDouble() > limite) falla(codigoPorcentaje, "CANT_NO_INTEG");
        else if (cantNoInteg + pagado > base) falla(codigoSuma, "CANT_NO_INTEG");
    });
    paso(reglas, [&] {
        if (marcaGastos == "S" && claveComoEsta != "A" && claveComoEsta != "M") falla(53, "MARCAGASTOS");
    });
    // The mark and an expenses amount exclude each other; the next step asks for one of them on
    // keys A and M when cash is positive and the year is not an earlier one.
    paso(reglas, [&] {
        if (marcaGastos == "S" && gasSegSoc != cero) falla(54, "MARCAGASTOS");
    });
    paso(reglas, [&] {
        if ((claveComoEsta == "A" || claveComoEsta == "M") && marcaGastos != "S" && gasSegSoc == cero &&
            impPercInt > cero && !ejercicioAnterior)
            falla(55, "MARCAGASTOS");
    });
    paso(reglas, [&] {
        if (mayorQue(gasSegSoc, ImporteMaximo)) falla(99, "GAS_SEG_SOC");
    });
    paso(reglas, [&] {
        if (gasSegSoc <= cero) return;
        if (!grupoABCM) {
            falla(98, "GAS_SEG_SOC");
            return;
        }
        // Cash 1000, kind 200, payment on account 50 and nothing passed on give 1250: expenses of
        // 1250 pass and 1300 give 56. A base of zero or less admits no positive expenses and gives
        // 57.
        const vb::Currency baseGastos = impPercInt + valPercEsp + ingCuenEfec - ingCuenRep;
        if (baseGastos > cero && gasSegSoc > baseGastos) falla(56, "GAS_SEG_SOC");
        else if (baseGastos <= cero) falla(57, "GAS_SEG_SOC");
    });
    paso(reglas, [&] {
        if (mayorQue(pensCompCony, ImporteMaximo)) falla(99, "PENS_COMP_CONY");
    });
    // The same four letters as grupoABCM, but on the normalised key, so a stored "a" is accepted
    // here. A negative pension also counts as present.
    paso(reglas, [&] {
        if (pensCompCony != cero && clave != "A" && clave != "B" && clave != "C" && clave != "M")
            falla(98, "PENS_COMP_CONY");
    });
    return reglas.ok();
}
