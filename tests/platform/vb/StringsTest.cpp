#include "platform/vb/Strings.h"

#include <gtest/gtest.h>

#include "platform/vb/Error.h"

namespace {

using namespace vb;

TEST(Strings, CountLettersNotBytes) {
    const std::string s = "Ñañez Ibáñez";  // 12 letters, 16 bytes
    EXPECT_EQ(Len(s), 12);
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len("€uro"), 4);
    EXPECT_EQ(Left(s, 3), "Ñañ");
    EXPECT_EQ(Right(s, 6), "Ibáñez");
    EXPECT_EQ(Right(s, 40), s);
    EXPECT_EQ(Mid(s, 8, 3), "báñ");
    EXPECT_EQ(Mid(s, 10), "ñez");
    EXPECT_EQ(Mid(s, 13), "");
    EXPECT_EQ(InStr(s, "ñez"), 3);
    EXPECT_EQ(InStr(4, s, "ñez"), 10);
    EXPECT_EQ(InStrRev(s, "ñez"), 10);
    EXPECT_EQ(InStrRev(s, "ñez", 9), 3);
    EXPECT_EQ(InStr(s, "ÁÑ", Compare::Text), 9);
    EXPECT_EQ(InStr(s, "ÁÑ"), 0);
    EXPECT_EQ(InStr(13, s, "z"), 0);
    EXPECT_EQ(InStr(2, s, ""), 2);
    EXPECT_EQ(PadRight("Peña", 6, U'·'), "Peña··");
    EXPECT_EQ(PadLeft("Peña", 6, U'0'), "00Peña");
    EXPECT_EQ(PadRight("Muñoz", 3), "Muñ");
    EXPECT_EQ(PadLeft("Muñoz", 3), "Muñ");
}

// A text is read for bytes from 0x80 up by rounds of many bytes and overlapping loads at the
// end: every length across a few rounds, such a byte at every place.
TEST(Strings, IsAsciiSeesAHighByteAnywhere) {
    for (std::size_t n = 0; n <= 100; ++n) {
        const std::string ascii(n, '\x7F');
        ASSERT_TRUE(isAscii(ascii)) << n;
        for (std::size_t i = 0; i < n; ++i) {
            std::string texto = ascii;
            texto[i] = '\x80';
            ASSERT_FALSE(isAscii(texto)) << n << " " << i;
        }
    }
}

// Runs of ASCII are counted eight bytes at a time: a letter of more bytes, or an invalid
// byte, at every place of a text longer than one run.
TEST(Strings, CountingAndOffsetsAroundRunsOfAscii) {
    for (const std::string otra : {"ñ", "€", "\xFF"}) {
        for (std::size_t en = 0; en < 20; ++en) {
            const std::string texto = std::string(en, 'a') + otra + std::string(19 - en, 'b');
            EXPECT_EQ(Len(texto), 20) << en;
            EXPECT_FALSE(isAscii(texto)) << en;
            EXPECT_TRUE(isAscii(std::string(en, 'a'))) << en;
            for (long n = 0; n <= 21; ++n) {
                std::size_t esperado = 0;
                for (long k = 0; k < n && esperado < texto.size(); ++k) nextCodePoint(texto, esperado);
                EXPECT_EQ(offsetAfter(texto, 0, n), esperado) << en << " " << n;
            }
            EXPECT_EQ(offsetAfter(texto, 3, 0), 3u);
            EXPECT_EQ(offsetAfter(texto, 99, 1), texto.size());
        }
    }
}

TEST(Strings, CaseOfWindows1252Letters) {
    EXPECT_EQ(UCase("ñandú àéîõü çæøþ ÿ šžœ ß µ ÷"), "ÑANDÚ ÀÉÎÕÜ ÇÆØÞ Ÿ ŠŽŒ ß µ ÷");
    EXPECT_EQ(LCase("ÑANDÚ ÀÉÎÕÜ ÇÆØÞ Ÿ ŠŽŒ × €"), "ñandú àéîõü çæøþ ÿ šžœ × €");
    EXPECT_EQ(UCase("ąčę"), "ąčę");  // letters outside the page are left as they are
    EXPECT_EQ(UCase("ibáñez y núñez"), "IBÁÑEZ Y NÚÑEZ");  // ASCII first, then the rest
    EXPECT_EQ(LCase("MODELO 190"), "modelo 190");
    EXPECT_TRUE(EqualText("Ibáñez", "IBÁÑEZ"));
    EXPECT_FALSE(EqualText("Ibanez", "IBÁÑEZ"));
    EXPECT_TRUE(EqualText("nif_Ret", "NIF_RET"));
    EXPECT_TRUE(EqualText("", ""));
    // Bytes one case bit apart that are not letters.
    EXPECT_FALSE(EqualText("[NIF]", "{NIF}"));
    EXPECT_FALSE(EqualText("@", "`"));
    EXPECT_FALSE(EqualText("nif1", "NIF2"));
    EXPECT_TRUE(EqualText("peña", "PEÑA"));  // ASCII first, then the rest
    EXPECT_FALSE(EqualText("pena", "PEÑ"));
    EXPECT_EQ(StrComp("árbol", "ÁRBOL", Compare::Text), 0);
    EXPECT_EQ(StrComp("a", "b"), -1);
    EXPECT_EQ(StrComp("b", "B"), 1);
}

TEST(Strings, EditingHelpers) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\ta "), "\ta");  // blanks only
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("x"), "x");
    EXPECT_EQ(Replace("Año año AÑO", "año", "x"), "Año x AÑO");
    EXPECT_EQ(Replace("Año año AÑO", "año", "x", -1, Compare::Text), "x x x");
    EXPECT_EQ(Replace("aaa", "a", "b", 2), "bba");
    EXPECT_EQ(String(3, "ñu"), "ñññ");
    EXPECT_EQ(Split("a;;ñ", ";"), (std::vector<std::string>{"a", "", "ñ"}));
    EXPECT_TRUE(Split("", ";").empty());
    EXPECT_EQ(Join({"a", "b"}, ", "), "a, b");
}

TEST(Strings, CharacterCodesAndInvalidInput) {
    EXPECT_EQ(Asc("Ñu"), 0xD1);
    EXPECT_EQ(Asc("€"), 0x80);
    EXPECT_EQ(Chr(0x80), "€");
    EXPECT_EQ(Chr(0xF1), "ñ");
    const auto errorOf = [](auto&& f) {
        try {
            f();
        } catch (const Error& e) {
            return e.number();
        }
        return 0L;
    };
    EXPECT_EQ(errorOf([] { Asc(""); }), err::InvalidCall);
    EXPECT_EQ(errorOf([] { Asc("ą"); }), err::InvalidCall);
    EXPECT_EQ(errorOf([] { Chr(256); }), err::InvalidCall);
    EXPECT_EQ(errorOf([] { Mid("abc", 0); }), err::InvalidCall);

    EXPECT_TRUE(isValidUtf8("Ñ€😀"));
    EXPECT_FALSE(isValidUtf8("\xC3"));          // cut short
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_EQ(toUtf32("a\xFF" "b"), (std::u32string{U'a', 0xFFFD, U'b'}));
    EXPECT_EQ(Len("a\xFF" "b"), 3);
    EXPECT_EQ(UCase("a\xFF" "b"), "A\xFF" "B");  // an invalid byte passes unchanged
    EXPECT_EQ(toUtf8(toUtf32("Ñ€😀")), "Ñ€😀");
}

}  // namespace
