#pragma once
// The print module's parameters: their definitions read from a catalogue table, their values
// read from the parameter file (or typed in the entry form when there is none) by section and
// entry, checked, and answered by name. The QVD flag is read from the file on each request.
#include <cstdint>
#include <string>

#include "common/UTL_BAS.h"
#include "platform/vb/Collection.h"

namespace db {
class Database;
}

namespace mi {

class clsGestorParametros {
public:
    // `carpetaFormulario`: where the entry form keeps its file (the program's folder when empty).
    explicit clsGestorParametros(std::string carpetaFormulario = {});

    std::string strFicheroParametros;  // the parameter file read

    const std::string& strFicheroINI() const { return strFicheroINI_; }
    void strFicheroINI(const std::string& valor) { strFicheroINI_ = valor; }

    // Replace the default of the named definition, for the next reading.
    void FicheroDatosDefecto(const std::string& p_strValor, const std::string& p_strNomClave);
    void FicheroLOGDefecto(const std::string& p_strValor, const std::string& p_strNomClave);

    std::int32_t lngParametro(const std::string& p_strNombre) const;
    std::string strParametro(const std::string& p_strNombre) const;
    void strParametro(const std::string& p_strNombre, const std::string& p_strValor);
    bool BooQvd() const;
    std::string strParametroCont(std::int16_t p_intContador) const;

    bool booCargarConfiguracion(db::Database& p_Dtb, const std::string& p_strTabla);
    // Reads every value; with an empty path through the entry form, whose cancel leaves
    // `p_booAceptado` false.
    bool booCargar_FicParametros(const std::string& p_strFichero, bool& p_booAceptado, bool& p_booValDef);
    // The first definition whose value fails its check, in order, gives its text.
    bool booValidarParametros(std::string& p_strError) const;

    const FilasConsulta& Definiciones() const { return colDefiniciones; }

private:
    void CambiarDefecto(const std::string& p_strValor, const std::string& p_strNomClave);

    std::string strCarpetaFormulario;
    std::string strFicheroINI_;
    FilasConsulta colDefiniciones;
    vb::Collection<std::string> colValores;
};

}  // namespace mi
