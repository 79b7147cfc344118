/*
 * Implements Basic-style string functions over UTF-8, where callers give positions in characters
 * and the work is done on byte offsets. Decoding goes through next, and offsetAfter and Len build
 * on it to turn character counts into offsets and back, with a fast path for runs of ASCII.
 * Searches without regard to case run on an upper-cased copy whose byte offsets match the original
 * text. Malformed input does not raise: a bad byte counts as one character, and bad arguments
 * raise error 5.
 */
#include "platform/vb/Strings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"

namespace vb {

namespace {

// Stands for a byte that does not decode, and for a value that toUtf8 cannot encode.
constexpr char32_t Replacement = 0xFFFD;

// Decodes the character at `i` and moves past it; an invalid byte is one character.
char32_t next(std::string_view s, std::size_t& i, bool* valid = nullptr) {
    // The caller must ensure i < s.size(). Going through unsigned char keeps bytes from 0x80 up
    // from turning negative where char is signed.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        if (valid) *valid = true;
        return b0;
    }
    int length = 0;
    char32_t c = 0;
    // The smallest value that needs this many bytes; anything below it is an overlong form.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, c = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, minimum = 0x10000;
    }
    // A stray continuation byte leaves length at 0 and fails here, as does a sequence cut off by
    // the end of the text, so the loop cannot read past the end.
    bool ok = length > 0 && i + length <= s.size();
    for (int k = 1; ok && k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        ok = (b & 0xC0) == 0x80;
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, values past the Unicode range and surrogates. For example, C0 80
    // decodes to 0, which is below the minimum of 0x80.
    ok = ok && c >= minimum && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    if (valid) *valid = ok;
    if (!ok) {
        // Moves one byte only, whatever length the lead byte announced, so a valid character right
        // after the bad byte is still found and a scan cannot stall.
        ++i;
        return Replacement;
    }
    i += static_cast<std::size_t>(length);
    return c;
}

// Whether the eight bytes at `i` are all ASCII.
bool eightAscii(std::string_view s, std::size_t i) {
    // The caller guarantees eight readable bytes. memcpy allows any alignment, and byte order is
    // irrelevant because the mask tests the top bit of every byte.
    std::uint64_t eight;
    std::memcpy(&eight, s.data() + i, 8);
    return (eight & 0x8080808080808080ULL) == 0;
}

// Byte offset after `count` characters (the end when the text is shorter).
std::size_t offsetOf(std::string_view s, long count) { return offsetAfter(s, 0, count); }

// byteOffset should fall on a character boundary, since a split character would be counted as
// invalid bytes.
long charsBefore(std::string_view s, std::size_t byteOffset) { return Len(s.substr(0, byteOffset)); }

// Case mapping keeps the length in bytes of every character of Windows-1252 and passes
// invalid bytes through, so positions in the mapped text are positions in the original.
std::string mapCase(std::string_view s, char32_t (*map)(char32_t)) {
    // Finds the leading ASCII run, which is copied whole and needs no decoding; only the rest goes
    // through next.
    std::size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    std::string out;
    out.reserve(s.size());
    out.assign(s.data(), i);
    // The ASCII run: only the letters of the other case change.
    const char from = map == upperCodePoint ? 'a' : 'A';
    // The unsigned cast makes anything below `from` wrap to a large value, so one comparison tests
    // the 26-letter range. Flipping bit 0x20 then changes the case: 'a' 0x61 becomes 'A' 0x41.
    for (std::size_t k = 0; k < i; ++k)
        if (static_cast<unsigned char>(out[k] - from) < 26) out[k] = static_cast<char>(out[k] ^ 0x20);
    while (i < s.size()) {
        const std::size_t start = i;
        bool valid = false;
        const char32_t c = next(s, i, &valid);
        if (!valid)
            out += s[start];
        else if (c < 0x80)
            out += static_cast<char>(map(c));
        else
            out += toUtf8(map(c));
    }
    return out;
}

// Both sides of a comparison must be folded with the same mode. Binary returns a plain copy.
std::string folded(std::string_view s, Compare compare) {
    return compare == Compare::Text ? UCase(s) : std::string(s);
}

}  // namespace

char32_t upperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c < 0xE0) return c;
    // The accented letters sit 32 apart, so á (0xE1) becomes Á (0xC1). The division sign 0xF7 lies
    // in the same range but has no case.
    if (c <= 0xFE) return c == 0xF7 ? c : c - 32;
    switch (c) {
    // ÿ, like the letters below it, has its capital outside the 32-apart block and needs its own
    // entry.
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
    }
}

char32_t lowerCodePoint(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0xC0) return c;
    // Mirror of the upper-case range: 0xD7 is the multiplication sign and stays as it is.
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32;
    switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
    }
}

char32_t nextCodePoint(std::string_view s, std::size_t& i) { return next(s, i); }

