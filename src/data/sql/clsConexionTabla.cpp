/*
 * Keeps the mapped fields of one table and uses them in both directions: object values become SQL
 * text, and a row read from the database becomes object values. booCargarTabla fills campos_, and
 * the other methods only read it. The order of campos_ is shared state that matters: the SELECT
 * and CONSULTA texts list their columns in it, and booBAS_MEM pairs row position i with field i.
 * Errors are caught in the public methods that load, generate or transfer, which show them and
 * return false where they have a result.
 */
#include "data/sql/clsConexionTabla.h"

#include <cctype>

#include "data/db/FuncConversionYColecciones.h"
#include "data/objects/clsgestorObjetos.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace fc = FuncConversionYColecciones;

namespace {

// Both sides trimmed; an empty piece is skipped.
void unir(std::string& lista, const std::string& pieza, const std::string& separador) {
    // The separator goes in only between two non-empty parts: "" and "[A]" give "[A]", then "[B]"
    // with ", " gives "[A], [B]".
    lista = vb::Trim(lista);
    const std::string piece = vb::Trim(pieza);
    if (piece.empty()) return;
    if (!lista.empty()) lista += separador;
    lista += piece;
}

// Case and outer blanks are ignored, so " like " is accepted, but inner blanks count: "NOT  LIKE"
// with two of them is refused.
bool esOperador(const std::string& operador) {
    static const char* const known[] = {"=", "<>", "<", ">", "<=", ">=", "LIKE", "NOT LIKE"};
    const std::string op = vb::UCase(vb::Trim(operador));
    for (const char* k : known)
        if (op == k) return true;
    return false;
}

// Letters, digits and "_" (a sort column name written into the text as it stands).
bool esNombre(const std::string& nombre) {
    // Bytes from 0x80 up pass, which lets accented letters through whatever the locale says. The
    // unsigned char matters too, since isalnum is undefined for negative values. A blank or a
    // bracket anywhere makes the name fail.
    if (vb::Trim(nombre).empty()) return false;
    for (unsigned char c : nombre)
        if (!(c >= 0x80 || std::isalnum(c) || c == '_')) return false;
    return true;
}

}  // namespace

// The comparison is exact and the stored names are trimmed upper case, so the arguments must come
// in that form. The first match in field order wins, and an unmapped property gives an empty
// string.
std::string clsConexionTabla::strNombreCampoBas(const std::string& p_StrObjeto, const std::string& p_strPropiedad) const {
    for (const auto& campo : campos_)
        if (campo.strObjeto() == p_StrObjeto && campo.strPropiedad() == p_strPropiedad) return campo.strNombre();
    return {};
}

bool clsConexionTabla::booCargarTabla(const std::string& p_strConexion, const std::string& p_strTabla,
                                      const std::vector<FilaConsulta>& p_Datos) {
    try {
        // The old fields go before the first row is read, so a false result leaves just the rows
        // that loaded before the bad one.
        campos_.clear();
        conexion_ = p_strConexion;
        nombre_ = p_strTabla;
        for (const auto& fila : p_Datos) {
            clsConexionCampo campo;
            if (!campo.booCargarPropiedades(p_strConexion, p_strTabla, fila)) return false;
            // The key is copied before the move, because the order in which call arguments are
            // evaluated is not fixed and a moved field may have lost its name.
            const std::string key = campo.strNombre();
            campos_.add(std::move(campo), key);
        }
        return true;
    } catch (...) {
        ui::showFailure("Cargar Tabla", ui::describeCurrentException());
        return false;
    }
}

