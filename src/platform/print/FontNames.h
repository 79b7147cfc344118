#pragma once
// The fonts that forms and reports name, and the installed families that stand for them.
#include <string>
#include <string_view>

namespace print {

// The family drawn for `fontName`: Arial -> Liberation Sans, Times New Roman -> Liberation
// Serif, Courier New and Courier -> Liberation Mono, MS Sans Serif -> DejaVu Sans (names
// compared trimmed and without regard to case). Any other name is returned trimmed.
std::string mappedFontFamily(std::string_view fontName);

// The usual spelling of a mapped name ("courier new" -> "Courier New"); empty when the
// name is not one of the mapped ones.
std::string canonicalFontName(std::string_view fontName);

}  // namespace print
