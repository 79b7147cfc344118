/*
 * Runs stored queries against a four-row table and checks what comes back and which error number
 * each misuse raises. The fixture builds the table and three definitions; the tests then open the
 * queries by name, use them as sources inside other SELECTs, execute them as actions, or drop and
 * recreate them. Parameter values arrive either through setParameter on a fetched query or in the
 * list passed to openRecordset.
 */
#include <gtest/gtest.h>

#include "DbFixture.h"

namespace {

using dbtest::errorOf;
namespace jet = db::jet;

// The database is built anew for each test, so one may delete rows or queries without disturbing
// another.
class StoredQuery : public dbtest::DbFixture {
protected:
    void SetUp() override {
        // The two '222' rows differ in COD_REP, so NIF alone does not identify a row; the B2 row
        // is there to be filtered out.
        database = make(R"(
            CREATE TABLE [PERCEPTOR] (NIF_RET TEXT(9) COLLATE NOCASE, NIF TEXT(9) COLLATE NOCASE,
                                      COD_REP TEXT(2) COLLATE NOCASE, NOMBRE TEXT(50) COLLATE NOCASE,
                                      IMPORTE CURRENCY);
            INSERT INTO PERCEPTOR VALUES ('A1', '111', '0', 'ZAPATA', 10.25);
            INSERT INTO PERCEPTOR VALUES ('A1', '222', '0', 'ARANA', 20.5);
            INSERT INTO PERCEPTOR VALUES ('A1', '222', '1', 'ARANA MENOR', 1);
            INSERT INTO PERCEPTOR VALUES ('B2', '333', '0', 'BILBAO', 5)
        )");
        database->createQueryDef("LST02", "SELECT NIF_RET, NIF, NOMBRE, IMPORTE FROM PERCEPTOR ORDER BY NOMBRE");
        database->createQueryDef("LISTA_PERCEPTORES_ORDEN_NOMBRE",
                                 "PARAMETERS P1 Text ( 255 ); SELECT NIF, COD_REP, NOMBRE FROM PERCEPTOR "
                                 "WHERE NIF_RET = [P1] ORDER BY NOMBRE");
        // This one has no PARAMETERS clause, unlike the query above, and is created with brackets
        // that do not become part of its name.
        database->createQueryDef("[ENTRE]", "SELECT NIF, IMPORTE FROM PERCEPTOR WHERE NIF_RET = [Retenedor] "
                                            "AND IMPORTE >= [Desde] ORDER BY NIF, COD_REP");
    }
    std::unique_ptr<db::Database> database;
};

// Reads from the current row to the end and leaves the recordset there, so a second call on it
// gives an empty list. Row order is kept, which lets callers check the ORDER BY too.
std::vector<std::string> column(db::Recordset& rs, const std::string& name) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.text(name));
    return out;
}

TEST_F(StoredQuery, ParameterlessQueriesAreViewsAndOthersAreKeptWithTheirParameterNames) {
    // The names come back sorted, not in order of creation: LST02 was created first and is last
    // here.
    EXPECT_EQ(database->queryNames(), (std::vector<std::string>{"ENTRE", "LISTA_PERCEPTORES_ORDEN_NOMBRE", "LST02"}));
    EXPECT_EQ(database->tableNames(), std::vector<std::string>{"PERCEPTOR"});
    EXPECT_TRUE(database->queryDef("LST02")->parameterNames().empty());
    EXPECT_EQ(database->queryDef("lista_perceptores_orden_nombre")->parameterNames(), std::vector<std::string>{"P1"});
    // Names in brackets that are no column are parameters, as the engine took them.
    EXPECT_EQ(database->queryDef("[ENTRE]")->parameterNames(), (std::vector<std::string>{"Retenedor", "Desde"}));
    EXPECT_EQ(database->queryDef("LST02")->sql(), "SELECT NIF_RET, NIF, NOMBRE, IMPORTE FROM PERCEPTOR ORDER BY NOMBRE");
    EXPECT_EQ(errorOf([&] { database->queryDef("NADA"); }), jet::ItemNotFound);
    // The name is already taken although the case differs.
    EXPECT_EQ(errorOf([&] { database->createQueryDef("lst02", "SELECT 1"); }), jet::ObjectExists);
    // An unknown table is reported when the query is created, not when it is first opened.
    EXPECT_EQ(errorOf([&] { database->createQueryDef("MALA", "SELECT * FROM NOHAY"); }), jet::UnknownObject);
}

