// Frame, shared checks, presenter and declarant rules.
#include "validation/rules190/clsGesVal190.h"

#include <algorithm>
#include <charconv>

#include "common/UTL_STR.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "validation/fields/clsValNIF.h"
#include "validation/rules190/LectorObjeto.h"
#include "validation/rules190/ReglasNif.h"

namespace {

// Text made up of blanks counts as not given, like empty text.
bool blanco(const std::string& texto) { return vb::Trim(texto).empty(); }

// The postal code as the address rules check it: trimmed and, when shorter than five
// characters, completed with zeros on the left.
std::string codigoPostalPreparado(const std::string& cp) {
    std::string preparado = vb::Trim(cp);
    // Empty text stays empty, so PasosDireccion can tell that no code was given. The zeros matter
    // because the first two characters are later read as the province: "1001" becomes "01001" and
    // gives 1, where unpadded it would give 10.
    if (!preparado.empty() && vb::Len(preparado) < 5) preparado = vb::PadLeft(preparado, 5, U'0');
    return preparado;
}

// Whether the upper-case name equals the text upper-cased. A text that begins with a
// letter of plain ASCII that cannot match is refused before it is upper-cased whole.
bool mismoNombre(const std::string& mayusculas, const std::string& texto) {
    if (!texto.empty() && !mayusculas.empty()) {
        const unsigned char primera = static_cast<unsigned char>(texto[0]);
        const unsigned char mayuscula = primera >= 'a' && primera <= 'z' ? primera - ('a' - 'A') : primera;
        // With "ALAVA" sought and "Burgos" stored, 'b' becomes 'B', differs from 'A', and the text
        // is refused at once. A first byte of 0x80 or more is left to the full comparison, as its
        // upper case cannot be worked out from one byte.
        if (primera < 0x80 && mayuscula != static_cast<unsigned char>(mayusculas[0])) return false;
    }
    return mayusculas == vb::UCase(texto);
}

// The i-th entry of n of the province walk, under the keys 1 to n-1, then 98, looked for
// first after the previous one (the keys are their own folded form); a missing key raises
// 5, as item() does.
const EntradaLista& entradaPorPosicion(const ListaCodigos& lista, long i, long n, std::size_t& siguiente) {
    // Two characters of prefix and 20 for the number, enough for the longest 64-bit long with its
    // sign, so to_chars does not run out of room.
    char clave[2 + 20] = {'K', '_'};
    // With n = 53, i = 52 gives "K_52" and i = 53 gives "K_98". The last position is the one that
    // turns into 98, so the result depends on the list's count as well as on i.
    const auto fin = std::to_chars(clave + 2, clave + sizeof clave, i < n ? i : 98L).ptr;
    const EntradaLista* entrada = lista.findFolded(std::string_view(clave, static_cast<std::size_t>(fin - clave)), siguiente);
    if (entrada == nullptr) vb::raise(vb::err::InvalidCall);
    return *entrada;
}

// vb::Val of a list code; a code of plain digits is read directly.
double valorCodigo(const std::string& codigo) {
    // Up to nine digits stay exact in a double: "28" gives 2, then 2 * 10 + 8 = 28. Empty or
    // longer text, or text with a sign, blank or point, goes to vb::Val whole, and what was added
    // up so far is dropped.
    if (codigo.empty() || codigo.size() > 9) return vb::Val(codigo);
    double valor = 0;
    for (const char c : codigo) {
        if (c < '0' || c > '9') return vb::Val(codigo);
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

}  // namespace

// Counts the words of a name; the name rules compare the result with their minimum of one, two or
// three. Empty text gives 0.
long lngNumeroPalabras(const std::string& p_strTexto) {
    // A text of plain ASCII: the runs of characters other than blanks.
    if (std::all_of(p_strTexto.begin(), p_strTexto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // A word begins at a character that is not a blank and is either the first or preceded by
        // a blank. " ANA  PEREZ" therefore gives 2, and neither the leading blank nor the double
        // one needs trimming.
        long palabras = 0;
        for (std::size_t i = 0; i < p_strTexto.size(); ++i)
            if (p_strTexto[i] != ' ' && (i == 0 || p_strTexto[i - 1] == ' ')) ++palabras;
        return palabras;
    }
    vb::Collection<std::string> palabras;
    UTL_STR::DescomponerCadena(vb::Trim(p_strTexto), " ", palabras, 0, true);
    return palabras.count();
}

clsGesVal190::clsGesVal190() = default;

// Adds the error to the caller's list and ignores the result of adding it. It does not make a rule
// fail: the caller must also return false or call fail() on its step runner, as the falla lambdas
// do.
void clsGesVal190::Informar(clsListaErrores& p_objListaErrores, std::int32_t p_lngCodigo,
                            const std::string& p_strObjeto, const std::string& p_strCampo) {
    p_objListaErrores.booAgregarError(p_lngCodigo, std::string_view(p_strObjeto), 0, std::string_view(p_strCampo));
}

const ListaCodigos& clsGesVal190::lista(const std::string& p_strNombre) const {
    // An unknown name gives this shared empty list, which is static so that the returned reference
    // stays valid. Lookups in it find nothing, so a given province or street type is then reported
    // as wrong instead of raising an error. It is not one of the lists in colListas(), so
    // recorridoProvincias keeps no walk for it.
    static const ListaCodigos vacia;
    const ListaCodigos* encontrada = colListas().find(p_strNombre);
    return encontrada ? *encontrada : vacia;
}

std::string clsGesVal190::strValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                   const ValoresObjeto& p_Objeto) const {
    // The reader is a temporary that holds references to the arguments; it lives until the end of
    // this statement, and the value is returned as a copy. Each call looks the definition up
    // again, as do lngValor and curValor.
    return rules190::LectorObjeto(goGestorObjetos(), p_strObjeto, p_Objeto).str(p_strPropiedad);
}

std::int32_t clsGesVal190::lngValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                    const ValoresObjeto& p_Objeto) const {
    return rules190::LectorObjeto(goGestorObjetos(), p_strObjeto, p_Objeto).lng(p_strPropiedad);
}

vb::Currency clsGesVal190::curValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                    const ValoresObjeto& p_Objeto) const {
    return rules190::LectorObjeto(goGestorObjetos(), p_strObjeto, p_Objeto).cur(p_strPropiedad);
}

