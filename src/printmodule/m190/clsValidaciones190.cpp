/*
 * Validates the presenter, withholder and recipient records of a filing and prepares some of their
 * values for later use. Checks read properties by name through Lector, report errors with
 * Informar, which callers pair with a false result, or warnings with Avisar, which leave the
 * result alone. Some methods also rewrite the record: amounts go from cents to euros, signs are
 * folded in and the signature line is composed. Those conversions must run once per record,
 * because a second pass would divide by 100 again. Property lists and code tables are kept after
 * first use and shared by later calls.
 */
#include "printmodule/m190/clsValidaciones190.h"

#include <cstdio>
#include <stdexcept>

#include "data/db/FuncConversionYColecciones.h"
#include "data/db/FuncionesEspecialesObjetos.h"
#include "data/objects/clsgestorObjetos.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Date.h"
#include "platform/vb/Strings.h"
#include "printmodule/m190/FuncionesEspecialesObjetos.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsLstDescrip.h"
#include "printmodule/m190/clsPresentacion.h"
#include "printmodule/support/ClsGestorErrores.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorParametros.h"
#include "validation/fields/clsValNIF.h"

namespace m190 {

namespace {

// Typed reads of one instance through the object manager; a value that cannot be read
// leaves the initial one (empty text, 0).
class Lector {
public:
    // Keeps a reference to the manager and a pointer into the data set, so both must outlive the
    // reader. If the object has no instance in the set, the pointer is null and reads give empty
    // text or 0.
    Lector(const clsgestorObjetos& objetos, const DatosObjetos& datos, std::string objeto)
        : objetos(objetos), instancia(datos.find(objeto)), objeto(std::move(objeto)) {}
    // The variant starts with the type wanted, so a failed read still yields usable text; a value
    // that is not text also comes back empty.
    std::string str(const std::string& propiedad) const {
        vb::Variant v = std::string();
        if (instancia) objetos.RecuperarValor(objeto, propiedad, v, *instancia);
        return v.text() ? *v.text() : std::string();
    }
    std::int32_t lng(const std::string& propiedad) const {
        vb::Variant v = std::int32_t{0};
        if (instancia) objetos.RecuperarValor(objeto, propiedad, v, *instancia);
        return v.toLong();
    }
    vb::Currency cur(const std::string& propiedad) const {
        vb::Variant v = vb::Currency();
        if (instancia) objetos.RecuperarValor(objeto, propiedad, v, *instancia);
        return v.toCurrency();
    }

private:
    // Member order matters here: instancia is initialised before objeto, so the lookup reads the
    // name before it is moved away.
    const clsgestorObjetos& objetos;
    const ValoresObjeto* instancia;
    std::string objeto;
};

// Text made only of spaces counts as empty, so a blank fixed-width field is treated like a missing
// one.
bool vacio(const std::string& texto) { return vb::Trim(texto).empty(); }

// The largest amount a field of n digits holds, two of them decimals.
vb::Currency topeImporte(std::int32_t n) {
    // Builds 10 to the power n - 2 and takes off one cent: for n = 5 that is 1000 - 0.01 = 999.99.
    // Below 3 digits there is no room for a whole part, so callers check n first.
    vb::Currency tope = vb::Currency::fromInteger(1);
    for (int i = 0; i < n - 2; ++i) tope = tope * std::int64_t{10};
    return tope - vb::Currency::parse("0.01").value();
}

std::string dosDigitos(std::int32_t n, int ancho) {
    // Widened to 64 bits before negating, since the lowest 32-bit value has no positive
    // counterpart.
    std::string texto = std::to_string(n < 0 ? -static_cast<std::int64_t>(n) : n);
    // Zeros go in before the sign, so -5 at width 2 gives "-05". Longer numbers are kept whole:
    // 123 at width 2 stays "123".
    if (static_cast<int>(texto.size()) < ancho) texto.insert(0, static_cast<std::size_t>(ancho) - texto.size(), '0');
    return n < 0 ? "-" + texto : texto;
}

// Compares whole strings with case and spaces counting, so callers trim or upper-case first where
// that matters.
bool unaDe(const std::string& valor, std::initializer_list<const char*> lista) {
    for (const char* v : lista)
        if (valor == v) return true;
    return false;
}

// Whole cents: the division is exact, where a double loses the cents of totals past a trillion.
vb::Currency centimosAEuros(vb::Currency valor) { return vb::Currency::fromScaled(valor.scaled() / 100); }

// The recipient is identified by its own NIF or, when that is blank, by its representative's.
// Error details use the same choice, so a message names the NIF that was checked.
std::string nifPerceptor(const Lector& p) {
    const std::string nif = p.str("NIF_PER_2");
    return vacio(nif) ? p.str("NIF_REP_2") : nif;
}

}  // namespace

clsValidaciones190::clsValidaciones190() = default;
// Defined here, where clsLstDescrip is a complete type, as the unique_ptr members need in order to
// delete their tables.
clsValidaciones190::~clsValidaciones190() = default;

// Loads a code table on first use and keeps it in the caller's pointer and flag. A table that
// fails to load is kept too, with its flag false, so later calls return null at once without
// reading the catalogue again. Callers must handle null.
const clsLstDescrip* clsValidaciones190::lista(std::unique_ptr<clsLstDescrip>& p_Lista, bool& p_booCargada,
                                               const char* p_strTabla) {
    if (!p_Lista) {
        p_Lista = std::make_unique<clsLstDescrip>(objPresentacion->gdtbCatalogo);
        p_booCargada = p_Lista->booCargar_Descripciones(p_strTabla, "Codigo");
    }
    return p_booCargada ? p_Lista.get() : nullptr;
}

// Returns the properties of an object that belong to one record type, optionally only the amounts,
// in the order the object manager lists them. The list is built once per key and then returned by
// reference from the cache, which spares the metadata lookups for every record.
const std::vector<clsValidaciones190::PropiedadRegla>& clsValidaciones190::propiedades(const std::string& p_strObjeto,
                                                                                   const std::string& p_strTipo,
                                                                                   bool p_booImportes) {
    // The language is not part of the key, so descriptions stay in the language in force when the
    // list was first built.
    const std::string clave = p_strObjeto + "|" + p_strTipo + (p_booImportes ? "|IMPORTE" : "");
    auto hallada = colPropiedades.find(clave);
    if (hallada != colPropiedades.end()) return hallada->second;
    std::vector<PropiedadRegla> lista;
    ListaNombres nombres;
    objetos().ObtenerListaPropiedades(p_strObjeto, nombres);
    const std::string idioma = strIdioma();
    for (const auto& nombre : nombres) {
        // The tag of a property holds the record type it belongs to.
        if (objetos().strTag(p_strObjeto, nombre) != p_strTipo) continue;
        if (p_booImportes && objetos().strTipoDato(p_strObjeto, nombre) != "IMPORTE") continue;
        lista.push_back({nombre, objetos().strDescripcion(p_strObjeto, nombre, idioma),
                         objetos().lngNumero(p_strObjeto, nombre), std::nullopt});
        // A length under 3 leaves the limit unset; booValidarTopesImportes then raises the failure
        // itself for each record it checks.
        if (p_booImportes && lista.back().longitud >= 3) {
            try {
                lista.back().tope = topeImporte(lista.back().longitud);
            } catch (...) {  // formed again for each record, where it reports
            }
        }
    }
    return colPropiedades.emplace(clave, std::move(lista)).first->second;
}

// The manager is const, yet AsignarValor can be called through it because the values are written
// to the instance passed in, not to the manager.
const clsgestorObjetos& clsValidaciones190::objetos() const { return *objPresentacion->clsGestorObjetos; }

std::string clsValidaciones190::strIdioma() const { return objPresentacion->clsGestorParametros->strParametro("IDIOMA"); }

// Adds a serious error under this object's reference. It returns nothing and stops nothing: the
// calling check must set its own result to false.
void clsValidaciones190::Informar(const std::string& p_strCodigo, const std::string& p_strDetalle,
                                  mi::ListaErroresMI& p_Errores) {
    Principal::ColeccionarErrorGrave(*objPresentacion, p_strCodigo, strReferencia, p_Errores, p_strDetalle);
}

// Adds a warning of type "AVI" with its message in the current language. Unlike Informar it takes
// the declaration number and the reference from the caller, and the checks that use it still
// return true.
void clsValidaciones190::Avisar(const std::string& p_strCodigo, const std::string& p_strNIF, std::int32_t p_lngNumero,
                                const std::string& p_strReferencia, mi::ListaErroresMI& p_Errores) {
    const std::string texto = vb::Trim(objPresentacion->clsGestorMensajes->strMensaje(p_strCodigo, "AVI", strIdioma()));
    objPresentacion->clsGestorErrores->booActualizarColeccionErrores(p_lngNumero, p_strCodigo, "AVI",
                                                                     texto + "NIF: " + p_strNIF, p_strReferencia,
                                                                     p_Errores);
}

// Counts runs of characters separated by spaces or commas; booValidarNIF uses it to judge whether
// a name is complete. "GARCIA LOPEZ, ANA" gives 3, and empty text gives 0.
std::int16_t clsValidaciones190::intObtenerNumeroPalabras(const std::string& p_strTexto) {
    std::int16_t cuenta = 0;
    bool enPalabra = false;
    for (char c : p_strTexto) {
        if (c == ' ' || c == ',') {
            // A word is counted when a separator closes it, so the space after a comma adds
            // nothing.
            if (enPalabra) ++cuenta;
            enPalabra = false;
        } else {
            enPalabra = true;
        }
    }
    // The last word has no separator after it and is counted here.
    if (enPalabra) ++cuenta;
    return cuenta;
}

// Goes through the whole list without stopping at the first gap, so one pass reports each missing
// mandatory field by its description under code 095.
bool clsValidaciones190::booValidarDatosObligatorios(const ValoresObjeto& p_colValores, mi::ListaErroresMI& p_Errores,
                                                     const std::string& p_strObjeto, const std::string& p_strTipoReg) {
    return ui::trappedBool("Validar Datos Obligatorios", [&] {
        bool ok = true;
        for (const auto& propiedad : propiedades(p_strObjeto, p_strTipoReg, false)) {
            if (objetos().booErrorDatoObligatorio(p_strObjeto, propiedad.nombre, p_colValores)) {
                Informar("095", propiedad.descripcion, p_Errores);
                ok = false;
            }
        }
        return ok;
    });
}

bool clsValidaciones190::booValidarModeloEjercicio(std::int32_t p_lngEjercicio, const DatosObjetos& p_colDatos,
                                                   mi::ListaErroresMI& p_colErrores, const std::string& p_strObjeto,
                                                   const std::string& p_strTipoReg) {
    return ui::trappedBool("Validar Modelo Ejercicio", [&] {
        // The record type completes the property name, as in "EJERCICIO_2" for type 2. An absent
        // object reads as year 0 and so fails against a real year.
        if (Lector(objetos(), p_colDatos, p_strObjeto).lng("EJERCICIO_" + p_strTipoReg) == p_lngEjercicio) return true;
        Informar("834", "", p_colErrores);
        return false;
    });
}

// Checks one party's NIF and name; the type picks the object: 0 presenter, 1 and 8 the
// withholder's two records, 2 recipient. It works in stages: the NIF itself, then the name or the
// kind of entity, and last the comparisons between records, which run only if the earlier stages
// passed.
bool clsValidaciones190::booValidarNIF(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores,
                                       std::int16_t p_intTipo) {
    return ui::trappedBool("Validar NIF", [&] {
        // Types other than 0 and 2 read the withholder here; an unsupported one is turned away by
        // the switch below, before anything is reported.
        const char* objeto = p_intTipo == 0 ? "PRESENTADOR" : p_intTipo == 2 ? "PERCEPTOR" : "RETENEDOR";
        const Lector d(objetos(), p_Declaracion, objeto);
        std::string nif, nombre, codigo;
        switch (p_intTipo) {
            case 0: nif = d.str("NIF_PRE_0"); nombre = d.str("NOMBRE_PRE"); codigo = "811"; break;
            case 1: nif = d.str("NIF_RET_1"); nombre = d.str("NOMBRE_RET_1"); codigo = "802"; break;
            case 2:
                nif = nifPerceptor(d);
                nombre = d.str("NOM_PER_2");
                codigo = "810";
                break;
            case 8: nif = d.str("NIF_RET_8"); nombre = d.str("NOMBRE_RET_8"); codigo = "833"; break;
            default: return false;
        }
        fields::clsValNIF validador;
        validador.strValor(vb::Trim(nif));
        const std::string detalle = "NIF: " + validador.strValor();
        bool ok = true;
        // A correct NIF must also be recognised as a person or an entity. Failing this ends the
        // check, since the later rules depend on that kind.
        if (!validador.booVal_Correcto() || !(validador.booPF() || validador.booPJ())) {
            Informar(codigo, detalle, p_Errores);
            return false;
        }
        // A recipient may not carry the same NIF as the withholder of its own record.
        if (p_intTipo == 2 && vb::Trim(nif) == vb::Trim(d.str("NIF_RET_2"))) {
            Informar("995", detalle, p_Errores);
            ok = false;
        }
        if (validador.booPF()) {
            // Foreign persons need at least two words in the name, others at least three, such as
            // two surnames and a first name. "ANA GARCIA" therefore passes for a foreigner and
            // gives 012 otherwise.
            const bool extranjero = validador.booPFExtranjeroConNie() || validador.booPFExtranjeroConNieNoResidente() ||
                                    validador.booPFExtranjeroSinNie();
            const int palabras = intObtenerNumeroPalabras(nombre);
            if (extranjero && palabras < 2) {
                Informar("013", detalle, p_Errores);
                ok = false;
            } else if (!extranjero && palabras < 3) {
                Informar("012", detalle, p_Errores);
                ok = false;
            }
        } else if (p_intTipo == 2) {
            // An entity is accepted as recipient only if it is one of these four kinds, and then
            // only under the keys listed below. An association under key "A" gives 944.
            if (!(validador.booPJComunidadDeBienes() || validador.booPJAsociacion() ||
                  validador.booPJComunidadDePropietarios() || validador.booPJEntidadNoResidente())) {
                Informar("810", detalle, p_Errores);
                ok = false;
            } else if (!unaDe(d.str("CLAVE_PER"), {"F", "G", "H", "I", "K", "L"})) {
                Informar("944", detalle, p_Errores);
                ok = false;
            }
        }
        if (!ok) return false;
        switch (p_intTipo) {
            case 0:
                // The presenter's NIF is held in record types 0 and 6, and both copies must match
                // exactly. The contact name is looked at only once they do.
                if (d.str("NIF_PRE_0") != d.str("NIF_PRE_6")) {
                    Informar("811", "NIF: " + d.str("NIF_PRE_0"), p_Errores);
                    ok = false;
                } else if (intObtenerNumeroPalabras(d.str("NOM_CONTACTO")) < 2) {
                    Informar("014", "NIF: " + d.str("NIF_PRE_0"), p_Errores);
                    ok = false;
                }
                break;
            case 1:
                // The withholder's NIF and name are held in record types 1 and 8. The two
                // comparisons are independent, so both 833 and 832 can be reported for one record.
                if (d.str("NIF_RET_1") != d.str("NIF_RET_8")) {
                    Informar("833", "NIF: " + d.str("NIF_RET_1"), p_Errores);
                    ok = false;
                }
                if (d.str("NOMBRE_RET_1") != d.str("NOMBRE_RET_8")) {
                    Informar("832", "NIF: " + d.str("NIF_RET_1"), p_Errores);
                    ok = false;
                }
                break;
            case 2: {
                const std::string clave = vb::Trim(d.str("CLAVE_PER"));
                // Key C, and key B with subkey 1, are reserved for withholders that are state or
                // local bodies. An incorrect withholder NIF is not reported here, because its kind
                // cannot be judged.
                if (clave == "C" || (clave == "B" && d.lng("SUBCLAVE") == 1)) {
                    fields::clsValNIF retenedor;
                    retenedor.strValor(vb::Trim(d.str("NIF_RET_2")));
                    if (retenedor.booVal_Correcto() && !retenedor.booPJOrganismoEstatalLocal()) {
                        Informar("943", "NIF: " + d.str("NIF_RET_2"), p_Errores);
                        ok = false;
                    }
                }
                break;
            }
            case 8:
                if (intObtenerNumeroPalabras(d.str("NOM_CONTACTO")) < 2) {
                    Informar("014", "NIF: " + d.str("NIF_RET_8"), p_Errores);
                    ok = false;
                }
                break;
            default: break;
        }
        return ok;
    });
}

bool clsValidaciones190::booValidarDatosPerceptor(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores,
                                                  const std::string& p_strTipoReg) {
    return ui::trappedBool("Validar Datos del Perceptor", [&] {
        const Lector p(objetos(), p_Declaracion, "PERCEPTOR");
        const std::string representante = p.str("NIF_REP_" + p_strTipoReg);
        const std::string perceptor = p.str("NIF_PER_" + p_strTipoReg);
        // Exactly one of the two NIFs must be filled. Equal emptiness means both or neither, and
        // either case gives 941. Passing this leaves nifPerceptor a single NIF to choose in the
        // check that follows.
        if (vacio(representante) == vacio(perceptor)) {
            Informar("941", "NIF: " + perceptor, p_Errores);
            return false;
        }
        return booValidarNIF(p_Declaracion, p_Errores, 2);
    });
}

// Compares the amounts of one record type with the largest value their fields can hold. Failures
// are caught per property, so one unreadable amount makes the result false but the remaining ones
// are still checked.
bool clsValidaciones190::booValidarTopesImportes(const std::string& p_strObjeto, const formats::Valores& p_MAO,
                                                 const std::string& p_TipoRegistro, mi::ListaErroresMI& p_colErr) {
    bool ok = true;
    // A pointer, because the list is obtained inside the try block and used after it.
    const std::vector<PropiedadRegla>* lista = nullptr;
    try {
        lista = &propiedades(p_strObjeto, p_TipoRegistro, true);
    } catch (...) {
        ui::showFailure("Validar Topes Importes", ui::describeCurrentException());
        return false;
    }
    for (const auto& regla : *lista) {
        const std::string& propiedad = regla.nombre;
        try {
            const std::int32_t n = regla.longitud;
            // Thrown to reach the handler below, which shows the failure and moves on to the next
            // property.
            if (n < 3) throw std::runtime_error("Longitud de importe no válida: " + propiedad);
            // Without a cached limit it is worked out again, so an error in forming it appears for
            // this record too.
            const vb::Currency tope = regla.tope ? *regla.tope : topeImporte(n);
            const std::string texto = FuncionesEspecialesObjetos::strValorMAO(p_strObjeto, propiedad, p_MAO);
            vb::Currency importe = FuncConversionYColecciones::curFIC_MEM(
                FuncionesEspecialesObjetos::strConvertirValorFIC("IMPORTE", texto));
            // The limit applies to the size of the amount whatever its sign. With 5 digits, 999.99
            // and -999.99 pass and 1000.00 gives 862.
            if (importe < vb::Currency()) importe = -importe;
            if (importe > tope) {
                Informar("862", vb::Trim(regla.descripcion), p_colErr);
                ok = false;
            }
        } catch (...) {
            ui::showFailure("Validar Topes Importes", ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}

// Checks the province code of a record against the province list, and for type 0 also the
// postcode. The record type decides the property, the error code and whether 0, meaning no
// province given, is accepted.
bool clsValidaciones190::booValidar_CodigoProvincia(const DatosObjetos& p_colDatos, mi::ListaErroresMI& p_colErrores,
                                                    const std::string& p_strObjeto, const std::string& p_strTipo) {
    return ui::trappedBool("Validar Provincia", [&] {
        const Lector d(objetos(), p_colDatos, p_strObjeto);
        std::string propiedad, codigo;
        bool ceroAdmitido = false;
        if (p_strTipo == "0") propiedad = "PROVINCIA_COD", codigo = "831", ceroAdmitido = true;
        else if (p_strTipo == "6") propiedad = "COD_PRO_6", codigo = "831";
        else if (p_strTipo == "8") propiedad = "PROVINCIA_COD", codigo = "830", ceroAdmitido = true;
        else propiedad = "COD_PRO", codigo = "829";
        bool ok = true;
        // A code counts as listed only if it has a description that is not blank.
        auto listada = [&](const std::string& clave) {
            std::string descripcion;
            return objPresentacion->clsProvincias->booObtenerDescripcion(clave, descripcion) && !vacio(descripcion);
        };
        const std::int32_t provincia = d.lng(propiedad);
        // The expression is true when the province is wrong: a non-zero code must be listed under
        // its two-digit form, 5 as "05", while 0 is wrong only where the type does not admit it.
        if (provincia != 0 ? !listada(dosDigitos(provincia, 2)) : !ceroAdmitido) {
            Informar(codigo, "", p_colErrores);
            ok = false;
        }
        if (p_strTipo == "0") {
            const std::int32_t cp = d.lng("CP");
            // The postcode is a number and has lost its leading zero, so it is padded to five
            // digits before the province is taken: 8001 becomes "08001" and then "08". A postcode
            // of 0 is skipped.
            if (cp != 0 && !listada(dosDigitos(cp, 5).substr(0, 2))) {
                Informar("827", "", p_colErrores);
                ok = false;
            }
        }
        return ok;
    });
}

bool clsValidaciones190::booValidarSubclaves(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Subclave", [&] {
        const clsLstDescrip* tabla = lista(subclaves, booSubclavesCargadas, "MI_SUBCLAVES");
        const Lector p(objetos(), p_Declaracion, "PERCEPTOR");
        std::string descripcion;
        // The table key is the perception key followed by a two-digit subkey: "B" with 1 looks up
        // "B01".
        const std::string clave = p.str("CLAVE_PER") + dosDigitos(p.lng("SUBCLAVE"), 2);
        // A table that could not be loaded gives the same 945 as an unknown subkey, so a catalogue
        // problem rejects the recipient instead of letting it through.
        if (!tabla || !tabla->booObtenerDescripcion(clave, descripcion) || vacio(descripcion)) {
            Informar("945", "NIF: " + nifPerceptor(p), p_Errores);
            return false;
        }
        return true;
    });
}

bool clsValidaciones190::booValidarDiscapacidad(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Discapacidad", [&] {
        const clsLstDescrip* tabla = lista(discapacidades, booDiscapacidadesCargadas, "MI_DISCAPACIDAD");
        const Lector p(objetos(), p_Declaracion, "PERCEPTOR");
        std::string descripcion;
        // Here the number takes one digit, so "A" with 0 looks up "A0". Trimming removes the blank
        // left by an empty key.
        const std::string clave = vb::Trim(p.str("CLAVE_PER") + dosDigitos(p.lng("DISCAPACIDAD"), 1));
        if (!tabla || !tabla->booObtenerDescripcion(clave, descripcion) || vacio(descripcion)) {
            Informar("999", "NIF: " + nifPerceptor(p), p_Errores);
            return false;
        }
        return true;
    });
}

