// The places a database stands in that keep working although the engine's opens take no link:
// a folder of shared memory, one reached through the account's own link, folders with dots and
// blanks in their names, a relative path from a working folder reached through a link, a bind
// mount and a read-only mount. In each the database is opened in every mode, written, checked,
// copied both ways and named by IN clauses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "DbFixture.h"
#include "platform/db/DatabaseFile.h"
#include "support/ProcesoLimitado.h"
#include "support/SinOpenat2.h"

namespace {

namespace fs = std::filesystem;

std::string count(const std::string& base, const std::string& sql = "SELECT COUNT(*) FROM T") {
    return db::Database::open(base, db::OpenMode::ReadOnly)->openRecordset(sql)->field(0).text();
}

// What the account does with the database `base` (one row, A = 1) and `propia` (one row, A = 2)
// of a folder of its own: "ok", or the first failure.
std::string usar(const std::string& base, bool writable, const std::string& propia) {
    try {
        const std::string copia = fs::path(propia).replace_filename("COPIA.MDB").string();
        std::string rows = "1";
        if (writable) {
            db::Database::open(base, db::OpenMode::Shared)->execute("INSERT INTO T VALUES (5)");
            db::Database::open(base, db::OpenMode::Exclusive)->execute("INSERT INTO T VALUES (6)");
            db::Database::open(propia)->execute("INSERT INTO T IN '" + base + "' SELECT A + 100 FROM T");
            rows = "4";
        }
        if (count(base) != rows) return "rows: " + count(base);
        if (const auto problem = db::checkDatabase(base)) return "check: " + problem->description();
        db::copyDatabase(base, copia);
        if (count(copia) != rows) return "copied rows: " + count(copia);
        db::Database::open(propia)->execute("INSERT INTO T SELECT A + 200 FROM T IN '" + base + "'");
        if (count(propia, "SELECT MIN(A) FROM T WHERE A > 200") != "201") return "rows brought in";
        if (writable) {
            db::copyDatabase(propia, base);
            if (count(base) != count(propia)) return "rows copied onto it";
        }
    } catch (const vb::Error& e) {
        return e.description();
    }
    return "ok";
}

class DatabasePlaces : public dbtest::DbFixture {
protected:
    // The database `name`, with one row.
    std::string made(const std::string& name, long a) {
        fs::create_directories(fs::path(path(name)).parent_path());
        make("CREATE TABLE T (A LONG PRIMARY KEY); INSERT INTO T VALUES (" + std::to_string(a) + ")", name)->close();
        return path(name);
    }
};

TEST_F(DatabasePlaces, EveryUseWorksWhereverTheDatabaseStands) {
    struct Caso {
        const char* nombre;
        std::function<std::string(const std::string& propia)> usarla;
    };
    char shm[] = "/dev/shm/telvo-test-XXXXXX";
    ASSERT_NE(::mkdtemp(shm), nullptr);
    const bool administrador = ::geteuid() == 0;
    std::vector<Caso> casos = {
        {"in shared memory",
         [&](const std::string& propia) {
             const fs::path base = fs::path(shm) / "RERARI06.MDB";
             fs::copy_file(made("origen/RERARI06.MDB", 1), base, fs::copy_options::overwrite_existing);
             return usar(base.string(), true, propia);
         }},
        {"in a folder reached through a link",
         [&](const std::string& propia) {
             made("real/RERARI06.MDB", 1);
             fs::create_directory_symlink(path("real"), path("atajo"));
             return usar(path("atajo/RERARI06.MDB"), true, propia);
         }},
        {"in folders with dots and blanks",
         [&](const std::string& propia) { return usar(made("a b.c/.d e./RERARI 06.MDB", 1), true, propia); }},
        {"by a relative path from a working folder reached through a link",
         [&](const std::string& propia) {
             made("real/RERARI06.MDB", 1);
             fs::create_directory_symlink(path("real"), path("atajo"));
             const fs::path antes = fs::current_path();
             fs::current_path(path("atajo"));
             const std::string visto = usar("RERARI06.MDB", true, propia);
             fs::current_path(antes);
             return visto;
         }},
    };
    if (administrador) {
        for (const bool soloLectura : {false, true}) {
            casos.push_back({soloLectura ? "on a read-only mount" : "on a bind mount", [&, soloLectura](const std::string& propia) {
                                 made("real/RERARI06.MDB", 1);
                                 fs::create_directory(path("punto"));
                                 return testing_support::conCarpetaMontada(path("real"), path("punto"), soloLectura, [&] {
                                     return usar(path("punto/RERARI06.MDB"), !soloLectura, propia);
                                 });
                             }});
        }
    }
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(caso.usarla(made("propia/PROPIA.MDB", 2)), "ok");
        for (const char* carpeta : {"origen", "real", "atajo", "a b.c", "punto", "propia"}) fs::remove_all(path(carpeta));
    }
    fs::remove_all(shm);
    if (!administrador) GTEST_SKIP() << "the mounts are made by the administrator";
}

// A sandbox that refuses openat2 (ENOSYS, EPERM or EINVAL, as a seccomp filter that does not
// know the call answers): the table above, run again in a process of its own under each refusal.
TEST(DatabasePlacesWithoutOpenat2, EveryUseWorksAsWithIt) {
    if (std::getenv("TELVO_PRUEBA_SIN_OPENAT2")) GTEST_SKIP() << "the run under a refusal itself";
    const std::string yo = fs::read_symlink("/proc/self/exe");
    for (const auto& rechazo : testing_support::rechazosOpenat2()) {
        SCOPED_TRACE(rechazo.nombre());
        const auto hecha = testing_support::ejecutarSinOpenat2(
            rechazo, {yo, "--gtest_filter=DatabasePlaces.*"}, {std::string("TELVO_PRUEBA_SIN_OPENAT2=") + rechazo.error});
        EXPECT_EQ(hecha.codigo, 0) << hecha.salida;
        EXPECT_NE(hecha.salida.find("[       OK ] DatabasePlaces.Openat2IsRefusedWhereTheRunSaysSo"), std::string::npos)
            << hecha.salida;
    }
}

// In that run: the refusal stands, so the table ran over the walk.
TEST_F(DatabasePlaces, Openat2IsRefusedWhereTheRunSaysSo) {
    const char* error = std::getenv("TELVO_PRUEBA_SIN_OPENAT2");
    if (!error) GTEST_SKIP() << "only in a run under a refusal";
    open_how how{};
    how.flags = O_PATH | O_DIRECTORY;
    const long fd = ::syscall(SYS_openat2, AT_FDCWD, "/", &how, sizeof how);
    const int refused = errno;
    EXPECT_EQ(fd, -1);
    EXPECT_STREQ(std::strerror(refused), std::strerror(std::string(error) == "ENOSYS"  ? ENOSYS
                                                       : std::string(error) == "EPERM" ? EPERM
                                                                                       : EINVAL));
}

}  // namespace
