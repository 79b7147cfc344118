// Which folders are the account's own, and how a name is opened in a folder, as the accounts of
// an office meet them: a folder of one account's, the folder the office shares through its group,
// and names, links and FIFOs another account of the group plants there.
#include "platform/os/OpenName.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>

#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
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

// The account's private group (user private groups, umask 002): a group named as the account,
// its primary group, with no other member and no other account's primary group, is nobody else;
// so a 0775 folder of that group is the account's own, unless an access list entry gives write
// to another. The accounts are those of the local account files laid over the machine's for the
// child.
TEST_F(OpenName, AFolderOfTheAccountsPrivateGroupIsItsOwnWhereNobodyElseIsInIt) {
    constexpr gid_t Privado = 47106;
    const std::string cuentas =
        "root:x:0:0::/root:/bin/sh\ncuentaa:x:47101:47106::/:/bin/sh\ncuentab:x:47102:47100::/:/bin/sh\n";
    const std::string grupos = "root:x:0:\npuestos:x:47100:cuentaa,cuentab\n";
    struct Case {
        const char* what;
        std::string passwd, group;
        bool aclForB;
        bool own;
    };
    const Case cases[] = {
        {"of the private group", cuentas, grupos + "cuentaa:x:47106:\n", false, true},
        {"of the private group listing the account", cuentas, grupos + "cuentaa:x:47106:cuentaa\n", false, true},
        {"of a group with a second member", cuentas, grupos + "cuentaa:x:47106:cuentaa,cuentab\n", false, false},
        {"of a group another account has as its primary one", cuentas + "otra:x:47107:47106::/:/bin/sh\n",
         grupos + "cuentaa:x:47106:\n", false, false},
        {"of a group not named as the account", cuentas, grupos + "oficina:x:47106:\n", false, false},
        {"of the private group, with an access list entry giving another account write", cuentas,
         grupos + "cuentaa:x:47106:\n", true, false},
    };
    const fs::path home = folder(dir.path() / "home", CuentaA, 0775);
    ASSERT_EQ(::chown(home.c_str(), CuentaA, Privado), 0);
    const fs::path inside = folder(home / "Documents", CuentaA, 0700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::removexattr(home.c_str(), "system.posix_acl_access") == 0 || errno == ENODATA, true);
        if (c.aclForB) {
            // user::rwx user:cuentab:rwx group::rwx mask::rwx other::r-x
            constexpr auto None = static_cast<std::uint32_t>(ACL_UNDEFINED_ID);
            const std::pair<std::uint16_t, std::uint32_t> entries[] = {
                {0x01, None}, {0x02, CuentaB}, {0x04, None}, {0x10, None}, {0x20, None}};
            std::string list(sizeof(posix_acl_xattr_header), '\0');
            const posix_acl_xattr_header header{POSIX_ACL_XATTR_VERSION};
            std::memcpy(list.data(), &header, sizeof header);
            for (const auto& [tag, id] : entries) {
                const posix_acl_xattr_entry entry{tag, static_cast<std::uint16_t>(tag == 0x20 ? 5 : 7), id};
                list.append(reinterpret_cast<const char*>(&entry), sizeof entry);
            }
            ASSERT_EQ(::setxattr(home.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0) << std::strerror(errno);
        }
        ASSERT_EQ(::chmod(home.c_str(), 0775), 0);
        testing_support::TempDir ficheros;
        std::ofstream(ficheros.file("passwd")) << c.passwd;
        std::ofstream(ficheros.file("group")) << c.group;
        const auto seen = testing_support::conCarpetaMontada(ficheros.file("passwd"), "/etc/passwd", false, [&] {
            return testing_support::conCarpetaMontada(ficheros.file("group"), "/etc/group", false, [&] {
                return testing_support::comoCuenta({CuentaA, {Privado, GrupoPuestos}, 002}, [&] {
                    std::string own;
                    for (const fs::path& f : {home, inside}) {
                        const int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                        own += os::isOwnFolder(fd) ? "own;" : "not own;";
                        ::close(fd);
                    }
                    return own;
                });
            });
        });
        EXPECT_EQ(seen, c.own ? "own;own;" : "not own;not own;");
    }
    ::removexattr(home.c_str(), "system.posix_acl_access");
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
    EXPECT_EQ(told, "75 " + os::linkNotFollowedText(shared / "link") + "\n53 " + vb::runtimeErrorText(53) + ": " +
                        (shared / "absent").string() + "\n");
}

}  // namespace
