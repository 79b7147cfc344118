/*
 * Conversions between UTF-8 text and the single-byte pages Windows-1252 and 850 are checked byte
 * by byte against iconv, then on chosen texts. Strict encoding refuses a character the page lacks
 * and gives its position, while the replacing form and the ANSI/OEM trips write a near form or a
 * question mark.
 */
#include "platform/vb/CodePage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>

#include "platform/vb/Error.h"
#include "support/ErrorOf.h"

namespace {

using testing_support::errorOf;
using vb::CodePage;

// glibc's converter as the oracle; empty when it refuses the input.
std::optional<std::string> viaIconv(const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) ADD_FAILURE() << "iconv lacks " << from << " -> " << to;
    std::string out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    // iconv moves dst on and lowers dstLeft as it writes, so the length is what was used up: for
    // the euro sign from one byte, 12 - 9 = 3. Only -1 means refusal; other results are counts.
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

struct Page {
    CodePage page;
    const char* iconvName;
};

class EveryUpperByte : public testing::TestWithParam<Page> {};

TEST_P(EveryUpperByte, RoundTripsAndAgreesWithIconv) {
    const Page p = GetParam();
    const unsigned char unassigned1252[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int b = 0x80; b <= 0xFF; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::string text = vb::decode(byte, p.page);
        EXPECT_EQ(vb::encode(text, p.page), byte);
        const bool unassigned = p.page == CodePage::Windows1252 &&
                                std::find(std::begin(unassigned1252), std::end(unassigned1252), b) != std::end(unassigned1252);
        if (unassigned) {
            // Read as the C1 control of the same number.
            EXPECT_EQ(text, (std::string{static_cast<char>(0xC2), static_cast<char>(b)}));
        } else {
            EXPECT_EQ(viaIconv("UTF-8", p.iconvName, byte), text);
            EXPECT_EQ(viaIconv(p.iconvName, "UTF-8", text), byte);
        }
    }
}

// The last argument builds the test names, which may hold only letters, digits and underscores, so
// the hyphenated iconv name could not serve.
INSTANTIATE_TEST_SUITE_P(CodePages, EveryUpperByte,
                         testing::Values(Page{CodePage::Windows1252, "WINDOWS-1252"}, Page{CodePage::Oem850, "IBM850"}),
                         [](const auto& info) { return info.param.page == CodePage::Windows1252 ? "Windows1252" : "Oem850"; });

TEST(CodePage, AsciiPassesAndDistinctBytesMeanDistinctCharacters) {
    std::string ascii;
    // Byte 0 is included, so a conversion that stopped at a NUL would fail here.
    for (int b = 0; b < 0x80; ++b) ascii += static_cast<char>(b);
    for (CodePage page : {CodePage::Windows1252, CodePage::Oem850}) {
        EXPECT_EQ(vb::decode(ascii, page), ascii);
        EXPECT_EQ(vb::encode(ascii, page), ascii);
    }
    // The literal is split after \xD1 because the "a" that follows is a hex digit and would be
    // read as part of the escape.
    EXPECT_EQ(vb::encode("Ñandú €", CodePage::Windows1252), "\xD1" "and\xFA \x80");
    EXPECT_EQ(vb::encode("Ñandú", CodePage::Oem850), "\xA5" "and\xA3");
}

TEST(CodePage, CharacterThePageLacksIsRefusedNotDropped) {
    struct Case {
        const char* text;
        CodePage page;
        long position;
    };
    // Positions count characters from 1, not bytes: in "Año €" the euro sign is the fifth
    // character but starts at the sixth byte.
    const Case cases[] = {
        {"Año €", CodePage::Oem850, 5},      // the euro sign has no place in 850
        {"╬ marco", CodePage::Windows1252, 1},
        {"Łódź", CodePage::Windows1252, 1},
        {"abc 😀", CodePage::Windows1252, 5},
        {"a\xFF", CodePage::Windows1252, 2},  // an invalid byte is not a character of the page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        long position = -1;
        EXPECT_EQ(vb::encode(c.text, c.page, &position), std::nullopt);
        EXPECT_EQ(position, c.position);
        EXPECT_FALSE(vb::representable(c.text, c.page));
        EXPECT_EQ(errorOf([&] { vb::encodeOrRaise(c.text, c.page); }), vb::err::InvalidCall);
    }
    EXPECT_TRUE(vb::representable("Ibáñez", CodePage::Oem850));
}

TEST(CodePage, ReplacingWritesTheNearestFormOrAQuestionMark) {
    EXPECT_EQ(vb::encodeReplacing("Peña € abc", CodePage::Windows1252), "Pe\xF1" "a \x80 abc");
    // Each character gives one byte, so the four-byte emoji becomes a single question mark.
    // Dotless i and the box corner have near forms, "i" and "+"; Ł and ź have none here.
    EXPECT_EQ(vb::encodeReplacing("Łódź ı 😀 ╬", CodePage::Windows1252), "?\xF3" "d? i ? +");
    EXPECT_EQ(vb::encodeReplacing("Año €", CodePage::Oem850), "A\xA4o ?");
}

TEST(CodePage, AnsiOemTripKeepsWhatBothPagesHold) {
    EXPECT_EQ(vb::ansiToOem("Ñandú «ok»"), "Ñandú «ok»");
    // The trip returns UTF-8 text, not page bytes: Š loses its caron and the euro sign becomes a
    // question mark, since page 850 has neither.
    EXPECT_EQ(vb::ansiToOem("Šeta €5"), "Seta ?5");
    EXPECT_EQ(vb::oemToAnsi("╔═╗ ı"), "+-+ i");
}

}  // namespace
