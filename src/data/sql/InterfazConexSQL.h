#pragma once
// What the screen library calls on the SQL mapping manager its host hands it.
#include <string>
#include <vector>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "platform/vb/Variant.h"

class clsgestorObjetos;

// One condition of a CONSULTA: CAMPO OPERADOR literal, the literal being the database
// form of the connection field CAMPO read from the instances. PROPIEDAD and VALOR are the
// screen library's own (it fills the instances with them beforehand).
struct CondicionConsulta {
    std::string CAMPO;
    std::string OPERADOR;
    std::string PROPIEDAD;
    vb::Variant VALOR;
};
using CamposWhere = std::vector<CondicionConsulta>;

// One ordering entry of a CONSULTA; a plain field name sorts ascending.
struct OrdenConsulta {
    OrdenConsulta(std::string campo, std::string tipoOrden = "ASC")
        : CAMPO(std::move(campo)), TIPO_ORDEN(std::move(tipoOrden)) {}
    OrdenConsulta(const char* campo) : OrdenConsulta(std::string(campo)) {}
    std::string CAMPO;
    std::string TIPO_ORDEN;
};
using CamposOrden = std::vector<OrdenConsulta>;

class InterfazConexSQL {
public:
    virtual ~InterfazConexSQL() = default;

    // SELECT DISTINCT of the one table of the connection with the conditions whose value
    // is not empty and the ordering.
    virtual bool booGenerarCONSULTA(const std::string& p_strConexion, const DatosObjetos& p_Valores,
                                    const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                                    const clsgestorObjetos& p_GestorObjetos, std::string& p_strSQL) = 0;
    // Copies a row of the connection's one table into the instances (called "boobas_mem").
    virtual bool booBAS_MEM(const std::string& p_strConexion, const FilaConsulta& p_BAS, DatosObjetos& p_MEM,
                            const clsgestorObjetos& p_GestorObjetos) = 0;
    // The field of the connection's first table mapped to the object property, or empty.
    virtual std::string strNombreCampoBas(const std::string& p_strConexion, const std::string& p_StrObjeto,
                                          const std::string& p_strPropiedad) = 0;
};
