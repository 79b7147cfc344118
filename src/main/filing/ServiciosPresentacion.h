#pragma once
// What the filing runs and the import callback need of the main program besides the
// model's managers: the catalogue, the program folder and the presenter screen.
#include <functional>
#include <memory>
#include <string>

#include "main/filing/InterfazProceso10T.h"
#include "main/model/ServiciosModelo.h"

namespace db {
class Database;
}
namespace formats {
class clsProcesadorFicheros;
}

// What the search dialog for another help program's database is asked, and answers.
struct PeticionBuscarBD {
    std::string strBDE;  // proposed path in; chosen path out
    std::string strIdioma, strTitulo, strMensaje, strErrorFicheroInexistente, strErrorNombreFichero, strFiltro;
    bool booAceptado = false;
};

struct ServiciosPresentacion {
    ServiciosModelo Modelo;
    db::Database& Catalogo;  // the form-190 catalogue (formats of the error file)
    // Folder of the main program: print modules, kept hand-over files, the internet folder.
    std::string strCarpetaPrograma;
    // The record formats of the form-10T catalogue (the form-10T run only).
    const formats::clsProcesadorFicheros* Procesador10T = nullptr;
    // Paths the form-10T run's own filing manager opens.
    std::string strBDUsuario;
    std::string strBDCatalogo;
    // Opens the presenter screen in the language.
    std::function<void(const std::string&)> MostrarDatosPresentador;
    // Shows the database search dialog modally.
    std::function<void(PeticionBuscarBD&)> BuscarBD;
    // The generation log of a collective form-10T run; none runs without a log.
    std::function<std::unique_ptr<InterfazProceso10T>()> CrearProceso10T;
};
