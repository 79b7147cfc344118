#pragma once
// The import manager: the wizard's catalogue (messages, entities), the registered import
// formats, the host's callback and the error tree the callback fills.
#include <functional>
#include <memory>
#include <string>

#include "common/UTL_BAS.h"
#include "common/clsGesMSG.h"
#include "filing/errortree/clsArbolErrores.h"
#include "platform/vb/Collection.h"
#include "tools/import/InterfazImportacion.h"
#include "tools/import/clsEntidad.h"
#include "tools/import/clsFtoImportacion.h"

class clsVorEduortacion {
public:
    std::string strIdioma = "C";
    std::string strModelo;
    vb::Collection<std::shared_ptr<clsFtoImportacion>> colFormatosImportacion;
    vb::Collection<std::shared_ptr<clsEntidad>> colEntidades;
    clsGesMSG objGestorMensajes;
    std::string strNombre = "IMPORTACION";
    // The program INI the host passes; this file beside the program until it does.
    std::string StrFicheroINI;
    std::string StrTablaFormato;
    vb::Collection<FilasConsulta> colListas;
    clsArbolErrores objArbolErrores;
    std::string strNotaPaso2;
    bool BooHabilitarOpt0 = true;
    bool BooHabilitarButonLErrores = true;
    std::shared_ptr<InterfazImportacion> objAppImportacion;
    // Folder of the rejection log; the user's own folder until the host sets another.
    std::string strCarpetaLog;

    clsVorEduortacion();

    bool booAgregarListaCOL(const FilasConsulta& p_Lista, const std::string& p_strNombre);
    bool booAgregarListaSQL(const std::string& p_strSQL, const std::string& p_strBD, const std::string& p_strNombre);
    bool booInicializar(const std::string& p_strBDL);
    bool booAgregarFormato(const std::string& p_strNombre, const std::string& p_strBDL, const std::string& p_strTablaFormato,
                           const std::string& p_strDescripcion, bool p_booEditable, const std::string& p_strAvisoFormato);
    bool booCargarEntidades(db::Database& p_Dtb);
    // Shows the wizard and returns when it has closed.
    void MostrarVentana();

    std::string strParametroIni(const std::string& p_strNombre) const;
    void strParametroIni(const std::string& p_strNombre, const std::string& p_strValor) const;
    long lngNumeroEntidad(const std::string& p_strNombre) const;
    // Yes 6, No 7; 0 while no wizard is open.
    long PreguntaSiNo(const std::string& p_strMensaje);

    // The open wizard asks through this (set while it is shown).
    std::function<long(const std::string&)> preguntaVentana;
};
