// The prepared statements a connection keeps for texts that come again, seen through the layer:
// a kept statement must behave as a fresh one whatever happened since its last use.
#include <gtest/gtest.h>

#include "DbFixture.h"
#include "platform/db/SqliteDatabase.h"

namespace {

using dbtest::errorOf;
namespace jet = db::jet;
namespace options = db::options;

const char* schema = R"(
    CREATE TABLE PERSONAS (NIF TEXT(9) COLLATE NOCASE NOT NULL PRIMARY KEY, NOMBRE TEXT(50) COLLATE NOCASE);
    CREATE TABLE PERCEPTOR (NIF TEXT(9) COLLATE NOCASE NOT NULL PRIMARY KEY REFERENCES PERSONAS (NIF),
                            IMPORTE CURRENCY)
)";

constexpr const char* InsertPersona = "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ([pNif], [pNombre])";
constexpr const char* InsertPerceptor = "INSERT INTO PERCEPTOR (NIF, IMPORTE) VALUES ([pNif], [pImporte])";
constexpr const char* PersonasDesde = "SELECT NIF, NOMBRE FROM PERSONAS WHERE NIF >= [pDesde] ORDER BY NIF";

class StatementCache : public dbtest::DbFixture {
protected:
    void SetUp() override { database = make(schema); }
    long insertPersona(const std::string& nif, const std::string& nombre) {
        return database->execute(InsertPersona, {{"pNif", vb::Variant(nif)}, {"pNombre", vb::Variant(nombre)}});
    }
    long count(const std::string& table) {
        return database->openRecordset("SELECT COUNT(*) AS N FROM " + table)->value("N").toLong();
    }
    std::string nifs(const std::string& desde, int options) {
        std::string out;
        for (auto rs = database->openRecordset(PersonasDesde, {{"pDesde", vb::Variant(desde)}}, options); !rs->eof();
             rs->moveNext())
            out += rs->text("NIF") + " ";
        return out;
    }
    std::unique_ptr<db::Database> database;
};

TEST_F(StatementCache, ABoundStatementThatFailedRunsCleanlyWithTheNextValues) {
    ASSERT_EQ(insertPersona("1", "UNO"), 1);
    EXPECT_EQ(errorOf([&] { insertPersona("1", "OTRA VEZ"); }), jet::DuplicateKey);
    EXPECT_EQ(insertPersona("2", "DOS"), 1);

    // The foreign-key failure steps the statement again to tell its kind: it comes back clean too.
    auto perceptor = [&](const std::string& nif) {
        return database->execute(InsertPerceptor, {{"pNif", vb::Variant(nif)}, {"pImporte", vb::Variant(1.5)}});
    };
    EXPECT_EQ(errorOf([&] { perceptor("9"); }), jet::NoRelatedRecord);
    EXPECT_EQ(perceptor("1"), 1);
    EXPECT_EQ(errorOf([&] { perceptor("1"); }), jet::DuplicateKey);
    EXPECT_EQ(errorOf([&] { database->execute("DELETE FROM PERSONAS WHERE NIF = [p]", {{"p", vb::Variant("1")}}); }),
              jet::RelatedRecords);
    EXPECT_EQ(database->execute("DELETE FROM PERSONAS WHERE NIF = [p]", {{"p", vb::Variant("2")}}), 1);
    EXPECT_EQ(count("PERSONAS"), 1);
    EXPECT_EQ(count("PERCEPTOR"), 1);

    // A missing value is refused before anything is bound; the next full call binds all of them.
    EXPECT_EQ(errorOf([&] { database->execute(InsertPersona, {{"pNif", vb::Variant("3")}}); }), jet::TooFewParameters);
    EXPECT_EQ(insertPersona("3", "TRES"), 1);
    EXPECT_EQ(database->openRecordset("SELECT NOMBRE FROM PERSONAS WHERE NIF = '3'")->text("NOMBRE"), "TRES");
}

TEST_F(StatementCache, RecordsetsOfOneTextOpenAtOnceEachHaveTheirOwnStatement) {
    for (const char* nif : {"1", "2", "3", "4"}) insertPersona(nif, std::string("P") + nif);
    for (int kind : {options::Snapshot260, options::None}) {
        SCOPED_TRACE(kind);
        auto desde1 = database->openRecordset(PersonasDesde, {{"pDesde", vb::Variant("1")}}, kind);
        auto desde3 = database->openRecordset(PersonasDesde, {{"pDesde", vb::Variant("3")}}, kind);
        EXPECT_EQ(desde1->text("NIF"), "1");
        EXPECT_EQ(desde3->text("NIF"), "3");
        desde1->moveNext();
        desde3->moveNext();
        EXPECT_EQ(desde1->text("NIF"), "2");
        EXPECT_EQ(desde3->text("NIF"), "4");
        // One closed hands its statement back while the other still reads; a third takes it.
        desde3->close();
        EXPECT_EQ(nifs("4", kind), "4 ");
        desde1->moveNext();
        EXPECT_EQ(desde1->text("NIF"), "3");
        EXPECT_EQ(nifs("2", kind), "2 3 4 ");
        desde1->moveNext();
        EXPECT_EQ(desde1->text("NIF"), "4");
    }
    // The scrollable one reads its windows and count again after another used the text.
    auto all = database->openRecordset(PersonasDesde, {{"pDesde", vb::Variant("1")}}, options::None);
    EXPECT_EQ(nifs("3", options::None), "3 4 ");
    all->moveLast();
    EXPECT_EQ(all->recordCount(), 4);
    EXPECT_EQ(all->text("NIF"), "4");
    all->moveFirst();
    EXPECT_EQ(all->text("NIF"), "1");
}

