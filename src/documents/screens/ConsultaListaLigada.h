#pragma once
// The list of stored letters reads its rows through this pair of interfaces: the query of a
// connection's table is written with its conditions' values as parameters, which the
// documents database receives bound, so a NIF never becomes SQL text.
#include <string>
#include <vector>

#include "data/db/InterfazAlmacenamiento.h"
#include "data/sql/InterfazConexSQL.h"
#include "platform/db/Database.h"

namespace documentos {

class ConsultaListaLigada : public InterfazConexSQL, public InterfazAlmacenamiento {
public:
    bool booGenerarCONSULTA(const std::string& p_strConexion, const DatosObjetos& p_Valores,
                            const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                            const clsgestorObjetos& p_GestorObjetos, std::string& p_strSQL) override;
    bool booBAS_MEM(const std::string& p_strConexion, const FilaConsulta& p_BAS, DatosObjetos& p_MEM,
                    const clsgestorObjetos& p_GestorObjetos) override;
    std::string strNombreCampoBas(const std::string& p_strConexion, const std::string& p_StrObjeto,
                                  const std::string& p_strPropiedad) override;
    bool booRecuperarDatos(ListaNombres& p_Campos, ListaNombres& p_Tablas, OpcionesConsulta& p_Opciones,
                           ListaNombres& p_CamposOrdenacion, ResultadoConsulta& p_Datos) override;
    // Runs the last query written, with its values.
    bool booRecuperarDatosSQL(const std::string& p_strSQL, ResultadoConsulta& p_Datos, bool p_booIndexar) override;

private:
    std::string sql_;
    std::vector<db::Parameter> parametros_;
};

}  // namespace documentos
