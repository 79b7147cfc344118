/*
 * Takes recipient rows in and later writes the accumulated records into an M10T object. Both
 * booAñadirRegistro overloads end in Añadir, one after converting a PERCEPTOR object with Leer.
 * booObtenerDatos10T then hands each entry of Registros to ObtenerRegistro, and the small helpers
 * read and write certificate properties by name. Errors are trapped at the public entry points and
 * turned into false.
 */
#include "main/cert10t/AcumuladorM10T.h"

#include "main/model/FuncionesEntidad.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

bool AcumuladorM10T::booAñadirRegistro(const DatosObjetos& p_Datos, std::int32_t p_lngEjercicioM10t) {
    ui::StepRunner paso(tituloAñadir_);
    // Leer finishes before Añadir starts, so a property that cannot be read leaves nothing added.
    paso.step([&] { Añadir(Leer(p_Datos.item("PERCEPTOR")), p_lngEjercicioM10t); });
    return paso.ok();
}

bool AcumuladorM10T::booAñadirRegistro(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicioM10t) {
    return ui::trappedBool(tituloAñadir_, [&] {
        Añadir(p_Fila, p_lngEjercicioM10t);
        return true;
    });
}

FilaPerceptor AcumuladorM10T::Leer(const ValoresObjeto& p_Perceptor) const {
    // Static, so the names are folded once and not for every recipient.
    static const vb::FoldedKey devengo("EJ_DEVENGO"), clave("CLAVE_PER"), subclave("SUBCLAVE"),
        importe("IMP_PERC_INT"), retencion("RETEN_PRACT"), especie("VAL_PERC_ESP"), efectuado("ING_CUEN_EFEC"),
        repercutido("ING_CUEN_REP"), noIntegrable("CANT_NO_INTEG"), seguridadSocial("GAS_SEG_SOC");
    FilaPerceptor fila;
    fila.lngDevengo = perceptor_.lng(devengo, p_Perceptor);
    fila.strClave = perceptor_.str(clave, p_Perceptor);
    fila.lngSubclave = perceptor_.lng(subclave, p_Perceptor);
    fila.curImporte = perceptor_.cur(importe, p_Perceptor);
    fila.curRetencion = perceptor_.cur(retencion, p_Perceptor);
    fila.curEspecie = perceptor_.cur(especie, p_Perceptor);
    fila.curEfectuado = perceptor_.cur(efectuado, p_Perceptor);
    fila.curRepercutido = perceptor_.cur(repercutido, p_Perceptor);
    fila.curNoIntegrable = perceptor_.cur(noIntegrable, p_Perceptor);
    fila.curSeguridadSocial = perceptor_.cur(seguridadSocial, p_Perceptor);
    return fila;
}

bool AcumuladorM10T::booObtenerDatos10T(DatosObjetos& p_M10T) {
    // Steps: a step that raises is shown and the next one still runs.
    ValoresObjeto* m10t = nullptr;
    bool ok = ui::trappedBool(tituloObtener_, [&] {
        m10t = &p_M10T.item(OBJ_M10T);
        AntesDeObtener();
        return true;
    });
    // Null only when the object itself could not be obtained. If AntesDeObtener raised, m10t is
    // already set: the records are still written, but the result is false.
    if (!m10t) return false;
    for (long i = 1; i <= Registros.count(); ++i)
        if (!ui::trappedBool(tituloObtener_, [&] {
                ObtenerRegistro(*m10t, Registros.item(i), i);
                return true;
            }))
            ok = false;
    return ok;
}

std::string AcumuladorM10T::strClave(const FilaPerceptor& p_Fila) { return vb::UCase(p_Fila.strClave); }

// Reads the current amount and writes back the sum: 100 plus 25.50 leaves 125.50.
void AcumuladorM10T::Sumar(ValoresObjeto& p_M10T, const std::string& p_strPropiedad, vb::Currency p_curImporte) const {
    const vb::FoldedKey propiedad(p_strPropiedad);
    certificado_.asignar(propiedad, vb::Variant(certificado_.cur(propiedad, p_M10T) + p_curImporte), p_M10T);
}

void AcumuladorM10T::Asignar(ValoresObjeto& p_M10T, const std::string& p_strPropiedad, const vb::Variant& p_valor) const {
    certificado_.asignar(vb::FoldedKey(p_strPropiedad), p_valor, p_M10T);
}

vb::Currency AcumuladorM10T::curCertificado(const ValoresObjeto& p_M10T, const std::string& p_strPropiedad) const {
    return certificado_.cur(vb::FoldedKey(p_strPropiedad), p_M10T);
}

// Expects the key in upper case, as strClave gives it. F counts only with subkey 1, so F with 2 is
// false, while A is true with any subkey and G with none.
bool AcumuladorM10T::booClaveComun(const std::string& p_strClave, std::int32_t p_lngSubclave) {
    for (const char* clave : {"A", "B", "C", "E", "F", "M"})
        if (p_strClave == clave) return p_strClave != "F" || p_lngSubclave == 1;
    return false;
}
