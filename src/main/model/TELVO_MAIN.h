#pragma once
// The shared routines of the main module that the entities call: message look-up, loading
// one entity through a named connection, the clean-up of box-numbered file data, name
// formatting and the display of a list's first serious error. Each traps its own errors
// and shows them titled with its name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogs/clsGestorErrores.h"
#include "data/catalogs/clsGestorMensajes.h"
#include "data/catalogs/clsListaErrores.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/TiposObjeto.h"
#include "data/objects/clsgestorObjetos.h"
#include "data/sql/clsGestorConexSQL.h"

namespace TELVO_MAIN {

std::string strObtenerMensaje(clsGestorMensajes& p_GestorMensajes, const std::string& p_strGrupo,
                              std::int32_t p_lngNumero, const std::string& p_strIdioma);

// SELECT of the connection for the keys in the instances, first row copied into them;
// false without a message when there is no row.
bool booRecuperarDatosConexion(const std::string& p_strConexion, DatosObjetos& p_Datos,
                               clsGestorConexSQL& p_GestorConexSQL, const clsgestorObjetos& p_GestorObjetos,
                               clsInterfazAlmacDAO36& p_BD);

// That read for a one-table connection keyed by texts, telling no row from a failure, which is
// shown as that read shows its failures. The row is copied only as it is stored: a number column
// holding no number, or a value the instances refuse, is a failed read, since a store of the
// instances would write another value back.
enum class FilaLeida { Copiada, Ninguna, Fallida };
FilaLeida LeerFilaConexion(const std::string& p_strConexion, DatosObjetos& p_Datos,
                           clsGestorConexSQL& p_GestorConexSQL, const clsgestorObjetos& p_GestorObjetos,
                           clsInterfazAlmacDAO36& p_BD);

// The SELECT of a one-table connection with its key fields as the parameters named by
// strParametroClave, in the order of the keys; no text for a connection that is missing, has
// several tables or has no key.
struct SelectPorClaves {
    std::string strSQL;
    std::vector<const clsConexionCampo*> Campos;  // its columns, in order
    std::vector<const clsConexionCampo*> Claves;
};
SelectPorClaves SelectConexionPorClaves(const clsGestorConexSQL& p_GestorConexSQL, const std::string& p_strConexion);
std::string strParametroClave(std::size_t p_lngIndice);  // from 0
// The text the mapping writes for a key field's value in the instances; none when the value is
// missing or of a type the conversion does not take.
std::optional<std::string> strTextoClave(const clsConexionCampo& p_Campo, const DatosObjetos& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos);
// The values of those parameters for the instances, as the general load binds them: text, NULL
// for an empty one. False when a key is not text or its value is missing or of another type.
bool booValoresClaveTexto(const SelectPorClaves& p_Select, const DatosObjetos& p_Datos,
                          const clsgestorObjetos& p_GestorObjetos, std::vector<db::Parameter>& p_Valores);

// The properties of the object whose tag and counter make them take part, with both.
struct PropiedadEtiquetada {
    std::string strEtiqueta;  // trimmed, upper case
    std::int32_t lngContador = 0;
    std::string strClave;                 // its file text's key, "K_" + counter
    vb::FoldedKey Clave;                  // the same, folded once
    std::vector<vb::FoldedKey> Duplicados;  // the keys of the further counters its tag names
};
std::vector<PropiedadEtiquetada> PropiedadesEtiquetadas(const clsgestorObjetos& p_GestorObjetos,
                                                        const std::string& p_strObjeto);

// Those lists by object, each read on first use: the catalogue does not change while the
// program runs.
class PropiedadesEtiquetadasObjetos {
public:
    explicit PropiedadesEtiquetadasObjetos(const clsgestorObjetos& p_GestorObjetos) : gestor_(p_GestorObjetos) {}
    const std::vector<PropiedadEtiquetada>& de(const std::string& p_strObjeto);

private:
    const clsgestorObjetos& gestor_;
    std::map<std::string, std::vector<PropiedadEtiquetada>> listas_;
};

// Repeats each property's file text under the further counters its tag names ("C12").
void AgregarDatosDuplicados(MAC& p_MAC_FIC, const clsgestorObjetos& p_GestorObjetos, const std::string& p_strObjeto);
// The same with the object's tagged properties already read.
void AgregarDatosDuplicados(MAC& p_MAC_FIC, const std::vector<PropiedadEtiquetada>& p_Propiedades);
// Removes every "." from the file text of each property whose tag holds "IMP", in place.
void ConvertirImportes(MAC& p_MAC_FIC, const clsgestorObjetos& p_GestorObjetos, const std::string& p_strObjeto);
// The same with the object's tagged properties already read.
void ConvertirImportes(MAC& p_MAC_FIC, const std::vector<PropiedadEtiquetada>& p_Propiedades);

// The name trimmed and upper-cased; for a valid natural person's NIF commas and dots become
// blanks and runs of blanks one blank.
std::string strFormatearNombre(const std::string& p_strNombre, const std::string& p_strNif);

// Shows the text of the list's first serious error in a warning box and hands back the
// name of its field; shows nothing when the list holds no serious error.
void MostrarError(const clsListaErrores& p_objListaErrores, const clsGestorErrores& p_GestorErrores,
                  const std::string& p_strIdioma, const std::string& p_strTitulo, std::string& p_strCampo);

// Existence tests on the user database (the NIF travels as a bound value).
std::int32_t lngNumeroRetenedores(db::Database& p_BD);
bool booExisteRetenedorNif(db::Database& p_BD, const std::string& p_strNif);
bool booExistePerceptor(db::Database& p_BD, const std::string& p_strNifRetenedor);
bool booExistePresentador(db::Database& p_BD);

// Looks an entry of the named code list up: by code, the entry whose code equals it; by
// description, the first whose description in the language begins with the text, else the
// first whose description in the other language does (the result is in the language). The text
// receives the description found (trimmed, upper case) and the code the entry's code; empty
// and 0 when nothing is found.
void BuscarCampo(const colListas& p_Listas, std::string& p_strDescripcion, const std::string& p_strLista,
                 const std::string& p_strIdioma, std::int32_t& p_lngCodigo, bool p_booPorCodigo);

// Turns the list's errors, first error first, into collections of texts (error, field,
// value; each only when not empty), emptying the list.
using TextosError = vb::Collection<std::string>;
bool booObtenerColeccion(clsListaErrores& p_objListaErrores, const clsGestorErrores& p_GestorErrores,
                         const std::string& p_strIdioma, vb::Collection<TextosError>& p_colMensajes);
// Position of the first entry of that object, field and code; -1 when none.
std::int16_t lngPosicionError(const clsListaErrores& p_objListaErrores, const std::string& p_strObjeto,
                              const std::string& p_strCampo, std::int32_t p_lngCodigo);

// Whether a candidate file is the previous year's user database (every file is).
bool booComprobarBDAnterior(const std::string& p_strRuta);

}  // namespace TELVO_MAIN
