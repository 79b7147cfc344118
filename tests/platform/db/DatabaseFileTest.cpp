// A database file as a whole: consistent copies while another process writes, and the
// engine's check of a file.
#include "platform/db/DatabaseFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "DbFixture.h"
#include "platform/db/JetErrors.h"
#include "support/DamagedDatabase.h"
#include "support/DamagedFile.h"
#include "support/ProcesoLimitado.h"

namespace {

namespace fs = std::filesystem;

class DatabaseFile : public dbtest::DbFixture {
protected:
    // Persons with accented names under a case-blind primary key, and a count kept with them.
    void makeLedger() {
        make("CREATE TABLE PERSONAS (NIF TEXT(9) COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT(60) COLLATE NOCASE);"
             "CREATE INDEX NOMBRES ON PERSONAS (NOMBRE);"
             "CREATE TABLE CUENTA (N LONG);"
             "INSERT INTO CUENTA VALUES (0)");
    }
    static void addPersons(db::Database& base, int from, int count) {
        db::inTransaction(base, [&] {
            for (int i = from; i < from + count; ++i)
                base.execute("INSERT INTO PERSONAS VALUES ('" + std::to_string(10000000 + i) + "Z', 'ÁLVAREZ ÑÚÑEZ ÉLOY " +
                             std::to_string(i) + "')");
            base.execute("UPDATE CUENTA SET N = N + " + std::to_string(count));
        });
    }
    // "<persons>/<count>" of a copy: equal numbers are one state of the database.
    static std::string state(const std::string& file) {
        auto base = db::Database::open(file, db::OpenMode::ReadOnly);
        return base->openRecordset("SELECT COUNT(*) FROM PERSONAS")->field(0).text() + "/" +
               base->openRecordset("SELECT N FROM CUENTA")->field(0).text();
    }
};

TEST_F(DatabaseFile, CopiesTakenWhileAnotherProcessWritesAreEachOneWholeState) {
    makeLedger();
    const pid_t writer = fork();
    if (writer == 0) {
        try {
            auto base = db::Database::open(path(), db::OpenMode::Shared);
            for (int from = 0;; from += 3000) addPersons(*base, from, 3000);
        } catch (...) {
        }
        _exit(1);
    }
    for (int k = 0; k < 8; ++k) {
        const std::string copy = path("COPIA" + std::to_string(k) + ".MDB");
        db::copyDatabase(path(), copy);
        EXPECT_FALSE(db::checkDatabase(copy)) << k;
        const std::string s = state(copy);
        EXPECT_EQ(s.substr(0, s.find('/')), s.substr(s.find('/') + 1)) << k;
        usleep(30000);
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // Copied into a file that was there: overwritten whole.
    std::ofstream(path("VIEJA.MDB")) << "no es una base de datos";
    db::copyDatabase(path(), path("VIEJA.MDB"));
    EXPECT_FALSE(db::checkDatabase(path("VIEJA.MDB")));
}

TEST_F(DatabaseFile, AWritersLockDelaysTheCopyAndOnlyAWaitTooLongFailsIt) {
    makeLedger();
    {
        auto base = db::Database::open(path(), db::OpenMode::Shared);
        addPersons(*base, 0, 10);
    }
    // A writer in the middle of its commit holds the file exclusively.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(dbtest::errorOf([&] { db::copyDatabase(path(), path("COPIA.MDB"), std::chrono::milliseconds(200)); }),
              db::jet::Locked);
    std::thread commit([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
    });
    db::copyDatabase(path(), path("COPIA.MDB"), std::chrono::seconds(10));
    commit.join();
    sqlite3_close(writer);
    EXPECT_EQ(state(path("COPIA.MDB")), "10/10");
    EXPECT_EQ(dbtest::errorOf([&] { db::copyDatabase(path("NO.MDB"), path("X.MDB")); }), db::jet::FileNotFound);
    std::ofstream(path("TEXTO.MDB")) << std::string(8192, 'x');
    EXPECT_EQ(dbtest::errorOf([&] { db::copyDatabase(path("TEXTO.MDB"), path("X.MDB")); }), db::jet::UnrecognizedFormat);
}

// What the check of the file found: "sound", or the kind, the engine's number and its detail.
std::string checked(const std::string& file, bool quick = false) {
    const auto problem = db::checkDatabase(file, quick);
    if (!problem) return "sound";
    const char* kind = problem->problem() == db::FileProblem::Damaged ? "damaged"
                       : problem->problem() == db::FileProblem::Other ? "other"
                                                                      : "?";
    return std::string(kind) + " " + std::to_string(problem->number()) + ": " + problem->detail();
}

TEST_F(DatabaseFile, TheCheckTellsDamageApartFromAMissingFileAndNamesTheFileInTheEnginesText) {
    makeLedger();
    {
        auto base = db::Database::open(path(), db::OpenMode::Shared);
        addPersons(*base, 0, 2000);
    }
    // Accented names sort by the program's collation: checked by another, they would look out of order.
    EXPECT_EQ(checked(path()), "sound");
    EXPECT_EQ(checked(path(), true), "sound");

    fs::copy_file(path(), path("BIT.MDB"));
    // The NIF of one row of the table, not of its index: the index no longer finds the row.
    testing_support::flipBit(path("BIT.MDB"), "10000004ZÁLVAREZ", 8);
    fs::copy_file(path(), path("PAGINA.MDB"));
    testing_support::breakLastPage(path("PAGINA.MDB"));
    std::ofstream(path("TEXTO.MDB")) << std::string(8192, 'x');
    fs::create_directory(path("CARPETA.MDB"));
    struct Case {
        std::string file;
        std::string found;  // the start of what the check finds
    } cases[] = {
        {"BIT.MDB", "damaged 3049: row "},
        {"PAGINA.MDB", "damaged 3049: "},
        {"TEXTO.MDB", "damaged 3343: file is not a database"},
        {"NO.MDB", "other 3024: "},
        {"CARPETA.MDB", "other 3024: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Only the whole check compares the indexes with their tables.
        const bool quick = c.file != "BIT.MDB";
        const std::string found = checked(path(c.file), quick);
        EXPECT_EQ(found.substr(0, c.found.size()), c.found) << found;
        // The description is the engine's Castilian text about the file, the engine's own words apart.
        const auto problem = db::checkDatabase(path(c.file), quick);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->description(), db::jetErrorText(problem->number(), path(c.file)));
        EXPECT_NE(problem->description().find("'" + path(c.file) + "'"), std::string::npos) << problem->description();
        EXPECT_EQ(problem->file(), path(c.file));
    }
    for (const auto& damage : testing_support::databaseDamages()) {
        SCOPED_TRACE(damage.name);
        fs::copy_file(path(), path("DAÑADA.MDB"), fs::copy_options::overwrite_existing);
        damage.apply(path("DAÑADA.MDB"));
        EXPECT_EQ(checked(path("DAÑADA.MDB"), true).rfind("damaged ", 0), 0u) << checked(path("DAÑADA.MDB"), true);
    }
}

// What kind of failure stopped a copy, from the problem itself.
std::string problemOfCopy(const std::string& from, const std::string& to) {
    try {
        db::copyDatabase(from, to, std::chrono::milliseconds(300));
        return "copied";
    } catch (const db::FileError& e) {
        switch (e.problem()) {
        case db::FileProblem::Damaged: return "damaged";
        case db::FileProblem::Busy: return "busy";
        case db::FileProblem::DiskFull: return "disk full";
        case db::FileProblem::InputOutput: return "input/output";
        case db::FileProblem::Other: return "other";
        }
    }
    return "?";
}

TEST_F(DatabaseFile, ACopyThatFailsTellsWhetherTheDatabaseIsDamagedBusyOrTheDiskFull) {
    makeLedger();
    {
        auto base = db::Database::open(path(), db::OpenMode::Shared);
        addPersons(*base, 0, 2000);
    }
    for (const auto& damage : testing_support::databaseDamages()) {
        fs::copy_file(path(), path("DAÑADA.MDB"), fs::copy_options::overwrite_existing);
        damage.apply(path("DAÑADA.MDB"));
        // Damage that the copy itself does not meet is found by the check of the copy.
        std::string found = problemOfCopy(path("DAÑADA.MDB"), path("COPIA.MDB"));
        if (found == "copied" && db::checkDatabase(path("COPIA.MDB"), true)) found = "damaged by its check";
        EXPECT_TRUE(found == "damaged" || found == "damaged by its check") << damage.name << ": " << found;
    }
    EXPECT_EQ(problemOfCopy(path("NO.MDB"), path("COPIA.MDB")), "other");
    EXPECT_EQ(testing_support::conDiscoLleno([&] { return problemOfCopy(path(), path("LLENA.MDB")); }), "disk full");
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(problemOfCopy(path(), path("COPIA.MDB")), "busy");
    sqlite3_close(writer);
}

}  // namespace