// Appends to p_strCondiciones, so callers hand in an empty string. Two keys A and B with the
// literals 1 and 2 give "[A]=1 AND [B]=2". On false the text may hold the keys done so far and
// must not be used.
bool clsConexionTabla::booCondicionesClave(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                           const std::string& p_strTitulo, std::string& p_strCondiciones) const {
    for (const auto& campo : campos_) {
        if (!campo.booClave()) continue;
        const std::string literal = campo.strValorBAS(p_Datos, p_GestorObjetos);
        if (literal == "NULL") {
            // [K]=NULL matches no row: the statement would change nothing and still succeed.
            ui::msgBox("La clave " + campo.strNombreSQL() + " de la tabla " + strNombreSQL() + " no tiene valor.",
                       ui::style::Information, p_strTitulo);
            return false;
        }
        unir(p_strCondiciones, campo.strNombreSQL() + "=" + literal, " AND ");
    }
    return true;
}

bool clsConexionTabla::booGenerarINSERT(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                        std::string& p_strSQL) const {
    p_strSQL.clear();
    try {
        std::string columnas, valores;
        for (const auto& campo : campos_) {
            // Both lists grow in the same pass, so column and value stay paired by position. An
            // empty value arrives as the word NULL and not as an empty piece, which unir would
            // skip, moving later values under the wrong columns.
            unir(columnas, campo.strNombreSQL(), ", ");
            unir(valores, campo.strValorBAS(p_Datos, p_GestorObjetos), ", ");
        }
        p_strSQL = "INSERT INTO " + strNombreSQL() + " (" + columnas + ") VALUES (" + valores + ")";
        return true;
    } catch (...) {
        ui::showFailure("Generar Insert", ui::describeCurrentException());
        return false;
    }
}

bool clsConexionTabla::booGenerarUPDATE(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                        std::string& p_strSQL) const {
    p_strSQL.clear();
    try {
        std::string asignaciones, condiciones;
        // The keys come first: when one has no value the method ends with p_strSQL still empty and
        // no assignment converted.
        if (!booCondicionesClave(p_Datos, p_GestorObjetos, "Generar Update", condiciones)) return false;
        // Key fields appear only in the WHERE part, so an UPDATE does not change the key of a row.
        // With key ID at 7 and a field N at 5 the text is "UPDATE [T] SET [N]=5 WHERE [ID]=7".
        for (const auto& campo : campos_)
            if (!campo.booClave())
                unir(asignaciones, campo.strNombreSQL() + "=" + campo.strValorBAS(p_Datos, p_GestorObjetos), ", ");
        p_strSQL = "UPDATE " + strNombreSQL() + " SET " + asignaciones + " WHERE " + condiciones;
        return true;
    } catch (...) {
        ui::showFailure("Generar Update", ui::describeCurrentException());
        return false;
    }
}

bool clsConexionTabla::booGenerarSELECT(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                        std::string& p_strSQL) const {
    p_strSQL.clear();
    try {
        std::string columnas, condiciones;
        // Keys are listed as columns as well as tested, because booBAS_MEM expects one row value
        // for each mapped field. The conditions are built here without booCondicionesClave, so an
        // empty key yields "[K]=NULL" and no message box.
        for (const auto& campo : campos_) {
            unir(columnas, campo.strNombreSQL(), ", ");
            if (campo.booClave())
                unir(condiciones, campo.strNombreSQL() + "=" + campo.strValorBAS(p_Datos, p_GestorObjetos), " AND ");
        }
        p_strSQL = "SELECT " + columnas + " FROM " + strNombreSQL() + " WHERE " + condiciones;
        return true;
    } catch (...) {
        ui::showFailure("Generar Select", ui::describeCurrentException());
        return false;
    }
}

bool clsConexionTabla::booGenerarDELETE(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                        std::string& p_strSQL) const {
    p_strSQL.clear();
    try {
        std::string condiciones;
        // Only key fields are converted; the other values of the instance play no part in which
        // row is deleted.
        if (!booCondicionesClave(p_Datos, p_GestorObjetos, "Generar Delete", condiciones)) return false;
        p_strSQL = "DELETE FROM " + strNombreSQL() + " WHERE " + condiciones;
        return true;
    } catch (...) {
        ui::showFailure("Generar Delete", ui::describeCurrentException());
        return false;
    }
}

