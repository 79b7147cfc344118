// Form-10T certificate rules.
#include <functional>
#include <initializer_list>

#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "validation/rules190/clsGesVal190.h"

namespace {

// The number is appended without padding, so fila("M10T_RI_", 2) gives "M10T_RI_2".
std::string fila(const char* prefijo, int n) { return prefijo + std::to_string(n); }

}  // namespace

// Goes through the object's property list and stops at the first refused amount, so one call adds
// at most one error 100.
bool clsGesVal190::booValidarNegativos(const ValoresObjeto& p_Objeto, const std::string& p_strObjeto,
                                       clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Validar Negativos", [&] {
        ListaNombres propiedades;
        goGestorObjetos().ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (const std::string& propiedad : propiedades) {
            if (vb::Trim(goGestorObjetos().strTipoDato(p_strObjeto, propiedad)) != "IMPORTE+") continue;
            if (goGestorObjetos().booAdmiteNegativo(p_strObjeto, propiedad)) continue;
            if (curValor(p_strObjeto, propiedad, p_Objeto) < vb::Currency()) {
                Informar(p_objListaErrores, 100, p_strObjeto, propiedad);
                return false;
            }
        }
        return true;
    });
}

bool clsGesVal190::booValidarM10T(const ValoresObjeto& p_M10T, const std::string&,
                                  clsListaErrores& p_objListaErrores) const {
    const std::string& objeto = strOBJ_M10T;
    const vb::Currency cero;
    // A step that meets an unexpected error fails the certificate too: its comparisons
    // cannot be trusted.
    ui::StepRunner reglas("Funciones generales de colecciones:booValidar");
    // Records the error and marks the run as failed without leaving the step, so a loop goes on
    // and can report several rows.
    auto falla = [&](std::int32_t codigo, const std::string& campo) {
        Informar(p_objListaErrores, codigo, objeto, campo);
        reglas.fail();
    };
    auto importe = [&](const std::string& propiedad) { return curValor(objeto, propiedad, p_M10T); };
    // Once a step has failed, the later ones are skipped, so the errors of one call come from a
    // single step.
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (reglas.ok()) reglas.step(cuerpo);
    };

    if (!booValidarNegativos(p_M10T, objeto, p_objListaErrores)) return false;
    paso([&] {
        for (int n = 1; n <= 3; ++n) {
            const vb::Currency ri = importe(fila("M10T_RI_", n)), cni = importe(fila("M10T_CNI_", n));
            const vb::Currency rai = importe(fila("M10T_RAI_", n)), ret = importe(fila("M10T_RET_", n));
            // The comparison needs a positive RI: 100 against a CNI of 120 gives error 27, while
            // an RI of 0 lets any CNI through. The RET check below has no such condition.
            if (ri > cero && cni > ri) falla(27, fila("M10T_CNI_", n));
            if (ret > rai) falla(26, fila("M10T_RET_", n));
        }
    });
    paso([&] {
        for (int n = 1; n <= 4; ++n) {
            const vb::Currency val = importe(fila("M10T_VAL_", n));
            const vb::Currency ingresos = importe(fila("M10T_IACR_", n)) + importe(fila("M10T_IACNR_", n));
            // Equality is refused too: with VAL 100, incomes of 60 + 40 give error 25 and 60 + 39
            // pass. The sum is reported on the IACR field, and a VAL of 0 turns the check off.
            if (val != cero && ingresos >= val) falla(25, fila("M10T_IACR_", n));
        }
    });
    paso([&] {
        for (int n = 1; n <= 2; ++n) {
            const std::int32_t ejercicio = lngValor(objeto, fila("M10T_AAD_", n), p_M10T);
            const vb::Currency aimp = importe(fila("M10T_AIMP_", n)), aret = importe(fila("M10T_ARET_", n));
            // A year of 0 is not checked; any positive year must be earlier than Ejercicio, which
            // is itself refused.
            if (ejercicio > 0 && ejercicio >= Ejercicio) falla(24, fila("M10T_AAD_", n));
            if (aret != cero && aret > aimp) falla(23, fila("M10T_ARET_", n));
        }
    });
    // Economic activities, then prizes: each withholding against its own amount.
    for (const auto& grupos : {std::initializer_list<const char*>{"M10T_PROF_", "M10T_AGRIC_", "M10T_OTRAS_"},
                               std::initializer_list<const char*>{"M10T_PR_DIN_", "M10T_PR_ESP_"}}) {
        // Each group is a step of its own: all its withholdings are compared, but a failure among
        // the activities leaves the prizes unchecked.
        paso([&] {
            for (const char* grupo : grupos) {
                const std::string retencion = std::string(grupo) + "RET";
                if (importe(retencion) > importe(std::string(grupo) + "IMP")) falla(21, retencion);
            }
        });
    }
    return reglas.ok();
}
