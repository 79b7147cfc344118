#include "platform/db/SidecarLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/os/Paths.h"
#include "platform/vb/Error.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using db::SidecarLock;
using testing_support::comoCuenta;
using testing_support::CuentaA;
using testing_support::CuentaB;

// What an account's attempt to lock the database came to: "held", "in use" or the error.
std::string intento(uid_t cuenta, const fs::path& base, SidecarLock::Kind kind) {
    return comoCuenta(cuenta, [&] {
        SidecarLock lock;
        try {
            return std::string(lock.acquire(base.string(), kind) ? "held" : "in use");
        } catch (const vb::Error& e) {
            return "error " + std::to_string(e.number());
        }
    });
}

// Only the administrator can switch to the accounts.
class SidecarLockAccounts : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
    }
};

struct CarpetaCompartida {
    CarpetaCompartida() { testing_support::compartirEntreCuentas(carpeta); }
    testing_support::TempDir dir;
    fs::path carpeta = dir.path() / "trabajo";
    fs::path base = carpeta / "TELVO_2006.VRX";
    fs::path cerrojo = SidecarLock::lockPathFor(base.string());
};

TEST_F(SidecarLockAccounts, ALockFileIsMadeForTheGroupOfASharedFolder) {
    CarpetaCompartida c;
    EXPECT_EQ(comoCuenta(CuentaA,
                         [&] {
                             SidecarLock lock;
                             if (!lock.acquire(c.base.string(), SidecarLock::Kind::Shared)) return std::string("in use");
                             return std::to_string(testing_support::modeOf(c.cerrojo));
                         }),
              std::to_string(0664));
}

// Where the folder is not shared with the account's group, the lock file keeps the umask's
// modes, so a group the account is not in gets nothing.
TEST_F(SidecarLockAccounts, ALockFileInAFolderNotSharedWithTheAccountsGroupIsTheAccountsAlone) {
    struct Caso {
        const char* nombre;
        mode_t modo;
        uid_t dueno;
    };
    const Caso casos[] = {{"a world-writable drop folder of another group", 02777, 0},
                          {"the account's own setgid folder of another group", 02770, CuentaA}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CarpetaCompartida c;
        ASSERT_EQ(::chown(c.carpeta.c_str(), caso.dueno, testing_support::GrupoPuestos), 0);
        ASSERT_EQ(::chmod(c.carpeta.c_str(), caso.modo), 0);
        const testing_support::Cuenta fuera{CuentaA, {testing_support::GrupoAjeno}, 077};
        EXPECT_EQ(comoCuenta(fuera,
                             [&] {
                                 SidecarLock lock;
                                 if (!lock.acquire(c.base.string(), SidecarLock::Kind::Shared))
                                     return std::string("in use");
                                 return std::to_string(testing_support::modeOf(c.cerrojo));
                             }),
                  std::to_string(0600));
    }
}

// A lock file left by the other account (a killed run, or one made before the folder was
// shared) is only readable here: it is locked through a read-only descriptor, and a holder's
// lock is still seen; a folder where no lock file can be made still fails.
TEST_F(SidecarLockAccounts, ALockFileThisAccountMayNotWriteStillLocks) {
    CarpetaCompartida c;
    const int fd = ::open(c.cerrojo.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchown(fd, CuentaA, testing_support::GrupoPuestos), 0);
    ASSERT_EQ(::fchmod(fd, 0644), 0);
    EXPECT_EQ(intento(CuentaB, c.base, SidecarLock::Kind::Exclusive), "held");
    EXPECT_FALSE(fs::exists(c.cerrojo));  // the last holder removed it

    const int dejado = ::open(c.cerrojo.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(dejado, 0);
    ASSERT_EQ(::fchown(dejado, CuentaA, testing_support::GrupoPuestos), 0);
    ASSERT_EQ(::fchmod(dejado, 0644), 0);
    ASSERT_EQ(::flock(dejado, LOCK_EX), 0);  // the other account's run holds it
    EXPECT_EQ(intento(CuentaB, c.base, SidecarLock::Kind::Shared), "in use");
    ::flock(dejado, LOCK_SH);
    EXPECT_EQ(intento(CuentaB, c.base, SidecarLock::Kind::Shared), "held");
    EXPECT_EQ(intento(CuentaB, c.base, SidecarLock::Kind::Exclusive), "in use");
    ::close(dejado);
    ::close(fd);

    // Where no lock file can be made at all, that is still told.
    fs::remove(c.cerrojo);
    ASSERT_EQ(::chmod(c.carpeta.c_str(), 02750), 0);
    EXPECT_EQ(intento(CuentaB, c.base, SidecarLock::Kind::Shared), "error " + std::to_string(vb::err::PermissionDenied));
}

}  // namespace

namespace {

// Mends: a group member who exchanges the folder of a held lock for a link to the user's private
// folder, which holds a file of the lock's name, gets that file neither removed at the release
// nor taken for a lock: the lock file is removed from the folder it was opened in, and a link
// on the way to a new one is refused.
TEST(SidecarLock, AFolderExchangedForALinkIsNeitherWhereTheLockGoesNorWhereOneIsMade) {
    testing_support::TempDir dir;
    const fs::path trabajo = dir.path() / "trabajo", privada = dir.path() / "privada";
    fs::create_directories(trabajo / "_TmpCs");
    ::chmod(trabajo.c_str(), 02770);  // the office's group may write there
    ::chown(trabajo.c_str(), ::geteuid(), testing_support::GrupoPuestos);
    fs::create_directory(privada);
    const fs::path suyo = privada / "RERARI06.MDB.lck";
    std::ofstream(suyo) << "mio";
    const std::string base = (trabajo / "_TmpCs" / "RERARI06.MDB").string();
    const auto cambiar = [&] {
        fs::create_directory_symlink(privada, trabajo / "enlace");
        ASSERT_EQ(::renameat2(AT_FDCWD, (trabajo / "enlace").c_str(), AT_FDCWD, (trabajo / "_TmpCs").c_str(),
                              RENAME_EXCHANGE),
                  0);
    };
    {
        SidecarLock lock;
        ASSERT_TRUE(lock.acquire(base, SidecarLock::Kind::Shared));
        cambiar();
    }
    EXPECT_EQ(os::readFile(suyo), "mio");
    EXPECT_FALSE(fs::exists(trabajo / "enlace" / "RERARI06.MDB.lck")) << "removed where it was made";

    SidecarLock lock;
    EXPECT_THROW(lock.acquire(base, SidecarLock::Kind::Shared), vb::Error);
    EXPECT_EQ(testing_support::namesIn(privada), std::set<std::string>{"RERARI06.MDB.lck"});
    EXPECT_EQ(os::readFile(suyo), "mio");
}

TEST(SidecarLock, ADatabaseInAFolderThatIsNotThereIsAnErrorNotALockInUse) {
    testing_support::TempDir dir;
    SidecarLock lock;
    try {
        lock.acquire((dir.path() / "falta" / "RERARI06.MDB").string(), SidecarLock::Kind::Shared);
        FAIL() << "a lock was reported where no lock file can be made";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 53);  // the lock file cannot be found or made
    }
}

}  // namespace
