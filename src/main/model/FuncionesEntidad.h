#pragma once
// What every entity class does the same way: fresh instances, typed reads and writes of
// one property, instances lent to a DatosObjetos for the SQL mapping, the statements of a
// store run as one transaction, the validation outcome and the building of a record.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/catalogs/clsListaErrores.h"
#include "data/objects/TiposObjeto.h"
#include "main/model/ServiciosModelo.h"
#include "platform/vb/Currency.h"

namespace modelo {

// Empties the instance and fills it with the object's properties at their defaults; the
// creation's own result is ignored.
void VaciarYCrear(const ServiciosModelo& s, const std::string& p_strObjeto, ValoresObjeto& p_Datos);

std::string strValor(const ServiciosModelo& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                     const ValoresObjeto& p_Objeto);
std::int32_t lngValor(const ServiciosModelo& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                      const ValoresObjeto& p_Objeto);
vb::Currency curValor(const ServiciosModelo& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                      const ValoresObjeto& p_Objeto);
void Asignar(const ServiciosModelo& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
             const vb::Variant& p_valor, ValoresObjeto& p_Objeto);

// strValor, lngValor, curValor and Asignar for loops over the properties of many instances
// of one object: the object's name and each property's key are folded once, by the caller
// for the keys. Without the object's definition they are those functions by name.
class PropiedadesObjeto {
public:
    PropiedadesObjeto(const ServiciosModelo& s, const std::string& p_strObjeto)
        : s(s), nombre_(p_strObjeto), objeto_(p_strObjeto) {}

    std::string str(const vb::FoldedKey& p_Propiedad, const ValoresObjeto& p_Objeto) const;
    std::int32_t lng(const vb::FoldedKey& p_Propiedad, const ValoresObjeto& p_Objeto) const;
    vb::Currency cur(const vb::FoldedKey& p_Propiedad, const ValoresObjeto& p_Objeto) const;
    void asignar(const vb::FoldedKey& p_Propiedad, const vb::Variant& p_valor, ValoresObjeto& p_Objeto) const;

private:
    void recuperar(const vb::FoldedKey& p_Propiedad, vb::Variant& p_valor, const ValoresObjeto& p_Objeto) const;
    // The object's definition, found again whenever the manager's definitions may have changed.
    const clsDefinicionObjeto* definicion() const;

    const ServiciosModelo& s;
    std::string nombre_;
    vb::FoldedKey objeto_;
    mutable const clsDefinicionObjeto* definicion_ = nullptr;
    mutable std::uint64_t cambios_ = 0;  // the definitions' count of changes when definicion_ was found
    mutable bool buscada_ = false;
};

// Lends the caller's instances to a DatosObjetos under their object names and gives them
// back, with whatever the SQL mapping loaded into them, when it goes.
class DatosPrestados {
public:
    DatosPrestados() = default;
    DatosPrestados(const DatosPrestados&) = delete;
    DatosPrestados& operator=(const DatosPrestados&) = delete;
    ~DatosPrestados();

    DatosPrestados& prestar(const std::string& p_strObjeto, ValoresObjeto& p_Instancia);
    DatosObjetos& datos() { return datos_; }

private:
    DatosObjetos datos_;
    std::vector<std::pair<std::string, ValoresObjeto*>> origen_;
};

// Runs the steps of a store on the user data database as one transaction: committed when
// they return true, rolled back when they return false or raise (the raise goes on).
bool booEnTransaccion(const ServiciosModelo& s, const std::function<bool()>& p_Pasos);

// The flags of booEjecutarSQL by name.
enum class Mensajes { Todos, SinDuplicado, Ninguno };
bool booEjecutar(const ServiciosModelo& s, const std::string& p_strSQL, Mensajes p_Mensajes);

// A rule set's verdict as an entity's validation. True when the rules pass, or when they
// failed with warnings or messages only (those never refuse a store). With a serious error
// its text is shown (warning box titled with the administration's name), its property
// handed back and the result is false. A failure that left the list empty (a code the
// catalogue lacks) refuses with message CLS 9, so the user is never left without a reason.
bool booValidarConReglas(const ServiciosModelo& s, const std::function<bool(clsListaErrores&)>& p_Reglas,
                         std::string& p_strProp, const std::string& p_strIdioma);

// Box-numbered file data of the instances, object by object in the order given.
void ObtenerMAC_FIC(const ServiciosModelo& s, MAC& p_MAC, const std::string& p_strObjeto,
                    const ValoresObjeto& p_Objeto);
// Builds the record of the type and appends it; false, appending nothing, when the record
// format engine gives no record.
bool booAgregarRegistro(const ServiciosModelo& s, const std::string& p_strTipo, const MAC& p_MAC,
                        vb::Collection<std::string>& p_Registros);
// The same with the formats of another catalogue.
bool booAgregarRegistro(const formats::clsProcesadorFicheros& p_Procesador, const std::string& p_strTipo,
                        const MAC& p_MAC, vb::Collection<std::string>& p_Registros);
// The records of each type from one MAC, read once; false when any gives no record (the
// others are appended still).
bool booAgregarRegistros(const formats::clsProcesadorFicheros& p_Procesador, std::initializer_list<const char*> p_Tipos,
                         const MAC& p_MAC, vb::Collection<std::string>& p_Registros);

// The file texts as the record formats take them, for one record set after another: each
// is filled again in place, so that the keys of the last one in the same order cost nothing.
class ValoresRegistros {
public:
    // The values of p_MAC, keys and order included; valid until the next call.
    const formats::Valores& valores(const MAC& p_MAC);
    // The same, the texts moved out of p_MAC (left empty at their keys).
    const formats::Valores& valoresTomados(MAC& p_MAC);

private:
    template <class Valor>
    const formats::Valores& llenar(const MAC& p_MAC, const Valor& p_Valor);

    formats::Valores valores_;
    std::vector<vb::FoldedKey> claves_;  // the keys of the last fill, by position
};
// booAgregarRegistros with the values already taken from the file texts.
bool booAgregarRegistros(const formats::clsProcesadorFicheros& p_Procesador, std::initializer_list<const char*> p_Tipos,
                         const formats::Valores& p_Datos, vb::Collection<std::string>& p_Registros);

// The file texts of objects that come back unchanged from one record to the next (a
// declarant, the filing values), kept with the instance they came from: the same instance
// gives the same texts, appended again without the object manager. Texts that came with a
// box shown are not kept: the next record builds them, and shows it, again.
class TextosFicheroRepetidos {
public:
    // Appends the object's file texts to p_MAC_FIC as the object manager's booObtenerMAC_FIC.
    bool booAgregar(const ServiciosModelo& s, const std::string& p_strObjeto, const ValoresObjeto& p_Instancia,
                    MAC& p_MAC_FIC);

private:
    struct Textos {
        std::vector<std::pair<vb::FoldedKey, vb::Variant>> Valores;  // of the instance, by key
        std::vector<std::pair<vb::FoldedKey, std::string>> Claves;  // key, text
    };
    std::vector<std::pair<std::string, Textos>> objetos_;  // by object, the last two of each
};

// Shows a message of the catalogue in an information box titled with the administration's name.
void MostrarMensaje(const ServiciosModelo& s, const std::string& p_strGrupo, std::int32_t p_lngNumero,
                    const std::string& p_strIdioma);

}  // namespace modelo
