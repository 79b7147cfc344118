#pragma once
// The mark character of a validation error code, with a default for codes that have none.
#include <cstdint>
#include <string>

#include "platform/vb/Collection.h"

class clsGestorMarcas {
public:
    std::string strMarcaDefecto = "@";

    // A code registered already keeps its mark (after a box).
    void AgregarMarca(std::int32_t p_lngCodigoError, const std::string& p_strMarca);
    std::string strObtenerMarca(std::int32_t p_lngError) const;

private:
    vb::Collection<std::string> colMarcasError;  // keyed "K_" + code
};
