#pragma once
// One table of a connection: its mapped fields in ascending field-name order.
#include <string>
#include <vector>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "data/sql/InterfazConexSQL.h"
#include "data/sql/clsConexionCampo.h"

class clsgestorObjetos;

class clsConexionTabla {
public:
    const std::string& strNombre() const { return nombre_; }
    std::string strNombreSQL() const { return "[" + nombre_ + "]"; }
    const vb::Collection<clsConexionCampo>& Campos() const { return campos_; }

    std::string strNombreCampoBas(const std::string& p_StrObjeto, const std::string& p_strPropiedad) const;
    // p_Datos: the table's rows, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS by position.
    bool booCargarTabla(const std::string& p_strConexion, const std::string& p_strTabla,
                        const std::vector<FilaConsulta>& p_Datos);

    // Each sets p_strSQL only on success.
    bool booGenerarINSERT(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                          std::string& p_strSQL) const;
    bool booGenerarUPDATE(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                          std::string& p_strSQL) const;
    bool booGenerarSELECT(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                          std::string& p_strSQL) const;
    bool booGenerarDELETE(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                          std::string& p_strSQL) const;
    bool booGenerarCONSULTA(const DatosObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                            const CamposWhere& p_CamposWhere, const clsgestorObjetos& p_GestorObjetos,
                            std::string& p_strSQL) const;
    bool booBAS_MEM(const FilaConsulta& p_BAS, DatosObjetos& p_MEM, const clsgestorObjetos& p_GestorObjetos) const;
    void DiseñoBaseDatos(ListaDiseño& p_Lista) const;

private:
    // The key conditions; false (after a box) when a key converts to the empty value.
    bool booCondicionesClave(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                             const std::string& p_strTitulo, std::string& p_strCondiciones) const;

    std::string nombre_;
    std::string conexion_;
    vb::Collection<clsConexionCampo> campos_;
};
