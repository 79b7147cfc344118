/*
 * Checks the values of a letter before they are accepted as correct. A rule reads its properties
 * as text through the object manager, answers true when they are acceptable, and otherwise appends
 * an entry to the caller's list; p_strCampo is written only on failure. nombresReglas translates
 * the letter's object into property names, which lets the same NIF, representative and free-text
 * rules serve three letters, while the act and guarantee rules are tied to RECURSO. The class
 * holds no state and the list is only appended to, so errors from several rules add up.
 */
#include "documents/model/clsValidaciones.h"

#include "common/UTL_BAS.h"
#include "data/objects/clsgestorObjetos.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "validation/fields/clsValBanco.h"
#include "validation/fields/clsValNIF.h"

namespace documentos {
namespace {

// The variant starts with the raw item and is then handed to the object manager, so the text
// returned is whatever RecuperarValor leaves in it.
std::string texto(const std::string& objeto, const std::string& propiedad, const ValoresObjeto& datos) {
    vb::Variant valor = datos.item(propiedad);
    objetos().RecuperarValor(objeto, propiedad, valor, datos);
    return valor.toString();
}

// A text of spaces counts as blank but "0" does not, which is why numeric properties are tested by
// value further down.
bool blanco(const std::string& s) { return vb::Trim(s).empty(); }

// The acts of which exactly one must be marked. Their order does not matter to the rule, which
// only counts marks.
constexpr const char* Actos[] = {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                                 "RECU_COMPENSA", "RECU_SANCION", "RECU_OTROS"};
constexpr const char* Garantias[] = {"RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"};

// True when a second `marca` follows the first in the text.
bool segundaMarca(const std::string& s, char marca) {
    // The second search starts just after the first hit: in "NSN" the mark is at 1 and nothing
    // follows from 2, so false; in "SNS" the search from 1 finds the one at 2, so true.
    const auto primera = s.find(marca);
    return primera != std::string::npos && s.find(marca, primera + 1) != std::string::npos;
}

}  // namespace

// Case is ignored but blanks are not trimmed. A name that is neither RECURSO nor RECTIFICACION
// gets the CONT_ names without any error. The values are given by position and must follow the
// member order of NombresReglas.
NombresReglas nombresReglas(const std::string& p_strObjeto) {
    const std::string o = vb::UCase(p_strObjeto);
    if (o == "RECURSO") return {"RECU_REC_NIF", "RECU_REP_NIF", "RECU_REP_", "RECU_ALEGACION", "RECU_DOC"};
    if (o == "RECTIFICACION") return {"RECT_CON_NIF", "RECT_REP_NIF", "RECT_REP_", "RECT_CON_ALEG", "RECT_CON_DOC"};
    return {"CONT_CON_NIF", "CONT_REP_NIF", "CONT_REP_", "CONT_CON_ALEG", "CONT_CON_DOC"};
}

// The entry is filled by position, and its order differs from the parameters: the type goes last,
// after both fields. Codes in use: 1 missing data, 2 wrong NIF, 3 wrong bank account, 4 appealed
// act, 5 guarantee without amount, 6 representative with the taxpayer's NIF.
void clsValidaciones::AnadirError(std::int32_t p_lngCodigo, const std::string& p_strObjeto,
                                  const std::string& p_strTipo, ErroresCarta& p_Errores,
                                  const std::string& p_strCampo1, const std::string& p_strCampo2) {
    ui::trapped<bool>("Añadir Error", false, [&] {
        p_Errores.push_back({p_lngCodigo, p_strObjeto, p_strCampo1, p_strCampo2, p_strTipo});
        return true;
    });
}

// Goes through the properties in the order the object manager lists them and stops at the first
// one missing, so a call adds at most one error. An empty p_strForm checks the whole object;
// otherwise only properties whose tag equals the form name count, ignoring case and outer blanks.
bool clsValidaciones::booCamposObligatorios(const std::string& p_strObjeto, std::string& p_strCampo,
                                            const std::string& p_strForm, const ValoresObjeto& p_Datos,
                                            ErroresCarta& p_Errores) {
    return ui::trappedBool("Campos obligatorios", [&] {
        ListaNombres propiedades;
        objetos().ObtenerListaPropiedades(p_strObjeto, propiedades);
        const std::string pantalla = vb::UCase(vb::Trim(p_strForm));
        for (const std::string& propiedad : propiedades) {
            const bool enPantalla =
                pantalla.empty() || vb::UCase(vb::Trim(objetos().strTag(p_strObjeto, propiedad))) == pantalla;
            if (enPantalla && objetos().booErrorDatoObligatorio(p_strObjeto, propiedad, p_Datos)) {
                AnadirError(1, p_strObjeto, "GRV", p_Errores, propiedad);
                p_strCampo = propiedad;
                return false;
            }
        }
        return true;
    });
}

// The same mandatory test for one property, whatever screen it belongs to. There is no p_strCampo
// because the caller already knows the property.
bool clsValidaciones::booCampoObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                          const ValoresObjeto& p_Datos, ErroresCarta& p_Errores) {
    return ui::trappedBool("Campo obligatorio", [&] {
        if (!objetos().booErrorDatoObligatorio(p_strObjeto, p_strPropiedad, p_Datos)) return true;
        AnadirError(1, p_strObjeto, "GRV", p_Errores, p_strPropiedad);
        return false;
    });
}

