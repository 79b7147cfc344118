#pragma once
// A user-format INI file: custom record formats kept outside the catalogue, with the
// placing, splitting, validation and building of records by them, and the conversion of
// catalogue formats into user formats.
#include <string>

#include "formats/Valores.h"
#include "formats/clsFPFormato.h"

namespace formats {

class clsProcesadorFicheros;

class clsFPFichero {
public:
    std::string strDescripcionCAS;
    std::string strDescripcionEUS;
    vb::Collection<FPFormatoPtr> colFormatos;  // keyed by format name

    const std::string& strFichero() const { return strFichero_; }

    bool booCargar(const std::string& p_strFichero);
    bool booGuardar(const std::string& p_strFichero);
    bool booGuardarCampo(const std::string& p_strFormato, const std::string& p_strCampo);
    bool booModificarCampo(const std::string& p_strFormato, const FPCampoPtr& p_objCampo);
    // Finds the record's format (or trusts the one given), splits the record into values
    // keyed by field name (or by counter) and, when asked, validates them by field name.
    bool booRecuperarValoresRegistro(const std::string& p_strRegistro, Valores& p_colValores, std::string& p_strFormato,
                                     bool p_booValidar, bool p_booRecuperarValoresNoImportables = false,
                                     Valores* p_colErrores = nullptr, bool p_booPorContador = false);
    bool booFTO_MAC(const std::string& p_strRegistro, Valores& p_colValores, std::string& p_strFormato,
                    bool p_booValidar, bool p_booRecuperarValoresNoImportables = false,
                    Valores* p_colErrores = nullptr);
    // The record of the format from values keyed by field name; empty after any error or a
    // refused value.
    std::string strGenerarRegistro(const std::string& p_strFormato, const Valores& p_colValores) const;
    // Converts catalogue formats (all, the last first, or those named or numbered in the
    // list) into user formats held in memory.
    bool booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros, const Valores* p_colFormatos = nullptr);
    void GenerarDatosCalculados();
    void ObtenerDatosFormato(const std::string& p_strFormato, Valores& p_colDatos) const;

    // The user type of a catalogue type code ("NUM" for unsigned digits, "TXT" otherwise);
    // empty for a code that needs the not-convertible message.
    static std::string strTipoUsuario(const std::string& tipoCatalogo);

private:
    std::string strFichero_;
};

}  // namespace formats