TEST_F(StoredQuery, TwoParametersByNameAndOneMissing) {
    auto query = database->queryDef("ENTRE");
    query->setParameter("RETENEDOR", "A1");
    // Caught by hand because both the number and the text of the error are checked.
    auto missing = [&] { query->openRecordset(); };
    try {
        missing();
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), jet::TooFewParameters);
        // The count is of the values still missing: two parameters, one set, so 1.
        EXPECT_EQ(e.description(), "Pocos parámetros. Se esperaba 1.");
    }
    // Currency is scaled by 10000. Of the A1 amounts 10.25, 20.5 and 1, only 20.5 reaches 15,
    // hence a single '222'.
    query->setParameter("[Desde]", vb::Currency::fromScaled(150000));  // 15
    auto rs = query->openRecordset(db::options::Snapshot260);
    EXPECT_EQ(column(*rs, "NIF"), std::vector<std::string>{"222"});
    EXPECT_EQ(errorOf([&] { query->setParameter("P9", 1); }), jet::ItemNotFound);
    // Values belong to the object they were set on: a newly fetched ENTRE has none, although
    // `query` has both.
    EXPECT_EQ(errorOf([&] { database->queryDef("ENTRE")->openRecordset(); }), jet::TooFewParameters);
    EXPECT_EQ(errorOf([&] { database->openRecordset("ENTRE"); }), jet::TooFewParameters);
}

TEST_F(StoredQuery, QueriesAreSourcesOfASelect) {
    // 'a1' finds 'A1' because the NOCASE collation of the column carries through the view. The
    // order of the names comes from the stored query, as the outer SELECT has no ORDER BY.
    auto rs = database->openRecordset("SELECT NOMBRE FROM LST02 WHERE NIF_RET = 'a1'");
    EXPECT_EQ(column(*rs, "NOMBRE"), (std::vector<std::string>{"ARANA", "ARANA MENOR", "ZAPATA"}));
    // A parameterised one takes its values from the statement's parameters.
    rs = database->openRecordset("SELECT COUNT(*) AS N, SUM(IMPORTE) AS TOTAL FROM [LISTA_PERCEPTORES_ORDEN_NOMBRE] L, "
                                 "PERCEPTOR P WHERE P.NIF = L.NIF AND P.COD_REP = L.COD_REP",
                                 {{"P1", "A1"}});
    // Joining on NIF alone would pair the two '222' rows with each other and give 1 + 2 * 2 = 5
    // rows.
    EXPECT_EQ(rs->value("N").toLong(), 3);
    // 10.25 + 20.5 + 1 = 31.75, which is 317500 when scaled.
    EXPECT_EQ(rs->value("TOTAL").toCurrency(), vb::Currency::fromScaled(317500));
    EXPECT_EQ(errorOf([&] { database->openRecordset("SELECT * FROM LISTA_PERCEPTORES_ORDEN_NOMBRE"); }),
              jet::TooFewParameters);
}

TEST_F(StoredQuery, AParameterisedSourceKeepsItsLiteralsAsWritten) {
    // "?2" inside a text of the query is a wildcard pattern, not a parameter to renumber.
    database->createQueryDef("CON_PATRON", "PARAMETERS P1 Text; SELECT NIF, NOMBRE FROM PERCEPTOR "
                                           "WHERE NIF_RET = [P1] AND NIF LIKE '?2?' AND NOMBRE <> '[P1] ?1'");
    // '?2?' matches 222 and not 111, so ZAPATA drops out. No row is named '[P1] ?1', so that
    // condition holds for every row as long as the text is left alone.
    auto rs = database->openRecordset("SELECT NOMBRE FROM CON_PATRON ORDER BY NOMBRE", {{"P1", "A1"}});
    EXPECT_EQ(column(*rs, "NOMBRE"), (std::vector<std::string>{"ARANA", "ARANA MENOR"}));
}