bool clsValidaciones190::booValidarClavePercepcion(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Clave de Percepción", [&] {
        const Lector p(objetos(), p_Declaracion, "PERCEPTOR");
        // Case is ignored but spaces are not: a key stored with a trailing blank is refused.
        if (unaDe(vb::UCase(p.str("CLAVE_PER")), {"A", "B", "C", "E", "F", "G", "H", "I", "K", "L", "M"})) return true;
        Informar("818", "NIF: " + nifPerceptor(p), p_Errores);
        return false;
    });
}

// Accepts accrual years from 1996 to 2006, or 0 for none. It takes the data as modifiable because
// 2006 is rewritten.
bool clsValidaciones190::booValidarEjDevengo(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Ejercicio de Devengo", [&] {
        const std::int32_t ejercicio = Lector(objetos(), p_Declaracion, "PERCEPTOR").lng("EJER_DEVEN");
        if (ejercicio > 2006) {
            Informar("946", "", p_Errores);
            return false;
        }
        if (ejercicio == 2006) {
            // 2006 is stored as 0, the value booValidar_Importes reads as no earlier accrual year.
            // Years 1996 to 2005 stay as they are.
            objetos().AsignarValor("PERCEPTOR", "EJER_DEVEN", std::int32_t{0}, p_Declaracion.item("PERCEPTOR"));
            return true;
        }
        // 0 is excluded from the lower limit because it means that no accrual year was given.
        if (ejercicio != 0 && ejercicio < 1996) {
            Informar("926", "", p_Errores);
            return false;
        }
        return true;
    });
}

