// Recipient rules.
#include <optional>

#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "validation/rules190/LectorObjeto.h"
#include "validation/rules190/PropiedadesPerceptor.h"
#include "validation/rules190/ReglasNif.h"
#include "validation/rules190/clsGesVal190.h"

namespace {

bool blanco(const std::string& texto) { return vb::Trim(texto).empty(); }

// The payment key as the key and additional-data rules compare it.
std::string claveNormalizada(const std::string& clave) { return vb::UCase(vb::Trim(clave)); }
// The sub-key and disability rules upper-case the key without trimming: a key with a blank
// around it has no sub-key list and takes "0" as its disability.
std::string claveSinRecortar(const std::string& clave) { return vb::UCase(clave); }

// The comparison is exact and case-sensitive, so callers pass a key that is already upper-cased.
bool unaDe(const std::string& clave, std::initializer_list<const char*> claves) {
    for (const char* c : claves)
        if (clave == c) return true;
    return false;
}

// The sub-key list of a payment key, or none for the keys that take sub-key 0.
const char* listaSubclave(const std::string& clave) {
    if (clave == "B") return "SUBCLAVE_B";
    if (clave == "F") return "SUBCLAVE_F";
    if (clave == "G") return "SUBCLAVE_G";
    if (clave == "H") return "SUBCLAVE_H";
    if (clave == "I") return "SUBCLAVE_I";
    if (clave == "L") return "SUBCLAVE_L";
    return nullptr;
}

// Walks the list from its first entry; `coincide` tells a match. After a failure the flag
// is left true, as the screens that call the code checks expect.
template <class F>
bool buscarCodigo(const ListaCodigos& lista, bool& encontrado, F coincide) {
    // The return value tells whether the walk finished and the flag whether a code matched. An
    // empty list therefore returns true with the flag false.
    encontrado = false;
    try {
        for (const EntradaLista& entrada : lista) {
            if (coincide(entrada)) {
                encontrado = true;
                break;
            }
        }
        return true;
    } catch (...) {
        // Because the flag is true here, a caller that looked at it alone would accept the code.
        // The rules below test the return value as well.
        encontrado = true;
        return false;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Code checks

bool clsGesVal190::booValidarCodClavePercepcion(const ListaCodigos& p_colClavePer, const std::string& p_strClavePer,
                                                bool& p_booCorrecta) const {
    // Only the key received is normalised; the list's CODIGO is compared as it stands, so " b"
    // finds an entry "B" but not an entry "b".
    const std::string clave = claveNormalizada(p_strClavePer);
    return buscarCodigo(p_colClavePer, p_booCorrecta, [&](const EntradaLista& e) { return e.CODIGO == clave; });
}

bool clsGesVal190::booValidarCodSubclave(const ListaCodigos& p_colSubclave, const std::string& p_strSubclave,
                                         bool& p_booCorrecta) const {
    // Both sides are compared as numbers, so "01" matches an entry "1". Text that does not start
    // with a number reads as 0 and matches an entry worth 0.
    const double subclave = vb::Val(p_strSubclave);
    return buscarCodigo(p_colSubclave, p_booCorrecta, [&](const EntradaLista& e) { return vb::Val(e.CODIGO) == subclave; });
}

bool clsGesVal190::booValidarCodDiscapacidad(const ListaCodigos& p_colDiscapacidad,
                                             const std::string& p_strDiscapacidad, bool& p_booCorrecta) const {
    // Compared as text once trimmed, unlike the sub-key: " 1" matches "1", but "01" does not.
    const std::string codigo = vb::Trim(p_strDiscapacidad);
    return buscarCodigo(p_colDiscapacidad, p_booCorrecta, [&](const EntradaLista& e) { return e.CODIGO == codigo; });
}

// ---------------------------------------------------------------------------------------
// Key, sub-key, disability, accrual year and additional data

bool clsGesVal190::booValidarClavePercepcion(const ValoresObjeto& p_Perceptor,
                                             clsListaErrores& p_objListaErrores) const {
    // Entry for checking the key alone. booValidarPerceptor has already read the key and calls
    // booValidarClave directly.
    return booValidarClave(p_Perceptor, claveNormalizada(rules190::LectorObjeto(goGestorObjetos(), strOBJ_PERCEPTOR, p_Perceptor).str(rules190::perceptor::CLAVE_PER)),
                           p_objListaErrores);
}

// Expects a key already trimmed and upper-cased. A key outside the list ends the check with error
// 64, and the CEUTAMELILLA rules are then not applied.
bool clsGesVal190::booValidarClave(const ValoresObjeto& p_Perceptor, const std::string& p_strClave,
                                   clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Validar Clave Percepción", [&] {
        const std::int32_t ceutaMelilla = rules190::LectorObjeto(goGestorObjetos(), strOBJ_PERCEPTOR, p_Perceptor).lng(rules190::perceptor::CEUTAMELILLA);
        bool encontrada = false;
        // A list that cannot be walked refuses the key as a key it does not hold.
        if (!booValidarCodClavePercepcion(lista("CLAVEPERCEPCION"), p_strClave, encontrada) || !encontrada) {
            Informar(p_objListaErrores, 64, strOBJ_PERCEPTOR, "CLAVE_PER");
            return false;
        }
        bool ok = true;
        // This error and the next exclude each other: a value of 1 clashes with four keys and is
        // reported on the key, while a value above 1 is refused with every key and reported on
        // CEUTAMELILLA itself.
        if (ceutaMelilla == 1 && unaDe(p_strClave, {"H", "I", "K", "L"})) {
            Informar(p_objListaErrores, 93, strOBJ_PERCEPTOR, "CLAVE_PER");
            ok = false;
        }
        if (ceutaMelilla > 1) {
            Informar(p_objListaErrores, 106, strOBJ_PERCEPTOR, "CEUTAMELILLA");
            ok = false;
        }
        return ok;
    });
}

bool clsGesVal190::booValidarSubclave(const ValoresObjeto& p_Perceptor, clsListaErrores& p_objListaErrores) const {
    return booValidarSubclaveDeClave(
        p_Perceptor, claveSinRecortar(rules190::LectorObjeto(goGestorObjetos(), strOBJ_PERCEPTOR, p_Perceptor).str(rules190::perceptor::CLAVE_PER)), p_objListaErrores);
}

bool clsGesVal190::booValidarSubclaveDeClave(const ValoresObjeto& p_Perceptor, const std::string& p_strClave,
                                             clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Validar Subclave", [&] {
        const std::int32_t subclave = rules190::LectorObjeto(goGestorObjetos(), strOBJ_PERCEPTOR, p_Perceptor).lng(rules190::perceptor::SUBCLAVE);
        // This result stands only for keys without a list. For a key with one, the search replaces
        // it, so sub-key 0 passes there only if the list holds it.
        bool correcta = subclave == 0;
        if (const char* nombreLista = listaSubclave(p_strClave)) {
            bool encontrada = false;
            // The number goes back to text because the code check takes text and reads it again
            // with Val. A list that cannot be walked counts as a sub-key not found.
            correcta = booValidarCodSubclave(lista(nombreLista), std::to_string(subclave), encontrada) && encontrada;
        }
        if (correcta) return true;
        Informar(p_objListaErrores, 64, strOBJ_PERCEPTOR, "SUBCLAVE");
        return false;
    });
}

