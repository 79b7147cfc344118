/*
 * Checks the loader that turns a delimited text file into rows, keyed rows or groups of rows. Each
 * test writes a small file through the fixture, loads it with a different mix of header, key,
 * filter and group arguments, and looks at the returned collections. A load that fails gives an
 * empty result and adds its reason to mensajes, while some problems add a message and still give
 * rows. Collections count from 1, and keys built from a value start with "K_".
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/UTL_FIC.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;
using UTL_FIC::colCargarFicheroGenerico;

// mensajes is shared by all the loads of one test and grows from one to the next, so a test that
// counts messages must allow for earlier ones or clear it.
class FicheroGenerico : public ::testing::Test {
protected:
    // Each call overwrites the same def.txt, so a path returned earlier then leads to the new
    // text. Binary mode keeps the line endings exactly as given.
    std::string fichero(const std::string& texto) {
        const std::string ruta = dir.file("def.txt");
        std::ofstream(ruta, std::ios::binary) << texto;
        return ruta;
    }
    TempDir dir;
    std::vector<std::string> mensajes;
};

TEST_F(FicheroGenerico, HeaderNamesTheValuesOfEachRow) {
    // Empty lines anywhere are skipped; the file is Windows-1252 ("\xD1" is Ñ).
    const auto ruta = fichero("\r\nID;NOMBRE\r\n1;A\r\n\r\n2;B\xD1\r\n3\r\n4;D;EXTRA\r\n\r\n");
    const auto carga = colCargarFicheroGenerico(ruta, ";", "", true, "", false, "", "", mensajes);
    ASSERT_TRUE(carga);
    const auto& filas = carga->filas;
    ASSERT_EQ(filas.count(), 4);
    EXPECT_EQ(filas[1]["NOMBRE"], "A");
    EXPECT_EQ(filas[1]["nombre"], "A");
    EXPECT_EQ(filas[2]["NOMBRE"], "BÑ");
    // Row "3" has no second value, so NOMBRE is empty. In the next row the third value has no
    // header name and is dropped, leaving two.
    EXPECT_EQ(filas[3]["NOMBRE"], "");
    EXPECT_EQ(filas[4].count(), 2);
    EXPECT_EQ(filas.keyAt(1), "");
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(FicheroGenerico, KeysRowsAndFailsOnADuplicateKey) {
    auto carga = colCargarFicheroGenerico(fichero("ID;NOMBRE\n1;A\n2;B\n"), ";", "", true, "ID", false, "", "", mensajes);
    ASSERT_TRUE(carga);
    EXPECT_EQ(carga->filas["K_2"]["NOMBRE"], "B");

    // The ID 1 comes back in the third row. A repeated row key fails the whole load, not just that
    // row.
    carga = colCargarFicheroGenerico(fichero("ID;NOMBRE\n1;A\n2;B\n1;C\n"), ";", "", true, "ID", false, "", "", mensajes);
    EXPECT_FALSE(carga);
    ASSERT_EQ(mensajes.size(), 1u);
    // rfind with position 0 tests whether the text starts with this prefix; what follows it is
    // left open.
    EXPECT_EQ(mensajes[0].rfind("Error de ejecución: colCargarFicheroGenerico: ", 0), 0u);
}

// With the sixth argument true, a key whose numeric value is zero is left empty, so several such
// rows can coexist. "0" and "X" both count as zero here, while 7 gives "K_7".
TEST_F(FicheroGenerico, ZeroKeysAndFilter) {
    const auto ruta = fichero("ID;NOMBRE\n0;A\n000;B\nX;C\n7;a\n");
    auto carga = colCargarFicheroGenerico(ruta, ";", "", true, "ID", true, "", "", mensajes);
    ASSERT_TRUE(carga);
    EXPECT_EQ(carga->filas.count(), 4);
    EXPECT_EQ(carga->filas.keyAt(1), "");
    EXPECT_EQ(carga->filas.keyAt(3), "");
    EXPECT_EQ(carga->filas.keyAt(4), "K_7");

    // The filter ignores case and outer blanks: " a " matches the names "A" and "a", the rows with
    // ID 0 and 7. With the flag now false, 0 becomes the ordinary key "K_0".
    carga = colCargarFicheroGenerico(ruta, ";", "", true, "ID", false, "NOMBRE", " a ", mensajes);
    ASSERT_TRUE(carga);
    ASSERT_EQ(carga->filas.count(), 2);
    EXPECT_TRUE(carga->filas.contains("K_0"));
    EXPECT_TRUE(carga->filas.contains("K_7"));
}

// Consecutive rows with the same value form one group. When a value returns after another one, as
// in 1, 2, 1, a second group "K_1" would be needed and the load fails as a duplicate key.
TEST_F(FicheroGenerico, GroupsMustStandTogether) {
    auto carga = colCargarFicheroGenerico(fichero("ID;N\n1;a\n1;b\n2;c\n"), ";", "ID", true, "", false, "", "", mensajes);
    ASSERT_TRUE(carga);
    ASSERT_EQ(carga->grupos.count(), 2);
    EXPECT_EQ(carga->grupos["K_1"].count(), 2);
    EXPECT_EQ(carga->grupos["K_2"][1]["N"], "c");

    // By position without a header.
    carga = colCargarFicheroGenerico(fichero("x|1\ny|2\n"), "", "2", false, "", false, "", "", mensajes);
    ASSERT_TRUE(carga);
    // An empty separator argument means "|", and "2" picks the second column. The row "y|2" lands
    // in group "K_2", where its first value is "y".
    EXPECT_EQ(carga->grupos["K_2"][1][1], "y");

    EXPECT_FALSE(colCargarFicheroGenerico(fichero("ID;N\n1;a\n2;b\n1;c\n"), ";", "ID", true, "", false, "", "", mensajes));
    EXPECT_NE(mensajes.back().find("Esta clave ya está asociada"), std::string::npos);
}

TEST_F(FicheroGenerico, MissingFileAndRepeatedHeaderName) {
    const std::string falta = dir.file("falta.txt");
    EXPECT_FALSE(colCargarFicheroGenerico(falta, ";", "", true, "", false, "", "", mensajes));
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0], "colCargarFicheroGenerico: No se encuentra el archivo '" + falta + "'.");

    // Drops the message of the missing file, so that the count below covers this load alone.
    mensajes.clear();
    const auto carga = colCargarFicheroGenerico(fichero("A;B;a\n1;2;3\n4;5;6\n"), ";", "", true, "", false, "", "", mensajes);
    ASSERT_TRUE(carga);
    // Header names ignore case, so "a" repeats "A". The first column wins, which makes A "4" and
    // not "6", and each of the two rows adds one message. Unlike a repeated row key, this does not
    // stop the load.
    EXPECT_EQ(carga->filas[2].count(), 2);
    EXPECT_EQ(carga->filas[2]["A"], "4");
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].rfind("Error de ejecución: IndexarValores: ", 0), 0u);
}

}  // namespace