// Builds a search over the table. Each condition names a field, and its value comes from the
// property mapped to that field in p_Valores, so two conditions on one field compare with the same
// value. An unknown field, operator or sort direction is raised and caught below, which leaves
// p_strSQL empty and returns false.
bool clsConexionTabla::booGenerarCONSULTA(const DatosObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                                          const CamposWhere& p_CamposWhere, const clsgestorObjetos& p_GestorObjetos,
                                          std::string& p_strSQL) const {
    p_strSQL.clear();
    try {
        std::string columnas, condiciones, orden;
        for (const auto& campo : campos_) unir(columnas, campo.strNombreSQL(), ", ");
        for (const auto& condicion : p_CamposWhere) {
            const clsConexionCampo* campo = campos_.find(condicion.CAMPO);
            if (campo == nullptr)
                vb::raise(vb::err::InvalidCall,
                          "El campo '" + condicion.CAMPO + "' no pertenece a la tabla " + strNombreSQL() + ".");
            // Checked before the value is looked at, so a bad operator fails the call even when
            // its condition would be dropped as empty.
            if (!esOperador(condicion.OPERADOR))
                vb::raise(vb::err::InvalidCall, "Operador no válido: '" + condicion.OPERADOR + "'.");
            const std::string literal = campo->strValorBAS(p_Valores, p_GestorObjetos);
            // An empty value drops its condition and does not search for empty fields: with A
            // empty and B at 2, only the test on B remains.
            if (literal != "NULL")
                unir(condiciones, condicion.CAMPO + " " + condicion.OPERADOR + " " + literal, " AND ");
        }
        for (const auto& entrada : p_CamposOrden) {
            const std::string tipo = vb::UCase(vb::Trim(entrada.TIPO_ORDEN));
            // A sort column is judged by its characters alone and is not looked up in campos_,
            // unlike a condition's field.
            if (!esNombre(entrada.CAMPO) || (tipo != "ASC" && tipo != "DESC"))
                vb::raise(vb::err::InvalidCall, "Orden no válido: '" + entrada.CAMPO + " " + entrada.TIPO_ORDEN + "'.");
            unir(orden, entrada.CAMPO + " " + entrada.TIPO_ORDEN, ", ");
        }
        std::string sql = "SELECT DISTINCT " + columnas + " FROM " + strNombreSQL();
        // With no condition left the query covers the whole table, and the keyword must go as well
        // for the text to stay valid.
        if (!condiciones.empty()) sql += " WHERE " + condiciones;
        if (!orden.empty()) sql += " ORDER BY " + orden;
        p_strSQL = vb::Trim(sql);
        return true;
    } catch (...) {
        ui::showFailure("Generar CONSULTA", ui::describeCurrentException());
        return false;
    }
}

