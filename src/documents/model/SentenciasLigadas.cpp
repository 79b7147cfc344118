/*
 * Turns a named connection and the instances in memory into one INSERT, UPDATE or SELECT.
 * booGenerarSentenciaLigada walks the fields of the connection's first table, has valorBase
 * convert each value it binds, and gathers names and markers in separate lists that are joined
 * into the SQL at the end. Nothing is executed here; clsCarta::booMEM_BAS runs the statement it
 * gets.
 */
#include "documents/model/SentenciasLigadas.h"

#include "data/db/FuncConversionYColecciones.h"
#include "data/objects/clsgestorObjetos.h"
#include "data/sql/clsGestorConexSQL.h"
#include "platform/ui/DialogService.h"
#include "platform/vb/Strings.h"

namespace documentos {
namespace {

// Accepts an optional minus, at least one digit and an optional point with decimals: "-12.5" and
// "12." pass, while "", "-", ".5", "1,5" and "1e3" do not. The whole text must match, so std::stod
// is not handed a text it would read only in part.
bool esNumeroPlano(const std::string& texto) {
    std::size_t i = !texto.empty() && texto[0] == '-' ? 1 : 0;
    const std::size_t inicio = i;
    while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') ++i;
    if (i == inicio) return false;
    if (i < texto.size() && texto[i] == '.') {
        ++i;
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') ++i;
    }
    return i == texto.size();
}

// The field's database value: NULL for an empty value, a number for a numeric field that
// holds one, the text otherwise.
vb::Variant valorBase(const clsConexionCampo& campo, const DatosObjetos& datos, const clsgestorObjetos& objetos) {
    const vb::Variant& valor = datos.item(campo.strObjeto()).item(campo.strPropiedad());
    const std::string texto =
        FuncConversionYColecciones::strMEM_BAS(valor, objetos.lngNumero(campo.strObjeto(), campo.strPropiedad()));
    if (texto.empty()) return vb::Null{};
    if (campo.strTipo() == "NUM") {
        const std::string numero = vb::Trim(texto);
        // A numeric field whose text fails the test, such as "1,5", is bound as text below.
        if (esNumeroPlano(numero)) return std::stod(numero);
    }
    return texto;
}

}  // namespace

bool booGenerarSentenciaLigada(const clsGestorConexSQL& p_Conexiones, const clsgestorObjetos& p_Objetos,
                               const std::string& p_strConexion, TipoSentencia p_Tipo, const DatosObjetos& p_Datos,
                               SentenciaLigada& p_Sentencia) {
    const clsConexion* conexion = p_Conexiones.Conexiones().find(p_strConexion);
    if (!conexion || conexion->Tablas().empty()) {
        ui::msgBox("No existe la conexión '" + p_strConexion + "'.", ui::style::Information, "Gestor de Conexiones SQL");
        return false;
    }
    const clsConexionTabla& tabla = conexion->Tablas().item(1);
    SentenciaLigada s;
    std::string columnas, valores, asignaciones, condiciones;
    for (const clsConexionCampo& campo : tabla.Campos()) {
        const std::string nombre = campo.strNombreSQL();
        // Numbered from the parameters bound so far, so the first is [P1] and the fields that a
        // SELECT skips leave no gap.
        const std::string marca = "[P" + std::to_string(s.parametros.size() + 1) + "]";
        if (p_Tipo == TipoSentencia::Select) {
            columnas += (columnas.empty() ? "" : ", ") + nombre;
            if (!campo.booClave()) continue;
        }
        vb::Variant valor = valorBase(campo, p_Datos, p_Objetos);
        // The keys select the row, so an empty one stops the build; p_Sentencia is assigned only
        // at the end and keeps its former content here.
        if (campo.booClave() && valor.isNull()) {
            ui::msgBox("La clave '" + campo.strNombre() + "' de la conexión '" + p_strConexion + "' no tiene valor.",
                       ui::style::Information, "Gestor de Conexiones SQL");
            return false;
        }
        // The parameter's name is the marker without its brackets, P1 for [P1]. In an UPDATE with
        // key A before field B the text reads SET B = [P2] WHERE A = [P1], so the list follows the
        // field order, not the order of the text.
        s.parametros.push_back({marca.substr(1, marca.size() - 2), std::move(valor)});
        if (p_Tipo == TipoSentencia::Insert) {
            columnas += (columnas.empty() ? "" : ", ") + nombre;
            valores += (valores.empty() ? "" : ", ") + marca;
        } else if (campo.booClave()) {
            condiciones += (condiciones.empty() ? "" : " AND ") + nombre + " = " + marca;
        } else {
            asignaciones += (asignaciones.empty() ? "" : ", ") + nombre + " = " + marca;
        }
    }
    if (p_Tipo == TipoSentencia::Insert)
        s.sql = "INSERT INTO " + tabla.strNombreSQL() + " (" + columnas + ") VALUES (" + valores + ")";
    else if (p_Tipo == TipoSentencia::Update)
        s.sql = "UPDATE " + tabla.strNombreSQL() + " SET " + asignaciones + " WHERE " + condiciones;
    else
        s.sql = "SELECT " + columnas + " FROM " + tabla.strNombreSQL() + " WHERE " + condiciones;
    p_Sentencia = std::move(s);
    return true;
}

}  // namespace documentos
