/*
 * Creates, validates and exports a form-10T declaration, held as a collection of three named
 * objects whose properties are read and written through the object manager. Validation has a
 * declarant half and a form half; the checks add their errors to one shared list through Anotar,
 * and most go on after an error so that one pass reports several. strReferencia is shared state:
 * the validating methods load it before they note anything, because Anotar stamps it on every
 * entry. The amounts are first gathered into a vector indexed by box number and then compared with
 * each other.
 */
#include "printmodule/m10t/clsDeclaracion.h"

#include <algorithm>
#include <cstdio>

#include "data/objects/clsgestorObjetos.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "printmodule/m10t/clsMI10T.h"
#include "printmodule/m190/clsValidaciones190.h"
#include "printmodule/support/ClsGestorErrores.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorParametros.h"
#include "validation/fields/clsValFecha.h"
#include "validation/fields/clsValNIF.h"

namespace m10t {

namespace {

// These are the keys of the declaration's collection, and their order is the order in which the
// exports gather data. The methods below repeat the names as literals, so a change here must be
// made there too.
constexpr const char* Objetos[] = {"DECLARANTE", "DEC10T", "OTROS"};
// Boxes 28 to 33 may be filled only when the declaration's EJERCICIO equals this year; see
// booValidarImportes.
constexpr std::int32_t EjercicioPrograma = 2006;

// For these persons the name checks ask for two words where others need three.
bool esExtranjero(const fields::clsValNIF& nif) {
    return nif.booPFExtranjeroConNie() || nif.booPFExtranjeroConNieNoResidente() || nif.booPFExtranjeroSinNie();
}

// The width is a minimum: ceros(7, 2) gives "07", while ceros(123, 2) gives "123" uncut.
std::string ceros(long valor, int cifras) {
    char texto[24];
    std::snprintf(texto, sizeof texto, "%0*ld", cifras, valor);
    return texto;
}

}  // namespace

// The language of the messages, taken from the run's parameters. The signature line follows the
// declaration's own IDIOMA property instead.
std::string clsDeclaracion::strIdioma() const { return clsGestorParametros->strParametro("IDIOMA"); }

void clsDeclaracion::Anotar(const std::string& p_strCodigo, const std::string& p_strTipo,
                            const std::string& p_strDetalle, mi::ListaErroresMI& p_Errores) {
    // The detail is joined straight on to the trimmed message, so a caller that wants a blank or a
    // colon between them passes it in the detail.
    const std::string texto = vb::Trim(vb::Trim(clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdioma())) +
                                       p_strDetalle);
    clsGestorErrores->booActualizarColeccionErrores(intNumero, p_strCodigo, p_strTipo, texto, strReferencia, p_Errores);
}

std::string clsDeclaracion::strTexto(const DatosObjetos& p_Declaracion, const std::string& p_strObjeto,
                                     const std::string& p_strPropiedad) const {
    // Starts as empty text, which is what the caller gets if RecuperarValor leaves it as it is.
    vb::Variant valor = std::string();
    clsGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Declaracion.item(p_strObjeto));
    return valor.toString();
}

void clsDeclaracion::AsignarTexto(DatosObjetos& p_Declaracion, const std::string& p_strObjeto,
                                  const std::string& p_strPropiedad, const std::string& p_strValor) const {
    clsGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, p_strValor, p_Declaracion.item(p_strObjeto));
}

// ---- The object ----

bool clsDeclaracion::booAgregarObjeto(const std::string& p_strObjeto, DatosObjetos& p_Declaracion) {
    return ui::trappedBool("Agregar Objeto", [&] {
        // The key is stored trimmed and in capitals, the form in which the other methods look it
        // up.
        const std::string nombre = vb::UCase(vb::Trim(p_strObjeto));
        ValoresObjeto instancia;
        if (!clsGestorObjetos->booCrearObjeto(nombre, instancia)) return false;
        p_Declaracion.add(std::move(instancia), nombre);
        return true;
    });
}

