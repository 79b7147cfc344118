/*
 * Turns property labels into keys of the file texts, reads one row of a connection into entity
 * instances, and looks things up in tables, code lists and error lists. PropiedadesEtiquetadas
 * parses the labels, and AgregarDatosDuplicados and ConvertirImportes apply the result to a MAC.
 * To read a row, SelectConexionPorClaves builds a SELECT with parameters, booValoresClaveTexto
 * takes their values from the instances, booPrimeraFila fetches the row and the manager's
 * booBAS_MEM copies it into the instances. Many functions run inside a ui trap with a fallback
 * result, so their callers see a failure as that fallback. Between calls nothing is kept here
 * except the lists of PropiedadesEtiquetadasObjetos.
 */
#include "main/model/TELVO_MAIN.h"

#include <cmath>
#include <utility>
#include <vector>

#include "data/db/FuncConversionYColecciones.h"
#include "platform/db/Database.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "validation/fields/clsValNIF.h"

namespace TELVO_MAIN {

namespace {

// The one place that forms a text's key from a number: 12 gives "K_12". Properties and their
// duplicates both go through it, so their keys agree.
std::string clave(std::int32_t p_lngContador) { return "K_" + std::to_string(p_lngContador); }

}  // namespace

// Keeps the properties that have both a label and a counter above 0, in the manager's order. The
// label is a comma-separated list: with counter 5, "imp, c12" gives strEtiqueta "IMP, C12", key
// K_5 and one duplicate, K_12. Upper-casing first lets the tests for 'C' here and "IMP" in
// ConvertirImportes ignore case.
std::vector<PropiedadEtiquetada> PropiedadesEtiquetadas(const clsgestorObjetos& p_GestorObjetos,
                                                        const std::string& p_strObjeto) {
    std::vector<PropiedadEtiquetada> out;
    ListaNombres propiedades;
    p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    for (const auto& propiedad : propiedades) {
        std::string etiqueta = vb::UCase(vb::Trim(p_GestorObjetos.strTag(p_strObjeto, propiedad)));
        if (etiqueta.empty()) continue;
        std::int32_t contador = p_GestorObjetos.lngContador(p_strObjeto, propiedad);
        if (contador <= 0) continue;
        PropiedadEtiquetada etiquetada{etiqueta, contador, clave(contador), vb::FoldedKey(clave(contador)), {}};
        std::size_t inicio = 0;
        // The <= lets a label that ends in a comma yield a last, empty item, which the length test
        // drops. After the final item inicio is size + 1, which ends the loop.
        while (inicio <= etiqueta.size()) {
            std::size_t coma = etiqueta.find(',', inicio);
            if (coma == std::string::npos) coma = etiqueta.size();
            const std::string item = vb::Trim(etiqueta.substr(inicio, coma - inicio));
            inicio = coma + 1;
            // Only items of two or more characters that begin with C name a duplicate. The rest of
            // the item is read by Val, so one with no number after the C counts as 0 and gives
            // K_0.
            if (vb::Len(item) <= 1 || item[0] != 'C') continue;
            etiquetada.Duplicados.emplace_back(
                clave(static_cast<std::int32_t>(std::nearbyint(vb::Val(item.substr(1))))));
        }
        out.push_back(std::move(etiquetada));
    }
    return out;
}

// Parses an object's labels on the first request and answers later ones from listas_, so a change
// of the object's labels after that request is not seen by this instance.
const std::vector<PropiedadEtiquetada>& PropiedadesEtiquetadasObjetos::de(const std::string& p_strObjeto) {
    auto lista = listas_.find(p_strObjeto);
    if (lista == listas_.end()) lista = listas_.emplace(p_strObjeto, PropiedadesEtiquetadas(gestor_, p_strObjeto)).first;
    return lista->second;
}

// A raise while the message is looked up gives the empty text, so an empty result does not tell a
// failed search from an empty message.
std::string strObtenerMensaje(clsGestorMensajes& p_GestorMensajes, const std::string& p_strGrupo,
                              std::int32_t p_lngNumero, const std::string& p_strIdioma) {
    return ui::trapped<std::string>("Obtener Mensaje", {},
                                    [&] { return p_GestorMensajes.strMensaje(p_strGrupo, p_lngNumero, p_strIdioma); });
}

namespace {

// The SELECT of a one-table connection whose keys are all text, with the key values as
// parameters: one statement for every instance, which the engine prepares once. False when
// the connection or the instances do not lend themselves to it.
bool booSelectEnlazado(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                       const clsGestorConexSQL& p_GestorConexSQL, const clsgestorObjetos& p_GestorObjetos,
                       std::string& p_strSQL, std::vector<db::Parameter>& p_Valores) {
    // On false p_strSQL is untouched, but p_Valores may already hold the keys converted before the
    // one that did not fit; the caller must not use it then.
    SelectPorClaves select = SelectConexionPorClaves(p_GestorConexSQL, p_strConexion);
    if (select.strSQL.empty() || !booValoresClaveTexto(select, p_Datos, p_GestorObjetos, p_Valores)) return false;
    p_strSQL = std::move(select.strSQL);
    return true;
}

// The first row of the bound SELECT as the literal one reads it: values by position,
// trimmed, NULL as the empty text. False without a row or on a failure, which is shown.
bool booPrimeraFila(clsInterfazAlmacDAO36& p_BD, const std::string& p_strSQL,
                    const std::vector<db::Parameter>& p_Valores, FilaConsulta& p_Fila, bool& p_booHayFila) {
    p_booHayFila = false;
    try {
        // Raised inside the try, so a closed or absent database is shown like any other failed
        // read.
        if (p_BD.Dtb() == nullptr || !p_BD.Dtb()->isOpen()) vb::raise(vb::err::ObjectRequired);
        auto rst = p_BD.Dtb()->openRecordset(p_strSQL, p_Valores, db::options::Snapshot260);
        if (!rst->eof()) {
            for (int i = 0; i < rst->fieldCount(); ++i) {
                const db::Field campo = rst->field(i);
                p_Fila.add(campo.isNull() ? std::string() : vb::Trim(campo.text()));
            }
            // Set only once every field has been read, so a raise halfway never reports a partly
            // filled row as found.
            p_booHayFila = true;
        }
        rst->close();
        return true;
    } catch (...) {
        ui::showFailure("booRecuperarDatos", ui::describeCurrentException());
        return false;
    }
}

}  // namespace

// Index 0 gives "P_CLAVE_1". SelectConexionPorClaves writes this name in the condition and
// booValoresClaveTexto gives it to the value; the two must use the same numbering for a key to get
// its own value.
std::string strParametroClave(std::size_t p_lngIndice) { return "P_CLAVE_" + std::to_string(p_lngIndice + 1); }

// No value and an empty value differ: nullopt means the instance or the property is absent, or its
// type is not one of the four accepted, while an empty text is a valid result that
// booValoresClaveTexto turns into NULL.
std::optional<std::string> strTextoClave(const clsConexionCampo& p_Campo, const DatosObjetos& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos) {
    const ValoresObjeto* instancia = p_Datos.find(p_Campo.strObjeto());
    const vb::Variant* valor = instancia ? instancia->find(p_Campo.strPropiedad()) : nullptr;
    if (valor == nullptr || !(valor->type() == vb::VarType::String || valor->type() == vb::VarType::Long ||
                              valor->type() == vb::VarType::Currency || valor->type() == vb::VarType::Boolean))
        return std::nullopt;
    return FuncConversionYColecciones::strMEM_BAS(*valor,
                                                  p_GestorObjetos.lngNumero(p_Campo.strObjeto(), p_Campo.strPropiedad()));
}

// p_Valores must come in empty, because each parameter is numbered from its size: with one value
// already there, the first key would be named P_CLAVE_2 and miss its place in the SELECT. A single
// key that is not of type TXT, or has no text, makes the whole answer false.
bool booValoresClaveTexto(const SelectPorClaves& p_Select, const DatosObjetos& p_Datos,
                          const clsgestorObjetos& p_GestorObjetos, std::vector<db::Parameter>& p_Valores) {
    for (const clsConexionCampo* campo : p_Select.Claves) {
        if (campo->strTipo() != "TXT") return false;
        const std::optional<std::string> texto = strTextoClave(*campo, p_Datos, p_GestorObjetos);
        if (!texto) return false;
        // NULL where the literal would write NULL.
        p_Valores.push_back(
            {strParametroClave(p_Valores.size()), texto->empty() ? vb::Variant(vb::Null{}) : vb::Variant(*texto)});
    }
    return true;
}

// Fields A (key), B and C (key) of table T give "SELECT A, B, C FROM T WHERE A=[P_CLAVE_1] AND
// C=[P_CLAVE_2]". Campos follows the order of the columns and Claves that of the parameters; both
// point at the manager's own fields, so they last no longer than those. An empty strSQL is the
// sign that no such SELECT exists.
SelectPorClaves SelectConexionPorClaves(const clsGestorConexSQL& p_GestorConexSQL, const std::string& p_strConexion) {
    SelectPorClaves select;
    const clsConexion* conexion = p_GestorConexSQL.Conexiones().find(p_strConexion);
    // The general way reads the first table only; a connection of several stays on it.
    if (conexion == nullptr || conexion->Tablas().count() != 1) return select;
    const clsConexionTabla& tabla = conexion->Tablas().item(1);
    std::string columnas, condiciones;
    for (const clsConexionCampo& campo : tabla.Campos()) {
        if (!columnas.empty()) columnas += ", ";
        columnas += campo.strNombreSQL();
        select.Campos.push_back(&campo);
        if (!campo.booClave()) continue;
        if (!condiciones.empty()) condiciones += " AND ";
        // The number is taken before the key is appended, so the first key has index 0, as the
        // first value has in booValoresClaveTexto.
        condiciones += campo.strNombreSQL() + "=[" + strParametroClave(select.Claves.size()) + "]";
        select.Claves.push_back(&campo);
    }
    // Without a key there would be no condition and the SELECT would return any row of the table,
    // so strSQL stays empty.
    if (!select.Claves.empty()) select.strSQL = "SELECT " + columnas + " FROM " + tabla.strNombreSQL() + " WHERE " + condiciones;
    return select;
}

// Tries the SELECT with parameters first and the literal one only when the connection or its key
// values do not suit it. Once the first way is chosen there is no going back: no row or a failed
// read returns false without trying the second. True means that a row was found and handed to
// booBAS_MEM, whose own result is not looked at.
bool booRecuperarDatosConexion(const std::string& p_strConexion, DatosObjetos& p_Datos,
                               clsGestorConexSQL& p_GestorConexSQL, const clsgestorObjetos& p_GestorObjetos,
                               clsInterfazAlmacDAO36& p_BD) {
    return ui::trappedBool("Recuperar datos conexion", [&] {
        std::string enlazado;
        std::vector<db::Parameter> valores;
        if (booSelectEnlazado(p_strConexion, p_Datos, p_GestorConexSQL, p_GestorObjetos, enlazado, valores)) {
            FilaConsulta fila;
            bool hayFila = false;
            if (!booPrimeraFila(p_BD, enlazado, valores, fila, hayFila) || !hayFila) return false;
            p_GestorConexSQL.booBAS_MEM(p_strConexion, fila, p_Datos, p_GestorObjetos);
            return true;
        }
        vb::Collection<std::string> sql;
        if (!p_GestorConexSQL.booGenerarSELECT(p_strConexion, p_Datos, p_GestorObjetos, sql)) return false;
        ResultadoConsulta filas;
        // Only the first statement is run and, below, only its first row is copied.
        if (!p_BD.booRecuperarDatosSQL(sql.item(1), filas, false)) return false;
        if (filas.empty()) return false;
        p_GestorConexSQL.booBAS_MEM(p_strConexion, filas.item(1), p_Datos, p_GestorObjetos);
        return true;
    });
}

// Unlike booRecuperarDatosConexion it tells a missing row (Ninguna) from a failure (Fallida), and
// it has no literal SELECT to fall back on: a connection that cannot be read by text keys raises
// and ends as Fallida.
FilaLeida LeerFilaConexion(const std::string& p_strConexion, DatosObjetos& p_Datos,
                           clsGestorConexSQL& p_GestorConexSQL, const clsgestorObjetos& p_GestorObjetos,
                           clsInterfazAlmacDAO36& p_BD) {
    return ui::trapped<FilaLeida>("Recuperar datos conexion", FilaLeida::Fallida, [&] {
        const SelectPorClaves select = SelectConexionPorClaves(p_GestorConexSQL, p_strConexion);
        std::vector<db::Parameter> valores;
        if (select.strSQL.empty() || !booValoresClaveTexto(select, p_Datos, p_GestorObjetos, valores))
            vb::raise(vb::err::InvalidCall);
        FilaConsulta fila;
        bool hayFila = false;
        if (!booPrimeraFila(p_BD, select.strSQL, valores, fila, hayFila)) return FilaLeida::Fallida;
        if (!hayFila) return FilaLeida::Ninguna;
        // Every numeric column is checked before anything is copied, so a text such as "12A" in
        // one of them leaves the instances as they were. An empty text passes. Campos counts from
        // 0 and the row from 1, hence i + 1.
        for (std::size_t i = 0; i < select.Campos.size(); ++i) {
            const std::string& texto = fila.item(static_cast<long>(i + 1));
            if (select.Campos[i]->strTipo() == "NUM" && !texto.empty() && !vb::IsNumeric(texto))
                vb::raise(vb::err::TypeMismatch);
        }
        return p_GestorConexSQL.booBAS_MEM(p_strConexion, fila, p_Datos, p_GestorObjetos) ? FilaLeida::Copiada
                                                                                           : FilaLeida::Fallida;
    });
}

// The labels are read before the trap of the other overload begins, so a raise while reading them
// reaches the caller.
void AgregarDatosDuplicados(MAC& p_MAC_FIC, const clsgestorObjetos& p_GestorObjetos, const std::string& p_strObjeto) {
    AgregarDatosDuplicados(p_MAC_FIC, PropiedadesEtiquetadas(p_GestorObjetos, p_strObjeto));
}

// Copies each property's text to the keys its label names: with K_5 holding "100" and the label
// "C12", "100" is added under K_12.
void AgregarDatosDuplicados(MAC& p_MAC_FIC, const std::vector<PropiedadEtiquetada>& p_Propiedades) {
    const std::string titulo = "Agregar Datos Duplicados";
    ui::trapped<bool>(titulo, false, [&] {
        for (const auto& propiedad : p_Propiedades) {
            const std::string* valor = std::as_const(p_MAC_FIC).find(propiedad.Clave);
            // Each duplicate has its own trap, so one that raises does not stop the others. A
            // property whose text is missing raises once per duplicate, and not at all when it has
            // none.
            for (const vb::FoldedKey& duplicado : propiedad.Duplicados)
                ui::trapped<bool>(titulo, false, [&] {
                    if (!valor) vb::raise(vb::err::InvalidCall);
                    p_MAC_FIC.add(*valor, duplicado);
                    valor = std::as_const(p_MAC_FIC).find(propiedad.Clave);  // the add may move items
                    return true;
                });
        }
        return true;
    });
}

// Here the trap covers the reading of the labels too; a raise in the loop is already dealt with by
// the trap of the other overload.
void ConvertirImportes(MAC& p_MAC_FIC, const clsgestorObjetos& p_GestorObjetos, const std::string& p_strObjeto) {
    ui::trapped<bool>("Convertir Importes", false, [&] {
        ConvertirImportes(p_MAC_FIC, PropiedadesEtiquetadas(p_GestorObjetos, p_strObjeto));
        return true;
    });
}

// Removes the thousands points from the texts whose label contains "IMP" anywhere: "1.234,56"
// becomes "1234,56". Just the property's own key is changed, so copies that AgregarDatosDuplicados
// made earlier keep their points. One trap covers the whole loop: a raise leaves the later
// properties unconverted and the earlier ones converted.
void ConvertirImportes(MAC& p_MAC_FIC, const std::vector<PropiedadEtiquetada>& p_Propiedades) {
    ui::trapped<bool>("Convertir Importes", false, [&] {
        for (const auto& propiedad : p_Propiedades) {
            if (propiedad.strEtiqueta.find("IMP") == std::string::npos) continue;
            // In place: the record formats find each text by its key, wherever it stands.
            std::string& texto = p_MAC_FIC.item(propiedad.strClave);
            texto = vb::Replace(texto, ".", "");
        }
        return true;
    });
}

// How far the name is changed depends on the NIF. If it is not correct, the name is only trimmed
// and upper-cased. If it is correct, runs of blanks become one, and for a natural person commas
// and points count as blanks: "Lopez,  Ana M." gives "LOPEZ ANA M", while the name of an entity
// keeps its punctuation.
std::string strFormatearNombre(const std::string& p_strNombre, const std::string& p_strNif) {
    return ui::trapped<std::string>("Formatear Nombre", {}, [&] {
        std::string nombre = vb::UCase(vb::Trim(p_strNombre));
        if (nombre.empty()) return nombre;
        fields::clsValNIF nif;
        nif.strValor(p_strNif);
        if (!nif.booVal_Correcto()) return nombre;
        const bool personaFisica = nif.booPF();
        std::string out;
        out.reserve(nombre.size());
        for (char c : nombre) {
            if (personaFisica && (c == ',' || c == '.')) c = ' ';
            // Tested after the replacement above, so a comma followed by a blank leaves one blank,
            // not two.
            if (c == ' ' && !out.empty() && out.back() == ' ') continue;
            out += c;
        }
        // A point at the end of the name has become a blank by now, so a second trim is needed.
        return vb::Trim(out);
    });
}

// Shows only the error that objPrimerError picks and leaves it in the list. With no error there is
// no box and p_strCampo keeps the caller's value.
void MostrarError(const clsListaErrores& p_objListaErrores, const clsGestorErrores& p_GestorErrores,
                  const std::string& p_strIdioma, const std::string& p_strTitulo, std::string& p_strCampo) {
    ui::trapped<bool>("Mostrar Error", false, [&] {
        auto error = p_objListaErrores.objPrimerError();
        if (!error) return false;
        const std::string texto = error->strMsgBox(p_GestorErrores, p_strIdioma, p_strCampo);
        ui::msgBox(texto, ui::style::Exclamation, p_strTitulo);
        return true;
    });
}

// COUNT(NIF) leaves out rows whose NIF is NULL. A failed query also gives 0, the same as an empty
// table.
std::int32_t lngNumeroRetenedores(db::Database& p_BD) {
    return ui::trapped<std::int32_t>("Existe Retenedor", 0, [&] {
        auto rst = p_BD.openRecordset("SELECT COUNT(NIF) FROM RETENEDOR");
        return rst->eof() ? 0 : rst->field(0).value().toLong();
    });
}

namespace {

// The SQL must name its parameter [VALOR]. As the value is bound and not written into the
// statement, a quote inside it needs no doubling.
bool hayFilas(db::Database& p_BD, const std::string& p_strSQL, const std::string& p_strValor) {
    auto rst = p_BD.openRecordset(p_strSQL, {{"VALOR", vb::Variant(p_strValor)}});
    return !rst->eof();
}

}  // namespace

bool booExisteRetenedorNif(db::Database& p_BD, const std::string& p_strNif) {
    return ui::trappedBool("Existe Retenedor",
                           [&] { return hayFilas(p_BD, "SELECT NIF FROM RETENEDOR WHERE NIF = [VALOR]", p_strNif); });
}

// Asks whether the withholder has any recipient at all: the search is by NIF_RET, and the NIF
// selected is not read.
bool booExistePerceptor(db::Database& p_BD, const std::string& p_strNifRetenedor) {
    return ui::trappedBool("Existe Perceptor", [&] {
        return hayFilas(p_BD, "SELECT NIF FROM PERCEPTOR WHERE NIF_RET = [VALOR]", p_strNifRetenedor);
    });
}

// Looks at the first row only, and a row with an empty NIF counts as no presenter.
bool booExistePresentador(db::Database& p_BD) {
    return ui::trappedBool("Existe Presentador", [&] {
        auto rst = p_BD.openRecordset("SELECT NIF FROM PRESENTADOR");
        return !rst->eof() && !rst->field(0).text().empty();
    });
}

// Both p_strDescripcion and p_lngCodigo are input and output: one is searched for, and both come
// back from the entry found, or as "" and 0 when there is none. By description the first entry
// that begins with the text wins, so "ala" finds "ALAVA" if no earlier entry starts with ALA. The
// description returned is in the current language, even when the match was in the other.
void BuscarCampo(const colListas& p_Listas, std::string& p_strDescripcion, const std::string& p_strLista,
                 const std::string& p_strIdioma, std::int32_t& p_lngCodigo, bool p_booPorCodigo) {
    ui::trapped<bool>("BuscarCampo", false, [&] {
        const bool castellano = p_strIdioma == "C";
        // Taken before the outputs are cleared, since the text searched for arrives in one of
        // them; the code is likewise read before it is set to 0.
        std::string buscado = vb::UCase(vb::Trim(p_strDescripcion));
        p_strDescripcion.clear();
        // Code 0 stands for no code and finds nothing. Other codes are compared as text, so an
        // entry must write its code as to_string does, without leading zeros.
        if (p_booPorCodigo) buscado = p_lngCodigo == 0 ? std::string() : std::to_string(p_lngCodigo);
        p_lngCodigo = 0;
        if (buscado.empty()) return true;
        const long largo = vb::Len(buscado);
        const ListaCodigos& lista = p_Listas.item(p_strLista);
        // A description is looked for in the language's texts first, then in the other
        // language's: a text stored under one language is still found after a switch.
        for (const bool enCastellano : {castellano, !castellano}) {
            for (const EntradaLista& entrada : lista) {
                const std::string valor =
                    vb::Trim(p_booPorCodigo ? entrada.CODIGO : (enCastellano ? entrada.DES_CAS : entrada.DES_EUS));
                // Codes match whole: code 2 is not the first code that begins with 2.
                const bool coincide = p_booPorCodigo ? valor == buscado : vb::UCase(vb::Left(valor, largo)) == buscado;
                if (!coincide) continue;
                p_strDescripcion = vb::UCase(vb::Trim(castellano ? entrada.DES_CAS : entrada.DES_EUS));
                p_lngCodigo = static_cast<std::int32_t>(vb::Val(entrada.CODIGO));
                return true;
            }
            // Codes do not depend on the language, so a second pass would compare the same values
            // again.
            if (p_booPorCodigo) break;
        }
        return true;
    });
}

// Empties the caller's list while building the texts: objPrimerError decides which error comes
// next, and removing that error lets the following call give another. Each error adds one entry
// with up to three texts, in the order error, field, value. Empty ones are left out, so a text's
// position does not tell which of them it is.
bool booObtenerColeccion(clsListaErrores& p_objListaErrores, const clsGestorErrores& p_GestorErrores,
                         const std::string& p_strIdioma, vb::Collection<TextosError>& p_colMensajes) {
    return ui::trappedBool("booObtenerColeccion", [&] {
        // The count is taken once because the list shrinks on every turn.
        const long total = p_objListaErrores.colErrores.count();
        for (long vuelta = 0; vuelta < total; ++vuelta) {
            auto error = p_objListaErrores.objPrimerError();
            if (!error) vb::raise(vb::err::ObjectVariableNotSet);
            const bool euskera = p_strIdioma == "E";
            TextosError textos;
            if (const clsDefError* def = p_GestorErrores.objDefError(error->lngCodigo)) {
                const std::string texto = euskera ? def->strDesEus : def->strDesCas;
                if (!texto.empty()) textos.add(texto);
            }
            if (const clsDefCampo* campo = p_GestorErrores.objDefCampo(error->strObjeto, error->objCampo.strNombre)) {
                const std::string texto = euskera ? campo->strDesEus : campo->strDesCas;
                if (!texto.empty()) textos.add(texto);
            }
            if (!error->objCampo.strValor.empty()) textos.add(error->objCampo.strValor);
            p_colMensajes.add(std::move(textos));
            p_objListaErrores.colErrores.remove(
                lngPosicionError(p_objListaErrores, error->strObjeto, error->objCampo.strNombre, error->lngCodigo));
        }
        return true;
    });
}

// Positions count from 1, as colErrores.remove takes them. The first error with the same object,
// field and code is returned, and -1 stands both for none and for a raise.
std::int16_t lngPosicionError(const clsListaErrores& p_objListaErrores, const std::string& p_strObjeto,
                              const std::string& p_strCampo, std::int32_t p_lngCodigo) {
    return ui::trapped<std::int16_t>("Clave Error", -1, [&] {
        for (long i = 1; i <= p_objListaErrores.colErrores.count(); ++i) {
            const auto& error = p_objListaErrores.colErrores.item(i);
            if (error->strObjeto == p_strObjeto && error->objCampo.strNombre == p_strCampo &&
                error->lngCodigo == p_lngCodigo)
                return static_cast<std::int16_t>(i);
        }
        return static_cast<std::int16_t>(-1);
    });
}

bool booComprobarBDAnterior(const std::string&) { return true; }

}  // namespace TELVO_MAIN
