#pragma once
// The managers of the main program that the entities work with. The program creates them
// at start-up and keeps them to its end; an entity only refers to them.
#include <functional>
#include <memory>
#include <string>

#include "data/catalogs/clsGestorErrores.h"
#include "data/catalogs/clsGestorMensajes.h"
#include "data/db/RegistrosConsulta.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "data/sql/clsGestorConexSQL.h"
#include "formats/clsProcesadorFicheros.h"
#include "validation/rules190/clsGesVal190.h"

namespace db {
class Database;
}

struct ServiciosModelo {
    clsgestorObjetos& GestorObjetos;
    clsGestorConexSQL& GestorConexSQL;
    clsInterfazAlmacDAO36& BDEscritura;  // the user data database
    const clsGesVal190& GesVal190;
    std::shared_ptr<clsGestorErrores> GestorErrores;
    clsGestorMensajes& GestorMensajes;
    const formats::clsProcesadorFicheros& ProcesadorFicheros;
    const colListas& Listas;
    // The import-mark manager's removal (identifier, database, every mark that begins with it).
    std::function<bool(const std::string&, db::Database&, bool)> booDesMarcar;
    // Title of the boxes the entities show with a fixed title.
    std::string strAdministracion = "Narvesko Foru Aldundia";
    // Folder of the user data database.
    std::string strCarpetaTrabajo;
};
