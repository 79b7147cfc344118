// A FIFO another account puts beside a database, at the name of its journal or of its
// write-ahead log, never makes an open wait nor is taken for that file: the open fails at once,
// telling that file by its name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "DbFixture.h"
#include "platform/db/DatabaseFile.h"

namespace {

namespace fs = std::filesystem;

// Runs `body` in a child given a few seconds: its exit code is 0 when it opened, 1 when it
// failed with the layer's error naming `file`, 3 with one naming another file, -1 when it had
// to be stopped.
int boundedOutcome(const std::function<void()>& body, const std::string& file) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        try {
            body();
        } catch (const db::DbError& e) {
            _exit(e.description().find(file) != std::string::npos ? 1 : 3);
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SpecialFile : public dbtest::DbFixture {
protected:
    void SetUp() override { make("CREATE TABLE T (A LONG PRIMARY KEY); INSERT INTO T VALUES (1)")->close(); }
};

TEST_F(SpecialFile, AFifoBesideTheDatabaseFailsEveryOpenAtOnce) {
    const std::string copia = path("COPIA.MDB");
    const std::vector<std::pair<const char*, std::function<void()>>> aperturas = {
        {"shared", [&] { db::Database::open(path(), db::OpenMode::Shared)->openRecordset("SELECT A FROM T"); }},
        {"exclusive", [&] { db::Database::open(path(), db::OpenMode::Exclusive)->openRecordset("SELECT A FROM T"); }},
        {"read-only", [&] { db::Database::open(path(), db::OpenMode::ReadOnly)->openRecordset("SELECT A FROM T"); }},
        {"copy", [&] { db::copyDatabase(path(), copia); }},
        {"check", [&] {
             if (const auto problem = db::checkDatabase(path())) throw *problem;
         }},
    };
    for (const char* fifo : {"TEST.MDB-journal", "TEST.MDB-wal"}) {
        ASSERT_EQ(::mkfifo(path(fifo).c_str(), 0666), 0);
        for (const auto& [caso, abrir] : aperturas) {
            SCOPED_TRACE(std::string(fifo) + ", " + caso);
            EXPECT_EQ(boundedOutcome(abrir, path(fifo)), 1);
            EXPECT_EQ(fs::status(path(fifo)).type(), fs::file_type::fifo);
        }
        fs::remove(path(fifo));
    }
}

}  // namespace
