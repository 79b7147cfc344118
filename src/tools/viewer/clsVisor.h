#pragma once
// The filing-file viewer: its settings, the record formats and record types it loads from
// the catalogue, the identification of each record of a submission file, and the window
// that shows the file (shown by Mostrar, which returns when the window closes).
#include <cstdint>
#include <string>

#include "common/clsGesMSG.h"
#include "formats/Valores.h"
#include "formats/clsProcesadorFicheros.h"
#include "tools/viewer/ClsGestorTipos.h"

class clsVisor {
public:
    std::string strIdioma = "C";
    std::string strFicheroConfiguracion;  // the viewer's INI file
    std::string strTablaFormatoEntrada;
    std::string strMascaraFicDisquete;
    std::string strMascaraFicInternet;  // its extension marks a chosen file as an internet file
    std::string strBDL;                 // the catalogue database, opened read-only
    std::string strFormatoDesconocido;  // the format of records that do not identify; none when empty
    formats::clsProcesadorFicheros GesFicheros;
    std::int32_t lngTamaño = 7;  // points of the printed listing
    ClsGestorTipos objGesTipos;
    clsGesMSG objGesMsg;
    std::string strNombre = "VISOR";  // prefix of the catalogue tables

    // Checks the settings and loads messages, formats and types; false after a shown failure.
    bool booInicializar();
    // Shows the viewer window and waits until it closes.
    void Mostrar();

    bool booFTO_CamposValoresCOL(const std::string& p_strRegistro, formats::Valores& p_Col);
    std::string strObtenerCampoContenido(const std::string& p_strTipo);
    std::string strObtenerDescripcion(const std::string& p_strTipo);
    std::string strObtenerTipoPadre(const std::string& p_strTipo);
    bool booExclusivoColectivas(const std::string& p_strTipo);
    // The format of a record that identifies, passes its format's checks and is of a listed
    // type (compared with case); the empty text otherwise.
    std::string strObtenerFormato(const std::string& p_strReg);
    std::string strObtenerValorCampo(const std::string& p_strReg, const std::string& p_strCampo);
    // The same for a record whose format strObtenerFormato gave, without identifying it again.
    std::string strObtenerValorCampo(const std::string& p_strReg, const std::string& p_strCampo,
                                     const std::string& p_strFormato);

private:
    bool booValidarConfiguracion();
};
