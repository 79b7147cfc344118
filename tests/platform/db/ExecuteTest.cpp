/*
 * Executes SQL through db::Database and checks what comes back: rows affected, the error's number
 * and text, and which rows remain after a failure. The fixture makes a new file with three related
 * tables before a test starts; the test puts rows in, makes a statement fail, and counts what was
 * kept. Later tests add transactions, statements that reach a second file through IN, and
 * transactions that SQLite undoes by itself when disk or memory runs out. After such a loss,
 * rollback has to come first: until then further changes and the commit are refused.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "DbFixture.h"
#include "platform/db/SqliteDatabase.h"
#include "support/ProcesoLimitado.h"

namespace {

using dbtest::errorOf;
namespace jet = db::jet;

// RETENEDOR refers to PERSONAS by NIF, while ORIGEN has no key and accepts NULL, so it can hold
// the rows that PERSONAS must refuse. The fixture cuts this text at each semicolon, so none may
// stand inside a literal here.
const char* userSchema = R"(
    CREATE TABLE PERSONAS (NIF TEXT(9) COLLATE NOCASE NOT NULL PRIMARY KEY, NOMBRE TEXT(50) COLLATE NOCASE NOT NULL);
    CREATE TABLE RETENEDOR (NIF TEXT(9) COLLATE NOCASE NOT NULL PRIMARY KEY REFERENCES PERSONAS (NIF),
                            TOTAL CURRENCY, FECHA DATETIME);
    CREATE TABLE ORIGEN (NIF TEXT(9) COLLATE NOCASE, NOMBRE TEXT(50) COLLATE NOCASE);
)";

// The database member is destroyed before the base class's dir_, so the connection is gone before
// the folder object that its file stands in.
class Execute : public dbtest::DbFixture {
protected:
    // make creates the file, lets that connection go and opens the file again, so the tests work
    // on a schema read back from disk.
    void SetUp() override { database = make(userSchema); }
    // The argument is pasted after FROM, so a caller may add a condition: "ORIGEN WHERE NOMBRE =
    // '2006-01-31'" counts only the rows with that text.
    long count(const std::string& table) {
        return database->openRecordset("SELECT COUNT(*) AS N FROM " + table)->value("N").toLong();
    }
    std::unique_ptr<db::Database> database;
};

TEST_F(Execute, DuplicateKeyGives3022AndALaterGoodStatementSucceeds) {
    EXPECT_EQ(database->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'UNO')"), 1);
    try {
        // The key ignores case, as every text key does.
        database->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111h', 'OTRO')");
        // FAIL records the failure and returns from the test body; without it, an insert that was
        // wrongly accepted would skip the catch and pass unnoticed.
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), jet::DuplicateKey);
        EXPECT_EQ(e.source(), "DAO");
        EXPECT_NE(e.description().find("valores duplicados"), std::string::npos);
    }
    EXPECT_EQ(database->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'DOS')"), 1);
    // The count is that of the last good statement, with nothing left over from the refused one:
    // the table ends with the first row and this one, two in all.
    EXPECT_EQ(database->recordsAffected(), 1);
    EXPECT_EQ(count("PERSONAS"), 2);
}

// ORIGEN supplies four rows and only the third breaks the NOT NULL of PERSONAS, so rows before it
// can already be in when the statement fails. A count of 0 shows that they were taken out again.
TEST_F(Execute, AMultiRowStatementThatFailsHalfWayLeavesNoRow) {
    database->execute("INSERT INTO ORIGEN VALUES ('1', 'A')");
    database->execute("INSERT INTO ORIGEN VALUES ('2', 'B')");
    database->execute("INSERT INTO ORIGEN VALUES ('3', NULL)");  // fails NOT NULL on the way
    database->execute("INSERT INTO ORIGEN VALUES ('4', 'D')");
    // The outcome must not depend on the option: without FailOnError the error is still raised and
    // the good rows are still not kept.
    for (int options : {db::options::FailOnError, db::options::None}) {
        try {
            database->execute("INSERT INTO PERSONAS SELECT * FROM ORIGEN", options);
            FAIL();
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.number(), jet::Required);
            EXPECT_NE(e.description().find("'NOMBRE'"), std::string::npos) << e.description();
        }
        EXPECT_EQ(count("PERSONAS"), 0);
    }
    // With the NULL repaired, the second row with NIF '1' becomes the only obstacle, so the same
    // statement now fails on the key and again leaves nothing.
    database->execute("UPDATE ORIGEN SET NOMBRE = 'C' WHERE NIF = '3'");
    database->execute("INSERT INTO ORIGEN VALUES ('1', 'A otra vez')");
    EXPECT_EQ(errorOf([&] { database->execute("INSERT INTO PERSONAS SELECT * FROM ORIGEN"); }), jet::DuplicateKey);
    EXPECT_EQ(count("PERSONAS"), 0);
}

TEST_F(Execute, RelatedRecordErrorsTellTheirKindApart) {
    try {
        database->execute("INSERT INTO RETENEDOR (NIF) VALUES ('33333333P')");
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), jet::NoRelatedRecord);
        EXPECT_EQ(e.description(), "No se puede agregar o cambiar el registro porque se necesita un registro "
                                   "relacionado en la tabla 'PERSONAS'.");
    }
    database->execute("INSERT INTO PERSONAS VALUES ('33333333P', 'TRES')");
    database->execute("INSERT INTO RETENEDOR (NIF) VALUES ('33333333P')");
    // 'X' is no NIF of PERSONAS, and no table refers to RETENEDOR yet, so the missing parent is
    // the only possible cause.
    EXPECT_EQ(errorOf([&] { database->execute("UPDATE RETENEDOR SET NIF = 'X'"); }), jet::NoRelatedRecord);
    // A table that is parent and child: the update that orphans its children is the other error.
    database->execute("CREATE TABLE PERCEPTOR (NIF_RET TEXT(9) REFERENCES RETENEDOR (NIF), NIF TEXT(9))");
    database->execute("INSERT INTO PERCEPTOR VALUES ('33333333P', '1')");
    database->execute("INSERT INTO PERSONAS VALUES ('44444444A', 'CUATRO')");
    // '44444444A' exists in PERSONAS, so RETENEDOR's own reference holds; what breaks is the
    // PERCEPTOR row that still points to '33333333P'.
    EXPECT_EQ(errorOf([&] { database->execute("UPDATE RETENEDOR SET NIF = '44444444A'"); }), jet::RelatedRecords);
    // '55555555B' breaks both sides at once, with no parent in PERSONAS and a child left behind in
    // PERCEPTOR. The missing parent is the error reported.
    EXPECT_EQ(errorOf([&] { database->execute("UPDATE RETENEDOR SET NIF = '55555555B'"); }), jet::NoRelatedRecord);
    // Once the child is gone, the update refused above succeeds, which shows that the child alone
    // was stopping it.
    database->execute("DELETE FROM PERCEPTOR");
    EXPECT_EQ(database->execute("UPDATE RETENEDOR SET NIF = '44444444A'"), 1);
    // Puts the reference back and removes the spare person, so that the DELETE below meets a
    // single row, the one RETENEDOR still needs.
    database->execute("UPDATE RETENEDOR SET NIF = '33333333P'");
    database->execute("DELETE FROM PERSONAS WHERE NIF = '44444444A'");
    try {
        database->execute("DELETE * FROM PERSONAS");
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), jet::RelatedRecords);
        EXPECT_NE(e.description().find("'RETENEDOR'"), std::string::npos) << e.description();
    }
    EXPECT_EQ(count("PERSONAS"), 1);
    // A table whose rows refer to other rows of its own.
    database->execute("CREATE TABLE NODO (ID LONG PRIMARY KEY, PADRE LONG REFERENCES NODO (ID))");
    database->execute("INSERT INTO NODO VALUES (1, NULL)");
    database->execute("INSERT INTO NODO VALUES (2, 1)");
    // Row 2 names row 1 as its PADRE, so row 1 cannot go; in the next statement parent 9 does not
    // exist. Both rows therefore remain.
    EXPECT_EQ(errorOf([&] { database->execute("DELETE FROM NODO WHERE ID = 1"); }), jet::RelatedRecords);
    EXPECT_EQ(errorOf([&] { database->execute("INSERT INTO NODO VALUES (3, 9)"); }), jet::NoRelatedRecord);
    EXPECT_EQ(count("NODO"), 2);
}

TEST_F(Execute, UnknownObjectsAndBadStatements) {
    EXPECT_EQ(errorOf([&] { database->execute("DELETE * FROM NADA"); }), jet::UnknownObject);
    EXPECT_EQ(errorOf([&] { database->openRecordset("SELECT * FROM NADA"); }), jet::UnknownObject);
    // A bare name is opened as a table or query, and an unknown one gives the same error as it
    // does inside a SELECT.
    EXPECT_EQ(errorOf([&] { database->openRecordset("NADA"); }), jet::UnknownObject);
    // As in Jet, a name that is no column is taken for a parameter without a value, hence this
    // error and not one about an unknown column.
    EXPECT_EQ(errorOf([&] { database->openRecordset("SELECT NOHAY FROM PERSONAS"); }), jet::TooFewParameters);
    EXPECT_EQ(errorOf([&] { database->execute("DELETE FROM"); }), jet::SyntaxError);
    EXPECT_EQ(errorOf([&] { database->execute("SELECT * FROM PERSONAS"); }), jet::SelectNotExecutable);
    // A second statement is never run silently.
    EXPECT_EQ(errorOf([&] { database->execute("DELETE FROM ORIGEN; DROP TABLE PERSONAS"); }), jet::SyntaxError);
    // The error number alone would not show whether the DROP had run before the statement was
    // refused.
    EXPECT_TRUE(database->hasTable("PERSONAS"));
}

TEST_F(Execute, BoundParametersAreNeverPastedIntoTheText) {
    // Pasted between quotes, this value would close the literal and the VALUES list, then drop the
    // table; bound, it is stored as plain text and read back unchanged below.
    const std::string hostile = "X'); DROP TABLE PERSONAS; --";
    // A parameter's name may be given with or without its brackets: both forms are used here and
    // both find their place in the statement.
    EXPECT_EQ(database->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ([pNif], [pNombre])",
                                {{"pNif", "1"}, {"[pNombre]", hostile}}),
              1);
    auto rs = database->openRecordset("SELECT NOMBRE FROM PERSONAS WHERE NIF = [N]", {{"N", "1"}});
    EXPECT_EQ(rs->text("NOMBRE"), hostile);
    EXPECT_EQ(errorOf([&] { database->openRecordset("SELECT * FROM PERSONAS WHERE NIF = [N]", {}); }),
              jet::TooFewParameters);
}

TEST_F(Execute, ANegativeNumberAfterAMinusIsNoComment) {
    database->execute("INSERT INTO PERSONAS VALUES ('1', 'UNO')");
    database->execute("INSERT INTO PERSONAS VALUES ('2', 'DOS')");
    // Both rows start at 10, so a change that reaches the wrong row shows in its total.
    database->execute("INSERT INTO RETENEDOR (NIF, TOTAL) VALUES ('1', 10)");
    database->execute("INSERT INTO RETENEDOR (NIF, TOTAL) VALUES ('2', 10)");
    // "TOTAL --5" is TOTAL minus minus five, and the condition after it still holds.
    EXPECT_EQ(database->execute("UPDATE RETENEDOR SET TOTAL = TOTAL -" + *db::quoteNumber("-5") + " WHERE NIF = '1'"), 1);
    // Row '1' becomes 10 - (-5) = 15 and row '2' stays at 10. Read as a comment, the "--" would
    // swallow the WHERE too: both rows would be set to their own TOTAL, the update would report 2
    // rows, and both would still hold 10.
    auto rs = database->openRecordset("SELECT TOTAL FROM RETENEDOR ORDER BY NIF");
    EXPECT_EQ(rs->value("TOTAL").toCurrency(), vb::Currency::fromInteger(15));
    rs->moveNext();
    EXPECT_EQ(rs->value("TOTAL").toCurrency(), vb::Currency::fromInteger(10));
}

TEST_F(Execute, ClosingWithATransactionOpenUndoesItAtOnce) {
    database->execute("INSERT INTO PERSONAS VALUES ('1', 'UNO')");
    auto list = database->openRecordset("PERSONAS", db::options::None);  // still open after the close
    database->beginTrans();
    database->execute("INSERT INTO PERSONAS VALUES ('2', 'DOS')");
    // The close has to end the transaction even though a recordset is still held, or person '2'
    // could survive or the file could stay locked.
    database->close();
    // A second connection sees only what was committed, so it finds person '1' alone.
    auto other = db::Database::open(path());
    EXPECT_EQ(other->openRecordset("SELECT COUNT(*) AS N FROM PERSONAS")->value("N").toLong(), 1);
    EXPECT_EQ(other->execute("INSERT INTO PERSONAS VALUES ('3', 'TRES')"), 1);  // no writer kept out
}

TEST_F(Execute, JetOnlyStatementsOfTheYearTransfer) {
    make(userSchema, "DEST.MDB")->close();
    const std::string dest = path("DEST.MDB");
    database->execute("INSERT INTO PERSONAS VALUES ('1', 'UNO')");
    database->execute("INSERT INTO PERSONAS VALUES ('2', 'DOS')");
    database->execute("INSERT INTO RETENEDOR (NIF, TOTAL) VALUES ('1', 12.5)");
    // The IN clause sends the statement to the other file, whose PERSONAS is still empty: 0 rows
    // affected, though this database holds two.
    EXPECT_EQ(database->execute("DELETE * FROM [PERSONAS]  IN '" + dest + "'"), 0);
    EXPECT_EQ(database->execute("INSERT INTO [PERSONAS]  IN '" + dest + "' SELECT * FROM [PERSONAS]"), 2);
    // INSERT without a column list needs a value for each of the three columns, so NULL stands in
    // for FECHA.
    EXPECT_EQ(database->execute("INSERT INTO [RETENEDOR]  IN '" + dest + "' SELECT NIF, TOTAL, NULL FROM [RETENEDOR]"), 1);
    EXPECT_EQ(database->execute("UPDATE [RETENEDOR]  IN '" + dest + "' SET TOTAL = NULL, FECHA = #01/01/2006#"), 1);
    // A failing transfer statement leaves the destination as it was.
    EXPECT_EQ(errorOf([&] { database->execute("INSERT INTO [PERSONAS]  IN '" + dest + "' SELECT * FROM [PERSONAS]"); }),
              jet::DuplicateKey);
    EXPECT_EQ(errorOf([&] { database->execute("DELETE * FROM [PERSONAS] IN '" + path("NO.MDB") + "'"); }),
              jet::FileNotFound);
    auto target = db::Database::open(dest);
    // Still the two rows of the first transfer: the repeated one failed on its first duplicate key
    // and neither added nor removed any.
    EXPECT_EQ(target->openRecordset("SELECT COUNT(*) AS N FROM PERSONAS")->value("N").toLong(), 2);
    auto rs = target->openRecordset("RETENEDOR");
    EXPECT_TRUE(rs->field("TOTAL").isNull());
    EXPECT_EQ(rs->value("FECHA"), vb::Variant(vb::Date::fromYMD(2006, 1, 1)));
}

TEST_F(Execute, StatementsIntoAnotherFileInsideATransaction) {
    make(userSchema, "DEST.MDB")->close();
    const std::string in = " IN '" + path("DEST.MDB") + "'";
    database->execute("INSERT INTO PERSONAS VALUES ('1', 'UNO')");
    // Opens a connection of its own for each count and drops it at once, so it sees committed rows
    // only and does not keep the file in use.
    auto countThere = [&] {
        return db::Database::open(path("DEST.MDB"))->openRecordset("SELECT COUNT(*) AS N FROM PERSONAS")->value("N").toLong();
    };
    database->beginTrans();
    EXPECT_EQ(database->execute("INSERT INTO PERSONAS" + in + " SELECT * FROM PERSONAS"), 1);
    EXPECT_EQ(database->execute("UPDATE PERSONAS" + in + " SET NOMBRE = 'OTRO'"), 1);
    // The file stays in use by this connection until the transaction ends.
    EXPECT_EQ(errorOf([&] { db::Database::open(path("DEST.MDB"), db::OpenMode::Exclusive); }), jet::FileInUse);
    // The rollback covers the second file as well: the row inserted there and then renamed is
    // gone.
    database->rollback();
    EXPECT_EQ(countThere(), 0);
    db::inTransaction(*database, [&] { database->execute("INSERT INTO PERSONAS" + in + " SELECT * FROM PERSONAS"); });
    // One row deleted proves that the transaction just before did commit its insert into the other
    // file.
    EXPECT_EQ(database->execute("DELETE * FROM PERSONAS" + in), 1);
    db::Database::open(path("DEST.MDB"), db::OpenMode::Exclusive);  // let go once the statement is done
    EXPECT_EQ(countThere(), 0);
}

TEST_F(Execute, TransactionsStandOrFallTogether) {
    // inTransaction must both undo the first insert and let the DbError through to its caller; the
    // count of 0 checks the former.
    EXPECT_THROW(db::inTransaction(*database,
                                   [&] {
                                       database->execute("INSERT INTO PERSONAS VALUES ('1', 'UNO')");
                                       database->execute("INSERT INTO PERSONAS VALUES ('1', 'OTRA VEZ')");
                                   }),
                 db::DbError);
    EXPECT_EQ(count("PERSONAS"), 0);
    // The body's result is passed on by inTransaction: n is the 1 row affected by the last insert,
    // not the 2 rows the transaction stored.
    const long n = db::inTransaction(*database, [&] {
        database->execute("INSERT INTO PERSONAS VALUES ('1', 'UNO')");
        // A failed statement inside a transaction undoes itself only.
        EXPECT_EQ(errorOf([&] { database->execute("INSERT INTO PERSONAS VALUES ('1', 'OTRA VEZ')"); }), jet::DuplicateKey);
        return database->execute("INSERT INTO PERSONAS VALUES ('2', 'DOS')");
    });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(count("PERSONAS"), 2);
    // Transactions nest. The rollback ends the inner one and brings back person '1'; the delete of
    // '2' then belongs to the outer one and is committed, which leaves one person.
    database->beginTrans();
    database->beginTrans();
    database->execute("DELETE FROM PERSONAS WHERE NIF = '1'");
    database->rollback();
    database->execute("DELETE FROM PERSONAS WHERE NIF = '2'");
    database->commitTrans();
    EXPECT_EQ(count("PERSONAS"), 1);
    // One rollback and one commit have closed both levels, so a further commit has nothing to end.
    EXPECT_EQ(errorOf([&] { database->commitTrans(); }), jet::NoTransaction);
}

// Inside a transaction every failed statement leaves nothing of itself, whatever undoes it:
// SQLite for one plain row, the statement's savepoint for the rest (triggers, several rows).
TEST_F(Execute, InsideATransactionAFailedStatementLeavesNothingOfItself) {
    auto& native = dynamic_cast<db::SqliteDatabase&>(*database);
    // RAISE(FAIL) stops the statement but, by SQLite's rules, keeps the changes it had already
    // made. For 'MAL' the row and its DIARIO entry would stay if nothing else undid them, which is
    // what the savepoint is for.
    native.executeNative("CREATE TABLE DIARIO (NIF TEXT(9)); CREATE TABLE CON_DIARIO (NIF TEXT(9) NOT NULL);"
                         "CREATE TRIGGER ANOTAR AFTER INSERT ON CON_DIARIO BEGIN INSERT INTO DIARIO VALUES (new.NIF);"
                         " SELECT RAISE(FAIL, 'rechazado') WHERE new.NIF = 'MAL'; END");
    // The first NOMBRE converts to a date and the second does not, so the CDate update below can
    // fail with one row already changed.
    database->execute("INSERT INTO ORIGEN VALUES ('1', '2006-01-31')");
    database->execute("INSERT INTO ORIGEN VALUES ('2', 'no es fecha')");
    database->beginTrans();
    database->execute("INSERT INTO PERSONAS VALUES ('11111111H', 'UNO')");
    // The trigger notes 'BIEN' in DIARIO, so the transaction starts from one row each in PERSONAS,
    // CON_DIARIO and DIARIO, the counts expected after every failure.
    database->execute("INSERT INTO CON_DIARIO VALUES ('BIEN')");
    // In order: a repeated key, a missing required value, a missing parent, a trigger's refusal
    // after it has written, and a conversion that fails on the second of two rows.
    const struct {
        const char* statement;
        std::vector<db::Parameter> parameters;
        long error;
    } cases[] = {
        {"INSERT INTO PERSONAS VALUES ([pNif], [pNombre])",
         {{"pNif", vb::Variant(std::string("11111111h"))}, {"pNombre", vb::Variant(std::string("OTRO"))}},
         jet::DuplicateKey},
        {"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', NULL)", {}, jet::Required},
        {"INSERT INTO RETENEDOR (NIF) VALUES ([pNif])", {{"pNif", vb::Variant(std::string("33333333P"))}},
         jet::NoRelatedRecord},
        {"INSERT INTO CON_DIARIO VALUES ('MAL')", {}, jet::ValidationRule},
        {"UPDATE ORIGEN SET NOMBRE = CDate(NOMBRE)", {}, jet::DataTypeMismatch},
    };
    // The second round repeats the same statements with the trigger NOMBRAR on PERSONAS, so an
    // insert there is no longer one plain row. Errors and counts must stay the same.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            EXPECT_EQ(errorOf([&] { database->execute(c.statement, c.parameters, db::options::FailOnError); }), c.error)
                << c.statement;
            EXPECT_EQ(count("PERSONAS"), 1) << c.statement;
            EXPECT_EQ(count("RETENEDOR"), 0) << c.statement;
            EXPECT_EQ(count("CON_DIARIO"), 1) << c.statement;
            EXPECT_EQ(count("DIARIO"), 1) << c.statement;
            // Counts by the original text, so a first row left converted by the failed update
            // would show.
            EXPECT_EQ(count("ORIGEN WHERE NOMBRE = '2006-01-31'"), 1) << c.statement;
        }
        // A trigger made in the transaction counts for the statements after it.
        if (round == 0)
            database->execute("CREATE TRIGGER NOMBRAR AFTER INSERT ON PERSONAS BEGIN INSERT INTO DIARIO VALUES "
                              "(new.NIF); SELECT RAISE(FAIL, 'rechazado') WHERE new.NIF = '44444444A'; END");
    }
    EXPECT_EQ(errorOf([&] { database->execute("INSERT INTO PERSONAS VALUES ('44444444A', 'CUATRO')"); }),
              jet::ValidationRule);
    // The key was new and the name present, so the row and its DIARIO note were written before the
    // trigger refused; left in place, they would make both counts 2.
    EXPECT_EQ(count("PERSONAS"), 1);
    EXPECT_EQ(count("DIARIO"), 1);
    // The foreign-key report leaves the checks as they were: a missing parent still fails at once.
    database->execute("INSERT INTO RETENEDOR (NIF) VALUES ('11111111H')");
    EXPECT_EQ(errorOf([&] { database->execute("INSERT INTO RETENEDOR (NIF) VALUES ('55555555B')"); }),
              jet::NoRelatedRecord);
    // The failures above did not spoil the transaction: the commit succeeds and keeps the good
    // rows made before and between them.
    database->commitTrans();
    EXPECT_EQ(count("PERSONAS"), 1);
    EXPECT_EQ(count("RETENEDOR"), 1);
    EXPECT_EQ(count("DIARIO"), 1);
}

// No page may be added to the file: the next change that needs one finds the disk full.
void fillTheDisk(db::Database& database) {
    // The engine keeps the limit at the pages the file has.
    dynamic_cast<db::SqliteDatabase&>(database).executeNative("PRAGMA max_page_count = 1");
}

// Undoes fillTheDisk on the same connection by raising the limit far above what these small files
// need.
void freeTheDisk(db::Database& database) {
    dynamic_cast<db::SqliteDatabase&>(database).executeNative("PRAGMA max_page_count = 1000000");
}

// A full disk makes SQLite undo the whole transaction by itself: the statements that follow
// must not be kept one by one, and the commit must not report success.
TEST_F(Execute, ATransactionTheEngineUndidRefusesWhatFollowsUntilRolledBack) {
    database->execute("INSERT INTO PERSONAS VALUES ('1', 'UNO')");
    fillTheDisk(*database);

    database->beginTrans();
    // A short row fits in a page the file already has, so it succeeds despite the limit. The
    // 200000-character one needs new pages and fails, taking this row with it.
    database->execute("INSERT INTO PERSONAS VALUES ('2', 'DOS')");
    EXPECT_NE(errorOf([&] { database->execute("INSERT INTO ORIGEN VALUES ('3', '" + std::string(200000, 'x') + "')"); }), 0);
    EXPECT_EQ(errorOf([&] { database->execute("INSERT INTO PERSONAS VALUES ('4', 'CUATRO')"); }), jet::Generic);
    // The refused commit does not end the transaction for the caller: the rollback is still
    // required, and only after it are statements accepted again.
    EXPECT_EQ(errorOf([&] { database->commitTrans(); }), jet::Generic);
    database->rollback();
    EXPECT_EQ(count("PERSONAS"), 1);

    freeTheDisk(*database);
    db::inTransaction(*database, [&] { database->execute("INSERT INTO PERSONAS VALUES ('5', 'CINCO')"); });
    EXPECT_EQ(count("PERSONAS"), 2);
    EXPECT_EQ(errorOf([&] { database->rollback(); }), jet::NoTransaction);
}

// The disk is full, whether SQLite says so or the file system refuses a write for want of
// room: either is the engine's disk-full error, the runtime's text for it followed by the
// database's folder, as the platform's other writers name theirs.
TEST_F(Execute, AFullDiskIsTheDiskFullErrorWhicheverWayItComes) {
    // The path is made canonical because the message names the real folder, which can differ from
    // path() when the temporary folder is reached through a link.
    const std::string lleno = "Disco lleno: " + std::filesystem::canonical(path()).parent_path().string();
    fillTheDisk(*database);
    try {
        database->execute("INSERT INTO ORIGEN VALUES ('3', '" + std::string(200000, 'x') + "')");
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), jet::DiskFull);
        EXPECT_EQ(e.description(), lleno);
    }
    // The page limit goes with its connection, so the failure below has to come from the file
    // system's refusal and not from SQLite's own limit.
    database.reset();
    // The body reports through its returned text, number and description together, or "stored" if
    // the write went through; the comparison is made outside.
    const std::string enHijo = testing_support::conDiscoLleno([&] {
        try {
            db::Database::open(path())->execute("INSERT INTO PERSONAS VALUES ('1', 'UNO')");
            return std::string("stored");
        } catch (const db::DbError& e) {
            return std::to_string(e.number()) + " " + e.description();
        }
    });
    EXPECT_EQ(enHijo, std::to_string(jet::DiskFull) + " " + lleno);
}

// SQLite's own allocations are limited while it lives.
class HeapLimit {
public:
    // The call sets the new limit and returns the one in force before, which is kept for the
    // destructor. The limit holds for the whole process, so leaving it set would starve later
    // tests; copying is barred because a second object would restore it too.
    explicit HeapLimit(sqlite3_int64 bytes) : before_(sqlite3_hard_heap_limit64(bytes)) {}
    ~HeapLimit() { sqlite3_hard_heap_limit64(before_); }
    HeapLimit(const HeapLimit&) = delete;
    HeapLimit& operator=(const HeapLimit&) = delete;

private:
    sqlite3_int64 before_;
};

// The loss is seen whichever call met the failure (a snapshot that runs out of memory undoes
// the transaction as well), and stored queries are changes too: made or dropped outside the
// transaction, they would outlive its rollback.
TEST_F(Execute, ALostTransactionIsSeenWhicheverCallLostItAndRefusesQueryChanges) {
    const std::string big(200000, 'x');
    // Each lose function must raise a DbError and also cost the open transaction; what follows is
    // the same for both, whichever call was at fault.
    const struct {
        const char* lostBy;
        const char* file;
        std::function<void(db::Database&)> lose;
    } cases[] = {
        {"an action statement on a full disk", "STATEMENT.MDB",
         [&](db::Database& d) {
             fillTheDisk(d);
             d.execute("INSERT INTO ORIGEN VALUES ('3', '" + big + "')");
         }},
        {"a snapshot out of memory", "SNAPSHOT.MDB",
         [&](db::Database& d) {
             // Leaves about 50000 bytes beyond what SQLite now uses, while the query doubles a
             // 200000-character name. The limit ends as the error leaves this function, so later
             // statements are not refused for want of memory.
             const HeapLimit limit(sqlite3_memory_used() + 50000);
             d.openRecordset("SELECT NOMBRE || NOMBRE AS N FROM ORIGEN");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lostBy);
        // A file per case, since a loss must not carry over to the next one.
        database = make(userSchema, c.file);
        database->execute("INSERT INTO PERSONAS VALUES ('1', 'UNO')");
        // This long name is what the snapshot case doubles; it goes in before the transaction,
        // while there is still room.
        database->execute("INSERT INTO ORIGEN VALUES ('9', '" + big + "')");
        database->createQueryDef("VISTA", "SELECT * FROM PERSONAS");

        database->beginTrans();
        database->execute("INSERT INTO PERSONAS VALUES ('2', 'DOS')");
        // Without this failure the transaction would still be alive and the refusals below would
        // mean nothing, so the test stops here.
        ASSERT_NE(errorOf([&] { c.lose(*database); }), 0);
        freeTheDisk(*database);  // what follows would succeed on its own
        EXPECT_EQ(errorOf([&] { database->execute("INSERT INTO PERSONAS VALUES ('4', 'CUATRO')"); }), jet::Generic);
        EXPECT_EQ(errorOf([&] { database->createQueryDef("NUEVA", "SELECT * FROM PERSONAS"); }), jet::Generic);
        EXPECT_EQ(errorOf([&] { database->deleteQueryDef("VISTA"); }), jet::Generic);
        EXPECT_EQ(errorOf([&] { database->commitTrans(); }), jet::Generic);
        database->rollback();

        // Only what preceded the transaction remains: person '1' and the query VISTA. Neither the
        // new query nor the deletion took effect.
        EXPECT_EQ(count("PERSONAS"), 1);
        EXPECT_FALSE(database->hasQuery("NUEVA"));
        EXPECT_TRUE(database->hasQuery("VISTA"));
    }
}

}  // namespace