bool clsGesVal190::booInicializar(const clsgestorObjetos& p_GesObj, const vb::Collection<ListaCodigos>& p_Listas,
                                  const std::string& p_strObjPresentador, const std::string& p_strObjRetenedor,
                                  const std::string& p_strObjDeclaracion, const std::string& p_strObjPerceptor,
                                  const std::string& p_strObjM10t, const std::string& p_strObjOtros,
                                  const std::string& p_strObjTitulo) {
    // Must succeed before the validations run, since they take the catalogue, the code lists and
    // the object names from what is set here. The steps are not undone on failure: an exception
    // half way gives false and leaves the earlier assignments in place.
    return ui::trappedBool("Inicializar Gestor Validaciones", [&] {
        goGestorObjetos(p_GesObj);
        colListas(p_Listas);
        strOBJ_PRESENTADOR = p_strObjPresentador;
        strOBJ_RETENEDOR = p_strObjRetenedor;
        strOBJ_DECLARACION = p_strObjDeclaracion;
        strOBJ_PERCEPTOR = p_strObjPerceptor;
        strOBJ_M10T = p_strObjM10t;
        strOBJ_OTROS = p_strObjOtros;
        strOBJ_TITULO = p_strObjTitulo;
        return true;
    });
}

// ---------------------------------------------------------------------------------------
// Shared checks

const ListaNombres* clsGesVal190::propiedadesObligatorias(const std::string& p_strObjeto) const {
    const clsDefinicionObjeto* definicion = goGestorObjetos().Objetos.find(p_strObjeto);
    if (definicion == nullptr) return nullptr;
    // The names found earlier are reused while the definition is the same object and has the same
    // number of properties. Otherwise the list is built again from the definition.
    Obligatorias* conocidas = obligatorias_.find(p_strObjeto);
    if (conocidas && conocidas->definicion == definicion && conocidas->propiedades == definicion->Propiedades.count())
        return &conocidas->nombres;
    Obligatorias nuevas{definicion, definicion->Propiedades.count(), {}};
    ListaNombres propiedades;
    definicion->ObtenerListaPropiedades(propiedades);
    for (const std::string& propiedad : propiedades)
        if (definicion->booObligatorio(propiedad)) nuevas.nombres.add(propiedad);
    // The outdated entry goes before the new one is added under the same name. The pointer
    // conocidas must not be used after this line, as its entry may be gone.
    if (conocidas) obligatorias_.remove(p_strObjeto);
    obligatorias_.add(std::move(nuevas), p_strObjeto);
    // The pointer is taken from the stored entry, not from nuevas, which has been moved from and
    // ends with this method. It is good until the entry is replaced by a later call for the same
    // object.
    return &obligatorias_.item(p_strObjeto).nombres;
}

