/*
 * Folds a record to the host's reduced character set through one table over Windows-1252 codes.
 * ASCII text is mapped byte by byte in place; other text is taken code point by code point to its
 * Windows-1252 code, mapped, and decoded back at the end.
 */
#include "tools/import/FuncionesBasicas.h"

#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace FuncionesBasicas {

namespace {

// The host form of one Windows-1252 code.
unsigned char host(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c < 32) return ' ';
    switch (c) {
    case '"': case '\'': case '[': case ']': case '^': case '`': case '*': return ' ';
    case '<': return '(';
    case '>': return ')';
    default: break;
    }
    if (c >= 123 && c <= 127) return ' ';
    // Past this point only codes 128 to 255 remain, so the tests below deal with accented letters
    // and symbols alone.
    if (c < 128) return c;
    auto en = [c](int a, int b) { return c >= a && c <= b; };
    if (c == 128 || en(200, 203) || en(232, 235)) return 'E';
    if (en(192, 198) || en(224, 230)) return 'A';
    if (en(204, 207) || en(236, 239)) return 'I';
    if (en(210, 214) || en(242, 246) || c == 240) return 'O';
    if (en(217, 220) || en(249, 252)) return 'U';
    // 209 is the one result above 127: ñ (241) becomes Ñ, which is why the mapped bytes need
    // decoding afterwards.
    if (c == 165 || c == 208 || c == 209 || c == 241) return 209;
    if (c == 162 || c == 169 || c == 199 || c == 231) return 'C';
    if (c == 163) return 'L';
    if (c == 174) return 'R';
    if (c == 215) return 'X';
    // Ø and ø give the digit zero, not the letter O.
    if (c == 216 || c == 248) return '0';
    if (c == 221 || c == 253 || c == 255) return 'Y';
    if (c == 222 || c == 254) return 'P';
    if (c == 223) return 'B';
    if (c == 247) return '/';
    return ' ';
}

}  // namespace

bool booConvertirRegistroHOST(std::string& p_strTexto) {
    try {
        // ASCII input never maps to 209, so each byte can be overwritten without changing the
        // length.
        if (vb::isAscii(p_strTexto)) {
            for (char& c : p_strTexto) c = static_cast<char>(host(static_cast<unsigned char>(c)));
            return true;
        }
        std::string bytes;
        bytes.reserve(p_strTexto.size());
        for (std::size_t i = 0; i < p_strTexto.size();) {
            const char32_t c = vb::nextCodePoint(p_strTexto, i);
            // 0x81 matches no case in host and so ends as a blank, which keeps one character out
            // for each one in.
            unsigned char codigo = 0x81;  // a character the page lacks has no host form either
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
                codigo = static_cast<unsigned char>(c);  // the same code in Windows-1252
            } else if (const auto una = vb::encode(vb::toUtf8(c), vb::CodePage::Windows1252); una && una->size() == 1) {
                codigo = static_cast<unsigned char>((*una)[0]);
            }
            bytes += static_cast<char>(host(codigo));
        }
        // The text is replaced only here, so a failure earlier in this path leaves it as it came.
        p_strTexto = vb::decode(bytes, vb::CodePage::Windows1252);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace FuncionesBasicas
