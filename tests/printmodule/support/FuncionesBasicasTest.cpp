/*
 * Checks the conversion of text to the host's reduced character set, in place and in its OEM form,
 * and the version mark put together from its parts.
 */
#include "printmodule/support/FuncionesBasicas.h"

#include <gtest/gtest.h>

#include "platform/vb/CodePage.h"

namespace {

using namespace mi::FuncionesBasicas;

// The two conversions differ on "*<>": the record form gives " ()", the plain one leaves it alone.
// The length is kept in characters, so the two bytes of "Ω" become one blank.
TEST(HostCharacterSet, ConvertsByTheTableAndKeepsTheLength) {
    struct Caso {
        const char* entrada;
        bool opciones;
        const char* esperado;
    } casos[] = {
        {"Peña, José", true, "PEÑA, JOSE"},
        {"Peña, José", false, "PEÑA, JOSE"},
        {"*<>", true, " ()"},
        {"*<>", false, "*<>"},
        {"\t\"'[]^`{}|~", true, "           "},
        {"Ø ß ÷ € ¥ Ç ý", false, "0 B / E Ñ C Y"},
        {"¿¡", false, "  "},
        {"\\#%&0123456789", true, "\\#%&0123456789"},
        {"", true, ""},
        {"Ω", false, " "},  // outside Windows-1252
    };
    for (const auto& c : casos) {
        std::string texto = c.entrada;
        const bool ok = c.opciones ? booConvertirRegistroHOST(texto) : booConvertirHOST(texto);
        EXPECT_TRUE(ok) << c.entrada;
        EXPECT_EQ(texto, c.esperado) << c.entrada;
    }
}

// The argument itself is converted too, besides the returned text.
TEST(HostCharacterSet, OemFormKeepsÑ) {
    std::string texto = "año";
    const std::string oem = strConvertirHOST_OEM(texto);
    EXPECT_EQ(texto, "AÑO");
    EXPECT_EQ(*vb::encode(oem, vb::CodePage::Oem850), *vb::encode("AÑO", vb::CodePage::Oem850));
    std::string vacio;
    EXPECT_EQ(strConvertirHOST_OEM(vacio), "");
}

// The flag gives 1 when true and 2 when false; a zero third number and a blank year are left out.
TEST(VersionMark, JoinsVersionFlagAndText) {
    EXPECT_EQ(strVersionImpreso(false, "2006", 1, 0, 0), "V1.0 2-2006");
    EXPECT_EQ(strVersionImpreso(true, "2006", 1, 0, 3), "V1.0.3 1-2006");
    EXPECT_EQ(strVersionImpreso(false, "  ", 1, 2, 0), "V1.2 2");
}

}  // namespace
