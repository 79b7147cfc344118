#pragma once
// The numbered validation rules of form 190 and of the form-10T certificates. A rule set
// reads one object instance through the object catalogue, runs every rule in its fixed
// order whatever the earlier ones found, appends one coded entry per failure to the
// caller's error list and returns true only when no rule failed. Rules never change the
// data they check; texts, types and order of the codes come from the error catalogue.
//
// The object catalogue and the code lists are the caller's own objects (the main program
// keeps them from start-up to its end); this class only refers to them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogs/clsListaErrores.h"
#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "data/objects/clsgestorObjetos.h"
#include "platform/ui/Trap.h"

namespace fields {
class clsValNIF;
}

class clsGesVal190 {
public:
    // The tax year of the declarations.
    static constexpr std::int32_t Ejercicio = 2006;

    clsGesVal190();
    clsGesVal190(const clsGesVal190&) = delete;
    clsGesVal190& operator=(const clsGesVal190&) = delete;

    const clsgestorObjetos& goGestorObjetos() const { return *goGestorObjetos_; }
    void goGestorObjetos(const clsgestorObjetos& p_GesObj) {
        goGestorObjetos_ = &p_GesObj;
        obligatorias_.clear();
    }
    // Code lists keyed by list name. A list the collection lacks counts as an empty list,
    // so the rules that look a code up in it report the code as not found.
    const vb::Collection<ListaCodigos>& colListas() const { return *colListas_; }
    void colListas(const vb::Collection<ListaCodigos>& p_Listas) {
        colListas_ = &p_Listas;
        recorrido_ = {};
    }

    std::string strOBJ_PRESENTADOR;
    std::string strOBJ_RETENEDOR;
    std::string strOBJ_DECLARACION;
    std::string strOBJ_PERCEPTOR;
    std::string strOBJ_M10T;
    std::string strOBJ_OTROS;
    std::string strOBJ_TITULO;

    bool booInicializar(const clsgestorObjetos& p_GesObj, const vb::Collection<ListaCodigos>& p_Listas,
                        const std::string& p_strObjPresentador, const std::string& p_strObjRetenedor,
                        const std::string& p_strObjDeclaracion, const std::string& p_strObjPerceptor,
                        const std::string& p_strObjM10t, const std::string& p_strObjOtros,
                        const std::string& p_strObjTitulo);

    // Rule sets.
    bool booValidarPresentador(const ValoresObjeto& p_Presentador, const std::string& p_strIdioma,
                               clsListaErrores& p_objListaErrores) const;
    bool booValidarRetenedor(const ValoresObjeto& p_Retenedor, const std::string& p_strIdioma,
                             clsListaErrores& p_objListaErrores) const;
    // p_colMeses: the month list, entries "K_01" to "K_12" whose DES_CAS names the property.
    bool booValidarDeclaracion(const ValoresObjeto& p_Declaracion, const ListaCodigos& p_colMeses,
                               const std::string& p_strIdioma, clsListaErrores& p_objListaErrores) const;
    bool booValidarPerceptor(const ValoresObjeto& p_Perceptor, const ValoresObjeto& p_Retenedor,
                             const std::string& p_strIdioma, clsListaErrores& p_objListaErrores) const;
    bool booValidarTotCalculados(const ValoresObjeto& p_Otros, const std::string& p_strIdioma,
                                 clsListaErrores& p_objListaErrores) const;
    bool booValidarM10T(const ValoresObjeto& p_M10T, const std::string& p_strIdioma,
                        clsListaErrores& p_objListaErrores) const;

    // Parts of the recipient rule set, each reporting into the list.
    bool booValidarClavePercepcion(const ValoresObjeto& p_Perceptor, clsListaErrores& p_objListaErrores) const;
    bool booValidarSubclave(const ValoresObjeto& p_Perceptor, clsListaErrores& p_objListaErrores) const;
    bool booValidarDiscapacidad(const ValoresObjeto& p_Perceptor, clsListaErrores& p_objListaErrores) const;
    bool booValidarEjDevengo(const ValoresObjeto& p_Perceptor, clsListaErrores& p_objListaErrores) const;
    bool booValidarImportes(const ValoresObjeto& p_Perceptor, const ValoresObjeto& p_Retenedor,
                            clsListaErrores& p_objListaErrores) const;
    bool booValidarDatosAdicionales(const ValoresObjeto& p_Perceptor, bool p_booEntidad, bool p_booOrganismoEstatal,
                                    clsListaErrores& p_objListaErrores) const;

