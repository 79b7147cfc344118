/*
 * Declares the connection object, which is filled once from its rows and then queried through
 * const methods that leave its tables unchanged. Callers pass in the instances and the object
 * catalogue on each call, and neither is kept here.
 */
#pragma once
// A named connection: its tables in ascending table-name order.
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "data/sql/InterfazConexSQL.h"
#include "data/sql/clsConexionTabla.h"

// A forward declaration is enough because the catalogue is only taken by reference.
class clsgestorObjetos;

// Statement kinds of booGenerarSQL.
namespace TipoSQL {
// booGenerarSQL switches on these numbers to choose the table method to call.
inline constexpr std::int16_t Insert = 1, Update = 2, Delete = 3, Select = 4;
}

class clsConexion {
public:
    const std::string& strNombre() const { return nombre_; }
    const vb::Collection<clsConexionTabla>& Tablas() const { return tablas_; }

    std::string strNombreCampoBas(const std::string& p_StrObjeto, const std::string& p_strPropiedad) const;
    // p_Valores: the connection's rows without their CONEXION value.
    bool booCargarConexion(const std::string& p_strConexion, std::vector<FilaConsulta> p_Valores);
    // Appends one statement per table, in table order.
    bool booGenerarSQL(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                       vb::Collection<std::string>& p_SQL, std::int16_t p_intTipoSQL) const;
    // Adds to p_Lista the design of each table not named in p_colTablasExternas.
    void DiseñoBaseDatos(ListaDiseño& p_Lista, const ListaNombres& p_colTablasExternas) const;
    bool booGenerarCONSULTA(const DatosObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                            const CamposWhere& p_CamposWhere, const clsgestorObjetos& p_GestorObjetos,
                            std::string& p_strSQL) const;
    bool booBAS_MEM(const FilaConsulta& p_BAS, DatosObjetos& p_MEM, const clsgestorObjetos& p_GestorObjetos) const;

private:
    std::string nombre_;
    // Keyed by the trimmed, upper-case table name, in the order the rows arrived.
    vb::Collection<clsConexionTabla> tablas_;
};