bool clsValidaciones::booNIF_Correcto(const std::string& p_strObjeto, std::string& p_strCampo,
                                      const ValoresObjeto& p_Datos, ErroresCarta& p_Errores,
                                      bool p_booContribuyente) {
    // The answer is kept outside the trapped block, whose own result is not used: inside, "return
    // true" merely ends the block, and only a failed check sets ok to false. The other rules with
    // a local ok work the same way.
    bool ok = true;
    ui::trapped<bool>("NIF correcto", false, [&] {
        const NombresReglas n = nombresReglas(p_strObjeto);
        const std::string propiedad = p_booContribuyente ? n.nifContribuyente : n.nifRepresentante;
        const std::string nif = texto(p_strObjeto, propiedad, p_Datos);
        // A letter may have no representative, so a blank NIF passes for that person only; a blank
        // taxpayer NIF still goes to the validator.
        if (!p_booContribuyente && blanco(nif)) return true;
        fields::clsValNIF validador;
        validador.strValor(nif);
        if (!validador.booVal_Correcto()) {
            AnadirError(2, p_strObjeto, "GRV", p_Errores, propiedad);
            p_strCampo = propiedad;
            ok = false;
        }
        return true;
    });
    return ok;
}

// The property names are fixed to the RECU_REC_ ones, so p_strObjeto has to be an object that owns
// them.
bool clsValidaciones::booDatosBancarios_Correctos(const std::string& p_strObjeto, std::string& p_strCampo,
                                                  const ValoresObjeto& p_Datos, ErroresCarta& p_Errores) {
    bool ok = true;
    ui::trapped<bool>("Datos bancarios correctos", false, [&] {
        const std::string entidad = texto(p_strObjeto, "RECU_REC_CODENT", p_Datos);
        const std::string sucursal = texto(p_strObjeto, "RECU_REC_CODSUC", p_Datos);
        const std::string dc = texto(p_strObjeto, "RECU_REC_DIGCON", p_Datos);
        const std::string cuenta = texto(p_strObjeto, "RECU_REC_NUMCTA", p_Datos);
        // The account is optional: four blank or zero parts add up to 0 and pass. Any figure makes
        // the sum positive, for instance entity 12 with the rest blank gives 12, and then the
        // account is validated as a whole, so a half-filled one is not skipped.
        if (vb::Val(entidad) + vb::Val(sucursal) + vb::Val(dc) + vb::Val(cuenta) <= 0) return true;
        fields::clsValBanco banco;
        banco.strEntidad(entidad);
        banco.strSucursal(sucursal);
        banco.strDC(dc);
        banco.strCuenta(cuenta);
        if (!banco.booValidar()) {
            AnadirError(3, p_strObjeto, "GRV", p_Errores, "RECU_REC_NUMCTA");
            p_strCampo = "RECU_REC_NUMCTA";
            ok = false;
        }
        return true;
    });
    return ok;
}

// Fails only when both texts are blank; either one is enough. This is the one rule whose entry has
// type AVI instead of GRV, and it names no property because filling either would satisfy it.
bool clsValidaciones::booAlegDocRellenas(const std::string& p_strObjeto, std::string& p_strCampo,
                                         const ValoresObjeto& p_Datos, ErroresCarta& p_Errores) {
    bool ok = true;
    ui::trapped<bool>("Alegaciones/documentación rellenas", false, [&] {
        const NombresReglas n = nombresReglas(p_strObjeto);
        if (blanco(texto(p_strObjeto, n.alegaciones, p_Datos)) && blanco(texto(p_strObjeto, n.documentacion, p_Datos))) {
            AnadirError(1, p_strObjeto, "AVI", p_Errores);
            p_strCampo = n.alegaciones;
            ok = false;
        }
        return true;
    });
    return ok;
}

// Three cases: no NIF and no other data means there is no representative, and the rule passes;
// data without a NIF makes the NIF missing; a NIF must differ from the taxpayer's and be
// accompanied by name and address. Whether the NIF itself is well formed is left to
// booNIF_Correcto.
bool clsValidaciones::booDatosRepresentanteCorrectos(const std::string& p_strObjeto, std::string& p_strCampo,
                                                     const ValoresObjeto& p_Datos, ErroresCarta& p_Errores) {
    return ui::trappedBool("Datos del representante correctos", [&] {
        const NombresReglas n = nombresReglas(p_strObjeto);
        const std::string& pre = n.prefijoRepresentante;
        const std::string nif = texto(p_strObjeto, pre + "NIF", p_Datos);
        if (blanco(nif)) {
            if (!booExisteDatoRepresentante(p_strObjeto, pre, p_Datos)) return true;
            AnadirError(1, p_strObjeto, "GRV", p_Errores, pre + "NIF");
            p_strCampo = pre + "NIF";
            return false;
        }
        const std::string contribuyente = texto(p_strObjeto, n.nifContribuyente, p_Datos);
        // Case and outer blanks are ignored, so "ab1 " equals "AB1". Two blank NIFs cannot meet
        // here, since a blank one has already returned above.
        if (vb::UCase(vb::Trim(nif)) == vb::UCase(vb::Trim(contribuyente))) {
            AnadirError(6, p_strObjeto, "GRV", p_Errores, pre + "NIF");
            return false;
        }
        // The helper answers true for a failing field and has then already added the error, so
        // nothing is appended here and the first failure ends the check.
        for (const char* campo : {"NOM", "VIA", "CPO", "MUN", "PRO"}) {
            if (booCampoRepresentante(pre + campo, p_strObjeto, p_Datos, p_Errores)) {
                p_strCampo = pre + campo;
                return false;
            }
        }
        return true;
    });
}