bool isAscii(std::string_view s) {
    // Thirty-two bytes a round, then eight; the last ones by loads that overlap those read.
    const auto load8 = [](const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    };
    const char* p = s.data();
    std::size_t n = s.size();
    std::uint64_t bits = 0;
    if (n >= 8) {
        for (; n >= 32; p += 32, n -= 32) bits |= load8(p) | load8(p + 8) | load8(p + 16) | load8(p + 24);
        for (; n >= 8; p += 8, n -= 8) bits |= load8(p);
        // Steps back to load the last eight bytes, which is allowed because at least eight were
        // there at the start. With 13 bytes, the first load covers 0 to 7 and this one 5 to 12.
        if (n > 0) bits |= load8(p + n - 8);
    } else if (n >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, p, 4);
        // For four to seven bytes the two loads overlap or meet: with six they cover 0 to 3 and 2
        // to 5.
        std::memcpy(&last, p + n - 4, 4);
        bits = first | last;
    } else {
        for (std::size_t i = 0; i < n; ++i) bits |= static_cast<unsigned char>(p[i]);
    }
    return (bits & 0x8080808080808080ULL) == 0;
}

std::size_t offsetAfter(std::string_view s, std::size_t from, long count) {
    // `from` may lie past the end and is clamped, but inside the text it should be a character
    // boundary. A zero or negative count returns it unchanged.
    std::size_t i = std::min(from, s.size());
    while (count > 0 && i < s.size()) {
        // Eight ASCII bytes are eight characters, so the jump is taken only when at least eight
        // are still wanted; otherwise it would overshoot.
        if (count >= 8 && i + 8 <= s.size() && eightAscii(s, i)) {
            i += 8;
            count -= 8;
            continue;
        }
        // Goes character by character for about eight bytes before trying the fast path again. A
        // multi-byte character may carry i past `end`, but not past the text.
        const std::size_t end = std::min(i + 8, s.size());
        for (; count > 0 && i < end; --count) {
            if (static_cast<unsigned char>(s[i]) < 0x80)
                ++i;
            else
                next(s, i);
        }
    }
    return i;
}

long Len(std::string_view s) {
    long n = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        // Same stepping as offsetAfter, so the counts and offsets of the two agree, invalid bytes
        // included.
        if (i + 8 <= s.size() && eightAscii(s, i)) {
            i += 8;
            n += 8;
            continue;
        }
        const std::size_t end = std::min(i + 8, s.size());
        for (; i < end; ++n) {
            if (static_cast<unsigned char>(s[i]) < 0x80)
                ++i;
            else
                next(s, i);
        }
    }
    return n;
}

std::string Left(std::string_view s, long length) {
    if (length < 0) raise(err::InvalidCall);
    return std::string(s.substr(0, offsetOf(s, length)));
}

// Counts from the front, as UTF-8 offsets are found forwards: Right("España", 3) has 6 characters,
// skips 3 and returns "aña".
std::string Right(std::string_view s, long length) {
    if (length < 0) raise(err::InvalidCall);
    const long total = Len(s);
    if (length >= total) return std::string(s);
    return std::string(s.substr(offsetOf(s, total - length)));
}

std::string Mid(std::string_view s, long start, long length) {
    if (start < 1) raise(err::InvalidCall);
    // A start past the end gives from == s.size(), for which substr returns an empty view instead
    // of throwing.
    const std::size_t from = offsetOf(s, start - 1);
    const std::string_view rest = s.substr(from);
    return std::string(length < 0 ? rest : rest.substr(0, offsetOf(rest, length)));
}

long InStr(long start, std::string_view s, std::string_view find, Compare compare) {
    if (start < 1) raise(err::InvalidCall);
    // Tested before the empty `find`, so searching an empty text gives 0 even when `find` is empty
    // too.
    if (start > Len(s)) return 0;
    if (find.empty()) return start;
    const std::string hay = folded(s, compare);
    const std::string needle = folded(find, compare);
    // The search is by bytes and the result goes back to characters. For "o" in "año" the match is
    // at byte 3, with two characters before it, so the answer is 3.
    const std::size_t at = std::string_view(hay).find(needle, offsetOf(hay, start - 1));
    return at == std::string_view::npos ? 0 : charsBefore(hay, at) + 1;
}

long InStr(std::string_view s, std::string_view find, Compare compare) { return InStr(1, s, find, compare); }

long InStrRev(std::string_view s, std::string_view find, long start, Compare compare) {
    if (start == 0 || start < -1) raise(err::InvalidCall);
    const long total = Len(s);
    if (start == -1) start = total;
    if (start > total) return 0;
    if (find.empty()) return start;
    const std::string hay = folded(s, compare);
    const std::string needle = folded(find, compare);
    // Cutting the text at `start` means the whole match must end by that character, not merely
    // begin there. InStrRev("abcabc", "bc", 4) searches "abca" and gives 2.
    const std::string_view upTo = std::string_view(hay).substr(0, offsetOf(hay, start));
    const std::size_t at = upTo.rfind(needle);
    return at == std::string_view::npos ? 0 : charsBefore(hay, at) + 1;
}

