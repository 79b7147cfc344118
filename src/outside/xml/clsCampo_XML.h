#pragma once
// One element of a section of the internet declaration file, as the catalogue describes it.
#include <cstdint>
#include <string>

namespace xml {

class clsCampo_XML {
public:
    std::string strNombre;
    std::int32_t lngLongitud = 0;
    std::int32_t lngContador = 0;
    std::string strVDefecto;
    std::string strObjeto;
    std::string strPropiedad;
    bool booImprimible = false;
    bool booTratable = false;
    std::string strFTO_XML;
    std::string strTabla;
    std::string strFormatoNombre;
    bool booGenerable = true;
    bool booBiling = false;

    // Repeated once per row of its table.
    bool booCampoTabla() const { return !strTabla.empty(); }
};

}  // namespace xml
