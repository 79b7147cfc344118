#pragma once
// Finds the previous year's user database: through QVD.INI and the previous program's INI
// for each program code, else, when the user agrees, in the browse dialog.
#include <string>

#include "platform/vb/Collection.h"

class clsObtenerBdAnterior {
public:
    std::string strTituloAplicacion;
    std::string strBaseDatosEscritura;
    std::string StrFicheroINI;
    std::string strRutaInstalacionDefecto;
    bool booOmitirPregunta = false;
    vb::Collection<std::string> colCodigos;  // consumed by the search

    // p_strBD: the path found, empty when none.
    bool booObtenerBdEjAnterior(std::string& p_strBD);

private:
    std::string strRutaBaseDatos(const std::string& p_strCodigo);
    std::string strBuscar();
};
