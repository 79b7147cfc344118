#pragma once
// Windows-1252 ("ANSI") and code page 850 ("OEM") at the file boundary.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

enum class CodePage { Windows1252, Oem850 };

// UTF-8 -> single bytes. A character the page lacks makes the conversion fail: the
// result is empty and `badPosition` (if given) receives its 1-based character position.
std::optional<std::string> encode(std::string_view utf8, CodePage page, long* badPosition = nullptr);
// Same, raising vb::Error 5 naming the character.
std::string encodeOrRaise(std::string_view utf8, CodePage page);
// Same, each character the page lacks written as its nearest form there, or "?": for texts
// that are better kept with a mark than lost (logs).
std::string encodeReplacing(std::string_view utf8, CodePage page);
// Single bytes -> UTF-8. Every byte has a character (the five bytes that Windows-1252
// leaves unassigned read as the C1 controls of the same number, as Windows does).
std::string decode(std::string_view bytes, CodePage page);

// Whether every character of the text exists in the page.
bool representable(std::string_view utf8, CodePage page);

// ANSI <-> OEM text, both UTF-8 inside the program: the characters that survive a trip
// through the other page (the runtime's CharToOem / OemToChar).
std::string ansiToOem(std::string_view utf8);
std::string oemToAnsi(std::string_view utf8);

}  // namespace vb
