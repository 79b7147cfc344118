#pragma once
// What the declaration writer reads of the print engine's print-record files.
#include "outside/xml/LectorFicheroDOC.h"

namespace m190 {

class clsLectorImpresos : public xml::LectorFicheroDOC {
public:
    bool booDescomponerRegistroImpresion(const std::string& p_strLinea, std::string& p_strTipo,
                                         std::string& p_strResto) const override;
    std::optional<std::string> strGrupoPagina(const std::string& p_strResto) const override;
};

}  // namespace m190