bool clsDeclaracion::booNuevo(DatosObjetos& p_Declaracion) {
    return ui::trappedBool("Nuevo", [&] {
        // Stops at the first object that cannot be created; those added before it stay in the
        // collection.
        for (const char* objeto : Objetos)
            if (!booAgregarObjeto(objeto, p_Declaracion)) return false;
        return true;
    });
}

bool clsDeclaracion::booValidar(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar", [&] {
        // Each half runs into its own variable. Joining the two calls directly with && would skip
        // the second after a failure in the first, and its errors would be missing from the list.
        const bool declarante = booValidarDeclarante(p_Declaracion, p_Errores);
        const bool declaracion = booValidarObjDeclaracion(p_Declaracion, p_Errores);
        return declarante && declaracion;
    });
}

bool clsDeclaracion::booValidarObjDeclaracion(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Declaración", [&] {
        strReferencia = strTexto(p_Declaracion, "DEC10T", "IMP_REFERENCIA");
        // Missing mandatory data ends the check here, so the errors of the three checks below are
        // not noted in that case.
        if (!booValidarDatosObligatorios(p_Declaracion.item("DEC10T"), p_Errores, "DEC10T", strReferencia)) return false;
        const bool modelo = booValidarEjercicioModeloPeriodo(p_Declaracion, p_Errores);
        // This check also writes to the declaration: it fills IMP_FIRMA or blanks the place and
        // date, so the printed data has to be gathered after validation.
        const bool firma = booValidarLocalidadFechaFirma(p_Declaracion, p_Errores);
        const bool importes = booValidarImportes(p_Declaracion, p_Errores);
        return modelo && firma && importes;
    });
}

// The last argument is not used. When an object is refused, p_MAC_IMP keeps what the earlier
// objects put in it.
bool clsDeclaracion::booObtenerMAC_IMP(const DatosObjetos& p_ValoresDeclaracion, MAC& p_MAC_IMP, bool) {
    return ui::trappedBool("Obtener MAC IMP", [&] {
        p_MAC_IMP.clear();
        for (const char* objeto : Objetos)
            if (!clsGestorObjetos->booObtenerMAC_IMP(p_ValoresDeclaracion.item(objeto), objeto, p_MAC_IMP, false, "C"))
                return false;
        return true;
    });
}

bool clsDeclaracion::booObtenerMAC_FIC(const DatosObjetos& p_ValoresDeclaracion, formats::Valores& p_MAC_FIC) {
    return ui::trappedBool("Obtener MAC FIC", [&] {
        p_MAC_FIC.clear();
        // Everything is gathered in local collections first, so p_MAC_FIC stays empty when an
        // object is refused.
        MAC fichero;
        for (const char* objeto : Objetos)
            if (!clsGestorObjetos->booObtenerMAC_FIC(p_ValoresDeclaracion.item(objeto), objeto, fichero, vb::Variant(false)))
                return false;
        TablaPartidas tabla;
        for (const char* objeto : Objetos)
            if (!clsGestorObjetos->booObtenerTablaPartidas(p_ValoresDeclaracion.item(objeto), objeto, tabla, false))
                return false;
        // These collections count from 1, and each value keeps the key it had.
        for (long i = 1; i <= fichero.count(); ++i) p_MAC_FIC.add(vb::Variant(fichero.item(i)), fichero.keyAt(i));
        auto partidas = formats::nuevosValores();
        for (long i = 1; i <= tabla.count(); ++i) partidas->add(vb::Variant(tabla.item(i).VALOR), tabla.keyAt(i));
        // The boxes go in as one nested collection under a single key, beside the plain fields and
        // not mixed with them.
        p_MAC_FIC.add(formats::comoVariant(partidas), "TABLA_PARTIDAS");
        return true;
    });
}

// ---- Identity, model and signature ----

