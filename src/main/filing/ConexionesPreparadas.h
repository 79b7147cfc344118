#pragma once
// Loads connection rows into instances as TELVO_MAIN::booRecuperarDatosConexion does, with
// one SELECT text per connection whose keys are bound values: the engine prepares it once
// for a run of many instances instead of once per instance. A key that cannot be bound as
// the SQL mapping writes it goes the general way.
#include <map>
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "main/model/ServiciosModelo.h"
#include "platform/db/Database.h"

class clsConexionCampo;

class ConexionesPreparadas {
public:
    explicit ConexionesPreparadas(ServiciosModelo& p_Servicios) : s(p_Servicios) {}

    // The first row of the connection for the keys of the instances, copied into them;
    // false when there is none.
    bool booRecuperar(const std::string& p_strConexion, DatosObjetos& p_Datos);

private:
    struct Consulta {
        bool booPreparable = false;
        std::string strSQL;
        std::vector<const clsConexionCampo*> Claves;
        bool booCampos = false;
        ListaNombres Campos;  // the result's column names, read at its first open
        // Filled afresh by each read; their storage stays from the last one.
        std::vector<db::Parameter> Valores;
        FilaConsulta Fila;
    };
    Consulta& consulta(const std::string& p_strConexion);
    bool booValoresClave(const Consulta& p_Consulta, const DatosObjetos& p_Datos,
                         std::vector<db::Parameter>& p_Valores) const;

    ServiciosModelo& s;
    std::map<std::string, Consulta> consultas_;
};