bool clsGesVal190::booValidarDiscapacidad(const ValoresObjeto& p_Perceptor, clsListaErrores& p_objListaErrores) const {
    return booValidarDiscapacidadDeClave(
        p_Perceptor, claveSinRecortar(rules190::LectorObjeto(goGestorObjetos(), strOBJ_PERCEPTOR, p_Perceptor).str(rules190::perceptor::CLAVE_PER)), p_objListaErrores);
}

bool clsGesVal190::booValidarDiscapacidadDeClave(const ValoresObjeto& p_Perceptor, const std::string& p_strClave,
                                                 clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Validar Discapacidad", [&] {
        const std::string leida = rules190::LectorObjeto(goGestorObjetos(), strOBJ_PERCEPTOR, p_Perceptor).str(rules190::perceptor::DISCAPACIDAD);
        // A blank disability is treated as "0", which the keys without a disability list accept.
        // For A, B, C and M that "0" must still be found in the list.
        const std::string discapacidad = blanco(leida) ? std::string("0") : leida;
        if (unaDe(p_strClave, {"A", "B", "C", "M"})) {
            bool encontrada = false;
            if (booValidarCodDiscapacidad(lista("DISCAPACIDAD"), discapacidad, encontrada) && encontrada) return true;
            Informar(p_objListaErrores, 64, strOBJ_PERCEPTOR, "DISCAPACIDAD");
            return false;
        }
        if (discapacidad == "0") return true;
        Informar(p_objListaErrores, 98, strOBJ_PERCEPTOR, "DISCAPACIDAD");
        return false;
    });
}

bool clsGesVal190::booValidarEjDevengo(const ValoresObjeto& p_Perceptor, clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Validar Ejercicio Devengo", [&] {
        const std::int32_t ejercicio = rules190::LectorObjeto(goGestorObjetos(), strOBJ_PERCEPTOR, p_Perceptor).lng(rules190::perceptor::EJ_DEVENGO);
        // 0 passes as it is; any other year must lie between 1996 and Ejercicio, both included.
        // With an Ejercicio of 2006, 1995 and 2007 both give error 35.
        if (ejercicio == 0 || (ejercicio >= 1996 && ejercicio <= Ejercicio)) return true;
        Informar(p_objListaErrores, 35, strOBJ_PERCEPTOR, "EJ_DEVENGO");
        return false;
    });
}

