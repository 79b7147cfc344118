/*
 * Builds and runs the query behind a list. booGenerarCONSULTA turns a connection's table, the
 * conditions and the ordering into a SELECT with parameters and keeps both in the object;
 * booRecuperarDatosSQL then runs that statement, so generation comes first and its text must be
 * handed back unchanged. The other methods pass straight on to the connection manager or the
 * database.
 */
#include "documents/screens/ConsultaListaLigada.h"

#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/sql/clsGestorConexSQL.h"
#include "documents/model/PRINCIPAL.h"
#include "platform/ui/DialogService.h"
#include "platform/vb/Strings.h"

namespace documentos {

bool ConsultaListaLigada::booGenerarCONSULTA(const std::string& p_strConexion, const DatosObjetos& /*p_Valores*/,
                                             const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                                             const clsgestorObjetos& /*p_GestorObjetos*/, std::string& p_strSQL) {
    const clsConexion* conexion = conexiones().Conexiones().find(p_strConexion);
    if (!conexion || conexion->Tablas().empty()) return false;
    const clsConexionTabla& tabla = conexion->Tablas().item(1);
    // Column names become part of the SQL text and cannot be parameters, so only names of this
    // table's fields are accepted, ignoring case and outer blanks.
    const auto esCampo = [&](const std::string& nombre) {
        for (const clsConexionCampo& c : tabla.Campos())
            if (vb::UCase(c.strNombre()) == vb::UCase(vb::Trim(nombre))) return true;
        return false;
    };
    std::string campos;
    for (const clsConexionCampo& c : tabla.Campos()) campos += (campos.empty() ? "" : ", ") + c.strNombreSQL();
    std::string sql = "SELECT DISTINCT " + campos + " FROM " + tabla.strNombreSQL();
    std::vector<db::Parameter> parametros;
    std::string donde;
    for (const CondicionConsulta& c : p_CamposWhere) {
        const std::string op = vb::UCase(vb::Trim(c.OPERADOR));
        // The operator is also written into the text, hence the closed list. One bad condition
        // abandons the query, since dropping it would return more rows than asked for.
        const bool valido = op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=" || op == "LIKE";
        if (!valido || !esCampo(c.CAMPO)) {
            ui::msgBox("Condición no válida sobre '" + c.CAMPO + "'.", ui::style::Information, "Cargar Grid");
            return false;
        }
        // Numbered from the parameters gathered so far: the first condition uses P1, the second
        // P2, in the order they appear in the text.
        const std::string nombre = "P" + std::to_string(parametros.size() + 1);
        donde += (donde.empty() ? " WHERE " : " AND ") + db::bracketName(c.CAMPO) + " " + op + " [" + nombre + "]";
        parametros.push_back({nombre, c.VALOR});
    }
    std::string orden;
    for (const OrdenConsulta& o : p_CamposOrden) {
        // An unknown ordering field is skipped without a message, as it affects only the order of
        // the rows.
        if (!esCampo(o.CAMPO)) continue;
        orden += (orden.empty() ? " ORDER BY " : ", ") + db::bracketName(vb::Trim(o.CAMPO)) +
                 (vb::UCase(o.TIPO_ORDEN) == "DESC" ? " DESC" : " ASC");
    }
    // Stored only after every condition has been accepted, so a refused query leaves the previous
    // statement and its parameters in place.
    sql_ = sql + donde + orden;
    parametros_ = std::move(parametros);
    p_strSQL = sql_;
    return true;
}

bool ConsultaListaLigada::booBAS_MEM(const std::string& p_strConexion, const FilaConsulta& p_BAS, DatosObjetos& p_MEM,
                                     const clsgestorObjetos& p_GestorObjetos) {
    return conexiones().booBAS_MEM(p_strConexion, p_BAS, p_MEM, p_GestorObjetos);
}

std::string ConsultaListaLigada::strNombreCampoBas(const std::string& p_strConexion, const std::string& p_StrObjeto,
                                                   const std::string& p_strPropiedad) {
    return conexiones().strNombreCampoBas(p_strConexion, p_StrObjeto, p_strPropiedad);
}

bool ConsultaListaLigada::booRecuperarDatos(ListaNombres& p_Campos, ListaNombres& p_Tablas, OpcionesConsulta& p_Opciones,
                                            ListaNombres& p_CamposOrdenacion, ResultadoConsulta& p_Datos) {
    return baseDatos().booRecuperarDatos(p_Campos, p_Tablas, p_Opciones, p_CamposOrdenacion, p_Datos);
}

bool ConsultaListaLigada::booRecuperarDatosSQL(const std::string& p_strSQL, ResultadoConsulta& p_Datos,
                                               bool /*p_booIndexar*/) {
    // Only the text last generated is run, because the parameter values are not in it and come
    // from parametros_.
    if (p_strSQL != sql_) return false;
    return baseDatos().booRecuperarDatosSQL(sql_, parametros_, p_Datos);
}

}  // namespace documentos
