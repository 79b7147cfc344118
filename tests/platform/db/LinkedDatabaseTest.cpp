// A database is never reached through a link at its name: a link planted there to another
// database of the user's fails every open and leaves that database as it was, while a link
// among the folders that lead to a database is the place's own and keeps working.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "DbFixture.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/JetErrors.h"

namespace {

namespace fs = std::filesystem;
using dbtest::failureOf;
namespace jet = db::jet;

std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class LinkedDatabase : public dbtest::DbFixture {
protected:
    void SetUp() override {
        make("CREATE TABLE T (A LONG PRIMARY KEY); INSERT INTO T VALUES (1)", "PRIVADA.MDB")->close();
        make("CREATE TABLE T (A LONG PRIMARY KEY); INSERT INTO T VALUES (2)", "PROPIA.MDB")->close();
        fs::create_directory(path("trabajo"));
        fs::create_symlink(path("PRIVADA.MDB"), enlace());
        antes_ = bytesOf(path("PRIVADA.MDB"));
    }
    std::string enlace() const { return path("trabajo") + "/RERARI06.MDB"; }
    std::string antes_;
};

TEST_F(LinkedDatabase, ALinkAtTheNameFailsEveryOpenAndTheDatabaseItNamesStaysAsItWas) {
    const std::string copia = path("COPIA.MDB");
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"shared", [&] { db::Database::open(enlace(), db::OpenMode::Shared); }},
        {"exclusive", [&] { db::Database::open(enlace(), db::OpenMode::Exclusive); }},
        {"read-only", [&] { db::Database::open(enlace(), db::OpenMode::ReadOnly); }},
        {"copy from", [&] { db::copyDatabase(enlace(), copia); }},
        {"copy onto", [&] { db::copyDatabase(path("PROPIA.MDB"), enlace()); }},
        {"check", [&] {
             if (const auto problem = db::checkDatabase(enlace())) throw *problem;
         }},
        {"IN clause", [&] {
             db::Database::open(path("PROPIA.MDB"))->execute("INSERT INTO T IN '" + enlace() + "' SELECT A + 10 FROM T");
         }},
    };
    for (const auto& [caso, abrir] : casos) {
        SCOPED_TRACE(caso);
        const std::string dicho = failureOf(abrir);
        EXPECT_NE(dicho.find(enlace()), std::string::npos) << dicho;  // told with the path
        EXPECT_EQ(bytesOf(path("PRIVADA.MDB")), antes_);
        EXPECT_TRUE(fs::is_symlink(enlace()));
    }
    EXPECT_FALSE(fs::exists(path("PRIVADA.MDB-journal")));
}

TEST_F(LinkedDatabase, ALinkAmongTheFoldersLeadingToTheDatabaseIsFollowed) {
    fs::create_directory_symlink(dir_.path(), path("atajo"));
    const int carpeta = ::open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(carpeta, 0);
    for (const std::string& folder : {path("atajo"), "/proc/self/fd/" + std::to_string(carpeta)}) {
        SCOPED_TRACE(folder);
        const std::string base = folder + "/PROPIA.MDB";
        EXPECT_EQ(db::Database::open(base, db::OpenMode::Shared)->openRecordset("SELECT A FROM T")->field(0).text(), "2");
        EXPECT_EQ(db::Database::open(base, db::OpenMode::ReadOnly)->openRecordset("SELECT A FROM T")->field(0).text(), "2");
        EXPECT_FALSE(db::checkDatabase(base).has_value());
        db::copyDatabase(base, folder + "/COPIA.MDB");
        EXPECT_FALSE(db::checkDatabase(path("COPIA.MDB")).has_value());
        EXPECT_EQ(db::Database::open(path("PROPIA.MDB"))
                      ->execute("INSERT INTO T IN '" + folder + "/COPIA.MDB' SELECT A + 10 FROM T"),
                  1);
        fs::remove(path("COPIA.MDB"));
    }
    ::close(carpeta);
}

}  // namespace
