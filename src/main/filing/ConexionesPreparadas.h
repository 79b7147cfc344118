#pragma once
// Loads connection rows into instances as TELVO_MAIN::booRecuperarDatosConexion does, with
// one SELECT text per connection whose keys are bound values: the engine prepares it once
// for a run of many instances instead of once per instance. A key that cannot be bound as
// the SQL mapping writes it goes the general way.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "main/model/ServiciosModelo.h"
#include "platform/db/Database.h"

class clsConexionCampo;
class clsConexionTabla;

class ConexionesPreparadas {
public:
    explicit ConexionesPreparadas(ServiciosModelo& p_Servicios) : s(p_Servicios) {}

    // The first row of the connection for the keys of the instances, copied into them;
    // false when there is none.
    bool booRecuperar(const std::string& p_strConexion, DatosObjetos& p_Datos);

    // The connection's columns for a SELECT that reads its table p_strTabla under p_strAlias,
    // each named p_strAlias + "_" + its position from 1 ("E.[NIF] AS E_1, E.[COD_REP] AS E_2"),
    // and their number; none when the connection is not one with keys on that single table.
    std::string strColumnas(const std::string& p_strConexion, const std::string& p_strTabla,
                            const std::string& p_strAlias, std::size_t& p_lngColumnas);
    // As booRecuperar, from the connection's row read already by a wider SELECT (its values as
    // read, in the order of strColumnas): when the keys booRecuperar would bind are that row's
    // own values, the row is copied without a read of its own; otherwise it is read. For a
    // connection whose keys find one row at most.
    bool booRecuperarDe(const std::string& p_strConexion, std::span<const vb::Variant> p_Fila, DatosObjetos& p_Datos);

private:
    struct Consulta {
        bool booPreparable = false;
        std::string strSQL;
        std::vector<const clsConexionCampo*> Claves;
        std::vector<std::size_t> PosicionesClave;  // of each key among the table's fields, from 0
        std::size_t lngCampos = 0;
        bool booCampos = false;
        ListaNombres Campos;  // the result's column names, read at its first open
        // Filled afresh by each read; their storage stays from the last one.
        std::vector<db::Parameter> Valores;
        FilaConsulta Fila;
    };
    Consulta& consulta(const std::string& p_strConexion);
    bool booValoresClave(const Consulta& p_Consulta, const DatosObjetos& p_Datos,
                         std::vector<db::Parameter>& p_Valores) const;
    const clsConexionTabla* tablaUnica(const std::string& p_strConexion) const;

    ServiciosModelo& s;
    std::map<std::string, Consulta> consultas_;
};
