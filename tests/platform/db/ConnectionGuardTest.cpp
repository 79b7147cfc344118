// What the connection guard refuses is told as what it is, and nothing a database holds makes a
// statement run on without end or read a value without bound: a recursive query, a statement of
// another's (a pragma, ATTACH), a run far past what the program's own take on a database of that
// size, a value longer than the program writes. Planted texts come through an engine of their
// own, as another account's would.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "DbFixture.h"
#include "platform/db/Database.h"
#include "platform/db/JetErrors.h"
#include "support/Numeros.h"

namespace {

using dbtest::failureOf;
namespace jet = db::jet;

// The number and text of what `body` raises.
struct Told {
    long number = 0;
    std::string text;
};
Told toldBy(const std::function<void()>& body) {
    try {
        body();
    } catch (const vb::Error& e) {
        return {e.number(), e.description()};
    }
    return {};
}

class ConnectionGuardTest : public dbtest::DbFixture {
protected:
    void SetUp() override {
        make("CREATE TABLE T (A LONG PRIMARY KEY, B TEXT(50)); INSERT INTO T VALUES (1, 'uno'); "
             "INSERT INTO T VALUES (2, 'dos'); "
             "CREATE TABLE MSysQueries (Name TEXT(64) COLLATE NOCASE PRIMARY KEY, SqlText MEMO NOT NULL, "
             "Parameters MEMO NOT NULL)")
            ->close();
    }
    // Runs `sql` on the file with an engine of its own, no guard on it.
    void plant(const std::string& sql) {
        sqlite3* engine = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path().c_str(), &engine, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(engine, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(engine);
        sqlite3_close(engine);
    }
    static long rows(db::Database& d, const std::string& sql) {
        long n = 0;
        for (auto r = d.openRecordset(sql, db::options::ForwardOnly); !r->eof(); r->moveNext()) ++n;
        return n;
    }
};

constexpr const char* Endless = "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n) SELECT k AS A FROM n";
// Five copies of the table joined with itself, of rows enough that the join never ends.
const std::string CrossJoin = "SELECT a.A FROM W a, W b, W c, W d, W e WHERE a.A + b.A + c.A + d.A + e.A < 0";

TEST_F(ConnectionGuardTest, WhatTheGuardRefusesIsToldAsWhatItIsNeverAsAReadOnlyDatabase) {
    plant(std::string("CREATE VIEW RV AS ") + Endless + "; INSERT INTO MSysQueries VALUES ('RQ', '" + Endless +
          "', ''); INSERT INTO MSysQueries VALUES ('USA_RQ', 'SELECT * FROM RQ', '')");
    auto database = db::Database::open(path());
    struct Case {
        const char* name;
        std::function<void()> run;
        long number;
        std::vector<std::string> words;  // in the text
    };
    const Case cases[] = {
        {"a pragma of another's", [&] { database->execute("PRAGMA writable_schema = 1"); }, jet::Generic,
         {"not authorized", "PRAGMA writable_schema"}},
        {"a pragma read", [&] { database->openRecordset("PRAGMA writable_schema", db::options::ForwardOnly); }, jet::Generic,
         {"not authorized", "PRAGMA writable_schema"}},
        {"ATTACH", [&] { database->execute("ATTACH '" + path("OTRA.MDB") + "' AS X"); }, jet::Generic,
         {"not authorized", "ATTACH"}},
        {"a recursive query", [&] { database->openRecordset(Endless); }, jet::Generic, {"not authorized", "recursiva"}},
        {"a recursive view", [&] { database->openRecordset("SELECT * FROM RV"); }, jet::StoredQueryRefused,
         {"'RV'", "recursiva"}},
        {"a recursive stored query", [&] { database->queryDef("RQ")->openRecordset(0); }, jet::StoredQueryRefused,
         {"'RQ'", "recursiva"}},
        {"a recursive stored query as a source", [&] { database->openRecordset("SELECT * FROM RQ"); },
         jet::StoredQueryRefused, {"'RQ'", "recursiva"}},
        {"one through another", [&] { database->queryDef("USA_RQ")->openRecordset(0); }, jet::StoredQueryRefused,
         {"'RQ'", "recursiva"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Told told = toldBy(c.run);
        EXPECT_EQ(told.number, c.number) << told.text;
        for (const auto& word : c.words) EXPECT_NE(told.text.find(word), std::string::npos) << told.text;
        EXPECT_FALSE(jet::isStorageFailure(told.number));
        EXPECT_EQ(told.text.find(db::jetErrorText(jet::ReadOnly)), std::string::npos) << told.text;
        EXPECT_EQ(told.text.find("otro usuario"), std::string::npos) << told.text;
        EXPECT_EQ(rows(*database, "SELECT A FROM T"), 2);  // the connection goes on
    }
    // A change on a read-only connection is the read-only database it is.
    auto reading = db::Database::open(path(), db::OpenMode::ReadOnly);
    EXPECT_EQ(toldBy([&] { reading->execute("INSERT INTO T VALUES (3, 'tres')"); }).number, jet::ReadOnly);
}

TEST_F(ConnectionGuardTest, ARunFarPastWhatTheProgramTakesIsInterruptedNamingWhatItReads) {
    // Rows enough that five copies joined never end; the view streams its rows, the query sorts.
    auto database = db::Database::open(path());
    database->execute("CREATE TABLE W (A LONG)");
    database->execute("INSERT INTO W SELECT k FROM " + testing_support::numeros(1, 1000));
    database->close();
    plant("CREATE VIEW CRUZADA AS " + CrossJoin + "; CREATE VIEW TODAS AS SELECT a.A FROM W a, W b, W c, W d, W e; " +
          "INSERT INTO MSysQueries VALUES ('PQ', 'PARAMETERS P1 Long; " + CrossJoin + " OR a.A = [P1] ORDER BY 1', 'P1')");
    database = db::Database::open(path());
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* named;
    };
    const Case cases[] = {
        {"a view, scrollable", [&] { database->openRecordset("SELECT * FROM CRUZADA", 0); }, "'CRUZADA'"},
        {"a view, forward-only", [&] { rows(*database, "SELECT A FROM CRUZADA"); }, "'CRUZADA'"},
        {"every row of a view, forward-only", [&] { rows(*database, "SELECT A FROM TODAS"); }, "'TODAS'"},
        {"every row of a view, scrollable",
         [&] {
             for (auto r = database->openRecordset("SELECT A FROM TODAS", 0); !r->eof(); r->moveNext()) {
             }
         },
         "'TODAS'"},
        {"a stored query by name",
         [&] {
             auto query = database->queryDef("PQ");
             query->setParameter("P1", 1L);
             query->openRecordset(0);
         },
         "'PQ'"},
        {"a stored query as a source", [&] { database->openRecordset("SELECT COUNT(*) FROM PQ", {{"P1", 1L}}, 0); },
         "'PQ'"},
        {"an action over a view", [&] { database->execute("INSERT INTO T SELECT A + 10, 'x' FROM CRUZADA"); },
         "'CRUZADA'"},
        {"a statement of its own", [&] { database->openRecordset(CrossJoin, db::options::ForwardOnly); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Told told = toldBy(c.run);
        EXPECT_EQ(told.number, jet::Generic) << told.text;
        EXPECT_NE(told.text.find("interrupted"), std::string::npos) << told.text;
        EXPECT_NE(told.text.find(c.named), std::string::npos) << told.text;
        EXPECT_EQ(rows(*database, "SELECT A FROM T"), 2);
    }
}

TEST_F(ConnectionGuardTest, AValueLongerThanTheProgramWritesIsRefusedAndALettersRowIsNot) {
    // A letter's two free texts of 65,000 characters of four bytes each.
    std::string letter;
    for (int k = 0; k < 65000; ++k) letter += "\xF0\x9F\x98\x80";
    auto database = db::Database::open(path());
    database->execute("CREATE TABLE CARTA (TEXTO1 MEMO, TEXTO2 MEMO)");
    database->execute("INSERT INTO CARTA VALUES ([A], [B])", {{"A", letter}, {"B", letter}}, 0);
    EXPECT_EQ(database->openRecordset("SELECT TEXTO1 || TEXTO2 AS X FROM CARTA")->field(0).text().size(), 2 * letter.size());
    database->close();
    plant("UPDATE T SET B = CAST(zeroblob(100000000) AS TEXT) WHERE A = 2; CREATE VIEW LARGA AS SELECT B FROM T");
    database = db::Database::open(path());
    for (const auto& [sql, named] : {std::pair<std::string, std::string>{"SELECT B FROM T", ""},
                                     {"SELECT B FROM LARGA", "'LARGA'"}}) {
        SCOPED_TRACE(sql);
        const Told told = toldBy([&] { rows(*database, sql); });
        EXPECT_EQ(told.number, jet::Generic) << told.text;
        EXPECT_NE(told.text.find("too big"), std::string::npos) << told.text;
        EXPECT_NE(told.text.find(named), std::string::npos) << told.text;
    }
    EXPECT_EQ(database->openRecordset("SELECT B FROM T WHERE A = 1")->field(0).text(), "uno");
}

}  // namespace

namespace {

// The check's result belongs to the text that passed it: a stored query that another account
// rewrites after the program checked and ran it is checked again before it runs, and refused.
TEST_F(ConnectionGuardTest, AStoredQueryRewrittenBetweenItsCheckAndItsRunIsCheckedAgain) {
    plant("INSERT INTO MSysQueries VALUES ('Q', 'PARAMETERS P1 Long; SELECT B FROM T WHERE A = [P1]', 'P1')");
    auto database = db::Database::open(path());
    auto run = [&] {
        auto query = database->queryDef("Q");
        query->setParameter("P1", 2L);
        auto read = query->openRecordset(0);
        return read->eof() ? std::string() : read->field(0).text();
    };
    EXPECT_EQ(run(), "dos");
    EXPECT_EQ(database->openRecordset("SELECT B FROM Q", {{"P1", 1L}})->field(0).text(), "uno");
    plant("UPDATE MSysQueries SET SqlText = 'PARAMETERS P1 Long; DELETE FROM T WHERE A = [P1]' WHERE Name = 'Q'");
    const Told told = toldBy([&] { run(); });
    EXPECT_EQ(told.number, jet::StoredQueryRefused) << told.text;
    EXPECT_NE(told.text.find("'Q'"), std::string::npos) << told.text;
    EXPECT_EQ(rows(*database, "SELECT A FROM T"), 2);
}

}  // namespace