    // Code checks: they report nothing. True when the look-up ran; p_booCorrecta then tells
    // whether the code was found. After a failed look-up the result is false and the flag true.
    bool booValidarCodClavePercepcion(const ListaCodigos& p_colClavePer, const std::string& p_strClavePer,
                                      bool& p_booCorrecta) const;
    bool booValidarCodSubclave(const ListaCodigos& p_colSubclave, const std::string& p_strSubclave,
                               bool& p_booCorrecta) const;
    bool booValidarCodDiscapacidad(const ListaCodigos& p_colDiscapacidad, const std::string& p_strDiscapacidad,
                                   bool& p_booCorrecta) const;

    // True when the abbreviation is in the list with a Castilian text.
    bool booValidarSiglas(const ListaCodigos& p_colSiglas, const std::string& p_strCod) const;
    // Finds a province by name in the language ("C" or "E"), else in the other language, or,
    // with p_BooCodProv, by code; a find hands back its code and its name in the language.
    bool booValidarProvincia(const ListaCodigos& p_colProvincias, std::string& p_strProv, bool& p_booCorrecta,
                             const std::string& p_strIdioma, std::int32_t& p_lngCod, bool p_BooCodProv = false) const;
    // Finds the province of the first two characters of a postal code (or a province code).
    bool booValidarCodigoPostal(const ListaCodigos& p_colProvincias, const std::string& x_strCodPostal,
                                bool& p_booCorrecta, std::int32_t& p_lngCod) const;

private:
    // One entry on the object, index 0, with the property as field; the list's verdict is
    // ignored: the rule failed either way.
    static void Informar(clsListaErrores& p_objListaErrores, std::int32_t p_lngCodigo, const std::string& p_strObjeto,
                         const std::string& p_strCampo);

    const ListaCodigos& lista(const std::string& p_strNombre) const;

    // Runs a rule as a step of the rule set without copying its closure.
    template <class F>
    static void paso(ui::StepRunner& p_Reglas, F&& p_Regla) {
        p_Reglas.step(std::ref(p_Regla));
    }

    using Falla = std::function<void(std::int32_t, const std::string&)>;

    // The first rules of the presenter and the declarant, as steps: mandatory properties (1),
    // the NIF (2), the name for the NIF's kind (3, 4, 5) and the street abbreviation (64).
    void PasosIdentidad(ui::StepRunner& p_Reglas, const std::string& p_strObjeto, const ValoresObjeto& p_Objeto,
                        const std::string& p_strNif, const std::string& p_strNombre, const std::string& p_strSiglas,
                        clsListaErrores& p_objListaErrores, const Falla& p_Falla) const;
    // The address rules the presenter and the declarant share, as steps: the province name
    // (64), the province code (91) and the postal code (88, 87; with p_booSinExtranjero the
    // code 98 of abroad is refused too). The texts are read when the steps run.
    void PasosDireccion(ui::StepRunner& p_Reglas, const ListaCodigos& p_colProvincias, const std::string& p_strProvincia,
                        const std::string& p_strProvinciaCod, const std::string& p_strCP, const std::string& p_strIdioma,
                        bool p_booSinExtranjero, const Falla& p_Falla) const;
    // The contact rules of the presenter and the declarant, as steps: the contact type that
    // an entity may not take (p_lngCodigo), else the contact name (6); the phone (64, 62).
    void PasosContacto(ui::StepRunner& p_Reglas, const std::string& p_strObjeto, const ValoresObjeto& p_Objeto,
                       const std::string& p_strTipoPersonal, std::int32_t p_lngCodigo,
                       const std::string& p_strNomContacto, std::string& p_strTelContacto,
                       clsListaErrores& p_objListaErrores, const Falla& p_Falla) const;
    // The province rules every address shares: a non-blank province name found by name in
    // the language, and a province code of numeric value 0 or found as a province.
    bool booProvinciaValida(const ListaCodigos& p_colProvincias, const std::string& p_strProvincia,
                            const std::string& p_strIdioma) const;
    bool booCodigoProvinciaValido(const ListaCodigos& p_colProvincias, const std::string& p_strProvinciaCod) const;