bool clsGesVal190::booValidarCamposObligatorios(const std::string& p_strObjeto, const ValoresObjeto& p_Objeto,
                                                clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Campos obligatorios", [&] {
        // Only a mandatory property can be an empty mandatory property: the others are
        // skipped without asking the catalogue about each of them.
        ListaNombres todas;
        const ListaNombres* propiedades = propiedadesObligatorias(p_strObjeto);
        // Null means that the object has no definition. The catalogue is then asked by name for
        // the full list, and todas is declared outside this block because propiedades goes on
        // pointing to it in the loop.
        if (propiedades == nullptr) {
            goGestorObjetos().ObtenerListaPropiedades(p_strObjeto, todas);
            propiedades = &todas;
        }
        for (const std::string& propiedad : *propiedades) {
            if (goGestorObjetos().booErrorDatoObligatorio(p_strObjeto, propiedad, p_Objeto)) {
                Informar(p_objListaErrores, 1, p_strObjeto, propiedad);
                // Stops at the first empty mandatory property, so one call adds at most one error
                // 1.
                return false;
            }
        }
        return true;
    });
}

bool clsGesVal190::booValidarNif(const std::string& p_strNif) const {
    // Nothing goes into an error list from here; the caller reports the false, as PasosIdentidad
    // does with error 2.
    return ui::trappedBool("Validar Nif", [&] {
        fields::clsValNIF validador;
        validador.strValor(vb::Trim(p_strNif));
        return validador.booVal_Correcto();
    });
}

