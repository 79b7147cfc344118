#pragma once
// A small in-memory object model with typed values: objects declared with ordered, typed
// properties; instances are collections owned by the caller, read and written through
// accessors that check the declared type on every access.
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Collection.h"
#include "platform/vb/Variant.h"

class clsMiniGesObj {
public:
    // The main program's build converts a boolean default with the runtime's boolean
    // conversion ("True", "False", numbers) and turns an empty separator into "'" for every
    // type; the library's reads "S" or "X" as true and knows the "SIN_DEFINIR" marker.
    enum class Variante { Biblioteca, ProgramaPrincipal };

    struct ValorPosible {
        std::string codigo;
        std::string descripcion;
    };
    struct DefinicionPropiedad {
        std::string nombre;       // trimmed, upper case
        std::string descripcion;  // trimmed
        std::string tipo;         // "STR", "CUR", "LNG" or "BOO"
        vb::Variant valorDefecto; // in the property's type
        bool obligatorio = false;
        std::string campoBD;
        std::string separadorBD;
        vb::Collection<ValorPosible> valoresPosibles;  // keyed by code
    };
    struct DefinicionObjeto {
        std::string nombre;  // trimmed, upper case
        std::string descripcion;
        std::string tabla;
        vb::Collection<DefinicionPropiedad> propiedades;  // keyed by name, in declaration order
    };
    struct RegistroError {
        std::string campo;
        std::string descripcion;
        std::string error;
    };
    using ValoresObjeto = vb::Collection<vb::Variant>;  // one value per property, keyed by its name
    using ListaErrores = std::vector<RegistroError>;

    static constexpr const char* SinDefinir = "SIN_DEFINIR";

    explicit clsMiniGesObj(Variante variante = Variante::Biblioteca) : variante_(variante) {}

    vb::Collection<DefinicionObjeto> colObjetos;  // keyed by object name

    bool booAgregarObjeto(std::string_view p_strNombre, std::string_view p_strDescripcion,
                          std::string_view p_strTabla = {});
    // An empty `p_strCampoBD` receives the property's name; the main program's build also
    // hands back the separator it stored.
    vb::Variant booAgregarPropiedad(std::string_view p_strObjeto, std::string_view p_strPropiedad,
                                    std::string_view p_strDescripcion, std::string_view p_strTipo,
                                    bool p_booObligatorio, std::string_view p_strValorDefecto,
                                    std::string& p_strCampoBD, std::string& p_strSeparadorBD);

    static std::string strTipoString() { return "STR"; }
    static std::string strTipoCurrency() { return "CUR"; }
    static std::string strTipoLong() { return "LNG"; }
    static std::string strTipoBoolean() { return "BOO"; }

    // Empties the instance and fills it with the declared defaults.
    bool booCrearObjeto(std::string_view p_strObjeto, ValoresObjeto& p_colValores);

    // Typed setters: the property's value moves to the end of the instance.
    void booValor(ValoresObjeto& p_colValores, std::string_view p_strObjeto, std::string_view p_strPropiedad,
                  bool p_booValor);
    void strValor(ValoresObjeto& p_colValores, std::string_view p_strObjeto, std::string_view p_strPropiedad,
                  std::string_view p_strValor);
    void curValor(ValoresObjeto& p_colValores, std::string_view p_strObjeto, std::string_view p_strPropiedad,
                  vb::Currency p_curValor);
    void lngValor(ValoresObjeto& p_colValores, std::string_view p_strObjeto, std::string_view p_strPropiedad,
                  std::int32_t p_lngValor);
    // Typed getters: the type's empty value after a failure.
    bool booValor(const ValoresObjeto& p_colValores, std::string_view p_strObjeto, std::string_view p_strPropiedad);
    std::string strValor(const ValoresObjeto& p_colValores, std::string_view p_strObjeto,
                         std::string_view p_strPropiedad);
    vb::Currency curValor(const ValoresObjeto& p_colValores, std::string_view p_strObjeto,
                          std::string_view p_strPropiedad);
    std::int32_t lngValor(const ValoresObjeto& p_colValores, std::string_view p_strObjeto,
                          std::string_view p_strPropiedad);
    // The value as SQL text without its delimiter; a one-character delimiter (the quote)
    // is doubled inside a text.
    std::string strValorSQL(const ValoresObjeto& p_colValores, std::string_view p_strObjeto,
                            std::string_view p_strPropiedad);

    // Definition getters: names used as passed (case never matters, blanks do).
    std::string strObjetoTabla(std::string_view p_strObjeto);
    vb::Collection<std::string> colPropiedades(std::string_view p_strObjeto);
    std::string strPropiedadDescripcion(std::string_view p_strObjeto, std::string_view p_strPropiedad);
    std::string strPropiedadDescripcion(std::string_view p_strObjeto, long posicion);  // from 1
    std::string strPropiedadValorDefecto(std::string_view p_strObjeto, std::string_view p_strPropiedad);
    std::string strPropiedadCampoBD(std::string_view p_strObjeto, std::string_view p_strPropiedad);
    std::string strPropiedadSeparadorBD(std::string_view p_strObjeto, std::string_view p_strPropiedad);
    std::string booPropiedadObligatorio(std::string_view p_strObjeto, std::string_view p_strPropiedad);  // "True"/"False"
    std::string strPropiedadTipo(std::string_view p_strObjeto, std::string_view p_strPropiedad);
    // The property's own allowed values (nullptr when undeclared).
    vb::Collection<ValorPosible>* colValoresPosibles(std::string_view p_strObjeto, std::string_view p_strPropiedad);
    bool booAgregarValorPosible(std::string_view p_strObjeto, std::string_view p_strPropiedad,
                                std::string_view p_strCodigo, std::string_view p_strDescripcion);

    // Empties the error list and adds "Falta dato obligatorio." for each missing mandatory value.
    bool booValidarDatosObligatorios(std::string_view p_strObjeto, const ValoresObjeto& p_colValores,
                                     ListaErrores& p_colErrores);
    void AgregarError(std::string_view p_strCampo, std::string_view p_strDescripcionCampo,
                      std::string_view p_strError, ListaErrores& p_colErrores);
    void MostrarError(const std::string& p_strTitulo, const RegistroError& p_colError);

private:
    bool booTipoCorrecto(const std::string& objeto, const std::string& propiedad, const std::string& tipo);
    DefinicionPropiedad* propiedad(std::string_view objeto, std::string_view nombre, const std::string& titulo);
    void asignar(ValoresObjeto& valores, std::string_view objeto, std::string_view nombre, const std::string& tipo,
                 const std::string& titulo, vb::Variant valor);
    const vb::Variant* leer(const ValoresObjeto& valores, std::string_view objeto, std::string_view nombre,
                            const std::string& tipo, const std::string& titulo);

    Variante variante_;
};