// Checks the recipient's amounts against each other and against the perception key, and converts
// them to euros on the way. Values are read once into locals that the later rules share. Most
// blocks start only if no error has been found so far, yet within a block several codes can be
// reported together.
bool clsValidaciones190::booValidar_Importes(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    bool error = false;
    try {
        const Lector p(objetos(), p_Declaracion, "PERCEPTOR");
        const std::int32_t devengo = p.lng("EJER_DEVEN"), ejercicio = p.lng("EJERCICIO_2");
        const std::string clave = p.str("CLAVE_PER");
        const std::int32_t subclave = p.lng("SUBCLAVE"), ceuta = p.lng("CEUTA_MELILLA"), descendientes = p.lng("TOT_DESCEN");
        const std::string signoInt = p.str("SIGNO_PERC_INT"), signoEsp = p.str("SIGNO_PERC_ESP");
        vb::Currency dineraria = p.cur("IMP_PERC_INT"), especie = p.cur("VAL_PER_ESP"), retencion = p.cur("RET_PRACT"),
                     ingreso = p.cur("ING_CUEN_EFECT"), repercutido = p.cur("ING_CUEN_REP"),
                     noIntegrable = p.cur("CANT_NO_INTEG"), gastos = p.cur("GASTOS_SEG_SOC"),
                     pension = p.cur("PENSION_COMP_CONY");
        const std::string detalle = "NIF: " + nifPerceptor(p);
        const vb::Currency cero;
        auto informar = [&](const char* codigo) {
            Informar(codigo, detalle, p_Errores);
            error = true;
        };
        // Negative amounts, marked "N", are accepted only for an accrual year other than the
        // filing year. A year of 0 counts as the filing year.
        if (devengo == ejercicio || devengo == 0) {
            if (signoInt == "N") informar("947");
            if (signoEsp == "N") informar("948");
        }
        if (!error && dineraria == cero && especie == cero) informar("950");
        // Rejects a record that mixes a negative amount in one kind with a positive one in the
        // other. Amounts are still unsigned here, so the signs have to be looked at separately.
        if (!error && ((signoInt == "N" && vacio(signoEsp) && especie > cero) ||
                       (signoEsp == "N" && vacio(signoInt) && dineraria > cero)))
            informar("951");
        if (!error) {
            // Signs are folded in before the values are stored, and the rules below rely on signed
            // euros: 12345 marked "N" becomes -123.45.
            if (signoInt == "N") dineraria = -dineraria;
            if (signoEsp == "N") especie = -especie;
            dineraria = centimosAEuros(dineraria);
            especie = centimosAEuros(especie);
            retencion = centimosAEuros(retencion);
            ingreso = centimosAEuros(ingreso);
            repercutido = centimosAEuros(repercutido);
            noIntegrable = centimosAEuros(noIntegrable);
            gastos = centimosAEuros(gastos);
            pension = centimosAEuros(pension);
            ValoresObjeto& instancia = p_Declaracion.item("PERCEPTOR");
            const std::pair<const char*, vb::Currency> convertidos[] = {
                {"IMP_PERC_INT", dineraria}, {"VAL_PER_ESP", especie},      {"RET_PRACT", retencion},
                {"ING_CUEN_EFECT", ingreso}, {"ING_CUEN_REP", repercutido}, {"CANT_NO_INTEG", noIntegrable},
                {"GASTOS_SEG_SOC", gastos},  {"PENSION_COMP_CONY", pension}};
            // The record is updated at this point, before the remaining rules run, so it holds
            // euros even if one of them fails. Validating the same record again would convert and
            // negate it a second time.
            for (const auto& [propiedad, valor] : convertidos) objetos().AsignarValor("PERCEPTOR", propiedad, valor, instancia);
        }
        const auto euros = [](const char* texto) { return vb::Currency::parse(texto).value(); };
        // Key L allows no withholding, payment on account, charged-on payment or non-integrable
        // amount. The limits by subkey are tried only when these four are zero.
        if (!error && clave == "L") {
            if (retencion != cero) informar("952");
            if (ingreso != cero) informar("953");
            if (repercutido != cero) informar("954");
            if (noIntegrable != cero) informar("955");
            if (!error) {
                if (subclave == 4 || subclave == 6 || subclave == 7 || subclave == 13) {
                    if (especie != cero) informar("960");
                } else if (subclave == 12) {
                    // Cash and kind are each held to the limit on their own, not their sum: 30000
                    // in cash plus 30000 in kind passes for subkey 12.
                    if (dineraria > euros("30050.61")) informar("956");
                    if (especie > euros("30050.61")) informar("957");
                } else if (subclave == 15) {
                    if (dineraria > euros("60101.21")) informar("958");
                    if (especie > euros("60101.21")) informar("959");
                }
            }
        }
        // The same keys that booValidarNIF reserves for state or local bodies admit cash only,
        // hence no kind and no payments on account.
        if (!error && (clave == "C" || (clave == "B" && subclave == 1))) {
            if (especie != cero) informar("960");
            if (ingreso != cero) informar("953");
            if (repercutido != cero) informar("954");
        }
        if (!error && ceuta == 1 && unaDe(clave, {"H", "I", "K", "L"})) informar("961");
        // Keys that may carry descendants, social security expenses, non-integrable amounts and
        // spouse pensions; the rules below share this test.
        const bool deTrabajo = unaDe(clave, {"A", "B", "C", "M"});
        if (!error && descendientes != 0) {
            if (deTrabajo) {
                if (descendientes < 0 || descendientes > 40) informar("962");
            } else {
                informar("963");
            }
        }
        // Withholding must be strictly less than the cash amount: 100 withheld from 100 gives 964.
        // It is also refused on a negative cash amount.
        if (!error && retencion > cero && (signoInt == "N" || !(retencion < dineraria))) informar("964");
        if (!error) {
            // Payments on account belong to the amount in kind: what is charged on may equal the
            // payment, but the payment must stay strictly below the value in kind.
            if (repercutido > ingreso) informar("965");
            if (ingreso > cero && (signoEsp == "N" || !(ingreso < especie))) informar("966");
        }
        if (!error) {
            if (gastos > cero && !deTrabajo) informar("967");
            if (noIntegrable > cero && !deTrabajo) informar("968");
            const bool claveM = clave == "M";
            // The non-integrable part may reach 75% of cash plus kind, or 65% for key M. On 1000
            // that is 750 or 650, and the limit itself passes.
            const vb::Currency factor = claveM ? euros("0.65") : euros("0.75");
            if (noIntegrable > cero && (noIntegrable > factor * (dineraria + especie) || signoInt == "N"))
                informar(claveM ? "973" : "969");
            if (pension > cero && !deTrabajo) informar("970");
        }
        if (!error) {
            // Deductions that pass one by one can still exceed the income together: 1000 in cash
            // with 300 withheld and 750 non-integrable adds up to 1050 and gives 971.
            const vb::Currency s1 = retencion + ingreso + noIntegrable;
            if (s1 > cero && dineraria + especie < s1) informar("971");
            // Expenses are compared with income plus the part of the payment on account not
            // charged on: 1000 + 200 + 40 - 10 = 1230 is the most they may reach.
            const vb::Currency s2 = dineraria + especie + ingreso - repercutido;
            if (gastos != cero && (s2 <= cero || gastos > s2)) informar("972");
        }
    } catch (...) {
        ui::showFailure("Validar Importes del Perceptor", ui::describeCurrentException());
        // An exception counts as a failed check. Amounts already written to the record are not
        // restored.
        error = true;
    }
    return !error;
}

