#include "validation/fields/clsTextoIdioma.h"

#include "platform/vb/Strings.h"

namespace fields {

void clsTextoIdioma::Add(std::string_view p_strIdioma, const std::string& p_strTexto) {
    if (!colTextos) colTextos = std::make_unique<vb::Collection<std::string>>();
    if (colTextos->contains(p_strIdioma)) return;
    colTextos->add(vb::Trim(p_strTexto), p_strIdioma);
}

std::int16_t clsTextoIdioma::intCount() const {
    return colTextos ? static_cast<std::int16_t>(colTextos->count()) : 0;
}

std::string clsTextoIdioma::strTexto(std::string_view p_strIdioma) const {
    if (!colTextos) return {};
    const std::string* text = colTextos->find(p_strIdioma);
    return text ? *text : std::string();
}

}  // namespace fields