TEST_F(StatementCache, ATableDroppedAndMadeAgainIsReadAsItIsNow) {
    insertPersona("1", "UNO");
    EXPECT_EQ(nifs("0", options::Snapshot260), "1 ");
    auto& native = dynamic_cast<db::SqliteDatabase&>(*database);
    using Remake = std::function<void()>;
    const std::vector<std::pair<const char*, Remake>> remakes = {
        {"through the layer",
         [&] {
             database->execute("DROP TABLE PERCEPTOR");
             database->execute("DROP TABLE PERSONAS");
             database->execute("CREATE TABLE PERSONAS (NOMBRE TEXT(50), ALTA TEXT(4), NIF TEXT(9) PRIMARY KEY)");
         }},
        {"as native SQL",
         [&] {
             native.executeNative("DROP TABLE PERSONAS");
             native.executeNative("CREATE TABLE PERSONAS (ALTA TEXT(4) DEFAULT 'N', NIF TEXT(9) COLLATE NOCASE "
                                  "PRIMARY KEY, NOMBRE TEXT(50))");
         }},
    };
    for (const auto& [how, remake] : remakes) {
        SCOPED_TRACE(how);
        remake();
        EXPECT_EQ(nifs("0", options::Snapshot260), "");
        ASSERT_EQ(insertPersona("7", "SIETE"), 1);
        auto rs = database->openRecordset("SELECT * FROM PERSONAS", options::Snapshot260);
        ASSERT_EQ(rs->fieldCount(), 3);
        EXPECT_EQ(rs->text("NIF"), "7");
        EXPECT_EQ(rs->text("NOMBRE"), "SIETE");
        EXPECT_EQ(nifs("0", options::None), "7 ");
    }
    // Gone for good: the kept statements answer as a fresh prepare would.
    native.executeNative("DROP TABLE PERSONAS");
    EXPECT_EQ(errorOf([&] { insertPersona("8", "OCHO"); }), jet::UnknownObject);
    EXPECT_EQ(errorOf([&] { nifs("0", options::Snapshot260); }), jet::UnknownObject);
}

TEST_F(StatementCache, AColumnAddedByAnotherConnectionIsInTheColumnsOfTheKeptStatement) {
    insertPersona("1", "UNO");
    constexpr const char* Todas = "SELECT * FROM PERSONAS WHERE NIF >= [pDesde]";
    for (int kind : {options::Snapshot260, options::None}) {
        SCOPED_TRACE(kind);
        const std::string columna = kind == options::None ? "ALTA_B" : "ALTA_A";
        auto abrir = [&] { return database->openRecordset(Todas, {{"pDesde", vb::Variant("0")}}, kind); };
        const int antes = abrir()->fieldCount();
        {
            auto otra = db::Database::open(path());
            dynamic_cast<db::SqliteDatabase&>(*otra).executeNative("ALTER TABLE PERSONAS ADD COLUMN " + columna +
                                                                   " TEXT(4) DEFAULT 'S'");
        }
        auto rs = abrir();
        ASSERT_EQ(rs->fieldCount(), antes + 1);
        EXPECT_EQ(rs->fieldInfo(antes).name, columna);
        EXPECT_EQ(rs->fieldInfo(antes).size, 4);
        EXPECT_EQ(rs->text(columna), "S");
        EXPECT_EQ(rs->text("NOMBRE"), "UNO");
    }
}

