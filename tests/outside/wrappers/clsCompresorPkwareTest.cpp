/*
 * Packs a file and extracts it again, looking into the packed stream for the settings used, and
 * checks that failures answer false and leave no output behind. The last test covers the maker of
 * temporary files by itself: it needs no compressor.
 */
#include "outside/wrappers/clsCompresorPkware.h"

#include <gtest/gtest.h>

#include "FicherosPrueba.h"
#include "outside/wrappers/clsFicTemporal.h"
#include "platform/compress/Dcl.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

#include <filesystem>

using wrappers::clsCompresorPkware;
using wrappers_test::escribir;
using wrappers_test::leer;

TEST(clsCompresorPkware, CompressesAsTextWith4096AndExtractsByteForByte) {
    testing_support::TempDir carpeta;
    testing_support::ScopedScriptedDialogs dialogos;
    std::string contenido;
    // The number changes from line to line, from 0 up to 1999 * 7919 = 15830081, so the text is
    // repetitive without its lines being equal.
    for (int i = 0; i < 2000; ++i) contenido += "2190200648" + std::to_string(i * 7919) + "  PEREZ\r\n";
    // The length is given because the literal starts with a zero byte and would otherwise count as
    // empty.
    contenido += std::string("\0\xFF\x80", 3);
    escribir(carpeta.file("origen.txt"), contenido);
    clsCompresorPkware compresor;
    ASSERT_TRUE(compresor.bPKWCompress(carpeta.file("origen.txt"), carpeta.file("comprimido")));
    const std::string flujo = leer(carpeta.file("comprimido"));
    ASSERT_GT(flujo.size(), 2u);
    EXPECT_EQ(flujo[0], 1);  // text literals
    // The dictionary size is 64 shifted left by this byte: 64 << 6 = 4096.
    EXPECT_EQ(flujo[1], 6);  // 4096-byte dictionary
    EXPECT_LT(flujo.size(), contenido.size() / 3);
    ASSERT_TRUE(compresor.bPKWExtract(carpeta.file("comprimido"), carpeta.file("extraido")));
    EXPECT_EQ(leer(carpeta.file("extraido")), contenido);
    // Both files must be closed to group and others: mode 0600 passes, 0640 does not.
    for (const char* fichero : {"comprimido", "extraido"}) {
        EXPECT_EQ(std::filesystem::status(carpeta.file(fichero)).permissions() &
                      (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none);
    }
}

TEST(clsCompresorPkware, FailuresAnswerFalseWithoutAMessage) {
    testing_support::TempDir carpeta;
    testing_support::ScopedScriptedDialogs dialogos;
    clsCompresorPkware compresor;
    EXPECT_FALSE(compresor.bPKWCompress(carpeta.file("no-existe"), carpeta.file("x")));
    escribir(carpeta.file("datos"), "datos");
    EXPECT_FALSE(compresor.bPKWCompress(carpeta.file("datos"), carpeta.file("no/hay/carpeta")));
    // The first two bytes are the valid header seen in the test above, so the failure has to come
    // from the data after it.
    escribir(carpeta.file("roto"), std::string("\x01\x06\xFF\xFF", 4));
    EXPECT_FALSE(compresor.bPKWExtract(carpeta.file("roto"), carpeta.file("y")));
    EXPECT_FALSE(std::filesystem::exists(carpeta.file("y")));
}

TEST(clsFicTemporal, EachCallMakesANewEmptyPrivateFile) {
    wrappers::clsFicTemporal temporal;
    const std::string a = temporal.strCrear();
    const std::string b = temporal.strCrear();
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    // `file_size` throws when the file is missing, so this also proves that `strCrear` makes the
    // file and not just a name.
    EXPECT_EQ(std::filesystem::file_size(a), 0u);
    EXPECT_EQ(std::filesystem::path(a).filename().string().substr(0, 3), "QVD");
    EXPECT_EQ(std::filesystem::status(a).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
    // `strGetTempPath` ends in a slash, which `parent_path` drops, hence the one added here.
    EXPECT_EQ(std::filesystem::path(a).parent_path().string() + "/", temporal.strGetTempPath());
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}
