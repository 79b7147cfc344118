// The host character set of submission records.
#include "validation/fields/FuncionesBasicas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fields::FuncionesBasicas;

// Long ASCII texts go thirty-two or eight bytes at a time where blanks, digits and capitals
// need no change: every character, at every place of such a run, is converted as it is on its own.
TEST(HostCharacterSet, EveryCharacterOfALongTextIsConvertedAsOnItsOwn) {
    const std::string fondo = "AZ09 MZ 1234567 XY 89 AZ09 MZ 1234567 XY 89 AZ09 MZ 1234567 XY 89 Q";
    for (const bool opciones : {true, false})
        for (int codigo = 1; codigo < 128; ++codigo) {
            std::string solo(1, static_cast<char>(codigo));
            ASSERT_TRUE(opciones ? booConvertirRegistroHOST(solo) : booConvertirHOST(solo));
            for (std::size_t i = 0; i < fondo.size(); ++i) {
                std::string texto = fondo;
                texto[i] = static_cast<char>(codigo);
                std::string esperado = fondo;
                esperado.replace(i, 1, solo);
                EXPECT_TRUE(opciones ? booConvertirRegistroHOST(texto) : booConvertirHOST(texto));
                EXPECT_EQ(texto, esperado) << "code " << codigo << " at " << i << " options " << opciones;
            }
        }
}

// A character outside ASCII anywhere in a long text: the text is converted as its parts on their own.
TEST(HostCharacterSet, ALetterOutsideAsciiAnywhereConvertsAsThePartsAroundIt) {
    const std::string fondo = "az09 <MZ> 1234567 xy*89\"QR STUVWXYZ ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 AB";
    auto convertir = [](std::string texto, bool opciones) {
        EXPECT_TRUE(opciones ? booConvertirRegistroHOST(texto) : booConvertirHOST(texto));
        return texto;
    };
    for (const bool opciones : {true, false})
        for (const std::string letra : {"ñ", "É", "€", "ß", "中"})
            for (std::size_t i = 0; i < fondo.size(); ++i) {
                const std::string texto = fondo.substr(0, i) + letra + fondo.substr(i + 1);
                const std::string esperado = convertir(fondo.substr(0, i), opciones) + convertir(letra, opciones) +
                                             convertir(fondo.substr(i + 1), opciones);
                EXPECT_EQ(convertir(texto, opciones), esperado) << letra << " at " << i << " options " << opciones;
            }
}

}  // namespace
