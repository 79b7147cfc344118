#pragma once
// The statements of a named connection with every value bound: the connection's first table,
// its fields in the connection's order, the values read from the instances and handed to the
// database as parameters, never written into the SQL text.
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "platform/db/Database.h"

class clsGestorConexSQL;
class clsgestorObjetos;

namespace documentos {

struct SentenciaLigada {
    std::string sql;
    std::vector<db::Parameter> parametros;
};

enum class TipoSentencia { Insert, Update, Select };

// False (after a message) when the connection is unknown or a key has no value.
bool booGenerarSentenciaLigada(const clsGestorConexSQL& p_Conexiones, const clsgestorObjetos& p_Objetos,
                               const std::string& p_strConexion, TipoSentencia p_Tipo, const DatosObjetos& p_Datos,
                               SentenciaLigada& p_Sentencia);

}  // namespace documentos
