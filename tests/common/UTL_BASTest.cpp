/*
 * Checks how query results are read into collections of rows, against a small table made anew for
 * each test. Values come back as text under trimmed upper-case column names, and rows can be keyed
 * by chosen columns and limited in number. booBAS_CargarColeccion fills a collection the caller
 * owns and may leave it partly filled when it returns false; colConsultaDAO returns a collection,
 * or nothing on any failure tested here.
 */
#include "common/UTL_BAS.h"

#include <gtest/gtest.h>

#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using testing_support::ScopedScriptedDialogs;
using testing_support::TempDir;

class UTL_BASTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = db::Database::create(dir.file("datos.db"));
        // The mixed case and the blanks inside the brackets are deliberate: the tests look these
        // columns up as NIF, COD and NOMBRE.
        base->execute("CREATE TABLE PERSONAS (nif TEXT, Cod INTEGER, [ Nombre ] TEXT)");
        base->execute("INSERT INTO PERSONAS VALUES ('a1', 7, '  Ana ')");
        base->execute("INSERT INTO PERSONAS VALUES ('', 8, NULL)");
        base->execute("INSERT INTO PERSONAS VALUES ('c3', NULL, '   ')");
    }
    TempDir dir;
    std::unique_ptr<db::Database> base;
};

TEST_F(UTL_BASTest, RowsKeepTheirValuesUnderUpperCaseColumnNames) {
    FilasConsulta filas;
    // This row is there to be discarded: the count of 3 below shows that loading empties the
    // collection first.
    filas.add(FilaConsulta());
    ASSERT_TRUE(UTL_BAS::booBAS_CargarColeccion(*base, filas, "SELECT * FROM PERSONAS", 0));
    ASSERT_EQ(filas.count(), 3);
    EXPECT_EQ(filas[1]["NIF"], "a1");
    EXPECT_EQ(filas[1]["NOMBRE"], "  Ana ");
    // NULL reads as an empty string, whereas a value made of blanks keeps them.
    EXPECT_EQ(filas[2]["NOMBRE"], "");
    EXPECT_EQ(filas[3]["NOMBRE"], "   ");
    EXPECT_EQ(filas[3]["COD"], "");
    EXPECT_EQ(filas.keyAt(1), "");
}

TEST_F(UTL_BASTest, KeyColumnsAndRowLimit) {
    FilasConsulta filas;
    // Names in the key list are trimmed and empty entries skipped. "_" is added only once the key
    // has some text: an empty NIF with 8 gives "8", but c3 with a NULL COD gives "C3_".
    ASSERT_TRUE(UTL_BAS::booBAS_CargarColeccion(*base, filas, "SELECT * FROM PERSONAS", 0, " NIF , COD,,"));
    EXPECT_EQ(filas.keyAt(1), "A1_7");
    EXPECT_EQ(filas.keyAt(2), "8");
    EXPECT_EQ(filas.keyAt(3), "C3_");
    EXPECT_EQ(filas["a1_7"]["COD"], "7");

    // Zero and negative limits mean no limit, so all three rows come back.
    for (long maximo : {1L, 2L, 0L, -1L}) {
        ASSERT_TRUE(UTL_BAS::booBAS_CargarColeccion(*base, filas, "SELECT * FROM PERSONAS", maximo));
        EXPECT_EQ(filas.count(), maximo > 0 ? maximo : 3) << maximo;
    }
    // A query without rows still returns a collection, which tells it apart from a failed one.
    const auto vacia = UTL_BAS::colConsultaDAO(*base, "SELECT * FROM PERSONAS WHERE 1 = 0", 0);
    ASSERT_TRUE(vacia);
    EXPECT_TRUE(vacia->empty());
}

TEST_F(UTL_BASTest, FailuresAreShownAndGiveNoCollection) {
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("").titled("booBAS_CargarColeccion");
    FilasConsulta filas;
    EXPECT_FALSE(UTL_BAS::booBAS_CargarColeccion(*base, filas, "SELECT * FROM FALTA", 0));
    EXPECT_TRUE(filas.empty());

    // A repeated row key leaves that row out; the rows after it are still read.
    base->execute("INSERT INTO PERSONAS VALUES ('A1', 7, 'Otra')");
    base->execute("INSERT INTO PERSONAS VALUES ('z9', 1, 'Zoe')");
    scoped->expectMessage("Esta clave ya está asociada").titled("booBAS_CargarColeccion");
    EXPECT_FALSE(UTL_BAS::booBAS_CargarColeccion(*base, filas, "SELECT * FROM PERSONAS", 0, "NIF,COD"));
    // Five rows are in the table and 'A1', 7 repeats the key of 'a1', 7, since keys are
    // upper-cased. Four rows remain, even though the call returned false.
    EXPECT_EQ(filas.count(), 4);
    EXPECT_TRUE(filas.contains("Z9_1"));

    scoped->expectMessage("Esta clave ya está asociada").titled("booBAS_CargarColeccion");
    EXPECT_FALSE(UTL_BAS::colConsultaDAO(*base, "SELECT * FROM PERSONAS", 0, "NIF,COD"));
}

}  // namespace