bool clsValidaciones190::booValidarDatosDeclarante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Datos del Declarante", [&] {
        bool ok = booValidarNIF(p_Declaracion, p_Errores, 1);
        // The summary record's NIF is checked only if the first one passed, which avoids reporting
        // 833 twice for one mismatch. The checks after it run in any case, so their findings
        // appear in the same pass.
        if (ok && !booValidarNIF(p_Declaracion, p_Errores, 8)) ok = false;
        if (!booValidar_CodigoProvincia(p_Declaracion, p_Errores, "RETENEDOR", "8")) ok = false;
        if (!booValidarTelefono("RETENEDOR", p_Declaracion, p_Errores)) ok = false;
        if (!booValidarFechaFirmaImpreso(p_Declaracion, p_Errores, "8")) ok = false;
        return ok;
    });
}

bool clsValidaciones190::booValidarDatosDeclaracion(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Datos de la Declaración", [&] {
        const Lector r(objetos(), p_Declaracion, "RETENEDOR");
        const std::string complementaria = r.str("COMPLEMENTARIA"), sustitutiva = r.str("SUSTITUTIVA");
        const std::string detalle = "NIF: " + r.str("NIF_RET_1");
        bool ok = true;
        // Only "C" or empty text is valid, and "S" or empty for the substitute mark; a blank space
        // is reported as an error.
        if (complementaria != "C" && !complementaria.empty()) {
            Informar("837", detalle, p_Errores);
            ok = false;
        }
        if (sustitutiva != "S" && !sustitutiva.empty()) {
            Informar("838", detalle, p_Errores);
            ok = false;
        }
        // A declaration cannot be both complementary and substitute. This is tested only when each
        // mark is valid, so one bad mark does not bring a second error.
        if (ok && !complementaria.empty() && !sustitutiva.empty()) {
            Informar("839", detalle, p_Errores);
            ok = false;
        }
        return ok;
    });
}