// The test depends on the declared type: TEXTO fails when blank, ENTERO when not numeric or zero,
// so "abc" and "0" fail and "7" passes. Numeric content is checked before the conversion to long.
// A property of another type passes untested.
bool clsValidaciones::booCampoRepresentante(const std::string& p_strPropiedad, const std::string& p_strObjeto,
                                            const ValoresObjeto& p_Datos, ErroresCarta& p_Errores) {
    return ui::trapped<bool>("Campo representante", false, [&] {
        const std::string tipo = vb::UCase(vb::Trim(objetos().strTipoDato(p_strObjeto, p_strPropiedad)));
        const std::string valor = texto(p_strObjeto, p_strPropiedad, p_Datos);
        bool falla = false;
        if (tipo == "TEXTO") falla = blanco(valor);
        else if (tipo == "ENTERO") falla = vb::Variant(valor).isNumeric() ? vb::Variant(valor).toLong() == 0 : true;
        if (falla) AnadirError(1, p_strObjeto, "GRV", p_Errores, p_strPropiedad);
        return falla;
    });
}

// The NIF is not looked at, because the caller asks only once it is known to be blank.
bool clsValidaciones::booExisteDatoRepresentante(const std::string& p_strObjeto, const std::string& p_strPrefijo,
                                                 const ValoresObjeto& p_Datos) {
    return ui::trapped<bool>("Existe dato representante", false, [&] {
        for (const char* campo : {"NOM", "VIA", "NUM", "PISO"})
            if (!blanco(texto(p_strObjeto, p_strPrefijo + campo, p_Datos))) return true;
        // Compared as a number, so a postal code of "0" or "00000" counts as not filled in.
        if (vb::Val(texto(p_strObjeto, p_strPrefijo + "CPO", p_Datos)) != 0) return true;
        for (const char* campo : {"MUN", "PRO", "TEL", "EMAIL"})
            if (!blanco(texto(p_strObjeto, p_strPrefijo + campo, p_Datos))) return true;
        return false;
    });
}

// Joins the seven marks into one text and requires exactly one. If an S is present only S is
// counted, otherwise X, so the rule works on stored values and on those already turned into
// crosses: "NSN" and "X" pass, "SNS" and "XX" fail, and so does a text with neither.
bool clsValidaciones::booActoRecurrido(std::string& p_strCampo, const ValoresObjeto& p_Datos,
                                       ErroresCarta& p_Errores) {
    bool ok = true;
    ui::trapped<bool>("Acto recurrido", false, [&] {
        std::string marcas;
        for (const char* acto : Actos) marcas += texto("RECURSO", acto, p_Datos);
        bool falla;
        if (marcas.find('S') != std::string::npos) falla = segundaMarca(marcas, 'S');
        else falla = marcas.find('X') == std::string::npos || segundaMarca(marcas, 'X');
        if (falla) {
            AnadirError(4, "RECURSO", "GRV", p_Errores);
            p_strCampo = "RECU_LIQ_ING_DEV";
            ok = false;
        }
        return true;
    });
    return ok;
}

// Unlike the acts, several guarantees may be marked together. One mark is enough to demand an
// amount other than zero; without marks the amount is not questioned.
bool clsValidaciones::booGarantia(std::string& p_strCampo, const ValoresObjeto& p_Datos, ErroresCarta& p_Errores) {
    bool ok = true;
    ui::trapped<bool>("Garantía", false, [&] {
        std::string marcas;
        for (const char* garantia : Garantias) marcas += texto("RECURSO", garantia, p_Datos);
        const bool marcada = marcas.find('S') != std::string::npos || marcas.find('X') != std::string::npos;
        // Starts as a zero Currency, the same value the comparison below takes as "no amount".
        vb::Variant importe = vb::Currency();
        objetos().RecuperarValor("RECURSO", "RECU_IMP_GARAN", importe, p_Datos);
        if (marcada && importe.toCurrency() == vb::Currency()) {
            AnadirError(5, "RECURSO", "GRV", p_Errores, "RECU_IMP_GARAN");
            p_strCampo = "RECU_IMP_GARAN";
            ok = false;
        }
        return true;
    });
    return ok;
}

}  // namespace documentos
