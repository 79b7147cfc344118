#pragma once
// One object that errors are reported against, with its fields.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/catalogs/clsDefCampo.h"
#include "platform/vb/Collection.h"

class clsDefObjeto {
public:
    std::string strNombre;
    std::string strDesCas;
    std::string strDesEus;
    std::int32_t lngOrden = 0;
    vb::Collection<clsDefCampo> colCampos;  // keyed by field name, in field order

    // The field of that name (trimmed, upper case), or none after the missing-field message.
    // The by-reference form hands the normalised name back.
    const clsDefCampo* objCampo(std::string& p_strNombreCampo) const;
    const clsDefCampo* objCampo(std::string_view p_strNombreCampo) const;
};
