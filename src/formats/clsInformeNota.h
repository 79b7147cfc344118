#pragma once
// One note of a correction report.
#include <cstdint>
#include <string>

namespace formats {

struct clsInformeNota {
    std::string strFormato;
    std::string strCampo;
    std::string strDescripcionCampo;
    std::int32_t lngContador = 0;
    std::int32_t lngFila = 0;   // group row, 0 for a plain field
    std::string strValor;       // the value found
    std::int32_t lngError = 0;  // 1 obligatory data missing, 2 wrong content, 3 wrong prefix or suffix
    std::string strDesCas;
    std::string strDesEus;
    bool booCorregido = false;
    std::string strValorCorregido;
};

}  // namespace formats