std::string UCase(std::string_view s) { return mapCase(s, upperCodePoint); }
std::string LCase(std::string_view s) { return mapCase(s, lowerCodePoint); }

std::string LTrim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

// The result points into the storage of `s` and must not outlive it. Text made only of blanks
// gives an empty view.
std::string_view TrimView(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string Space(long count) {
    if (count < 0) raise(err::InvalidCall);
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string String(long count, std::string_view character) {
    if (count < 0 || character.empty()) raise(err::InvalidCall);
    // Takes the first character, which may be several bytes, so the repeat works on a string
    // rather than a char.
    const std::string one = Left(character, 1);
    std::string out;
    out.reserve(one.size() * static_cast<std::size_t>(count));
    for (long k = 0; k < count; ++k) out += one;
    return out;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with, long count, Compare compare) {
    if (find.empty() || count == 0) return std::string(s);
    const std::string hay = folded(s, compare);
    const std::string needle = folded(find, compare);
    std::string out;
    std::size_t from = 0;
    for (long done = 0; count < 0 || done < count; ++done) {
        // Finds matches in the folded copy but copies from `s`, so untouched text keeps its case.
        // Replacing "x" by "-" in "aXbx" with Compare::Text gives "a-b-".
        const std::size_t at = hay.find(needle, from);
        if (at == std::string::npos) break;
        out.append(s.substr(from, at - from));
        out.append(with);
        // Continues after the match in the source text, so inserted text is never searched again,
        // even when it contains `find`.
        from = at + needle.size();
    }
    out.append(s.substr(from));
    return out;
}

int StrComp(std::string_view a, std::string_view b, Compare compare) {
    // Byte order of UTF-8 is code point order.
    const int c = folded(a, compare).compare(folded(b, compare));
    // The library promises only the sign of compare, so it is reduced to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool EqualText(std::string_view a, std::string_view b) {
    // Valid as an early exit because case mapping does not change the byte length.
    if (a.size() != b.size()) return false;
    // ASCII on both sides compares in place; other text through its upper case.
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // The first non-ASCII byte on either side hands the whole comparison to UCase.
        if ((x | y) >= 0x80) return UCase(a) == UCase(b);
        if (x != y && (x ^ y) != 0x20) return false;
        // A difference of 0x20 is not enough: '@' and '`' also differ by it, so the byte must be a
        // letter as well.
        if (x != y && static_cast<unsigned char>((x | 0x20) - 'a') >= 26) return false;
    }
    return true;
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter) {
    std::vector<std::string> parts;
    // Empty text gives no parts at all, whereas "a,,b" gives "a", "" and "b", and a trailing
    // delimiter gives a final empty part.
    if (s.empty()) return parts;
    if (delimiter.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(delimiter, from);
        if (at == std::string_view::npos) break;
        parts.emplace_back(s.substr(from, at - from));
        from = at + delimiter.size();
    }
    parts.emplace_back(s.substr(from));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string out;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k) out.append(delimiter);
        out += parts[k];
    }
    return out;
}

// Both cut a longer text to its first `width` characters, as the runtime's LSet and RSet did.
std::string PadRight(std::string_view s, long width, char32_t fill) {
    if (width < 0) raise(err::InvalidCall);
    const long length = Len(s);
    if (length >= width) return Left(s, width);
    std::string out(s);
    const std::string f = toUtf8(fill);
    for (long k = length; k < width; ++k) out += f;
    return out;
}

std::string PadLeft(std::string_view s, long width, char32_t fill) {
    if (width < 0) raise(err::InvalidCall);
    const long length = Len(s);
    // Cuts from the right here too: PadLeft("12345", 3) gives "123", not "345".
    if (length >= width) return Left(s, width);
    std::string out;
    const std::string f = toUtf8(fill);
    for (long k = length; k < width; ++k) out += f;
    out.append(s);
    return out;
}

int Asc(std::string_view s) {
    if (s.empty()) raise(err::InvalidCall);
    auto byte = encode(Left(s, 1), CodePage::Windows1252);
    if (!byte) raise(err::InvalidCall);
    // Through unsigned char, so codes from 128 up come out positive.
    return static_cast<unsigned char>((*byte)[0]);
}

std::string Chr(int code) {
    if (code < 0 || code > 255) raise(err::InvalidCall);
    return decode(std::string(1, static_cast<char>(code)), CodePage::Windows1252);
}

std::u32string toUtf32(std::string_view utf8) {
    std::u32string out;
    // A character takes at least one byte, so the byte count is enough room.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out += next(utf8, i);
    return out;
}

// Surrogates and values past 0x10FFFF are encoded as U+FFFD, so the result is valid UTF-8. Ñ
// (0xD1) splits into 3 and 0x11, giving the bytes C3 91.
std::string toUtf8(char32_t c) {
    std::string out;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += toUtf8(c);
    return out;
}

// Relies on the flag from next, since a genuine U+FFFD in the text decodes to the same value as a
// bad byte.
bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        bool valid = false;
        next(s, i, &valid);
        if (!valid) return false;
    }
    return true;
}

}  // namespace vb