// Converts the twelve monthly amounts and the total to euros, adding up the months as it goes. A
// sum that differs from the total brings only warning 940.
bool clsValidaciones190::booValidarDatosAuxiliares(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Importes del Resumen Retenciones e Ingresos a cuenta", [&] {
        vb::Currency suma;
        clsLstDescrip meses(objPresentacion->gdtbCatalogo);
        if (!meses.booCargar_Descripciones("LISTA_MESES", "CODIGO")) return false;
        ValoresObjeto& dec = p_Declaracion.item("DEC_190");
        const Lector d(objetos(), p_Declaracion, "DEC_190");
        for (int mes = 1; mes <= 12; ++mes) {
            std::string nombre;
            // The month's description doubles as the property name: month 1 looks up "01", and the
            // upper-cased text names the amount to read. A missing description ends the check,
            // leaving earlier months already converted.
            if (!meses.booObtenerDescripcion(dosDigitos(mes, 2), nombre)) return false;
            nombre = vb::UCase(nombre);
            if (vacio(nombre)) return false;
            // Each amount is read before its own property is overwritten, so the reader still sees
            // cents here.
            const vb::Currency importe = centimosAEuros(d.cur(nombre));
            suma = suma + importe;
            objetos().AsignarValor("DEC_190", nombre, importe, dec);
        }
        const vb::Currency total = centimosAEuros(d.cur("TOTAL"));
        objetos().AsignarValor("DEC_190", "TOTAL", total, dec);
        if (total != suma) Avisar("940", Lector(objetos(), p_Declaracion, "RETENEDOR").str("NIF_RET_1"), 0, "", p_Errores);
        return true;
    });
}