TEST_F(StatementCache, ATransactionRolledBackBetweenUsesLeavesTheStatementsWorking) {
    insertPersona("1", "UNO");
    auto open = database->openRecordset(PersonasDesde, {{"pDesde", vb::Variant("0")}}, options::Snapshot260);
    database->beginTrans();
    insertPersona("2", "DOS");
    EXPECT_EQ(nifs("0", options::Snapshot260), "1 2 ");
    EXPECT_EQ(nifs("0", options::None), "1 2 ");
    database->rollback();
    EXPECT_EQ(nifs("0", options::Snapshot260), "1 ");
    EXPECT_EQ(nifs("0", options::None), "1 ");

    // The same statements inside a transaction that stands, and again after it.
    db::inTransaction(*database, [&] { insertPersona("2", "DOS"); });
    insertPersona("3", "TRES");
    EXPECT_EQ(nifs("0", options::Snapshot260), "1 2 3 ");

    // A failure inside a transaction undoes only its statement; the rollback undoes the rest.
    database->beginTrans();
    insertPersona("4", "CUATRO");
    EXPECT_EQ(errorOf([&] { insertPersona("4", "OTRA"); }), jet::DuplicateKey);
    EXPECT_EQ(count("PERSONAS"), 4);
    database->rollback();
    EXPECT_EQ(nifs("0", options::Snapshot260), "1 2 3 ");
    EXPECT_EQ(insertPersona("4", "CUATRO"), 1);
    open->close();
}

TEST_F(StatementCache, AStatementHeldWhileTheCacheIsClearedStaysTheHoldersUntilItComesBack) {
    for (const char* nif : {"1", "2", "3"}) insertPersona(nif, std::string("P") + nif);
    auto& native = dynamic_cast<db::SqliteDatabase&>(*database);
    auto held = database->openRecordset(PersonasDesde, {{"pDesde", vb::Variant("1")}}, options::Snapshot260);
    native.executeNative("CREATE TABLE OTRA (X TEXT(1))");  // drops the kept statements
    // The same text again while the old statement is still held, then the old one handed back
    // first: each reads its own rows, and the kept one serves the reads after.
    auto fresh = database->openRecordset(PersonasDesde, {{"pDesde", vb::Variant("2")}}, options::Snapshot260);
    EXPECT_EQ(held->text("NIF"), "1");
    EXPECT_EQ(fresh->text("NIF"), "2");
    held->moveNext();
    EXPECT_EQ(held->text("NIF"), "2");
    held->close();
    fresh->moveNext();
    EXPECT_EQ(fresh->text("NIF"), "3");
    fresh->close();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(nifs("3", options::Snapshot260), "3 ");
    EXPECT_EQ(insertPersona("4", "P4"), 1);
    EXPECT_EQ(nifs("2", options::Snapshot260), "2 3 4 ");
}

// A kept statement keeps the bindings of its last use for a caller that binds every parameter
// again; one that binds fewer, or a recordset of the same text, sees none of them.
TEST_F(StatementCache, AStatementTakenAgainShowsNoValueOfItsLastUse) {
    auto& native = dynamic_cast<db::SqliteDatabase&>(*database);
    ASSERT_EQ(insertPersona("1", std::string(40, 'U')), 1);  // a text of its own, gone after the call
    const db::SqliteSql insert = native.translate(InsertPersona, {"pNif", "pNombre"});
    EXPECT_EQ(native.run(insert, std::vector<vb::Variant>{vb::Variant("2")}), 1);
    EXPECT_EQ(insertPersona("3", "TRES"), 1);

    const db::SqliteSql either = native.translate("SELECT NIF FROM PERSONAS WHERE NIF = [a] OR NIF = [b] ORDER BY NIF",
                                                  {"a", "b"});
    const std::vector<vb::Variant> both{vb::Variant("1"), vb::Variant("3")};
    native.run(either, both);  // stepped through, kept
    auto nifsOf = [&](const std::vector<vb::Variant>& values, int options) {
        std::string out;
        for (auto rs = native.open(either, db::BoundValues(values), options); !rs->eof(); rs->moveNext())
            out += rs->text("NIF") + " ";
        return out;
    };
    for (const int options : {options::ForwardOnly, 0}) {
        EXPECT_EQ(nifsOf({vb::Variant("2")}, options), "2 ") << options;
        EXPECT_EQ(nifsOf(both, options), "1 3 ") << options;
    }

    auto rs = database->openRecordset("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF", options::Snapshot260);
    std::string rows;
    for (; !rs->eof(); rs->moveNext())
        rows += rs->text("NIF") + "=" + (rs->value("NOMBRE").isNull() ? "NULL" : rs->text("NOMBRE").substr(0, 4)) + " ";
    EXPECT_EQ(rows, "1=UUUU 2=NULL 3=TRES ");
}

TEST_F(StatementCache, ARecordsetOutlivingItsDatabaseClosesCleanly) {
    insertPersona("1", "UNO");
    insertPersona("2", "DOS");
    EXPECT_EQ(nifs("0", options::Snapshot260), "1 2 ");  // kept idle in the cache
    auto open = database->openRecordset(PersonasDesde, {{"pDesde", vb::Variant("0")}}, options::Snapshot260);
    database->close();
    EXPECT_EQ(errorOf([&] { open->moveNext(); }), jet::ObjectInvalid);
    open->close();
    auto exclusive = db::Database::open(path(), db::OpenMode::Exclusive);
    EXPECT_EQ(exclusive->execute("DELETE FROM PERSONAS WHERE NIF = '2'"), 1);
}

}  // namespace
