#pragma once
// This program's half of the NIF change: registers the program's tables with the engine,
// loads the texts of the NIF dialog and decides for which objects a NIF may be changed.
#include <string>

#include "main/model/ServiciosModelo.h"
#include "main/model/clsModNifPublica.h"

class clsModNifPrivada {
public:
    explicit clsModNifPrivada(ServiciosModelo& p_Servicios);

    // The engine the NIF dialog drives.
    clsModNifPublica objModNifPublica;
    // The dialog's texts and settings.
    std::string strBaseDatos;  // the user data database
    std::string strIdioma = "C";
    std::string strMSG_NoSeModificoNif;
    std::string strMSG_NifIncorrecto;

    bool booCargarMensajes();
    // True when the object's NIF may become p_strNif; otherwise p_strMensaje tells why
    // (empty when a failed look-up was shown already).
    bool booValidarNif(const std::string& p_strObjeto, const std::string& p_strNif, std::string& p_strMensaje);

private:
    // False when the look-up failed; p_booExiste then says nothing.
    bool booExisteNifRetenedor(const std::string& p_strNif, bool& p_booExiste);

    ServiciosModelo& s;
};