    std::string strValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                         const ValoresObjeto& p_Objeto) const;
    std::int32_t lngValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                          const ValoresObjeto& p_Objeto) const;
    vb::Currency curValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                          const ValoresObjeto& p_Objeto) const;

    // Shared checks.
    bool booValidarCamposObligatorios(const std::string& p_strObjeto, const ValoresObjeto& p_Objeto,
                                      clsListaErrores& p_objListaErrores) const;
    bool booValidarNif(const std::string& p_strNif) const;
    // p_Analizado: the NIF's analysis when the caller already made it.
    bool booValidarNombre(const std::string& p_strNif, const std::string& p_strNombre, const std::string& p_strObjeto,
                          const std::string& p_strCampo, clsListaErrores& p_objListaErrores,
                          const fields::clsValNIF* p_Analizado = nullptr) const;
    bool booValidarNombreContacto(const std::string& p_strNombreContacto, const std::string& p_strObjeto,
                                  clsListaErrores& p_objListaErrores) const;
    bool booValidarTipoContacto(const ValoresObjeto& p_Objeto, const std::string& p_strCodigo,
                                const std::string& p_strObjeto) const;
    bool booValidarTelefono(std::string& p_strTelefono) const;

    // Recipient rules on the payment key as each rule normalises it.
    bool booValidarClave(const ValoresObjeto& p_Perceptor, const std::string& p_strClave,
                         clsListaErrores& p_objListaErrores) const;
    bool booValidarSubclaveDeClave(const ValoresObjeto& p_Perceptor, const std::string& p_strClave,
                                   clsListaErrores& p_objListaErrores) const;
    bool booValidarDiscapacidadDeClave(const ValoresObjeto& p_Perceptor, const std::string& p_strClave,
                                       clsListaErrores& p_objListaErrores) const;
    bool booValidarDatosAdicionalesDeClave(const ValoresObjeto& p_Perceptor, const std::string& p_strClave,
                                           bool p_booEntidad, bool p_booOrganismoEstatal,
                                           clsListaErrores& p_objListaErrores) const;

    bool booValidarResumenRIC(vb::Currency p_curImporte, std::int32_t p_lngCodigo, const std::string& p_strCampo,
                              clsListaErrores& p_objListaErrores) const;
    bool booValidarTotal(vb::Currency p_curImporte, const std::string& p_strCampo,
                         clsListaErrores& p_objListaErrores) const;
    bool booValidarNegativos(const ValoresObjeto& p_Objeto, const std::string& p_strObjeto,
                             clsListaErrores& p_objListaErrores) const;

    // The mandatory properties of an object, in definition order, as the manager in use
    // defines them; none when the manager does not define the object.
    const ListaNombres* propiedadesObligatorias(const std::string& p_strObjeto) const;

    clsgestorObjetos gestorPropio_;  // holds no definitions; in use until booInicializar
    vb::Collection<ListaCodigos> listasPropias_;
    const clsgestorObjetos* goGestorObjetos_ = &gestorPropio_;
    const vb::Collection<ListaCodigos>* colListas_ = &listasPropias_;
    // Built on first use for each object, and again when its definition was reloaded.
    struct Obligatorias {
        const clsDefinicionObjeto* definicion = nullptr;
        long propiedades = 0;
        ListaNombres nombres;
    };
    mutable vb::Collection<Obligatorias> obligatorias_;
    // The analysis of the last declarant NIF the recipient rules met (the same for all the
    // recipients of one declarant).
    const fields::clsValNIF* analisisNifRetenedor(const std::string& p_strNif) const;
    mutable std::string nifRetenedorTexto_;
    mutable std::shared_ptr<const fields::clsValNIF> nifRetenedor_;

    // A code list of the lists in use read once in the order the province rules walk it
    // (the keys "K_1" to "K_"n-1, then "K_98"), each entry's code as a number and its
    // descriptions in upper case; kept while neither the lists nor that list change.
    struct PasoProvincia {
        const EntradaLista* entrada;
        double codigo;
        std::optional<std::int32_t> numero;  // the code as a whole number, where it reads as one
        std::string cas, eus;
    };
    struct RecorridoProvincias {
        const vb::Collection<ListaCodigos>* listas = nullptr;
        std::uint64_t cambiosListas = 0;
        const ListaCodigos* lista = nullptr;
        std::uint64_t cambiosLista = 0;
        std::vector<PasoProvincia> pasos;
        bool completo = true;  // false: the walk meets a missing key after the last step
    };
    // The walk of p_Lista; null for a list that is not one of the lists in use.
    const RecorridoProvincias* recorridoProvincias(const ListaCodigos& p_Lista) const;
    mutable RecorridoProvincias recorrido_;
};

// The number of words of a text: blank-separated parts, runs of blanks counting once.
long lngNumeroPalabras(const std::string& p_strTexto);
