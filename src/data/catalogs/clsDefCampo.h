#pragma once
// One field of an object of the error catalogue.
#include <cstdint>
#include <string>

class clsDefCampo {
public:
    std::string strNombre;
    std::string strDesCas;  // descriptions shown to the user
    std::string strDesEus;
    std::int32_t lngOrden = 0;
};
