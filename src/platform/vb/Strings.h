#pragma once
// UTF-8 text helpers that count characters (code points), not bytes, with the runtime's
// 1-based positions. Case mapping covers the letters of Windows-1252.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

enum class Compare { Binary, Text };  // Text: without regard to case

long Len(std::string_view s);
std::string Left(std::string_view s, long length);
std::string Right(std::string_view s, long length);
// Mid from 1-based `start` (raises 5 when start < 1); length < 0 means to the end.
std::string Mid(std::string_view s, long start, long length = -1);
// 1-based position of `find` from `start`, 0 when absent; start > Len gives 0; empty find gives start.
long InStr(long start, std::string_view s, std::string_view find, Compare compare = Compare::Binary);
long InStr(std::string_view s, std::string_view find, Compare compare = Compare::Binary);
long InStrRev(std::string_view s, std::string_view find, long start = -1, Compare compare = Compare::Binary);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
std::string Trim(std::string_view s);   // blanks (spaces) only, as the runtime
std::string_view TrimView(std::string_view s);  // Trim without a copy: the part of `s` it keeps
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Space(long count);
std::string String(long count, std::string_view character);  // first character repeated
// Replaces occurrences of `find`; count < 0 replaces all.
std::string Replace(std::string_view s, std::string_view find, std::string_view with, long count = -1,
                    Compare compare = Compare::Binary);
int StrComp(std::string_view a, std::string_view b, Compare compare = Compare::Binary);
bool EqualText(std::string_view a, std::string_view b);  // without regard to case
std::vector<std::string> Split(std::string_view s, std::string_view delimiter);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter);

// Fixed width in characters: text cut or padded with `fill` on the right / left.
std::string PadRight(std::string_view s, long width, char32_t fill = U' ');
std::string PadLeft(std::string_view s, long width, char32_t fill = U' ');

// Character codes: Asc gives the Windows-1252 code of the first character (raises 5 on
// empty text or a character outside the page), Chr the character of a Windows-1252 code.
int Asc(std::string_view s);
std::string Chr(int code);

// Code points.
std::u32string toUtf32(std::string_view utf8);  // invalid bytes become U+FFFD
bool isAscii(std::string_view s);  // every byte below 0x80
// The character at byte `i`, moving `i` past it; an invalid byte is one character, U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& i);
// The byte offset `count` characters after byte `from` (the end when the text is shorter).
std::size_t offsetAfter(std::string_view s, std::size_t from, long count);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(char32_t codePoint);
char32_t upperCodePoint(char32_t c);
char32_t lowerCodePoint(char32_t c);
bool isValidUtf8(std::string_view s);

}  // namespace vb
