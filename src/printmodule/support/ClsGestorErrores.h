#pragma once
// The print module's error file: each error record appended as fixed-width lines of the
// log format "ERROR", the description cut at blanks into continuation lines. Not the main
// program's error catalogue.
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printmodule/support/RegistroErrorMI.h"

namespace db {
class Database;
}
namespace formats {
class clsProcesadorFicheros;
}

namespace mi {

class ClsGestorErrores {
public:
    ClsGestorErrores();
    ~ClsGestorErrores();

    std::string strCodigoErroresEjecucion;  // code of the serious run error
    std::string strFicheroErrores;          // path of the error file

    // Loads the log formats of the table.
    bool booInicializar(db::Database& p_Dtb, const std::string& p_strTablaFtoFicErrores);
    // Appends the records in order; stops at the first that fails.
    bool booGrabarListaErrores(const ListaErroresMI& p_Errores);
    // Appends the serious run error (type "GRV", declaration 0).
    bool booGrabarErrorEjGrave(const std::string& p_strDescripcion, const std::string& p_strRef);
    bool booGrabarError(const RegistroErrorMI& p_Errores);
    bool booActualizarColeccionErrores(std::int32_t p_intNumeroDeclaracion, const std::string& p_strCodigo,
                                       const std::string& p_strTipo, const std::string& p_strDescripcion,
                                       const std::string& p_strReferencia, ListaErroresMI& p_colErrores);

    // The pieces of a description for a field `ancho` characters wide: cut at the last blank
    // that fits, a word longer than the field split. An empty description is one empty piece.
    static std::vector<std::string> DescomponerDescripcion(const std::string& p_strDescripcion, long ancho);

private:
    bool booGrabar(const std::string& titulo, const std::function<bool(std::ofstream&)>& escribir);
    bool booEscribirRegistroError(std::ofstream& fichero, const RegistroErrorMI& registro);
    bool booEscribirLinea(std::ofstream& fichero, const std::string& linea);

    std::unique_ptr<formats::clsProcesadorFicheros> objProcesador;
};

}  // namespace mi
