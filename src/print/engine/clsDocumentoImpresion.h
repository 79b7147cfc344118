#pragma once
// A printable document of the print definition: its code, description and registered marks.
#include <string>

#include "common/UTL_BAS.h"
#include "platform/vb/Collection.h"

class clsDocumentoImpresion {
public:
    std::string strCodigo;
    std::string strDescripcion;
    const vb::Collection<std::string>& colMarcasRegistradas() const { return colMarcasRegistradas_; }

    bool booAsignarPopiedades(const FilaConsulta& p_Datos);
    bool booMarcaRegistrada(const std::string& p_strMarca) const;

private:
    vb::Collection<std::string> colMarcasRegistradas_;
};
