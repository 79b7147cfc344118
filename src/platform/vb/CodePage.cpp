/*
 * Converts between UTF-8 and the single bytes of two code pages. Both pages share ASCII, so each
 * table covers only the upper 128 bytes: decode indexes it, and byteOf searches it in reverse for
 * the encoding functions. These differ in how they treat a character the page lacks: encode
 * reports its position, encodeOrRaise turns that into an error, representable answers false, and
 * encodeReplacing and crossPages substitute the form from bestFit.
 */
#include "platform/vb/CodePage.h"

#include <array>

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace vb {

namespace {

using Upper = std::array<char16_t, 128>;  // characters of the bytes 0x80..0xFF

// 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned and read as the C1 control of that number.
constexpr Upper Windows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

// Entry i belongs to byte 0x80 + i, so moving an entry changes both decoding and encoding.
constexpr Upper Oem850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Every value other than Windows1252 gets the 850 table, so a page added to the enum needs its own
// branch here.
const Upper& table(CodePage page) { return page == CodePage::Windows1252 ? Windows1252 : Oem850; }

// The byte of a character in the page, or -1.
int byteOf(char32_t c, CodePage page) {
    if (c < 0x80) return static_cast<int>(c);
    // This range needs no search: U+00F1 gives 0xF1 here, while in page 850 it is found at index
    // 36 and gives 0x80 + 36 = 0xA4.
    if (page == CodePage::Windows1252 && c >= 0xA0 && c <= 0xFF) return static_cast<int>(c);  // as in Latin-1
    const Upper& t = table(page);
    for (int i = 0; i < 128; ++i)
        if (t[i] == c) return 0x80 + i;
    return -1;
}

// Nearest form in the other page of a character the page lacks (the system's best fit),
// '?' when there is none.
char32_t bestFit(char32_t c) {
    // Each result is one ASCII character, so it exists in both pages and the text keeps its
    // character count: U+0152 becomes a single 'O'.
    switch (c) {
    case 0x0160: return U'S';
    case 0x0161: return U's';
    case 0x017D: return U'Z';
    case 0x017E: return U'z';
    case 0x0178: return U'Y';
    case 0x0152: return U'O';
    case 0x0153: return U'o';
    case 0x0131: return U'i';
    case 0x201A: return U',';
    case 0x201E: case 0x201C: case 0x201D: return U'"';
    case 0x2018: case 0x2019: return U'\'';
    case 0x2039: return U'<';
    case 0x203A: return U'>';
    // The two horizontal lines are listed here because the default would turn them into '+', as it
    // does with corners and crossings.
    case 0x2013: case 0x2014: case 0x2500: case 0x2550: return U'-';
    case 0x02C6: return U'^';
    case 0x02DC: return U'~';
    case 0x2502: case 0x2551: return U'|';
    case 0x2017: return U'_';
    default:
        if (c >= 0x2500 && c <= 0x257F) return U'+';
        return U'?';
    }
}

std::string crossPages(std::string_view utf8, CodePage target) {
    if (isAscii(utf8)) return std::string(utf8);  // both pages hold ASCII as it is
    std::string out;
    out.reserve(utf8.size());
    // Only the target page is consulted: a character it holds passes unchanged even if the source
    // page lacks it. The result is still UTF-8, not page bytes.
    for (char32_t c : toUtf32(utf8)) out += toUtf8(byteOf(c, target) >= 0 ? c : bestFit(c));
    return out;
}

}  // namespace

std::optional<std::string> encode(std::string_view utf8, CodePage page, long* badPosition) {
    if (isAscii(utf8)) {  // both pages hold ASCII as it is
        if (badPosition) *badPosition = 0;
        return std::string(utf8);
    }
    std::string out;
    // Each character takes at least one byte in UTF-8 and exactly one in the page, so the output
    // never outgrows this.
    out.reserve(utf8.size());
    long position = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        ++position;
        // nextCodePoint advances i past the whole character, so position counts characters, not
        // bytes: in U+00F1 U+20AC encoded to page 850, the failure is at position 2, although that
        // character starts at the third byte.
        const int b = byteOf(nextCodePoint(utf8, i), page);
        if (b < 0) {
            if (badPosition) *badPosition = position;
            return std::nullopt;
        }
        out += static_cast<char>(b);
    }
    // Zero means that nothing failed, since real positions start at 1.
    if (badPosition) *badPosition = 0;
    return out;
}

std::string encodeOrRaise(std::string_view utf8, CodePage page) {
    long position = 0;
    auto bytes = encode(utf8, page, &position);
    if (!bytes) {
        // The position from encode is 1-based and counted in characters, which is how it is used
        // here to cut out the offending one.
        const std::string character = Mid(utf8, position, 1);
        raise(err::InvalidCall, "El carácter \"" + character + "\" (posición " + std::to_string(position) +
                                    ") no existe en la página de códigos " +
                                    (page == CodePage::Windows1252 ? "1252" : "850"));
    }
    return *bytes;
}

std::string encodeReplacing(std::string_view utf8, CodePage page) {
    if (isAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        int b = byteOf(c, page);
        if (b < 0) b = byteOf(bestFit(c), page);  // '?' at worst, which every page holds
        out += static_cast<char>(b);
    }
    return out;
}

std::string decode(std::string_view bytes, CodePage page) {
    const Upper& t = table(page);
    std::string out;
    // Upper bytes grow to two or three in UTF-8 (0x80 in Windows-1252 becomes the three bytes of
    // U+20AC), so this is an estimate and the string may still grow.
    out.reserve(bytes.size() + bytes.size() / 2);
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and
    // pass as ASCII.
    for (unsigned char b : bytes) {
        if (b < 0x80)
            out += static_cast<char>(b);
        else
            out += toUtf8(static_cast<char32_t>(t[b - 0x80]));
    }
    return out;
}

bool representable(std::string_view utf8, CodePage page) {
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80)
            ++i;
        else if (byteOf(nextCodePoint(utf8, i), page) < 0)
            return false;
    }
    // An empty text also ends here and counts as representable.
    return true;
}

std::string ansiToOem(std::string_view utf8) { return crossPages(utf8, CodePage::Oem850); }

std::string oemToAnsi(std::string_view utf8) { return crossPages(utf8, CodePage::Windows1252); }

}  // namespace vb
