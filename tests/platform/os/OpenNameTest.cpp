// Which folders are the account's own, and how a name is opened in a folder, as the accounts of
// an office meet them: a folder of one account's, the folder the office shares through its group,
// and names, links and FIFOs another account of the group plants there.
#include "platform/os/OpenName.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include "platform/os/Paths.h"
#include "support/ErrorOf.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using testing_support::CuentaA;
using testing_support::CuentaB;
using testing_support::CuentaIntrusa;
using testing_support::GrupoPuestos;

std::string errnoName(int error) {
    switch (error) {
    case ELOOP: return "ELOOP";
    case ENXIO: return "ENXIO";
    case EISDIR: return "EISDIR";
    case ENOENT: return "ENOENT";
    default: return std::strerror(error);
    }
}

class OpenName : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
        ASSERT_EQ(::chmod(dir.path().c_str(), 0711), 0);
    }
    // A folder made here, of `owner`, with `mode` (set after the umask).
    fs::path folder(const fs::path& path, uid_t owner, mode_t mode) const {
        fs::create_directories(path);
        EXPECT_EQ(::chown(path.c_str(), owner, GrupoPuestos), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        return path;
    }
    // `work` as `account` in a child that a wait on a FIFO cannot keep: "" when it was kept.
    static std::string as(uid_t account, const std::function<std::string()>& work) {
        return testing_support::comoCuenta(account, [&] {
            ::alarm(5);
            return work();
        });
    }

    testing_support::TempDir dir;
};