TEST_F(StoredQuery, DesignCheckOfATableAViewAndAParameterisedQuery) {
    const auto names = [](const db::TableDef& def) {
        std::vector<std::string> out;
        for (const auto& f : def.fields) out.push_back(f.name);
        return out;
    };
    const db::TableDef table = database->tableDef("[perceptor]");
    // The definition carries the name as the table was created, not as it was asked for.
    EXPECT_EQ(table.name, "PERCEPTOR");
    EXPECT_EQ(names(table), (std::vector<std::string>{"NIF_RET", "NIF", "COD_REP", "NOMBRE", "IMPORTE"}));
    EXPECT_EQ(table.fields[0].type, db::FieldType::Text);
    EXPECT_EQ(table.fields[0].size, 9);
    EXPECT_EQ(table.fields[4].type, db::FieldType::Currency);
    const db::TableDef view = database->tableDef("LST02");
    EXPECT_EQ(names(view), (std::vector<std::string>{"NIF_RET", "NIF", "NOMBRE", "IMPORTE"}));
    EXPECT_EQ(view.fields[3].type, db::FieldType::Currency);
    // The columns of a parameterised query can be read without giving it any values.
    const db::TableDef parameterised = database->tableDef("[LISTA_PERCEPTORES_ORDEN_NOMBRE]");
    EXPECT_EQ(parameterised.name, "LISTA_PERCEPTORES_ORDEN_NOMBRE");
    EXPECT_EQ(names(parameterised), (std::vector<std::string>{"NIF", "COD_REP", "NOMBRE"}));
    EXPECT_TRUE(database->hasTable("perceptor"));
    EXPECT_FALSE(database->hasTable("LST02"));
    EXPECT_TRUE(database->hasQuery("[LST02]"));
    EXPECT_TRUE(database->hasQuery("entre"));
    EXPECT_FALSE(database->hasQuery("PERCEPTOR"));
    // An absent name is UnknownObject here but ItemNotFound from queryDef, so callers must tell
    // the two apart.
    EXPECT_EQ(errorOf([&] { database->tableDef("NADA"); }), jet::UnknownObject);
}

TEST_F(StoredQuery, ParameterisedActionQueriesAndDeletion) {
    database->createQueryDef("BORRAR", "PARAMETERS [QUIEN] Text; DELETE * FROM PERCEPTOR WHERE NIF_RET = [QUIEN]");
    auto query = database->queryDef("BORRAR");
    query->setParameter("quien", "B2");
    // execute returns the number of rows affected: the one B2 row.
    EXPECT_EQ(query->execute(), 1);
    EXPECT_EQ(errorOf([&] { database->queryDef("LST02")->execute(); }), jet::SelectNotExecutable);
    database->deleteQueryDef("BORRAR");
    database->deleteQueryDef("[LST02]");
    EXPECT_FALSE(database->hasQuery("LST02"));
    EXPECT_EQ(errorOf([&] { database->deleteQueryDef("BORRAR"); }), jet::ItemNotFound);
}

}  // namespace

namespace {

TEST_F(StoredQuery, AStoredQueryUndoneByARollbackIsGoneAndARecreatedOneIsSeenAtOnce) {
    // P1 is passed with every statement, so the same helper serves each definition tried below.
    auto rows = [&](const std::string& sql) {
        auto rs = database->openRecordset(sql, {{"P1", vb::Variant(std::string("A1"))}});
        long n = 0;
        for (; !rs->eof(); rs->moveNext()) ++n;
        return n;
    };
    EXPECT_EQ(rows("SELECT * FROM LISTA_PERCEPTORES_ORDEN_NOMBRE"), 3);
    database->beginTrans();
    database->createQueryDef("DEL_RETENEDOR", "SELECT NIF FROM PERCEPTOR WHERE NIF_RET = [P1] AND COD_REP = '1'");
    // Run once inside the transaction, so that anything remembered from this run is put to the
    // test after the rollback.
    EXPECT_EQ(rows("SELECT * FROM DEL_RETENEDOR"), 1);
    database->rollback();
    EXPECT_EQ(errorOf([&] { rows("SELECT * FROM DEL_RETENEDOR"); }), jet::UnknownObject);
    database->deleteQueryDef("LISTA_PERCEPTORES_ORDEN_NOMBRE");
    database->createQueryDef("LISTA_PERCEPTORES_ORDEN_NOMBRE",
                             "PARAMETERS P1 Text ( 255 ); SELECT NIF FROM PERCEPTOR WHERE NIF_RET = [P1] AND NIF = '111'");
    // The same statement gave 3 rows above; a definition remembered from then would still give 3
    // instead of 1.
    EXPECT_EQ(rows("SELECT * FROM LISTA_PERCEPTORES_ORDEN_NOMBRE"), 1);
}

}  // namespace
