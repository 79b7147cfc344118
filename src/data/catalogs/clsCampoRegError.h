#pragma once
// The field part of an error entry.
#include <cstdint>
#include <string>

class clsCampoRegError {
public:
    std::string strNombre;  // trimmed, upper case
    std::int32_t lngNdx = 0;
    std::string strValor;   // trimmed, upper case
};