bool clsValidaciones190::booValidarImportesDeclarante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Importes del Declarante", [&] {
        const Lector d(objetos(), p_Declaracion, "DEC_190");
        vb::Currency percepciones = d.cur("IMP_TOT_PER_IMPORTE");
        // The sign is held apart from the amount and is folded in before storing, so the stored
        // total is signed euros. The sign property is left unchanged, so a second call would flip
        // the amount back as well as divide it again.
        if (vb::UCase(d.str("IMP_TOT_PER_SIGNO")) == "N") percepciones = -percepciones;
        ValoresObjeto& dec = p_Declaracion.item("DEC_190");
        objetos().AsignarValor("DEC_190", "IMP_TOT_PER_IMPORTE", centimosAEuros(percepciones), dec);
        objetos().AsignarValor("DEC_190", "IMP_TOT_RET_ING_CUENTA", centimosAEuros(d.cur("IMP_TOT_RET_ING_CUENTA")), dec);
        return true;
    });
}

bool clsValidaciones190::booValidarTelefono(const std::string& p_strObjeto, const DatosObjetos& p_Declaracion,
                                            mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Telefono", [&] {
        const bool presentador = p_strObjeto == "PRESENTADOR";
        const std::string propiedad = presentador ? "TEL_PRE_6" : "TEL_RET_8";
        const Lector d(objetos(), p_Declaracion, p_strObjeto);
        const std::string telefono = d.str(propiedad);
        const std::string nif = d.str(presentador ? "NIF_PRE_0" : "NIF_RET_1");
        // A telephone is optional, so a blank one passes without a warning.
        if (vacio(telefono)) return true;
        const std::int32_t largo = objetos().lngNumero(p_strObjeto, propiedad);
        // The leading :: picks the global namespace of this name; without it the one inside m190
        // would be found. The length must equal the field's defined size, and a mismatch is only a
        // warning.
        if (!::FuncionesEspecialesObjetos::booSoloDigitos(telefono) || vb::Len(telefono) != largo)
            Avisar("998", nif, objPresentacion->intNumeroDeclaracionProceso(), strReferencia, p_Errores);
        return true;
    });
}

