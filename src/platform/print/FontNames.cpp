/*
 * Resolves a font name against one fixed table that gives both the family to draw and the usual
 * spelling. The two public functions share one lookup and differ only when it misses: one hands
 * the name back trimmed, the other an empty string.
 */
#include "platform/print/FontNames.h"

#include <array>

#include "platform/vb/Strings.h"

namespace print {

namespace {

struct Substitute {
    const char* name;
    const char* family;
};

constexpr std::array substitutes{
    Substitute{"Arial", "Liberation Sans"},
    Substitute{"Times New Roman", "Liberation Serif"},
    Substitute{"Courier New", "Liberation Mono"},
    Substitute{"Courier", "Liberation Mono"},
    Substitute{"MS Sans Serif", "DejaVu Sans"},
};

// Whole names are compared, so "Courier" and "Courier New" never match each other and the table's
// order is free. The pointer leads into a constant table and stays valid.
const Substitute* find(std::string_view fontName) {
    const std::string key = vb::UCase(vb::Trim(fontName));
    for (const auto& substitute : substitutes)
        if (vb::UCase(substitute.name) == key) return &substitute;
    return nullptr;
}

}  // namespace

std::string mappedFontFamily(std::string_view fontName) {
    const Substitute* substitute = find(fontName);
    return substitute ? substitute->family : vb::Trim(fontName);
}

std::string canonicalFontName(std::string_view fontName) {
    const Substitute* substitute = find(fontName);
    return substitute ? substitute->name : std::string();
}

}  // namespace print