bool clsDeclaracion::booValidarDatosObligatorios(const ValoresObjeto& p_Objeto, mi::ListaErroresMI& p_Errores,
                                                 const std::string& p_strObjeto,
                                                 const std::string& p_strReferenciaDeclaracion) {
    return ui::trappedBool("Validar Datos Obligatorios", [&] {
        strReferencia = p_strReferenciaDeclaracion;
        const std::string idioma = strIdioma();
        ListaNombres propiedades;
        clsGestorObjetos->ObtenerListaPropiedades(p_strObjeto, propiedades);
        bool ok = true;
        // Goes through all the properties, so every missing one gets its own entry, with its
        // description as the detail.
        for (const std::string& propiedad : propiedades)
            if (clsGestorObjetos->booErrorDatoObligatorio(p_strObjeto, propiedad, p_Objeto)) {
                Anotar("095", "GRV", vb::Trim(clsGestorObjetos->strDescripcion(p_strObjeto, propiedad, idioma)), p_Errores);
                ok = false;
            }
        return ok;
    });
}

bool clsDeclaracion::booValidarDeclarante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Declarante", [&] {
        strReferencia = strTexto(p_Declaracion, "DEC10T", "IMP_REFERENCIA");
        // Without the mandatory data none of the identity checks below is run.
        if (!booValidarDatosObligatorios(p_Declaracion.item("DECLARANTE"), p_Errores, "DECLARANTE", strReferencia))
            return false;
        const bool declarante = booValidarNIFDeclarante(p_Declaracion, p_Errores);
        const bool retenedor = booValidarNIFRetenedor(p_Declaracion, p_Errores);
        const bool representante = booValidarRepresentante(p_Declaracion, p_Errores);
        return declarante && retenedor && representante;
    });
}

bool clsDeclaracion::booValidarNIFDeclarante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Declarante", [&] {
        // The list may already hold errors from other checks, so success here means that it has
        // not grown since this point.
        const long antes = p_Errores.count();
        const std::string valor = strTexto(p_Declaracion, "DECLARANTE", "NIF");
        fields::clsValNIF nif;
        nif.strValor(valor);
        // A natural person is accepted with any correct number, a legal person only when it is one
        // of the four kinds listed.
        const bool aceptado = nif.booVal_Correcto() &&
                              (nif.booPF() || (nif.booPJ() && (nif.booPJComunidadDeBienes() || nif.booPJAsociacion() ||
                                                                nif.booPJComunidadDePropietarios() ||
                                                                nif.booPJEntidadNoResidente())));
        if (!aceptado) Anotar("161", "GRV", valor, p_Errores);
        // The name is checked only when the number was accepted, and only for natural persons. A
        // name of two words passes for a foreigner and gives 012 for anyone else.
        if (p_Errores.count() == antes && nif.booPF()) {
            const auto palabras = m190::clsValidaciones190::intObtenerNumeroPalabras(strTexto(p_Declaracion, "DECLARANTE", "NOMBRE"));
            if (esExtranjero(nif)) {
                if (palabras < 2) Anotar("013", "GRV", "", p_Errores);
            } else if (palabras < 3) {
                Anotar("012", "GRV", "", p_Errores);
            }
        }
        return p_Errores.count() == antes;
    });
}

bool clsDeclaracion::booValidarNIFRetenedor(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Declarante", [&] {
        const long antes = p_Errores.count();
        const std::string valor = strTexto(p_Declaracion, "DECLARANTE", "RET_NIF");
        fields::clsValNIF nif;
        nif.strValor(valor);
        // Any kind of legal person will do here, unlike for the declarant.
        if (!(nif.booVal_Correcto() && (nif.booPF() || nif.booPJ()))) Anotar("162", "GRV", valor, p_Errores);
        // Does not depend on the result above: a number refused with 162 can still be followed by
        // an error about the name, if it counts as a natural person's.
        if (nif.booPF()) {
            const auto palabras = m190::clsValidaciones190::intObtenerNumeroPalabras(strTexto(p_Declaracion, "DECLARANTE", "RET_NOM"));
            if (esExtranjero(nif)) {
                if (palabras < 2) Anotar("013", "GRV", "", p_Errores);
            } else if (palabras < 3) {
                Anotar("012", "GRV", "", p_Errores);
            }
        }
        return p_Errores.count() == antes;
    });
}

