// The import-mark table and the marks file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "tools/import/clsGestorMarImpTLV.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so a test may drop or alter tables in its own
// copy of RERARI06.MDB without touching the file in the data folder or another test's rows.
class Marcas : public ::testing::Test {
protected:
    Marcas() {
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "RERARI06.MDB");
        base = db::Database::open(dir.file("RERARI06.MDB"), db::OpenMode::Shared);
    }
    // ORDER BY 1 sorts on the one selected column, so tests can compare with an exact list
    // whatever the order of insertion.
    std::vector<std::string> filas() {
        std::vector<std::string> out;
        for (auto r = base->openRecordset("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY 1"); !r->eof();
             r->moveNext())
            out.push_back(r->field(0).text());
        return out;
    }
    // Declared before base and so destroyed after it: the database object is gone before the
    // folder holding its file.
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    std::unique_ptr<db::Database> base;
    clsGestorMarImpTLV marcas;
};

TEST_F(Marcas, MarksAreStoredOnceNormalisedAndRemovedWholeOrByPrefix) {
    // Spaces are trimmed and letters raised to capitals before storing, so "  a12 " and "A12"
    // share the single row A12. A blank identifier returns true but adds no row: six calls leave
    // four rows.
    EXPECT_TRUE(marcas.booMarcar("  a12 ", *base));
    EXPECT_TRUE(marcas.booMarcar("A12", *base));
    EXPECT_TRUE(marcas.booMarcar("A123", *base));
    EXPECT_TRUE(marcas.booMarcar("XA12", *base));
    EXPECT_TRUE(marcas.booMarcar("O'B%_", *base));
    EXPECT_TRUE(marcas.booMarcar("   ", *base));
    EXPECT_EQ(filas(), (std::vector<std::string>{"A12", "A123", "O'B%_", "XA12"}));
    EXPECT_TRUE(marcas.booMarcado("a12", *base));
    EXPECT_FALSE(marcas.booMarcado(" ", *base));
    EXPECT_TRUE(marcas.booDesMarcar("O'B%", *base, true));  // wildcards match only themselves
    // With false the whole identifier must match, so A12 goes and A123 stays. With true, further
    // down, "a12" is normalised and taken as a prefix: A12 and A123 both go, while XA12 stays
    // because the text is not at its start.
    EXPECT_TRUE(marcas.booDesMarcar("A12", *base, false));
    EXPECT_EQ(filas(), (std::vector<std::string>{"A123", "XA12"}));
    EXPECT_TRUE(marcas.booMarcar("A12", *base));
    EXPECT_TRUE(marcas.booDesMarcar("a12", *base, true));
    EXPECT_EQ(filas(), (std::vector<std::string>{"XA12"}));
}

TEST_F(Marcas, TheTableIsCheckedCreatedOrReplacedOnlyWhenTheUserAgrees) {
    EXPECT_TRUE(marcas.booComprobarBD(*base));
    // A missing table is created without a question; the question is scripted further down for a
    // table of that name with other columns.
    base->execute("DROP TABLE MARCAS_IMPORTACION");
    EXPECT_TRUE(marcas.booComprobarBD(*base));
    EXPECT_TRUE(base->hasTable("MARCAS_IMPORTACION"));
    EXPECT_FALSE(marcas.booMarcar(std::string(51, 'N'), *base));  // longer than the column
    base->execute("DROP TABLE MARCAS_IMPORTACION");
    base->execute("CREATE TABLE MARCAS_IMPORTACION (OTRA TEXT(5))");
    // The answer has to be scripted before the call that asks. No returns false and leaves the
    // column OTRA in place; Yes drops the table and builds it again with IDENTIFICADOR.
    cuadros->expectMessage("Ya existe la tabla 'MARCAS_IMPORTACION' ¿Desea eliminarla?", ui::Answer::No);
    EXPECT_FALSE(marcas.booComprobarBD(*base));
    EXPECT_EQ(base->tableDef("MARCAS_IMPORTACION").fields.front().name, "OTRA");
    cuadros->expectMessage("Ya existe la tabla 'MARCAS_IMPORTACION' ¿Desea eliminarla?", ui::Answer::Yes);
    EXPECT_TRUE(marcas.booComprobarBD(*base));
    EXPECT_EQ(base->tableDef("MARCAS_IMPORTACION").fields.front().name, "IDENTIFICADOR");
}

TEST_F(Marcas, TheMarksFileHoldsEveryMarkSortedAndIsNamedInTheParameterFile) {
    // Plain SQL bypasses the normalising in booMarcar, so the file writer has to do it: 'a10'
    // comes out as A10 and 'c3  ' as C3, while the NULL and the blank row give no line.
    base->execute("INSERT INTO MARCAS_IMPORTACION VALUES ('B2')");
    base->execute("INSERT INTO MARCAS_IMPORTACION VALUES ('a10')");
    base->execute("INSERT INTO MARCAS_IMPORTACION VALUES ('A1')");
    base->execute("INSERT INTO MARCAS_IMPORTACION VALUES ('c3  ')");
    base->execute("INSERT INTO MARCAS_IMPORTACION VALUES (NULL)");
    base->execute("INSERT INTO MARCAS_IMPORTACION VALUES ('  ')");
    const std::string fichero = dir.file("QVDMAR.TXT"), parametros = dir.file("PARAM.INI");
    ini::writeString(parametros, "Parametros", "MODELO", "190");
    EXPECT_TRUE(marcas.booGenerarFicheroMarcas(*base, fichero, parametros));
    EXPECT_EQ(os::readFile(fichero), "A1\r\nA10\r\nB2\r\nC3\r\n");
    EXPECT_EQ(ini::readString(parametros, "QVD", "FicheroMarcasImportacion"), fichero);
    // An empty table still succeeds and replaces the earlier four lines with an empty file.
    base->execute("DELETE FROM MARCAS_IMPORTACION");
    EXPECT_TRUE(marcas.booGenerarFicheroMarcas(*base, fichero, parametros));
    EXPECT_EQ(os::readFile(fichero), "");
}

}  // namespace
