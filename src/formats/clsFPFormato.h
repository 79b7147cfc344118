#pragma once
// One user format: a named layout of one kind of fixed-width record, kept as one format
// section of a user-format INI file with one section per field.
#include <cstdint>
#include <memory>
#include <string>

#include "formats/Valores.h"
#include "formats/clsFPCampo.h"

namespace formats {

using FPCampoPtr = std::shared_ptr<clsFPCampo>;

class clsFPFormato {
public:
    std::string strNombre;
    std::string strDescripcionCAS;
    std::string strDescripcionEUS;
    std::int32_t lngNumero = 0;
    vb::Collection<FPCampoPtr> colCampos;  // keyed by field name

    std::string strClaveFormatoINI() const;  // "Formato" and the number, two digits at least
    static std::string strClaveFormatoINI(std::int32_t p_lngNumero);
    std::int32_t lnglongitud() const { return lnglongitud_; }

    bool booCargar(const std::string& p_strFichero, std::int32_t p_lngNumero);
    bool booGuardar(const std::string& p_strFichero, std::int32_t p_lngNumero);
    bool booGuardarCampo(const std::string& p_strFichero, const clsFPCampo& p_objCampo) const;
    // Values keyed by field name, or by "K_" + counter (only fields with a counter above 0).
    void ObtenerValores(const std::string& p_strRegistro, Valores& p_colValores,
                        bool p_booRecuperarNoImportables = false, bool p_booRecuperarConNombre = false) const;
    // True when every key field holds its default value; a format without key fields
    // identifies no record.
    bool booIdentificarRegistro(const std::string& p_strRegistro) const;
    void GenerarDatosCalculados();
    bool booValidar(const Valores& p_colDatos, Valores& p_colErrores, bool p_booValidarCamposNoImportables = false,
                    bool p_booValidarCamposObligatorios = true) const;
    void ObtenerDatosFormato(Valores& p_colDatos) const;

private:
    std::int32_t lnglongitud_ = 0;
    vb::Collection<FPCampoPtr> colCamposClave_;
};

using FPFormatoPtr = std::shared_ptr<clsFPFormato>;

}  // namespace formats