bool clsDeclaracion::booValidarRepresentante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Representante", [&] {
        const std::string texto = strTexto(p_Declaracion, "DECLARANTE", "REP_NIF");
        // The representative is optional: with a blank number the name is not looked at and
        // nothing is noted.
        if (vb::Trim(texto).empty()) return true;
        const long antes = p_Errores.count();
        fields::clsValNIF nif;
        nif.strValor(texto);
        // Only a natural person who is not a minor can represent; legal persons are refused even
        // with a correct number.
        if (!(nif.booVal_Correcto() && nif.booPF() && !nif.booPFMenorDeEdad())) {
            Anotar("163", "GRV", texto, p_Errores);
            return false;
        }
        const std::string nombre = strTexto(p_Declaracion, "DECLARANTE", "REP_NOM");
        // An empty name has its own error and returns at once, so it is not reported again as a
        // name with too few words.
        if (vb::Trim(nombre).empty()) {
            Anotar("164", "GRV", ": " + texto, p_Errores);
            return false;
        }
        const auto palabras = m190::clsValidaciones190::intObtenerNumeroPalabras(nombre);
        if (esExtranjero(nif)) {
            if (palabras < 2) Anotar("013", "GRV", "", p_Errores);
        } else if (palabras < 3) {
            Anotar("012", "GRV", "", p_Errores);
        }
        return p_Errores.count() == antes;
    });
}

bool clsDeclaracion::booValidarEjercicioModeloPeriodo(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Ejercicio Modelo Periodo", [&] {
        // Only the model is compared here, and exactly. The year is used in booValidarImportes.
        if (strTexto(p_Declaracion, "DEC10T", "MODELO") == "10T") return true;
        Anotar("005", "GRV", "", p_Errores);
        return false;
    });
}

bool clsDeclaracion::booValidarLocalidadFechaFirma(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    return ui::trappedBool("Validar Localidad Fecha Firma", [&] {
        const std::string localidad = strTexto(p_Declaracion, "DEC10T", "LOCALIDAD");
        const std::string dia = strTexto(p_Declaracion, "DEC10T", "DIA");
        const std::string mes = strTexto(p_Declaracion, "DEC10T", "MES");
        const std::string anyo = strTexto(p_Declaracion, "DEC10T", "ANYO");
        // One missing part is enough to reject the whole signature.
        bool rechazada = vb::Trim(localidad).empty() || vb::Trim(dia).empty() || vb::Trim(mes).empty() ||
                         vb::Trim(anyo).empty();
        if (!rechazada) {
            // The month is a name: the day is checked against January of the year. A day or
            // year beyond a Long is no date.
            const std::optional<std::int32_t> d = vb::ValLong(dia), a = vb::ValLong(anyo);
            fields::clsValFecha fecha;
            fecha.Formato(fields::tipffDDMMAAAA);
            // Padding brings the digits into the DDMMAAAA layout: day 5 of 2006 becomes
            // "05012006". January has 31 days, so day 31 is accepted whatever the month's name.
            if (d && a) fecha.strValor(ceros(*d, 2) + "01" + ceros(*a, 4));
            // The tests for a missing number come first, so the date object is not asked when it
            // was given no value.
            rechazada = !d || !a || !fecha.booVal_Correcto();
        }
        if (rechazada) {
            // All four parts are blanked together so that no half signature remains. This is a
            // warning, so the method still returns true, and it leaves before IMP_FIRMA is
            // written.
            for (const char* propiedad : {"DIA", "MES", "ANYO", "LOCALIDAD"})
                AsignarTexto(p_Declaracion, "DEC10T", propiedad, "");
            Anotar("026", "AVI", "", p_Errores);
            return true;
        }
        const std::string idioma = strTexto(p_Declaracion, "DEC10T", "IDIOMA");
        const std::string normal = vb::UCase(vb::Trim(idioma));
        // An unknown language only gives a warning; the line is then worded as for "C".
        if (normal != "C" && normal != "E") Anotar("002", "AVI", "", p_Errores);
        const std::string s = vb::Trim(clsGestorMensajes->strMensaje("160", "MEN", strIdioma()));
        const std::string fecha = idioma == "E" ? " n, " + anyo + ".eko  " + mes + " aren  " + dia + "(e)(a)n"
                                                : ", a " + dia + " de " + mes + " de " + anyo;
        // The line is printed in a field as long as the property: a place too long for it is
        // cut, after its last whole word when it has one, so that the date is printed whole.
        const long sobra = vb::Len(s + " " + localidad + fecha) - clsGestorObjetos->lngNumero("DEC10T", "IMP_FIRMA");
        std::string lugar = localidad;
        if (sobra > 0) {
            // Never below zero: when the rest of the line fills the field by itself, the place
            // disappears.
            const long cabe = std::max(0L, vb::Len(localidad) - sobra);
            lugar = vb::Left(localidad, cabe);
            const std::size_t blanco = lugar.rfind(' ');
            // Here cabe is 13, which leaves "VILLANUEVA DE"; the next character is "L", so the cut
            // moves back to "VILLANUEVA". With one more character the cut would fall on a blank
            // and "VILLANUEVA DEL" would stay. A single long word has no blank to go back to and
            // is cut inside.
            if (vb::Mid(localidad, cabe + 1, 1) != " " && blanco != std::string::npos) lugar.resize(blanco);
            lugar = vb::RTrim(lugar);
        }
        AsignarTexto(p_Declaracion, "DEC10T", "IMP_FIRMA", s + " " + lugar + fecha);
        return true;
    });
}