// Checks run in the order control characters, length, number of words, and the first that fails
// gives the single error of the call. When p_Analizado is given, p_strNif is not looked at, so the
// two must stand for the same NIF.
bool clsGesVal190::booValidarNombre(const std::string& p_strNif, const std::string& p_strNombre,
                                    const std::string& p_strObjeto, const std::string& p_strCampo,
                                    clsListaErrores& p_objListaErrores, const fields::clsValNIF* p_Analizado) const {
    return ui::trappedBool("Validar Nombre", [&] {
        // A name with a control character (a NUL cuts it short in the files) or longer than its
        // field holds is refused for that, before its words are counted.
        if (std::any_of(p_strNombre.begin(), p_strNombre.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
            Informar(p_objListaErrores, 10, p_strObjeto, p_strCampo);
            return false;
        }
        // A length of zero or less means that no limit is applied. Blanks at the ends are not
        // counted against the limit.
        const std::int32_t largo = goGestorObjetos().lngLongitudExterna(p_strObjeto, p_strCampo);
        if (largo > 0 && vb::Len(vb::Trim(p_strNombre)) > largo) {
            Informar(p_objListaErrores, 9, p_strObjeto, p_strCampo);
            return false;
        }
        const long palabras = lngNumeroPalabras(p_strNombre);
        bool personaFisica = false;
        // False here means that the analysis itself failed, not that the NIF belongs to an entity;
        // personaFisica carries that answer. The failure has already gone through the trap, so no
        // error is added to the list. The foreigner test below follows the same pattern.
        if (!(p_Analizado ? rules190::booPersonaFisica(*p_Analizado, personaFisica)
                          : rules190::booPersonaFisica(p_strNif, personaFisica)))
            return false;
        std::int32_t codigo = 0;
        // A foreigner needs two words, another natural person three and any other holder one. "ANA
        // PEREZ" has two: it passes with a foreigner's NIF, gives error 4 with another natural
        // person's, and passes with an entity's.
        if (personaFisica) {
            bool extranjero = false;
            if (!(p_Analizado ? rules190::booNifExtranjero(*p_Analizado, extranjero)
                              : rules190::booNifExtranjero(p_strNif, extranjero)))
                return false;
            if (extranjero) {
                if (palabras < 2) codigo = 3;
            } else if (palabras < 3) {
                codigo = 4;
            }
        } else if (palabras < 1) {
            codigo = 5;
        }
        if (codigo == 0) return true;
        Informar(p_objListaErrores, codigo, p_strObjeto, p_strCampo);
        return false;
    });
}

bool clsGesVal190::booValidarNombreContacto(const std::string& p_strNombreContacto, const std::string& p_strObjeto,
                                            clsListaErrores& p_objListaErrores) const {
    return ui::trappedBool("Validar Nombre de Contacto", [&] {
        // An empty name has no words and so gets error 6 as well, which in effect makes the
        // contact name mandatory wherever this check is reached.
        if (lngNumeroPalabras(p_strNombreContacto) >= 2) return true;
        Informar(p_objListaErrores, 6, p_strObjeto, "NOM_CONTACTO");
        return false;
    });
}

bool clsGesVal190::booValidarTipoContacto(const ValoresObjeto& p_Objeto, const std::string& p_strCodigo,
                                          const std::string& p_strObjeto) const {
    return ui::trappedBool("Validar Tipo de Contacto", [&] {
        const std::string nif = strValor(p_strObjeto, "NIF", p_Objeto);
        const std::string tipo = vb::UCase(vb::Trim(strValor(p_strObjeto, "TIPO_CONTACTO", p_Objeto)));
        // The rule applies just to the contact type asked about; another type, or none, passes.
        // The stored type has been upper-cased, so p_strCodigo must be given in upper case to
        // match.
        if (tipo != p_strCodigo) return true;
        bool personaFisica = false;
        // For the matching type the holder's own NIF must have the form of a natural person's. A
        // failed analysis also gives false.
        return rules190::booPersonaFisica(nif, personaFisica) && personaFisica;
    });
}

bool clsGesVal190::booValidarTelefono(std::string& p_strTelefono) const {
    return ui::trappedBool("Validar Teléfono", [&] {
        // The trimmed text is written back to the caller, and PasosContacto relies on that when it
        // compares the number with nine zeros. An empty number is valid.
        p_strTelefono = vb::Trim(p_strTelefono);
        if (p_strTelefono.empty()) return true;
        return p_strTelefono.size() == 9 &&
               std::all_of(p_strTelefono.begin(), p_strTelefono.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
}

bool clsGesVal190::booValidarSiglas(const ListaCodigos& p_colSiglas, const std::string& p_strCod) const {
    try {
        // An entry whose DES_CAS is empty counts as not found. Unlike the trapped checks, an
        // exception here gives false without being shown.
        const EntradaLista* entrada = p_colSiglas.find("K_" + vb::UCase(vb::Trim(p_strCod)));
        return entrada != nullptr && !entrada->DES_CAS.empty();
    } catch (...) {
        return false;
    }
}

// Keeps the province list in walking order with its codes converted and its names upper-cased, so
// that repeated checks need not do it again. Just one walk is kept, and asking for another list
// replaces it. Null tells the caller to walk the list directly.
const clsGesVal190::RecorridoProvincias* clsGesVal190::recorridoProvincias(const ListaCodigos& p_Lista) const {
    const vb::Collection<ListaCodigos>& listas = colListas();
    RecorridoProvincias& r = recorrido_;
    // The kept walk holds pointers to the list's entries, so it counts as current just while both
    // addresses and both change counters are the same. A change to either the list or the
    // collection of lists forces a new walk.
    if (r.lista == &p_Lista && r.listas == &listas && r.cambiosListas == listas.changes() &&
        r.cambiosLista == p_Lista.changes())
        return &r;
    bool enUso = false;
    // Just lists that belong to colListas() get a kept walk. For a list held elsewhere, the
    // counters compared above would not show that it had been destroyed and its address used
    // again.
    for (const ListaCodigos& l : listas) enUso = enUso || &l == &p_Lista;
    if (!enUso) return nullptr;
    RecorridoProvincias nuevo;
    nuevo.listas = &listas;
    nuevo.cambiosListas = listas.changes();
    nuevo.lista = &p_Lista;
    nuevo.cambiosLista = p_Lista.changes();
    const long n = p_Lista.count();
    std::size_t siguiente = 0;
    try {
        for (long i = 1; i <= n; ++i) {
            const EntradaLista& e = entradaPorPosicion(p_Lista, i, n, siguiente);
            std::optional<std::int32_t> numero;
            try {
                // A code that does not convert leaves numero empty instead of stopping the walk.
                // The conversion is tried again if that entry is matched, so the error arises
                // there and not for the entries around it.
                numero = vb::Variant(e.CODIGO).toLong();
            } catch (...) {
            }
            nuevo.pasos.push_back({&e, valorCodigo(e.CODIGO), numero, vb::UCase(e.DES_CAS), vb::UCase(e.DES_EUS)});
        }
    } catch (const vb::Error&) {
        // A missing key ends the walk but keeps the steps before it. The callers can still match
        // those, and treat running past the last one as a failure, just as a direct walk would.
        nuevo.completo = false;
    }
    // Stored once the walk is built, so an exception that leaves this method does not leave half a
    // walk behind.
    r = std::move(nuevo);
    return &r;
}

// Looks a province up by name or, with p_BooCodProv, by the code passed in p_lngCod. On a match it
// writes back the entry's code and its name in the requested language, so p_strProv and p_lngCod
// are both input and output. Failures give false without being shown.
bool clsGesVal190::booValidarProvincia(const ListaCodigos& p_colProvincias, std::string& p_strProv,
                                       bool& p_booCorrecta, const std::string& p_strIdioma, std::int32_t& p_lngCod,
                                       bool p_BooCodProv) const {
    p_booCorrecta = false;
    try {
        const bool castellano = p_strIdioma == "C";
        // A language other than "C" or "E" is refused for a search by name. A search by code
        // accepts it and then gives the DES_EUS name.
        if (!p_BooCodProv && !castellano && p_strIdioma != "E") return false;
        const std::string buscada = vb::UCase(vb::Trim(p_strProv));
        // A name is looked for in the language's names first, then in the other language's:
        // a province stored under one language stays valid after a switch to the other.
        const auto hallada = [&](const EntradaLista& entrada, std::optional<std::int32_t> numero) {
            // The code is converted first: if that raises, the name and the flag have not been
            // touched and the outer catch gives false.
            p_lngCod = numero ? *numero : vb::Variant(entrada.CODIGO).toLong();
            p_strProv = castellano ? entrada.DES_CAS : entrada.DES_EUS;
            p_booCorrecta = true;
        };
        if (const RecorridoProvincias* r = recorridoProvincias(p_colProvincias)) {
            // With "E" the first pass compares the DES_EUS names and the second the DES_CAS names;
            // with "C" it is the other way round. A search by code does not depend on the
            // language, so it ends after one pass.
            for (const bool enCastellano : {castellano, !castellano}) {
                for (const PasoProvincia& paso : r->pasos) {
                    const bool coincide = p_BooCodProv ? paso.codigo == static_cast<double>(p_lngCod)
                                                       : buscada == (enCastellano ? paso.cas : paso.eus);
                    if (coincide) {
                        hallada(*paso.entrada, paso.numero);
                        return true;
                    }
                }
                // A missing key ends the walk as a failure too.
                if (p_BooCodProv || !r->completo) return false;
            }
            return false;
        }
        // The same search for a list without a kept walk. A missing key raises in
        // entradaPorPosicion and the catch below turns it into false, so the second language is
        // not tried, as with an incomplete kept walk.
        const long n = p_colProvincias.count();
        for (const bool enCastellano : {castellano, !castellano}) {
            std::size_t siguiente = 0;
            for (long i = 1; i <= n; ++i) {
                const EntradaLista& entrada = entradaPorPosicion(p_colProvincias, i, n, siguiente);
                const bool coincide = p_BooCodProv ? valorCodigo(entrada.CODIGO) == static_cast<double>(p_lngCod)
                                                   : mismoNombre(buscada, enCastellano ? entrada.DES_CAS : entrada.DES_EUS);
                if (coincide) {
                    hallada(entrada, std::nullopt);
                    return true;
                }
            }
            if (p_BooCodProv) break;
        }
        return false;
    } catch (...) {
        return false;
    }
}

// Takes the province from the first two characters of the code: "48001" gives 48, which is
// compared with the numeric value of each entry's code. p_lngCod is not reset when nothing
// matches, so callers start it at 0.
bool clsGesVal190::booValidarCodigoPostal(const ListaCodigos& p_colProvincias, const std::string& x_strCodPostal,
                                          bool& p_booCorrecta, std::int32_t& p_lngCod) const {
    p_booCorrecta = false;
    return ui::trappedBool("Validar Codigo Postal", [&] {
        const double prefijo = vb::Val(vb::Left(x_strCodPostal, 2));
        if (const RecorridoProvincias* r = recorridoProvincias(p_colProvincias)) {
            for (const PasoProvincia& paso : r->pasos) {
                if (paso.codigo == prefijo) {
                    p_lngCod = paso.numero ? *paso.numero : vb::Variant(paso.entrada->CODIGO).toLong();
                    p_booCorrecta = true;
                    // An entry whose code is 0 matches a prefix of 0 but still gives false,
                    // although p_booCorrecta is then true.
                    return p_lngCod != 0;
                }
            }
            // Raises the same error that a direct walk meets at the missing key. Here the trap
            // handles it, whereas booValidarProvincia turns it into a plain false.
            if (!r->completo) vb::raise(vb::err::InvalidCall);
            return p_lngCod != 0 && p_booCorrecta;
        }
        const long n = p_colProvincias.count();
        std::size_t siguiente = 0;
        for (long i = 1; i <= n; ++i) {
            const EntradaLista& entrada = entradaPorPosicion(p_colProvincias, i, n, siguiente);
            if (valorCodigo(entrada.CODIGO) == prefijo) {
                p_lngCod = vb::Variant(entrada.CODIGO).toLong();
                p_booCorrecta = true;
                break;
            }
        }
        return p_lngCod != 0 && p_booCorrecta;
    });
}

bool clsGesVal190::booProvinciaValida(const ListaCodigos& p_colProvincias, const std::string& p_strProvincia,
                                      const std::string& p_strIdioma) const {
    // A province not given is accepted; without this line the search would look for an entry with
    // an empty name.
    if (blanco(p_strProvincia)) return true;
    // The search overwrites the name it is given with the stored spelling, so it works on a copy
    // and the caller's text stays as it was.
    std::string copia = p_strProvincia;
    bool encontrada = false;
    std::int32_t codigo = 0;
    return booValidarProvincia(p_colProvincias, copia, encontrada, p_strIdioma, codigo);
}

bool clsGesVal190::booCodigoProvinciaValido(const ListaCodigos& p_colProvincias,
                                            const std::string& p_strProvinciaCod) const {
    // A code with the value 0, such as "" or "00", counts as not given. Other codes go through the
    // postal code check, which reads the first two characters: "48" gives 48, and "1" gives 1
    // without padding.
    if (vb::Val(p_strProvinciaCod) == 0) return true;
    bool encontrada = false;
    std::int32_t codigo = 0;
    return booValidarCodigoPostal(p_colProvincias, p_strProvinciaCod, encontrada, codigo);
}

// ---------------------------------------------------------------------------------------
// Presenter and declarant

void clsGesVal190::PasosIdentidad(ui::StepRunner& reglas, const std::string& objeto, const ValoresObjeto& instancia,
                                  const std::string& nif, const std::string& nombre, const std::string& siglas,
                                  clsListaErrores& p_objListaErrores, const Falla& falla) const {
    // Rules that add their own error, such as this one and the name check below, are followed by
    // fail() alone; calling falla would report them twice. The NIF and SIGLAS checks add nothing
    // to the list, so falla does both.
    paso(reglas, [&] {
        if (!booValidarCamposObligatorios(objeto, instancia, p_objListaErrores)) reglas.fail();
    });
    paso(reglas, [&] {
        if (!booValidarNif(nif)) falla(2, "NIF");
    });
    paso(reglas, [&] {
        if (!booValidarNombre(nif, nombre, objeto, "NOMBRE", p_objListaErrores)) reglas.fail();
    });
    paso(reglas, [&] {
        if (!blanco(siglas) && !booValidarSiglas(lista("SIGLAS"), siglas)) falla(64, "SIGLAS");
    });
}

void clsGesVal190::PasosDireccion(ui::StepRunner& reglas, const ListaCodigos& provincias, const std::string& provincia,
                                  const std::string& provinciaCod, const std::string& cp, const std::string& p_strIdioma,
                                  bool p_booSinExtranjero, const Falla& falla) const {
    paso(reglas, [&] {
        if (!booProvinciaValida(provincias, provincia, p_strIdioma)) falla(64, "PROVINCIA");
    });
    paso(reglas, [&] {
        if (!booCodigoProvinciaValido(provincias, provinciaCod)) falla(91, "PROVINCIA_COD");
    });
    paso(reglas, [&] {
        // The zeros are added before the test for a number, so "12A" is tested as "0012A" and gets
        // error 88. A numeric code whose province is not found gets 87 instead.
        const std::string preparado = codigoPostalPreparado(cp);
        if (preparado.empty()) return;
        if (!vb::IsNumeric(preparado)) {
            falla(88, "CP");
            return;
        }
        bool encontrada = false;
        std::int32_t codigo = 0;
        // With p_booSinExtranjero, a code whose prefix matches province 98, such as "98000", is
        // refused even though the province exists. The presenter's rules ask for this and the
        // declarant's do not.
        if (!booValidarCodigoPostal(provincias, preparado, encontrada, codigo) || (p_booSinExtranjero && codigo == 98)) falla(87, "CP");
    });
}

void clsGesVal190::PasosContacto(ui::StepRunner& reglas, const std::string& objeto, const ValoresObjeto& instancia,
                                 const std::string& tipoPersonal, std::int32_t codigo, const std::string& nomContacto,
                                 std::string& telContacto, clsListaErrores& p_objListaErrores,
                                 const Falla& falla) const {
    paso(reglas, [&] {
        // The contact name is checked after the type rule has passed, so this step reports one
        // error at most. The code for the type rule comes from the caller: 7 for the presenter, 8
        // for the declarant.
        if (!booValidarTipoContacto(instancia, tipoPersonal, objeto)) falla(codigo, "NOM_CONTACTO");
        else if (!booValidarNombreContacto(nomContacto, objeto, p_objListaErrores)) reglas.fail();
    });
    paso(reglas, [&] {
        if (!booValidarTelefono(telContacto)) falla(64, "TEL_CONTACTO");
        else if (telContacto == "000000000") falla(62, "TEL_CONTACTO");
    });
}

// ---------------------------------------------------------------------------------------
// Presenter

bool clsGesVal190::booValidarPresentador(const ValoresObjeto& p_Presentador, const std::string& p_strIdioma,
                                         clsListaErrores& p_objListaErrores) const {
    const std::string& objeto = strOBJ_PRESENTADOR;
    ui::StepRunner reglas("Validar Presentador");
    // Ties the two halves of a failed rule together: the error in the list and the failed state of
    // the runner. It does not leave the step, so a step that must stop after it needs its own
    // return.
    auto falla = [&](std::int32_t codigo, const std::string& campo) {
        Informar(p_objListaErrores, codigo, objeto, campo);
        reglas.fail();
    };
    const ListaCodigos& provincias = lista("PROVINCIAS");
    std::string nif, nombre, siglas, via, provincia, provinciaCod, cp, nomContacto, telContacto;
    std::int32_t numero = 0;
    // This step comes first because the later ones see just these locals, captured by reference;
    // until it has run they are empty and the number is 0.
    paso(reglas, [&] {
        nif = strValor(objeto, "NIF", p_Presentador);
        nombre = strValor(objeto, "NOMBRE", p_Presentador);
        siglas = strValor(objeto, "SIGLAS", p_Presentador);
        via = strValor(objeto, "VIA", p_Presentador);
        numero = lngValor(objeto, "NUMERO", p_Presentador);
        provincia = strValor(objeto, "PROVINCIA", p_Presentador);
        provinciaCod = strValor(objeto, "PROVINCIA_COD", p_Presentador);
        cp = strValor(objeto, "CP", p_Presentador);
        nomContacto = strValor(objeto, "NOM_CONTACTO", p_Presentador);
        telContacto = strValor(objeto, "TEL_CONTACTO", p_Presentador);
    });
    PasosIdentidad(reglas, objeto, p_Presentador, nif, nombre, siglas, p_objListaErrores, falla);
    // Street type and street name go together: either one without the other is error 86 on the
    // missing field.
    paso(reglas, [&] {
        if (!blanco(via) && blanco(siglas)) falla(86, "SIGLAS");
    });
    paso(reglas, [&] {
        if (!blanco(siglas) && blanco(via)) falla(86, "VIA");
    });
    // A number other than 0 needs both the street and its type. With both missing, this step names
    // VIA alone.
    paso(reglas, [&] {
        if (numero != 0 && blanco(via)) falla(86, "VIA");
        else if (numero != 0 && blanco(siglas)) falla(86, "SIGLAS");
    });
    PasosDireccion(reglas, provincias, provincia, provinciaCod, cp, p_strIdioma, true, falla);
    PasosContacto(reglas, objeto, p_Presentador, "P", 7, nomContacto, telContacto, p_objListaErrores, falla);
    return reglas.ok();
}

// ---------------------------------------------------------------------------------------
// Declarant

bool clsGesVal190::booValidarRetenedor(const ValoresObjeto& p_Retenedor, const std::string& p_strIdioma,
                                       clsListaErrores& p_objListaErrores) const {
    const std::string& objeto = strOBJ_RETENEDOR;
    ui::StepRunner reglas("Validar Retenedor");
    auto falla = [&](std::int32_t codigo, const std::string& campo) {
        Informar(p_objListaErrores, codigo, objeto, campo);
        reglas.fail();
    };
    const ListaCodigos& provincias = lista("PROVINCIAS");
    std::string nif, nombre, siglas, via, letra, escalera, piso, mano, provincia, municipio, provinciaCod, cp,
        nomContacto, telContacto, nifRepresentante, nombreRepresentante;
    std::int32_t numero = 0;
    paso(reglas, [&] {
        nif = strValor(objeto, "NIF", p_Retenedor);
        nombre = strValor(objeto, "NOMBRE", p_Retenedor);
        siglas = strValor(objeto, "SIGLAS", p_Retenedor);
        via = strValor(objeto, "VIA", p_Retenedor);
        numero = lngValor(objeto, "NUMERO", p_Retenedor);
        letra = strValor(objeto, "LETRA", p_Retenedor);
        escalera = strValor(objeto, "ESCALERA", p_Retenedor);
        piso = strValor(objeto, "PISO", p_Retenedor);
        mano = strValor(objeto, "MANO", p_Retenedor);
        provincia = strValor(objeto, "PROVINCIA", p_Retenedor);
        municipio = strValor(objeto, "MUNICIPIO", p_Retenedor);
        provinciaCod = strValor(objeto, "PROVINCIA_COD", p_Retenedor);
        cp = strValor(objeto, "CP", p_Retenedor);
        nomContacto = strValor(objeto, "NOM_CONTACTO", p_Retenedor);
        telContacto = strValor(objeto, "TEL_CONTACTO", p_Retenedor);
        nifRepresentante = strValor(objeto, "NIFREPRESENT10T", p_Retenedor);
        nombreRepresentante = strValor(objeto, "NOMBREREPRESENT10T", p_Retenedor);
    });
    PasosIdentidad(reglas, objeto, p_Retenedor, nif, nombre, siglas, p_objListaErrores, falla);
    paso(reglas, [&] {
        // One piece of address is enough to require the rest. If just PISO is filled in, SIGLAS,
        // VIA, PROVINCIA, MUNICIPIO and CP are each reported with error 86. The number can start
        // an address but is not itself required, and PROVINCIA_COD plays no part here.
        const bool comenzado = numero != 0 || !blanco(siglas) || !blanco(via) || !blanco(letra) ||
                               !blanco(escalera) || !blanco(piso) || !blanco(mano) || !blanco(provincia) ||
                               !blanco(cp) || !blanco(municipio);
        if (!comenzado) return;
        const std::pair<const char*, const std::string*> necesarios[] = {
            {"SIGLAS", &siglas}, {"VIA", &via}, {"PROVINCIA", &provincia}, {"MUNICIPIO", &municipio}, {"CP", &cp}};
        for (const auto& [campo, valor] : necesarios)
            if (blanco(*valor)) falla(86, campo);
    });
    PasosDireccion(reglas, provincias, provincia, provinciaCod, cp, p_strIdioma, false, falla);
    PasosContacto(reglas, objeto, p_Retenedor, "R", 8, nomContacto, telContacto, p_objListaErrores, falla);
    // The representative named on the form-10T certificates; its two texts count as given
    // as they stand, blanks included.
    const bool representante = !nifRepresentante.empty() || !nombreRepresentante.empty();
    paso(reglas, [&] {
        if (!representante) return;
        // A name given without a NIF ends here with error 86. The tests that follow go from
        // general to particular, and each return keeps a NIF from collecting a second error in
        // this step.
        if (nifRepresentante.empty()) {
            falla(86, "NIFREPRESENT10T");
            return;
        }
        bool personaFisica = false;
        if (!rules190::booValidarNifPersonaFisica(nifRepresentante, personaFisica)) {
            falla(2, "NIFREPRESENT10T");
            return;
        }
        if (!personaFisica) {
            falla(96, "NIFREPRESENT10T");
            return;
        }
        bool menor = false;
        // The NIF has already proved valid above, so false here points to a trapped failure. The
        // step fails without adding an error to the list, since no rule about the NIF was broken.
        if (!rules190::booNifMenorEdad(nifRepresentante, menor)) reglas.fail();
        else if (menor) falla(92, "NIFREPRESENT10T");
    });
    // Runs whatever the previous step found. A NIF given without a name has no words, so the word
    // count is what makes the name required: error 4 for a natural person who is not a foreigner,
    // 3 for a foreigner.
    paso(reglas, [&] {
        if (representante &&
            !booValidarNombre(nifRepresentante, nombreRepresentante, objeto, "NOMBREREPRESENT10T", p_objListaErrores))
            reglas.fail();
    });
    return reglas.ok();
}
