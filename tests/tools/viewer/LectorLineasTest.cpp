// Lines of a submission file with CR LF or LF ends, their byte offsets and the bytes read.
#include <gtest/gtest.h>

#include "platform/os/Paths.h"
#include "support/TempDir.h"
#include "tools/viewer/LectorLineas.h"

TEST(LectorLineas, OffsetsAndBytesReadFollowTheRealLineEnds) {
    testing_support::TempDir carpeta;
    const std::string ruta = carpeta.file("f.txt");
    // Mixed ends, an empty line, a Windows-1252 letter and a last line without an end.
    os::writeFileAtomically(ruta, std::string("AB\r\n\nC\xD1") + "D\nEF");
    LectorLineas lector(ruta);
    EXPECT_EQ(lector.lngLongitud(), 11);
    std::vector<std::pair<std::string, std::int64_t>> leidas;
    std::string linea;
    std::int64_t posicion = 0;
    while (lector.booLeerLinea(linea, posicion)) leidas.emplace_back(linea, posicion);
    const std::vector<std::pair<std::string, std::int64_t>> esperadas = {{"AB", 0}, {"", 4}, {"CÑD", 5}, {"EF", 9}};
    EXPECT_EQ(leidas, esperadas);
    EXPECT_EQ(lector.lngBytesLeidos(), 11);
    lector.Situar(5);
    ASSERT_TRUE(lector.booLeerLinea(linea, posicion));
    EXPECT_EQ(linea, "CÑD");
    EXPECT_EQ(lector.lngBytesLeidos(), 9);
}
