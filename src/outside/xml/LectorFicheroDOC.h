#pragma once
// What the declaration writer reads of a print-record file (the form printing engine's
// format), handed in by the print module: a line split into its type and the rest, and the
// group of a page record.
#include <optional>
#include <string>

namespace xml {

class LectorFicheroDOC {
public:
    virtual ~LectorFicheroDOC() = default;
    // The type (before the first ":", trimmed, upper case) and the rest; false without a type.
    virtual bool booDescomponerRegistroImpresion(const std::string& p_strLinea, std::string& p_strTipo,
                                                 std::string& p_strResto) const = 0;
    // The property GRUPO of a page record's rest, trimmed and upper case (empty, after the
    // engine's message, when the page has none); nothing when the rest cannot be read.
    virtual std::optional<std::string> strGrupoPagina(const std::string& p_strResto) const = 0;
};

}  // namespace xml