// ---- Amounts ----

bool clsDeclaracion::booObtenerValoresPartidas(const DatosObjetos& p_Declaracion, std::vector<vb::Currency>& p_Valores) {
    bool ok = true;
    // 46 places let box n sit at index n; place 0 is not used. The size is set before anything can
    // fail, so the caller can index up to 45 even after a false result.
    p_Valores.assign(46, vb::Currency());
    for (std::int32_t n = 1; n <= 45; ++n) {
        try {
            std::string objeto, propiedad;
            if (!clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(n, objeto, propiedad))
                vb::raise(vb::err::InvalidCall, "La casilla " + std::to_string(n) + " no tiene propiedad.");
            // Boxes 28 and 31 are read as whole numbers; booValidarImportes compares them with the
            // declaration's year.
            if (n == 28 || n == 31) {
                vb::Variant valor = std::int32_t{0};
                clsGestorObjetos->RecuperarValor(objeto, propiedad, valor, p_Declaracion.item(objeto));
                p_Valores[n] = vb::Currency::fromInteger(valor.toLong());
            } else {
                vb::Variant valor = vb::Currency();
                clsGestorObjetos->RecuperarValor(objeto, propiedad, valor, p_Declaracion.item(objeto));
                p_Valores[n] = valor.toCurrency();
            }
        } catch (...) {
            // A box that cannot be read stays at zero and the loop goes on, so each failing box is
            // shown.
            ui::showFailure("Obtener Valores Partidas", ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}

bool clsDeclaracion::booValidarNegativos(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    bool ok = true;
    for (std::int32_t n = 1; n <= 45; ++n) {
        try {
            std::string objeto, propiedad;
            if (!clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(n, objeto, propiedad))
                vb::raise(vb::err::InvalidCall, "La casilla " + std::to_string(n) + " no tiene propiedad.");
            // Only boxes of type IMPORTE that do not admit a negative are tested; the rest are
            // skipped.
            if (clsGestorObjetos->booAdmiteNegativo(objeto, propiedad) ||
                vb::Trim(clsGestorObjetos->strTipoDato(objeto, propiedad)) != "IMPORTE")
                continue;
            vb::Variant valor = vb::Currency();
            clsGestorObjetos->RecuperarValor(objeto, propiedad, valor, p_Declaracion.item(objeto));
            if (valor.toCurrency() < vb::Currency()) {
                // The loop goes on after an error, so each negative box is listed, by its
                // two-digit number: box 7 gives " 07 )".
                Anotar("174", "GRV", " " + ceros(n, 2) + " )", p_Errores);
                ok = false;
            }
        } catch (...) {
            ui::showFailure("Validar Negativos", ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}

bool clsDeclaracion::booValidarImportes(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores) {
    bool ok = true;
    try {
        strReferencia = strTexto(p_Declaracion, "DEC10T", "IMP_REFERENCIA");
        vb::Variant ejercicio = std::int32_t{0};
        clsGestorObjetos->RecuperarValor("DEC10T", "EJERCICIO", ejercicio, p_Declaracion.item("DEC10T"));
        const vb::Currency intEjercicio = vb::Currency::fromInteger(ejercicio.toLong());
        if (!booValidarNegativos(p_Declaracion, p_Errores)) ok = false;
        std::vector<vb::Currency> c;
        // A false result does not stop the checks below: they run with zero in the boxes that
        // could not be read.
        if (!booObtenerValoresPartidas(p_Declaracion, c)) ok = false;
        const vb::Currency cero;
        auto dos = [](int n) { return ceros(n, 2); };
        // Notes a serious error and makes the final result false in one step, so that no check can
        // do one without the other.
        auto falla = [&](const char* codigo, const std::string& detalle) {
            Anotar(codigo, "GRV", detalle, p_Errores);
            ok = false;
        };
        for (int b : {1, 5, 9}) {
            if (c[b] == cero && c[b + 2] == cero && c[b + 3] == cero) continue;
            // In the groups 1-4, 5-8 and 9-12 the second box may not exceed the first, nor the
            // fourth the third; equal amounts pass. With 100 in box 1 and 120 in box 2 the detail
            // reads " 02 > 01 )".
            if (c[b] < c[b + 1]) falla("165", " " + dos(b + 1) + " > " + dos(b) + " )");
            if (c[b + 2] < c[b + 3]) falla("166", " " + dos(b + 3) + " > " + dos(b + 2) + " )");
        }
        for (int b : {13, 16, 19, 22}) {
            // The two parts must add up to strictly less than a non-zero total: 60 and 39 pass
            // under 100, while 60 and 40 are refused.
            if (c[b] != cero && !(c[b + 1] + c[b + 2] < c[b]))
                falla("167", " (" + dos(b + 1) + " + " + dos(b + 2) + ") > " + dos(b) + " )");
            // Only the groups at 13 and 16 have a companion 15 boxes further on: 28 to 30 and 31
            // to 33.
            if (b > 16) continue;
            const int y = b + 15;
            if (intEjercicio != vb::Currency::fromInteger(EjercicioPrograma)) {
                // In any other year the three companion boxes must be zero. The break keeps it to
                // one error per group, which names the first box that is not.
                for (int k = y; k <= y + 2; ++k)
                    if (c[k] != cero) {
                        falla("176", " " + std::to_string(k) + " )");
                        break;
                    }
            }
            // The box must be below the declaration's year: for 2006, a 2005 or a zero passes and
            // 2006 itself gives 168.
            if (!(c[y] < intEjercicio)) falla("168", " " + std::to_string(y) + " )");
            // A zero in the last box passes whatever the one before it holds, even a negative
            // amount.
            if (c[y + 2] != cero && c[y + 1] < c[y + 2])
                falla("169", " " + std::to_string(y + 2) + " > " + std::to_string(y + 1) + " )");
        }
        for (int b : {36, 38, 40}) {
            // Checks the pairs 42/43 and 44/45 from b = 36 and 38. For b = 40 the index would be
            // 46, past the end of the vector, hence the limit.
            if (b + 6 <= 44 && c[b + 6] < c[b + 7])
                falla("171", " " + std::to_string(b + 7) + " > " + std::to_string(b + 6) + " )");
            // The pairs 36/37, 38/39 and 40/41: the second may equal the first but not exceed it.
            if (c[b] < c[b + 1]) falla("170", " " + std::to_string(b + 1) + " > " + std::to_string(b) + " )");
        }
    } catch (...) {
        // An exception ends the remaining comparisons, but errors already noted stay in the list
        // and the result is false.
        ui::showFailure("Validar Importes", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

}  // namespace m10t
