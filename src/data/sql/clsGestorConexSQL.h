#pragma once
// The SQL mapping: named connections of objects to tables, read from INTERFACES_BAS,
// that write INSERT, UPDATE, SELECT, DELETE and CONSULTA text for object instances,
// copy rows back into instances and list the tables and fields they expect.
#include <string>

#include "data/db/InterfazAlmacenamiento.h"
#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "data/sql/InterfazConexSQL.h"
#include "data/sql/clsConexion.h"

class clsgestorObjetos;

class clsGestorConexSQL : public InterfazConexSQL {
public:
    clsGestorConexSQL();

    // Tables left out of the design list.
    ListaNombres colTablasExternas;
    // What the load reads; the first seven columns must stay CONEXION, TABLA, CAMPO,
    // CLAVE, OBJETO, PROPIEDAD, TIPO_BAS in this order.
    ListaNombres CARGA_Conexiones_Campos;
    ListaNombres CARGA_Conexiones_Tablas;
    ListaNombres CARGA_Conexiones_Campos_Orden;
    OpcionesConsulta CARGA_Conexiones_Opciones;

    const vb::Collection<clsConexion>& Conexiones() const { return conexiones_; }

    bool booCargarConexiones(InterfazAlmacenamiento& p_InterfazAlmacenamiento);
    bool booGenerarCONSULTA(const std::string& p_strConexion, const DatosObjetos& p_Valores,
                            const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                            const clsgestorObjetos& p_GestorObjetos, std::string& p_strSQL) override;
    bool booGenerarINSERT(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                          const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL);
    bool booGenerarSELECT(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                          const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL);
    bool booGenerarUPDATE(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                          const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL);
    bool booGenerarDELETE(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                          const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL);
    // Replaces the content of p_Lista with one entry per table of every connection.
    void DiseñoBaseDatos(ListaDiseño& p_Lista);
    bool booBAS_MEM(const std::string& p_strConexion, const FilaConsulta& p_BAS, DatosObjetos& p_MEM,
                    const clsgestorObjetos& p_GestorObjetos) override;
    std::string strNombreCampoBas(const std::string& p_strConexion, const std::string& p_StrObjeto,
                                  const std::string& p_strPropiedad) override;

private:
    bool booGenerar(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                    const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL,
                    std::int16_t p_intTipoSQL, const std::string& p_strTitulo);

    vb::Collection<clsConexion> conexiones_;
};
