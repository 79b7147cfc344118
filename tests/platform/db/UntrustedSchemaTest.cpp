// A database of the shared work folder is written by every account of the office: what another
// account put in its schema is refused when it would reach past the data (a pointer handed to the
// engine, a library loaded, a function of the program's that is not harmless), and what the
// program itself names (the files of its IN clauses) still works.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "DbFixture.h"
#include "platform/db/SqliteDatabase.h"
#include "support/EscritoPorIntrusa.h"

namespace {

namespace fs = std::filesystem;
using dbtest::failureOf;

class UntrustedSchema : public dbtest::DbFixture {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
        make("CREATE TABLE T (A LONG PRIMARY KEY); CREATE TABLE DIARIO (A LONG); "
             "CREATE TABLE IMPORTES (CODIGO TEXT(5) COLLATE NOCASE, IMPORTE CURRENCY); "
             "INSERT INTO T VALUES (1); INSERT INTO IMPORTES VALUES ('0012', 10.5); "
             "INSERT INTO IMPORTES VALUES ('ab', 1.25)")
            ->close();
        make("CREATE TABLE T (A LONG PRIMARY KEY)", "DESTINO.MDB")->close();
    }
    // Plants `sql` as the other account, then opens the database as the program does.
    std::unique_ptr<db::Database> planted(const std::string& sql) {
        EXPECT_EQ(testing_support::escribirComoIntrusa(path(), sql), "ok");
        return db::Database::open(path());
    }
    long rows(db::Database& database, const std::string& table) {
        return database.openRecordset("SELECT COUNT(*) AS N FROM " + table)->value("N").toLong();
    }
};

// A function registered on the connection that writes: a trigger another account planted must
// not reach it.
int calls = 0;
void noteCall(sqlite3_context* context, int, sqlite3_value**) {
    ++calls;
    sqlite3_result_int(context, 1);
}

TEST_F(UntrustedSchema, WhatAnotherAccountPlantedInTheSchemaIsRefusedWithTheEnginesWords) {
    struct Case {
        const char* name;
        std::string plant;
        std::function<void(db::Database&)> use;  // what the program does
        const char* words;                       // in the refusal
    };
    const Case cases[] = {
        {"view calling fts3_tokenizer", "CREATE VIEW V AS SELECT fts3_tokenizer('simple') AS P",
         [](db::Database& d) { d.openRecordset("SELECT * FROM V"); }, "fts3_tokenizer"},
        {"trigger calling fts3_tokenizer",
         "CREATE TRIGGER TR AFTER INSERT ON T BEGIN SELECT fts3_tokenizer('simple', x'4141414141414141'); END",
         [](db::Database& d) { d.execute("INSERT INTO T VALUES (2)"); }, "fts3_tokenizer"},
        {"view using load_extension", "CREATE VIEW V AS SELECT load_extension('" + path("x.so") + "') AS L",
         [](db::Database& d) { d.openRecordset("SELECT * FROM V"); }, "load_extension"},
        {"trigger writing through a function of the program's",
         "CREATE TRIGGER TR AFTER INSERT ON T BEGIN INSERT INTO DIARIO VALUES (anotar(NEW.A)); END",
         [](db::Database& d) {
             sqlite3_create_function(dynamic_cast<db::SqliteDatabase&>(d).handle(), "anotar", 1, SQLITE_UTF8, nullptr,
                                     noteCall, nullptr, nullptr);
             d.execute("INSERT INTO T VALUES (2)");
         },
         "anotar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        auto database = planted("DROP VIEW IF EXISTS V; DROP TRIGGER IF EXISTS TR; " + c.plant);
        EXPECT_NE(failureOf([&] { c.use(*database); }).find(c.words), std::string::npos);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(rows(*database, "T"), 1);
        EXPECT_EQ(rows(*database, "DIARIO"), 0);
    }
}

// The program's functions compute from their arguments only, so views and triggers may use them.
TEST_F(UntrustedSchema, ViewsAndTriggersAnotherAccountWroteMayUseTheProgramsOwnFunctions) {
    auto database = planted(
        "CREATE VIEW V AS SELECT sum(IMPORTE) AS TOTAL, total(Val(CODIGO)) AS CODIGOS, "
        "max(CDate('05/03/2007')) AS FECHA, sum(CODIGO LIKE 'A*') AS LETRAS FROM IMPORTES; "
        "CREATE TRIGGER TR AFTER INSERT ON T BEGIN INSERT INTO DIARIO VALUES (Val('7x')); END");
    auto view = database->openRecordset("SELECT * FROM V");
    EXPECT_DOUBLE_EQ(view->value("TOTAL").toDouble(), 11.75);
    EXPECT_EQ(view->value("CODIGOS").toLong(), 12);
    EXPECT_EQ(view->value("FECHA").toString(), "2007-03-05");
    EXPECT_EQ(view->value("LETRAS").toLong(), 1);
    database->execute("INSERT INTO T VALUES (2)");
    EXPECT_EQ(database->openRecordset("SELECT A FROM DIARIO")->value("A").toLong(), 7);
}

// Files are attached and pragmas run only as the program does it: its IN clause attaches the
// file it names, and nothing else does.
TEST_F(UntrustedSchema, OnlyTheFilesOfTheProgramsInClauseAreAttached) {
    auto database = db::Database::open(path());
    const std::string outside = path("fuera.db");
    for (const std::string& sql :
         {"ATTACH '" + outside + "' AS X", "VACUUM INTO '" + outside + "'", std::string("PRAGMA writable_schema = 1")}) {
        SCOPED_TRACE(sql);
        EXPECT_NE(failureOf([&] { database->execute(sql); }), "");
        EXPECT_FALSE(fs::exists(outside));
    }
    EXPECT_NE(failureOf([&] { database->openRecordset("PRAGMA writable_schema"); }), "");
    EXPECT_EQ(database->execute("INSERT INTO T IN '" + path("DESTINO.MDB") + "' SELECT A + 10 FROM T"), 1);
    EXPECT_EQ(database->execute("DELETE * FROM T IN '" + path("DESTINO.MDB") + "'"), 1);
    EXPECT_EQ(database->openRecordset("PRAGMA integrity_check")->field(0).text(), "ok");
}

}  // namespace