bool clsGesVal190::booValidarDatosAdicionales(const ValoresObjeto& p_Perceptor, bool p_booEntidad,
                                              bool p_booOrganismoEstatal, clsListaErrores& p_objListaErrores) const {
    return booValidarDatosAdicionalesDeClave(p_Perceptor,
                                             claveNormalizada(rules190::LectorObjeto(goGestorObjetos(), strOBJ_PERCEPTOR, p_Perceptor).str(rules190::perceptor::CLAVE_PER)),
                                             p_booEntidad, p_booOrganismoEstatal, p_objListaErrores);
}

bool clsGesVal190::booValidarDatosAdicionalesDeClave(const ValoresObjeto& p_Perceptor, const std::string& p_strClave,
                                                     bool p_booEntidad, bool p_booOrganismoEstatal,
                                                     clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Validar Datos Adicionales", [&] {
        const std::int32_t subclave = rules190::LectorObjeto(goGestorObjetos(), strOBJ_PERCEPTOR, p_Perceptor).lng(rules190::perceptor::SUBCLAVE);
        bool ok = true;
        // The two rules are independent and both report on CLAVE_PER. An entity with key B and
        // sub-key 1, paid by a retainer that is not a state body, gets errors 60 and 61 in one
        // call.
        if (p_booEntidad && !unaDe(p_strClave, {"F", "G", "H", "I", "K", "L"})) {
            Informar(p_objListaErrores, 60, strOBJ_PERCEPTOR, "CLAVE_PER");
            ok = false;
        }
        // Key C needs a state body whatever its sub-key, key B only with sub-key 1.
        if ((p_strClave == "C" || (p_strClave == "B" && subclave == 1)) && !p_booOrganismoEstatal) {
            Informar(p_objListaErrores, 61, strOBJ_PERCEPTOR, "CLAVE_PER");
            ok = false;
        }
        return ok;
    });
}

// Keeps the last analysis together with the text it came from and repeats the work only when the
// text changes. The object belongs to this class: the pointer returned is to be used before a call
// with another NIF, which replaces it.
const fields::clsValNIF* clsGesVal190::analisisNifRetenedor(const std::string& p_strNif) const {
    if (!nifRetenedor_ || nifRetenedorTexto_ != p_strNif) {
        std::optional<fields::clsValNIF> analizado = rules190::nifAnalizado(p_strNif);
        // A NIF that gives no analysis returns null and leaves the stored pair as it was, so the
        // stored text still describes the stored object.
        if (!analizado) return nullptr;
        nifRetenedor_ = std::make_shared<const fields::clsValNIF>(std::move(*analizado));
        nifRetenedorTexto_ = p_strNif;
    }
    return nifRetenedor_.get();
}

// ---------------------------------------------------------------------------------------
// The rule set

