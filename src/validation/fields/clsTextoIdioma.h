#pragma once
// One text per language code (codes compared without regard to case; the first text
// added for a language stays).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/vb/Collection.h"

namespace fields {

class clsTextoIdioma {
public:
    void Add(std::string_view p_strIdioma, const std::string& p_strTexto);
    std::int16_t intCount() const;
    // The text of the language, empty when it has none.
    std::string strTexto(std::string_view p_strIdioma) const;

private:
    std::unique_ptr<vb::Collection<std::string>> colTextos;
};

}  // namespace fields
