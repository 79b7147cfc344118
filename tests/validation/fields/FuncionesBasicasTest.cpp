// The host character set of submission records.
#include "validation/fields/FuncionesBasicas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fields::FuncionesBasicas;

// Long ASCII texts go eight bytes at a time where blanks, digits and capitals need no change:
// every character, at every place of such a run, is converted as it is on its own.
TEST(HostCharacterSet, EveryCharacterOfALongTextIsConvertedAsOnItsOwn) {
    const std::string fondo = "AZ09 MZ 1234567 XY 89";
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

}  // namespace