// Composes the printed signature line from place, day, month and year. Type 8 uses the
// declaration's own data with the withholder's NIF, and other types use the presenter's.
bool clsValidaciones190::booValidarFechaFirmaImpreso(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores,
                                                     const std::string& p_strTipo) {
    return ui::trappedBool("Validar Fecha Firma Impreso", [&] {
        const std::string objeto = p_strTipo == "8" ? "DEC_190" : "PRESENTADOR";
        const Lector firma(objetos(), p_Declaracion, objeto);
        const std::string lugar = firma.str("FIRMA_LOC_" + p_strTipo), mes = firma.str("FIRMA_MES_" + p_strTipo);
        const std::int32_t dia = firma.lng("FIRMA_DIA_" + p_strTipo), ano = firma.lng("FIRMA_ANO_" + p_strTipo);
        const std::string nif = p_strTipo == "8" ? Lector(objetos(), p_Declaracion, "RETENEDOR").str("NIF_RET_8")
                                                 : firma.str("NIF_PRE_0");
        std::string linea;
        // The month is held as text, so the day is tested against January, which admits 1 to 31.
        // The year must lie between 2006 and 2500.
        const bool valida = !vacio(mes) && ano >= 2006 && ano <= 2500 && vb::Date::isValidYMD(ano, 1, dia);
        if (!valida) {
            Avisar("997", nif, objPresentacion->intNumeroDeclaracionProceso(), strReferencia, p_Errores);
        } else {
            // With a place the line reads like "MADRID, 05 ENERO 2007"; without one it starts at
            // the day.
            if (!vacio(lugar)) linea = lugar + ", ";
            linea += dosDigitos(dia, 2) + " " + mes + " " + dosDigitos(ano, 4);
        }
        // Stored in both cases, so an invalid date clears any line the record held before.
        objetos().AsignarValor(objeto, "IMP_FIRMA", linea, p_Declaracion.item(objeto));
        return true;
    });
}

bool clsValidaciones190::booValidarTotalesPresentador(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Totales Presentador", [&] {
        // A presenter's filing must cover at least two withholders; an absent object reads as 0
        // and is reported with 847.
        if (Lector(objetos(), p_Declaracion, "PRESENTADOR").lng("TOT_RETENEDORES") >= 2) return true;
        Informar("847", "", p_Errores);
        return false;
    });
}

bool clsValidaciones190::booValidarDatosPresentador(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Datos del Presentador", [&] {
        // The four checks run regardless of each other's result, so one pass gathers the
        // presenter's errors and also sets the signature line when the NIF is wrong.
        bool ok = booValidarNIF(p_Declaracion, p_Errores, 0);
        if (!booValidarTelefono("PRESENTADOR", p_Declaracion, p_Errores)) ok = false;
        if (!booValidarFechaFirmaImpreso(p_Declaracion, p_Errores, "6")) ok = false;
        if (!booValidarTotalesPresentador(p_Declaracion, p_Errores)) ok = false;
        return ok;
    });
}

}  // namespace m190
