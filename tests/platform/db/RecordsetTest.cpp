/*
 * Opens recordsets on real database files and checks the values, the order of text and the moves
 * of the cursor. The option given to openRecordset matters throughout: Snapshot260 gives a
 * recordset that only goes forward, ReadOnly one that can also go back. The Recordsets tests each
 * build a small table V of their own, while the ScrollableSnapshot tests share one large table
 * made once for the suite. Between them, the pattern and ordering functions are called directly,
 * without a database.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "DbFixture.h"
#include "platform/db/ScrollableRecordset.h"
#include "platform/db/SqlFunctions.h"
#include "platform/vb/Regional.h"
#include "support/Numeros.h"

namespace {

using dbtest::errorOf;
namespace jet = db::jet;
namespace options = db::options;

// SetUp runs before each test, so rows one test adds, such as ID 9, never reach another.
class Recordsets : public dbtest::DbFixture {
protected:
    void SetUp() override {
        // The rows are chosen for their differences: NOTAS is NULL in row 1 and an empty text in
        // row 3, the amounts 0.1 and 0.2 do not add up to 0.3 in binary, and the names mix case, Ñ
        // and accents.
        database = make(R"(
            CREATE TABLE V (ID LONG PRIMARY KEY, NOMBRE TEXT(30) COLLATE NOCASE, IMPORTE CURRENCY, FECHA DATETIME,
                            MARCA YESNO, TIPO DOUBLE, NOTAS MEMO COLLATE NOCASE);
            INSERT INTO V VALUES (1, 'Ñandú', 1234.5678, '2006-03-05', 1, 0.25, NULL);
            INSERT INTO V VALUES (2, 'nacho', -0.01, '2006-12-31 23:59:58', 0, 2, 'x');
            INSERT INTO V VALUES (3, 'ÓSCAR', 999999999.99, NULL, NULL, NULL, '');
            INSERT INTO V VALUES (4, 'oliva', 0.1, NULL, NULL, NULL, NULL);
            INSERT INTO V VALUES (5, 'Zubía', 0.2, NULL, NULL, NULL, NULL)
        )");
    }
    // Returns NOMBRE in the order the rows arrive, so a comparison checks the sorting as well as
    // the selection. The query must yield a column of that name.
    std::vector<std::string> names(const std::string& sql) {
        std::vector<std::string> out;
        // A new recordset already stands on its first row, so the loop needs no first move.
        for (auto rs = database->openRecordset(sql, options::Snapshot260); !rs->eof(); rs->moveNext())
            out.push_back(rs->text("NOMBRE"));
        return out;
    }
    std::unique_ptr<db::Database> database;
};

TEST_F(Recordsets, ValuesComeTypedByTheDeclaredColumnAndAsTextTheRuntimeWay) {
    auto rs = database->openRecordset("SELECT * FROM V ORDER BY ID", options::Snapshot260);
    // Currency is held as a whole number of ten-thousandths: 1234.5678 is 12345678.
    EXPECT_EQ(rs->value("IMPORTE"), vb::Variant(vb::Currency::fromScaled(12345678)));
    // Columns are found whatever the case of the name and, on the next line, with brackets around
    // it.
    EXPECT_EQ(rs->value("fecha"), vb::Variant(vb::Date::fromYMD(2006, 3, 5)));
    EXPECT_EQ(rs->value("[MARCA]"), vb::Variant(true));
    EXPECT_EQ(rs->value("ID"), vb::Variant(std::int32_t{1}));
    EXPECT_EQ(rs->value("TIPO"), vb::Variant(0.25));
    EXPECT_TRUE(rs->field("NOTAS").isNull());
    // A NULL reads as empty text, so text() alone cannot tell it from the '' of row 3; isNull()
    // can.
    EXPECT_EQ(rs->text("NOTAS"), "");
    EXPECT_EQ(rs->fieldInfo(1).type, db::FieldType::Text);
    EXPECT_EQ(rs->fieldInfo(1).size, 30);
    EXPECT_EQ(rs->fieldInfo(2).type, db::FieldType::Currency);
    EXPECT_EQ(rs->fieldInfo(6).type, db::FieldType::Memo);
    {
        // Scoped to this block, so that only these three texts depend on the regional settings:
        // decimal comma and day before month.
        vb::RegionalOverride spanish(vb::RegionalProfile{});
        EXPECT_EQ(rs->text("IMPORTE"), "1234,5678");
        EXPECT_EQ(rs->text("FECHA"), "05/03/2006");
        EXPECT_EQ(rs->text("TIPO"), "0,25");
    }
    EXPECT_EQ(errorOf([&] { rs->field("NOHAY"); }), jet::ItemNotFound);
    rs->moveNext();
    EXPECT_EQ(rs->value("IMPORTE"), vb::Variant(vb::Currency::fromScaled(-100)));
    EXPECT_EQ(rs->value("FECHA"), vb::Variant(vb::Date::fromYMDHMS(2006, 12, 31, 23, 59, 58)));
    rs->moveNext();
    // 999999999.99 in ten-thousandths, far beyond 32 bits.
    EXPECT_EQ(rs->value("IMPORTE"), vb::Variant(vb::Currency::fromScaled(9999999999900)));
    EXPECT_EQ(rs->text("NOTAS"), "");
    EXPECT_FALSE(rs->field("NOTAS").isNull());
}

TEST_F(Recordsets, ValuesWrittenAsVariantsReadBackExactly) {
    const vb::Currency amount = vb::Currency::fromScaled(123456789012345);  // 12345678901.2345
    // The bracketed names match no column of V and are bound by name from the list of pairs.
    database->execute("INSERT INTO V (ID, IMPORTE, FECHA, MARCA) VALUES (9, [I], [F], [M])",
                      {{"I", amount}, {"F", vb::Date::fromYMD(2006, 2, 28)}, {"M", false}});
    auto rs = database->openRecordset("SELECT IMPORTE, FECHA, MARCA FROM V WHERE ID = 9");
    EXPECT_EQ(rs->value("IMPORTE").toCurrency(), amount);
    EXPECT_EQ(rs->value("FECHA"), vb::Variant(vb::Date::fromYMD(2006, 2, 28)));
    EXPECT_EQ(rs->value("MARCA"), vb::Variant(false));
    // Dates compare with date literals and CDATE of a day-first text.
    EXPECT_EQ(database->openRecordset("SELECT COUNT(*) AS N FROM V WHERE FECHA >= CDATE('28/02/2006') AND "
                                      "FECHA < #01/03/2006#")->value("N").toLong(),
              1);
    // The error comes from opening, before any row is read by the caller. It is a type mismatch,
    // not a syntax error, because CDATE is left in the SQL as a function call.
    EXPECT_EQ(errorOf([&] { database->openRecordset("SELECT CDATE('31/02/2006')"); }), jet::DataTypeMismatch);
}

TEST_F(Recordsets, AmountsAddExactlyAndCompareAsNumbers) {
    auto rs = database->openRecordset("SELECT SUM(IMPORTE) AS S, TOTAL(IMPORTE) AS T FROM V WHERE ID IN (4, 5)");
    EXPECT_EQ(rs->value("S").toDouble(), 0.3);  // not 0.30000000000000004
    // A sum over no rows is NULL, not zero.
    EXPECT_EQ(database->openRecordset("SELECT SUM(IMPORTE) AS S FROM V WHERE ID > 100")->field("S").isNull(), true);
    // 1+2+3+4+5; the sum of a LONG column must stay a 32-bit integer and not turn into an amount
    // or a double.
    EXPECT_EQ(database->openRecordset("SELECT SUM(ID) AS S FROM V")->value("S"), vb::Variant(std::int32_t{15}));
    EXPECT_EQ(names("SELECT NOMBRE FROM V WHERE IMPORTE >= 1000.50 ORDER BY IMPORTE DESC"),
              (std::vector<std::string>{"ÓSCAR", "Ñandú"}));
    // Many amounts of cents still total to the cent.
    database->execute("CREATE TABLE M (IMPORTE CURRENCY)");
    // One transaction around the loop spares a commit for each of the 1000 inserts.
    database->beginTrans();
    for (int k = 0; k < 1000; ++k) database->execute("INSERT INTO M VALUES (999999.99)");
    database->commitTrans();
    // Each 999999.99 is 9999999900 ten-thousandths, so the total must be exactly 999999990.00.
    EXPECT_EQ(database->openRecordset("SELECT SUM(IMPORTE) AS S FROM M")->value("S").toCurrency(),
              vb::Currency::fromScaled(9999999900LL * 1000));
}

TEST_F(Recordsets, TextComparesAndSortsWithoutRegardToCase) {
    // Case is folded outside ASCII too: ñ matches Ñ and Ú matches ú.
    EXPECT_EQ(names("SELECT NOMBRE FROM V WHERE NOMBRE = 'ñANDÚ'"), std::vector<std::string>{"Ñandú"});
    EXPECT_EQ(names("SELECT NOMBRE FROM V WHERE NOMBRE = 'NACHO' OR NOMBRE = 'óscar'"),
              (std::vector<std::string>{"nacho", "ÓSCAR"}));
    // Ñ after N, accented vowels with their letter.
    EXPECT_EQ(names("SELECT NOMBRE FROM V ORDER BY NOMBRE"),
              (std::vector<std::string>{"nacho", "Ñandú", "oliva", "ÓSCAR", "Zubía"}));
    // The second letter must lie in A to C, which drops oliva and ÓSCAR though both contain an A.
    // The ? has to take Ñ as one character, although UTF-8 stores it in two bytes.
    EXPECT_EQ(names("SELECT NOMBRE FROM V WHERE NOMBRE LIKE '*A*' AND NOMBRE LIKE '?[A-C]*' ORDER BY ID"),
              (std::vector<std::string>{"Ñandú", "nacho"}));
    // Zubía comes from the negated range. ÓSCAR must stay out, so Ó counts as lying between A and
    // Y, and % works like *.
    EXPECT_EQ(names("SELECT NOMBRE FROM V WHERE NOMBRE LIKE 'ñ*' OR NOMBRE LIKE '[!A-Y]%'"),
              (std::vector<std::string>{"Ñandú", "Zubía"}));
    // nacho and Ñandú; oliva is longer than 'o' and so comes after it.
    EXPECT_EQ(database->openRecordset("SELECT COUNT(*) AS N FROM V WHERE NOMBRE < 'o'")->value("N").toLong(), 2);
}

// Accents count even though case does not: *GARCIA* finds the unaccented second word of "Luis
// García Garcia" but not GARCÍA. A # takes one digit, ? and _ take exactly one character, * also
// takes none, and a [ that is never closed stands for itself.
TEST(JetLike, Wildcards) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"*GARCIA*", "Luis García Garcia", true}, {"*GARCIA*", "GARCÍA", false}, {"A?C", "abc", true},
        {"A?C", "ac", false},  {"#1", "21", true}, {"#1", "x1", false},           {"[A-C]x", "bX", true},
        {"[!A-C]x", "bx", false}, {"a*", "", false}, {"*", "", true},            {"100%", "100 por", true},
        {"[", "[", true}, {"ñ_", "Ña", true},
    };
    for (const auto& c : cases) EXPECT_EQ(db::jetLike(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
    EXPECT_LT(db::compareNoCase("N", "ñ"), 0);
    EXPECT_LT(db::compareNoCase("ñ", "O"), 0);
    EXPECT_EQ(db::compareNoCase("ÁRBOL", "árbol"), 0);
    EXPECT_NE(db::compareNoCase("ARBOL", "ÁRBOL"), 0);
}

// Reduces a result to -1, 0 or 1, so the tests rely on its sign and not on its size.
int sign(int v) { return (v > 0) - (v < 0); }

// Long texts are compared eight bytes at a time: the order is the one the same tails have
// after a shared beginning of any length, in any case, and turned round it is the opposite.
TEST(NoCaseOrder, ALongSharedBeginningLeavesTheOrderOfTheTails) {
    // Many tails sit at the edges of the letter ranges. Letters compare as lower case: Z counts as
    // z (0x7A) and follows [ (0x5B), where as upper case (0x5A) it would precede it. The last ones
    // hold bytes that are not valid UTF-8: a lone D1 must equal a lone F1, as Ñ and ñ do in
    // Latin-1.
    const struct {
        const char* a;
        const char* b;
        int order;
    } tails[] = {
        {"", "", 0},       {"a", "A", 0},       {"Z", "[", 1},     {"z", "[", 1},   {"@", "a", -1},
        {"`", "A", -1},    {"_", "z", -1},      {"{", "Z", 1},     {"\x7f", "~", 1}, {"", "a", -1},
        {"[", "{", -1},    {"_", "\x7f", -1},
        {"n", "ñ", -1},    {"Ñ", "o", -1},      {"ñandu", "NANDU", 1}, {"á", "A", 1}, {"ÁRBOL", "árbol", 0},
        {"\xd1", "N", 1}, {"\xd1", "\xf1", 0}, {"\xc3", "\xc3\xb1", -1}, {"a\xe9", "A\xc9", 0},
    };
    // Lengths 0, 7, 8 and 9 put the tail before, at and after the edge of the first block of
    // eight; 18 and 17 put it beyond two whole blocks. The last one is made of signs and digits,
    // which folding must leave alone: [ and { differ only in the bit that separates upper from
    // lower case.
    const struct {
        std::string a, b;
    } beginnings[] = {{"", ""}, {"PERCEPT", "percept"}, {"PERCEPTO", "perceptO"}, {"PERCEPTOR", "perceptor"},
                      {"A13585625 NIF 0000", "a13585625 nif 0000"}, {"@[`{~ 0123456789_", "@[`{~ 0123456789_"}};
    for (const auto& t : tails) {
        EXPECT_EQ(sign(db::compareNoCase(t.a, t.b)), t.order) << t.a << " / " << t.b;
        for (const auto& b : beginnings) {
            const std::string a = b.a + t.a, other = b.b + t.b;
            EXPECT_EQ(sign(db::compareNoCase(a, other)), t.order) << a << " / " << other;
            EXPECT_EQ(sign(db::compareNoCase(other, a)), -t.order) << other << " / " << a;
            // The tails inside a block of eight, whatever the beginning's length.
            if (std::strlen(t.a) == std::strlen(t.b))
                EXPECT_EQ(sign(db::compareNoCase(a + " 1234567", other + " 1234567")), t.order) << a << " / " << other;
        }
    }
    // A beginning that differs decides before any tail does.
    EXPECT_LT(db::compareNoCase("PERCEPTOR A", "perceptos a"), 0);
    // The tenth byte decides, in the second block. Z has to be folded first: _ (0x5F) is below z
    // (0x7A) but above Z (0x5A).
    EXPECT_LT(db::compareNoCase("PERCEPTOR_A", "perceptorZa"), 0);
    EXPECT_GT(db::compareNoCase("PERCEPTOR{A", "perceptorZa"), 0);
}

TEST_F(Recordsets, ForwardOnlySnapshotWalksOnceAndCountsWhatItVisited) {
    auto rs = database->openRecordset("SELECT ID FROM V ORDER BY ID", options::Snapshot260);
    EXPECT_FALSE(rs->bof());
    // The count is of rows visited so far, not of rows in the result: 1 on opening, 2 after one
    // move.
    EXPECT_EQ(rs->recordCount(), 1);
    rs->moveNext();
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(errorOf([&] { rs->movePrevious(); }), jet::NotSupported);
    EXPECT_EQ(errorOf([&] { rs->moveLast(); }), jet::NotSupported);
    // Lands on ID 5 only if the two refused moves left the cursor on ID 2.
    rs->move(3);
    EXPECT_EQ(rs->value("ID").toLong(), 5);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    // Stepping past the last row adds nothing to the count.
    EXPECT_EQ(rs->recordCount(), 5);
    EXPECT_EQ(errorOf([&] { rs->field("ID"); }), jet::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), jet::NoCurrentRecord);
    auto none = database->openRecordset("SELECT ID FROM V WHERE ID > 9", options::Snapshot260);
    EXPECT_TRUE(none->eof());
    // bof and eof hold together only because there are no rows; with rows, bof was false on
    // opening.
    EXPECT_TRUE(none->bof());
    EXPECT_EQ(none->recordCount(), 0);
}

TEST_F(Recordsets, OpenRecordsetsFailCleanlyOnceTheDatabaseIsClosed) {
    // A bare table name, with or without brackets, opens the whole table in place of a SELECT.
    auto forward = database->openRecordset("V", options::Snapshot260);
    auto scrollable = database->openRecordset("[V]", options::ReadOnly);
    // Both recordsets outlive the connection here; their next move must report an error and not
    // touch the closed database.
    database->close();
    EXPECT_EQ(errorOf([&] { forward->moveNext(); }), jet::ObjectInvalid);
    EXPECT_EQ(errorOf([&] { scrollable->moveLast(); }), jet::ObjectInvalid);
}

// One 100,000-row table for the suite.
class ScrollableSnapshot : public ::testing::Test {
protected:
    static constexpr long Rows = 100000;
    static void SetUpTestSuite() {
        // Kept through a static pointer because the files must last for all tests of the suite,
        // until TearDownTestSuite deletes the folder.
        folder = new testing_support::TempDir;
        auto created = db::Database::create(path());
        created->execute("CREATE TABLE PERCEPTOR (COD_PER LONG PRIMARY KEY, NOMBRE TEXT(125) COLLATE NOCASE, "
                         "IMPORTE CURRENCY)");
        // Passes the numbers 0 to Rows - 1 in stretches; each tramo is text that can follow FROM
        // and offers a column k.
        testing_support::porTramos(0, Rows - 1, [&](const std::string& tramo) {
            // Six padded digits make the order by name equal to the order by number, which the
            // search test relies on.
            created->execute("INSERT INTO PERCEPTOR SELECT k, 'PERCEPTOR ' || printf('%06d', k), k / 100.0 FROM " + tramo);
        });
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    // Usable only between suite set-up and tear-down, while folder is set.
    static std::string path() { return folder->file("LISTA.MDB"); }
    // Each test has its own connection but shares the rows. The one test that writes changes the
    // name in record 1, which the others do not look at, so their order does not matter.
    void SetUp() override { database = db::Database::open(path()); }

    static inline testing_support::TempDir* folder = nullptr;
    std::unique_ptr<db::Database> database;
};

TEST_F(ScrollableSnapshot, MovesToTheLastRecordAndBackToAPageInTheMiddle) {
    auto rs = database->openRecordset("SELECT COD_PER, NOMBRE FROM PERCEPTOR ORDER BY COD_PER", options::ReadOnly);
    // Borrowed from rs and needed just for rowsHeld().
    auto* scrollable = dynamic_cast<db::ScrollableRecordset*>(rs.get());
    ASSERT_NE(scrollable, nullptr);
    EXPECT_EQ(rs->recordCount(), 1);
    rs->moveLast();
    // The full count is known once the last record has been reached.
    EXPECT_EQ(rs->recordCount(), Rows);
    EXPECT_EQ(rs->absolutePosition(), Rows - 1);
    EXPECT_EQ(rs->value("COD_PER").toLong(), Rows - 1);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    // Past the end there is no position, yet one step back returns to the last record.
    EXPECT_EQ(rs->absolutePosition(), -1);
    rs->movePrevious();
    EXPECT_EQ(rs->value("COD_PER").toLong(), Rows - 1);

    // The grid's page: MoveFirst, Move to the page's first record, then 18 records.
    rs->moveFirst();
    // COD_PER starts at 0 without gaps, so in this order it equals the position.
    rs->move(50000);
    for (long k = 0; k < 18; ++k, rs->moveNext()) {
        ASSERT_FALSE(rs->eof());
        EXPECT_EQ(rs->absolutePosition(), 50000 + k);
        EXPECT_EQ(rs->text("NOMBRE"), "PERCEPTOR 0" + std::to_string(50000 + k));
    }
    // The page loop ended one past its last record, at 50018, so 300 steps back lead to 49718.
    for (long k = 0; k < 300; ++k) rs->movePrevious();
    EXPECT_EQ(rs->value("COD_PER").toLong(), 50018 - 300);
    // Most of the table has been passed over, but the rows kept in memory stay within the window's
    // limit.
    EXPECT_LE(scrollable->rowsHeld(), static_cast<std::size_t>(db::ScrollableRecordset::MaxWindowRows));

    rs->setAbsolutePosition(12345);
    EXPECT_EQ(rs->value("COD_PER").toLong(), 12345);
    // Positions run from 0 to Rows - 1, so Rows itself is refused.
    EXPECT_EQ(errorOf([&] { rs->setAbsolutePosition(Rows); }), jet::InvalidArgument);
    // 12345 - 20000 is below zero: the cursor stops before the first record without an error, and
    // only a further step back fails.
    rs->move(-20000);
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(errorOf([&] { rs->movePrevious(); }), jet::NoCurrentRecord);
    rs->moveNext();
    EXPECT_EQ(rs->value("COD_PER").toLong(), 0);
    EXPECT_EQ(rs->recordCount(), Rows);
}

TEST_F(ScrollableSnapshot, FindFirstPositionsOnTheFirstMatch) {
    auto rs = database->openRecordset("SELECT COD_PER, NOMBRE FROM PERCEPTOR WHERE COD_PER >= 10 ORDER BY NOMBRE DESC",
                                      options::None);
    EXPECT_TRUE(rs->findFirst("NOMBRE = 'perceptor 099990' and COD_PER = 99990"));
    // Descending from 99999, record 99990 has nine before it. The comparison ignores case, as the
    // lower-case 'perceptor' shows.
    EXPECT_EQ(rs->absolutePosition(), 9);
    EXPECT_EQ(rs->value("COD_PER").toLong(), 99990);
    // Record 5 is cut off by the WHERE clause; a failed search must leave the cursor where it was.
    EXPECT_FALSE(rs->findFirst("COD_PER = 5"));
    EXPECT_EQ(rs->absolutePosition(), 9);
}

TEST_F(ScrollableSnapshot, AnOpenListKeepsNoWriterWaiting) {
    auto list = database->openRecordset("PERCEPTOR", options::None);
    // Leaves the list open in mid-table, with rows still to come, while another connection writes.
    list->move(500);
    auto other = db::Database::open(path());
    EXPECT_EQ(other->execute("UPDATE PERCEPTOR SET NOMBRE = 'X' WHERE COD_PER = 1"), 1);
    auto forward = database->openRecordset("SELECT COD_PER FROM PERCEPTOR", options::Snapshot260);
    while (!forward->eof()) forward->moveNext();  // a forward-only snapshot read to its end lets go too
    EXPECT_EQ(other->execute("UPDATE PERCEPTOR SET NOMBRE = 'Y' WHERE COD_PER = 1"), 1);
}

}  // namespace