bool clsGesVal190::booValidarPerceptor(const ValoresObjeto& p_Perceptor, const ValoresObjeto& p_Retenedor,
                                       const std::string& p_strIdioma, clsListaErrores& p_objListaErrores) const {
    const std::string& objeto = strOBJ_PERCEPTOR;
    const rules190::LectorObjeto perceptor(goGestorObjetos(), objeto, p_Perceptor);
    ui::StepRunner reglas("Validar Perceptor");
    // Does not leave the step that calls it; a step that must stop after an error needs its own
    // return.
    auto falla = [&](std::int32_t codigo, const std::string& campo) {
        Informar(p_objListaErrores, codigo, objeto, campo);
        reglas.fail();
    };
    // Fetched once, ahead of the steps, and used by both province rules.
    const ListaCodigos& provincias = lista("PROVINCIAS");
    // These variables carry results from one step to later ones: the NIF step fills nif, analizado
    // and the two flags, and the key step fills clave. The name and additional-data steps read
    // them, so the order of the steps matters.
    std::string nif;
    std::optional<fields::clsValNIF> analizado;
    std::string clave;
    bool entidad = false;
    bool organismoEstatal = false;

    paso(reglas, [&] {
        // The rule receives the error list itself, so the step only marks the failure; calling
        // falla here would add a second error. The other steps that delegate to a rule do the
        // same.
        if (!booValidarCamposObligatorios(objeto, p_Perceptor, p_objListaErrores)) reglas.fail();
    });
    paso(reglas, [&] {
        nif = perceptor.str(rules190::perceptor::NIF);
        const std::string nifRetenedor = strValor(strOBJ_RETENEDOR, "NIF", p_Retenedor);
        // Blanks at the ends and letter case are ignored, so " x1" and "X1" count as the same NIF.
        // Two blank NIFs are equal too and give error 89.
        if (vb::UCase(vb::Trim(nif)) == vb::UCase(vb::Trim(nifRetenedor))) {
            falla(89, "NIF");
            // Leaves analizado empty and both flags false.
            return;
        }
        // One analysis of the NIF serves its checks here and in the name rule.
        analizado = rules190::nifAnalizado(nif);
        // When the NIF gives no analysis, the checks fall back to the versions that work on its
        // text.
        if (!(analizado ? analizado->booVal_Correcto() : booValidarNif(nif))) falla(2, "NIF");
        // Runs only if nothing has failed so far, so a NIF just refused with error 2 does not get
        // error 70 as well.
        if (reglas.ok() && !(analizado ? rules190::booValidarNifComunidadAsociacion(*analizado, entidad)
                                       : rules190::booValidarNifComunidadAsociacion(nif, entidad)))
            falla(70, "NIF");
        // Reached even when the recipient's NIF has failed, since it depends only on the retainer.
        const fields::clsValNIF* analizadoRetenedor = analisisNifRetenedor(nifRetenedor);
        organismoEstatal = analizadoRetenedor ? rules190::booValidarNifOrganismoEstatal(*analizadoRetenedor)
                                              : rules190::booValidarNifOrganismoEstatal(nifRetenedor);
    });
    paso(reglas, [&] {
        // Only a COD_REP of "0" selects the recipient's own name. Any other value, a blank one
        // included, makes NOMBRE_REP the field that is checked and reported.
        const bool titular = vb::Trim(perceptor.str(rules190::perceptor::COD_REP)) == "0";
        const std::string campo = titular ? "NOMBRE" : "NOMBRE_REP";
        const std::string nombre = perceptor.str(titular ? rules190::perceptor::NOMBRE : rules190::perceptor::NOMBRE_REP);
        // A blank name gets error 1 and skips the name rule. Otherwise the rule receives the
        // analysis made in the NIF step, or null if there was none.
        if (blanco(nombre)) falla(1, campo);
        else if (!booValidarNombre(nif, nombre, objeto, campo, p_objListaErrores, analizado ? &*analizado : nullptr))
            reglas.fail();
    });
    paso(reglas, [&] {
        if (!booCodigoProvinciaValido(provincias, perceptor.str(rules190::perceptor::PROVINCIA_COD)))
            falla(91, "PROVINCIA_COD");
    });
    paso(reglas, [&] {
        if (!booProvinciaValida(provincias, perceptor.str(rules190::perceptor::PROVINCIA), p_strIdioma))
            falla(64, "PROVINCIA");
    });
    paso(reglas, [&] {
        const std::string leida = perceptor.str(rules190::perceptor::CLAVE_PER);
        // One reading gives two forms of the key. A stored " B" passes the key list as "B", but
        // the sub-key rule sees " B", finds no list for it and accepts only sub-key 0.
        clave = claveNormalizada(leida);
        if (!booValidarClave(p_Perceptor, clave, p_objListaErrores)) {
            reglas.fail();
            // A refused key ends the step, so no sub-key or disability errors are added that would
            // depend on it. With an accepted key both rules run, and both can report.
            return;
        }
        if (!booValidarSubclaveDeClave(p_Perceptor, claveSinRecortar(leida), p_objListaErrores)) reglas.fail();
        if (!booValidarDiscapacidadDeClave(p_Perceptor, claveSinRecortar(leida), p_objListaErrores)) reglas.fail();
    });
    paso(reglas, [&] {
        if (!booValidarEjDevengo(p_Perceptor, p_objListaErrores)) reglas.fail();
    });
    paso(reglas, [&] {
        if (!booValidarImportes(p_Perceptor, p_Retenedor, p_objListaErrores)) reglas.fail();
    });
    paso(reglas, [&] {
        // Uses the key and flags left by the earlier steps, so it must stay after them.
        if (!booValidarDatosAdicionalesDeClave(p_Perceptor, clave, entidad, organismoEstatal, p_objListaErrores))
            reglas.fail();
    });
    paso(reglas, [&] {
        // Both signs are checked even if the first fails. Blank, "N" and " n" pass, anything else
        // gives error 107, and given() supplies the field name for the report.
        for (const vb::FoldedKey* campo : {&rules190::perceptor::SIGNO_PERC_ESP, &rules190::perceptor::SIGNO_PERC_INT}) {
            const std::string signo = vb::UCase(vb::Trim(perceptor.str(*campo)));
            if (!signo.empty() && signo != "N") falla(107, std::string(campo->given()));
        }
    });
    return reglas.ok();
}
