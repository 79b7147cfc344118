// A database is never reached through a link that another account could have put on its path:
// a link at its name, or among its folders, in a folder others can write fails every open and
// leaves the database it names as it was; in the account's own folders a link is the place's
// own and keeps working.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "DbFixture.h"
#include "support/ProcesoLimitado.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/JetErrors.h"
#include "support/ProcesoLimitado.h"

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
        fs::create_directory(path("privada"));
        make("CREATE TABLE T (A LONG PRIMARY KEY); INSERT INTO T VALUES (1)", "privada/RERARI06.MDB")->close();
        make("CREATE TABLE T (A LONG PRIMARY KEY); INSERT INTO T VALUES (2)", "PROPIA.MDB")->close();
        // The work folder of an office: its group may write there.
        fs::create_directory(path("trabajo"));
        ::chmod(path("trabajo").c_str(), 02770);
        ::chown(path("trabajo").c_str(), ::geteuid(), testing_support::GrupoPuestos);  // not the account's private group
        antes_ = bytesOf(privada());
    }
    std::string privada() const { return path("privada/RERARI06.MDB"); }
    std::string antes_;
};

// A group member's link at the database's name, or at a folder on its way ("_TmpCs" swapped for a
// link to the user's private folder).
TEST_F(LinkedDatabase, ALinkInAFolderOthersCanWriteFailsEveryOpenAndTheDatabaseItNamesStaysAsItWas) {
    fs::create_symlink(privada(), path("trabajo/RERARI06.MDB"));
    fs::create_directory_symlink(path("privada"), path("trabajo/_TmpCs"));
    const std::string copia = path("COPIA.MDB");
    for (const auto& [enlace, vinculo] :
         {std::pair{path("trabajo/RERARI06.MDB"), path("trabajo/RERARI06.MDB")},
          std::pair{path("trabajo/_TmpCs/RERARI06.MDB"), path("trabajo/_TmpCs")}}) {
        const std::vector<std::pair<const char*, std::function<void()>>> casos = {
            {"shared", [&] { db::Database::open(enlace, db::OpenMode::Shared); }},
            {"exclusive", [&] { db::Database::open(enlace, db::OpenMode::Exclusive); }},
            {"read-only", [&] { db::Database::open(enlace, db::OpenMode::ReadOnly); }},
            {"copy from", [&] { db::copyDatabase(enlace, copia); }},
            {"copy onto", [&] { db::copyDatabase(path("PROPIA.MDB"), enlace); }},
            {"check", [&] {
                 if (const auto problem = db::checkDatabase(enlace)) throw *problem;
             }},
            {"IN clause", [&] {
                 db::Database::open(path("PROPIA.MDB"))->execute("INSERT INTO T IN '" + enlace + "' SELECT A + 10 FROM T");
             }},
        };
        for (const auto& [caso, abrir] : casos) {
            SCOPED_TRACE(enlace + ", " + caso);
            const std::string dicho = failureOf(abrir);
            EXPECT_NE(dicho.find(vinculo), std::string::npos) << dicho;  // told with the link
            EXPECT_EQ(dicho.find("otro usuario"), std::string::npos) << dicho;
            EXPECT_EQ(bytesOf(privada()), antes_);
            EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(path("privada")), {}),
                      std::vector<fs::path>{privada()})
                << "a file made beside the private database";
        }
    }
}

// A link the open does not follow is told as one, naming it and why, never as another user's use:
// a group member's link in the work folder, and the account's own link to its catalogue in a
// program folder under a folder of another account's (a home mapped to another account).
TEST_F(LinkedDatabase, ALinkNotFollowedIsToldAsALinkNamingItAndWhy) {
    if (::geteuid() != 0) GTEST_SKIP() << "the folder of another account is made as the administrator";
    fs::create_directories(path("ajena/programa"));
    ASSERT_EQ(::chown(path("ajena").c_str(), testing_support::CuentaAjena, testing_support::GrupoAjeno), 0);
    fs::create_symlink(privada(), path("ajena/programa/DIVIVE06.MDB"));
    fs::create_symlink(privada(), path("trabajo/RERARI06.MDB"));
    const std::pair<std::string, std::string> casos[] = {
        {path("trabajo/RERARI06.MDB"), "la carpeta '" + path("trabajo") + "' la pueden escribir otras cuentas"},
        {path("ajena/programa/DIVIVE06.MDB"), "la carpeta '" + path("ajena") + "' es de otra cuenta"},
    };
    for (const auto& [enlace, porque] : casos)
        for (const auto modo : {db::OpenMode::Shared, db::OpenMode::ReadOnly}) {
            SCOPED_TRACE(enlace);
            EXPECT_EQ(failureOf([&] { db::Database::open(enlace, modo); }),
                      "No se sigue el vínculo '" + enlace + "': " + porque);
        }
}

// As before links were refused: a program folder whose database is a link to one kept copy.
TEST_F(LinkedDatabase, ALinkAtTheNameInAFolderOfTheAccountsOwnIsFollowed) {
    fs::create_directory(path("propia"));
    const std::string enlace = path("propia/RERARI06.MDB");
    fs::create_symlink(privada(), enlace);
    EXPECT_EQ(db::Database::open(enlace, db::OpenMode::Shared)->openRecordset("SELECT A FROM T")->field(0).text(), "1");
    EXPECT_EQ(db::Database::open(enlace, db::OpenMode::ReadOnly)->openRecordset("SELECT A FROM T")->field(0).text(), "1");
    EXPECT_FALSE(db::checkDatabase(enlace).has_value());
    db::copyDatabase(enlace, path("COPIA.MDB"));
    EXPECT_EQ(db::Database::open(path("COPIA.MDB"))->openRecordset("SELECT A FROM T")->field(0).text(), "1");
    db::copyDatabase(path("PROPIA.MDB"), enlace);
    EXPECT_EQ(db::Database::open(path("PROPIA.MDB"))->execute("INSERT INTO T IN '" + enlace + "' SELECT A + 10 FROM T"), 1);
    EXPECT_EQ(db::Database::open(privada())->openRecordset("SELECT COUNT(*) FROM T WHERE A IN (2, 12)")->field(0).text(),
              "2");
    EXPECT_TRUE(fs::is_symlink(enlace));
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