TEST_F(OpenName, AFolderIsTheAccountsOwnWhereNobodyElseCanPutANameInItOrAbove) {
    struct Case {
        const char* what;
        fs::path folder;
        bool own;
    };
    const fs::path shared = dir.path() / "shared";
    testing_support::compartirEntreCuentas(shared);
    const Case cases[] = {
        {"the account's, owner-only", folder(dir.path() / "private", CuentaA, 0700), true},
        {"the account's, readable by all", folder(dir.path() / "readable", CuentaA, 0755), true},
        {"root's, readable by all", folder(dir.path() / "roots", 0, 0755), true},
        {"inside a sticky folder of root's", folder(folder(dir.path() / "tmp", 0, 01777) / "mine", CuentaA, 0700),
         true},
        {"the folder the office shares", shared, false},
        {"the account's, group-writable", folder(dir.path() / "groups", CuentaA, 0770), false},
        {"the account's, inside the shared folder", folder(shared / "mine", CuentaA, 0700), false},
        {"another account's", folder(dir.path() / "others", CuentaB, 0755), false},
        {"a sticky folder of root's itself", dir.path() / "tmp", false},
        {"inside a sticky folder of another account's",
         folder(folder(dir.path() / "drop", CuentaB, 01777) / "mine", CuentaA, 0700), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(as(CuentaA,
                     [&] {
                         const int fd = ::open(c.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                         const bool own = os::isOwnFolder(fd);
                         ::close(fd);
                         return std::string(own ? "own" : "not own");
                     }),
                  c.own ? "own" : "not own");
    }
}

// What stands at a name, planted by the account in a folder of its own and by another account
// of the group in the shared folder: only a plain file (or a folder, where asked) is opened, a
// link only in the account's own folder, and nothing is waited on.
TEST_F(OpenName, OpensAPlainFileAndALinkOnlyInAFolderOfTheAccountsOwnWithoutWaiting) {
    const fs::path own = folder(dir.path() / "own", CuentaA, 0700);
    const fs::path shared = dir.path() / "shared";
    testing_support::compartirEntreCuentas(shared);
    const fs::path target = folder(dir.path() / "target", CuentaA, 0700);
    std::ofstream(target / "letter") << "mine";
    ::chown((target / "letter").c_str(), CuentaA, GrupoPuestos);
    const auto plant = [&](uid_t account, const fs::path& in) {
        return as(account, [&] {
            std::ofstream(in / "plain") << "plain";
            fs::create_symlink(target / "letter", in / "link");
            fs::create_symlink(target / "new", in / "dangling");
            ::mkfifo((in / "fifo").c_str(), 0666);
            ::chmod((in / "fifo").c_str(), 0666);
            fs::create_directory(in / "folder");
            return std::string("planted");
        });
    };
    ASSERT_EQ(plant(CuentaA, own), "planted");
    ASSERT_EQ(plant(CuentaIntrusa, shared), "planted");

    struct Case {
        const char* name;
        int flags;
        os::NameKind kind;
        const char* inOwn;
        const char* inShared;
    };
    const Case cases[] = {
        {"plain", O_RDONLY, os::NameKind::PlainFile, "plain", "plain"},
        {"link", O_RDONLY, os::NameKind::PlainFile, "mine", "ELOOP"},
        {"link", O_RDONLY | O_NOFOLLOW, os::NameKind::PlainFile, "ELOOP", "ELOOP"},
        {"dangling", O_RDWR | O_CREAT, os::NameKind::PlainFile, "", "ELOOP"},
        {"fifo", O_RDONLY, os::NameKind::PlainFile, "ENXIO", "ENXIO"},
        {"fifo", O_WRONLY, os::NameKind::PlainFile, "ENXIO", "ENXIO"},
        {"fifo", O_RDWR, os::NameKind::PlainFileOrFolder, "ENXIO", "ENXIO"},
        {"folder", O_RDONLY, os::NameKind::PlainFile, "EISDIR", "EISDIR"},
        {"folder", O_RDONLY, os::NameKind::PlainFileOrFolder, "", ""},
        {"absent", O_RDONLY, os::NameKind::PlainFile, "ENOENT", "ENOENT"},
    };
    for (const Case& c : cases) {
        for (const bool inOwn : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (inOwn ? " in the account's own folder" : " in the shared folder"));
            const fs::path in = inOwn ? own : shared;
            // Once by the folder held open, once by the path from the current folder.
            for (const bool byPath : {false, true}) {
                EXPECT_EQ(as(CuentaA,
                             [&]() -> std::string {
                                 const int held = ::open(in.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                                 const std::string name = byPath ? (in / c.name).string() : c.name;
                                 const int fd = os::openName(byPath ? AT_FDCWD : held, name, c.flags, 0600, c.kind);
                                 const int error = errno;
                                 ::close(held);
                                 if (fd < 0) return errnoName(error);
                                 char bytes[16] = {};
                                 const ssize_t got = ::read(fd, bytes, sizeof bytes - 1);
                                 ::close(fd);
                                 return got > 0 ? std::string(bytes) : std::string();
                             }),
                          inOwn ? c.inOwn : c.inShared)
                    << (byPath ? "by path" : "in the folder held open");
            }
        }
    }
    // The account's own dangling link made the file it names; the planted one made nothing.
    EXPECT_TRUE(fs::exists(target / "new"));
    fs::remove(target / "new");
    EXPECT_EQ(as(CuentaA,
                 [&] {
                     const std::string dangling = (shared / "dangling").string();
                     return std::to_string(os::openName(AT_FDCWD, dangling, O_RDWR | O_CREAT, 0600));
                 }),
              "-1");
    EXPECT_FALSE(fs::exists(target / "new"));
}

// Everything read of an opened file comes from the file that was opened, whatever is put at its
// name afterwards; a name refused is told with the path.
TEST_F(OpenName, AnOpenedFileIsReadThroughItsDescriptorAndARefusedNameIsToldWithItsPath) {
    const fs::path shared = dir.path() / "shared";
    testing_support::compartirEntreCuentas(shared);
    std::ofstream(shared / "RERARI06.MDB") << "the database";
    std::ofstream(shared / "other") << "another file";
    ASSERT_EQ(as(CuentaIntrusa,
                 [&] {
                     fs::create_symlink(dir.path() / "private", shared / "link");
                     return std::string("planted");
                 }),
              "planted");

    const os::OpenedFile opened(shared / "RERARI06.MDB");
    fs::rename(shared / "other", shared / "RERARI06.MDB");
    EXPECT_EQ(opened.readAll(), "the database");
    EXPECT_EQ(opened.size(), 12u);
    char part[8] = {};
    EXPECT_EQ(opened.readAt(4, part, 7), 7u);
    EXPECT_STREQ(part, "databas");
    EXPECT_EQ(opened.readAt(10, part, 7), 2u);

    const std::string told = as(CuentaA, [&]() -> std::string {
        std::string seen;
        for (const char* name : {"link", "absent"}) {
            try {
                os::OpenedFile refused(shared / name);
                seen += "opened\n";
            } catch (const vb::Error& e) {
                seen += std::to_string(e.number()) + " " + e.description() + "\n";
            }
        }
        return seen;
    });
    EXPECT_EQ(told, "75 " + vb::runtimeErrorText(75) + ": " + (shared / "link").string() + "\n53 " +
                        vb::runtimeErrorText(53) + ": " + (shared / "absent").string() + "\n");
}

}  // namespace