// Copies one row into the instances already present in p_MEM; it creates none. The row must hold
// its columns in the order of campos_, counted from 1. The try sits inside the loop, so a field
// that fails is reported and the rest are still copied: false can mean a partly filled p_MEM.
bool clsConexionTabla::booBAS_MEM(const FilaConsulta& p_BAS, DatosObjetos& p_MEM,
                                  const clsgestorObjetos& p_GestorObjetos) const {
    bool ok = true;
    // Consecutive fields of one object share its definition and, once found, its instance.
    const std::string* objetoAnterior = nullptr;
    const clsDefinicionObjeto* definicion = nullptr;
    ValoresObjeto* instancia = nullptr;
    for (long i = 1; i <= campos_.count(); ++i) {
        try {
            const clsConexionCampo& campo = campos_.item(i);
            const std::string& objeto = campo.strObjeto();
            const std::string& propiedad = campo.strPropiedad();
            const std::string& texto = p_BAS.item(i);
            // Fields are ordered by their own names, so an object may come back after another one;
            // its definition and instance are then looked up again. The pointer stays valid
            // because campos_ does not change during the loop.
            if (objetoAnterior == nullptr || *objetoAnterior != objeto) {
                objetoAnterior = &objeto;
                definicion = p_GestorObjetos.Objetos.find(campo.claveObjeto());
                instancia = nullptr;
            }
            // The property's row as loaded; else its row read now, and what cannot be read
            // so is asked by name, which reports it.
            const PropiedadCompilada* compilada =
                definicion ? definicion->propiedadCompilada(campo.clavePropiedad()) : nullptr;
            // An entry lacking its type or its number counts as absent, which sends both the
            // reading below and the assignment at the end down the slower path.
            if (compilada != nullptr && !(compilada->tipo && compilada->numero)) compilada = nullptr;
            std::string tipo;
            std::int32_t n = 0;
            if (compilada != nullptr) {
                n = *compilada->numero;
            } else {
                const FilaConsulta* fila = definicion ? definicion->filaPropiedad(campo.clavePropiedad()) : nullptr;
                bool leido = false;
                if (fila != nullptr) {
                    try {
                        tipo = definicion->strTipoMemoria(*fila);
                        n = definicion->lngNumero(*fila);
                        // Set last, so that a type read without its number is not kept: both are
                        // then asked for again by name.
                        leido = true;
                    } catch (...) {
                    }
                }
                if (!leido) {
                    tipo = p_GestorObjetos.strTipoMemoria(objeto, propiedad);
                    n = p_GestorObjetos.lngNumero(objeto, propiedad);
                }
            }
            vb::Variant valor;
            switch (compilada != nullptr ? compilada->memoria : tipoMemoria(tipo)) {
                case TipoMemoria::CUR:
                    valor = fc::curBAS_MEM(texto, n);
                    break;
                case TipoMemoria::LNG:
                    valor = fc::lngBAS_MEM(texto, n);
                    break;
                case TipoMemoria::BOO:
                    valor = fc::booBooleanBAS_MEM(texto);
                    break;
                case TipoMemoria::STR:
                    valor = fc::strBAS_MEM(texto, n, campo.strTipo());
                    break;
                // An unknown type is announced and the property is still assigned, with an empty
                // string; whether the field fails then depends on AsignarValor.
                case TipoMemoria::Otro:
                    ui::msgBox("Error en el tipo de la propiedad '" + propiedad + "' del objeto '" + objeto +
                                   "', el tipo '" + (compilada != nullptr ? *compilada->tipo : tipo) +
                                   "' no es tratable.",
                               ui::style::Information, "Gestor de Conexiones SQL");
                    valor = std::string();
                    break;
            }
            // Looked up once per run of fields of the same object. If the instance is missing the
            // pointer stays null, so each further field of that object raises and is reported in
            // turn.
            if (instancia == nullptr) {
                instancia = p_MEM.find(campo.claveObjeto());
                if (instancia == nullptr) vb::raise(vb::err::InvalidCall);
            }
            // A value the object definitions refuse is a failed transfer.
            const bool asignado =
                compilada != nullptr
                    ? p_GestorObjetos.AsignarValor(*compilada, objeto, campo.clavePropiedad(), valor, *instancia)
                : definicion != nullptr
                    ? p_GestorObjetos.AsignarValor(*definicion, objeto, campo.clavePropiedad(), valor, *instancia)
                    : p_GestorObjetos.AsignarValor(objeto, propiedad, valor, *instancia);
            if (!asignado) ok = false;
        } catch (...) {
            ui::showFailure("BAS->MEM", ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}

// Appends one entry and leaves the existing ones alone. The entry is added when complete, so a
// failure while collecting the fields adds nothing.
void clsConexionTabla::DiseñoBaseDatos(ListaDiseño& p_Lista) const {
    try {
        DiseñoTabla entrada;
        entrada.TABLA = strNombreSQL();
        for (const auto& campo : campos_) entrada.CAMPOS.add(campo.strNombreSQL());
        p_Lista.add(std::move(entrada));
    } catch (...) {
        ui::showFailure("Diseño Base Datos", ui::describeCurrentException());
    }
}
