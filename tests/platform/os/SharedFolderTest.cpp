#include "platform/os/SharedFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/AsideFile.h"
#include "platform/os/HeldFile.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The permission bits with the setgid and sticky bits.
mode_t modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// What is made in the folder under the usual umask 022.
struct Carpeta {
    const char* caso;
    mode_t modo;
    gid_t grupo;       // of the folder; 0 is the group this process makes files of
    mode_t fichero;    // a file made there
    mode_t subcarpeta; // a folder made there
};

const Carpeta Carpetas[] = {
    {"shared through its setgid group", 02770, testing_support::GrupoPuestos, 0664, 02775},
    {"group-writable, of the maker's own group", 0770, 0, 0664, 02775},
    {"private", 0755, 0, 0644, 0755},
    {"sticky", 01770, 0, 0644, 0755},
    {"group-writable, of a group that is not the maker's", 0770, testing_support::GrupoPuestos, 0644, 0755},
    {"world-writable without a common group", 0777, testing_support::GrupoPuestos, 0644, 0755},
};

// Only the administrator can give folders to other groups and switch to the accounts.
class SharedFolderAccounts : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
    }
};

struct Umask022 {
    mode_t before = ::umask(022);
    ~Umask022() { ::umask(before); }
};

TEST_F(SharedFolderAccounts, WhatIsMadeInAGroupSharedFolderIsTheGroupsWhateverTheUmask) {
    Umask022 umask;
    for (const auto& c : Carpetas) {
        SCOPED_TRACE(c.caso);
        testing_support::TempDir dir;
        const fs::path carpeta = dir.path() / "trabajo";
        fs::create_directory(carpeta);
        ASSERT_EQ(::chown(carpeta.c_str(), 0, c.grupo), 0);
        ASSERT_EQ(::chmod(carpeta.c_str(), c.modo), 0);

        const fs::path fichero = carpeta / "Usuario_0001.TXT";
        const int fd = ::open(fichero.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(fd, 0);
        os::shareWithFolderGroup(fd, carpeta);
        ::close(fd);
        EXPECT_EQ(modeOf(fichero), c.fichero);

        ASSERT_TRUE(os::makeFolder(carpeta / "_Usuarios"));
        EXPECT_EQ(modeOf(carpeta / "_Usuarios"), c.subcarpeta);
        // The folder's mode stays its own.
        EXPECT_EQ(modeOf(carpeta), c.modo);

        // What the program makes there through its other ways of making files.
        os::HeldFile marcador;
        ASSERT_EQ(marcador.tryHold(carpeta / "Usuario_0002.TXT"), os::HeldFile::Outcome::Held);
        EXPECT_EQ(modeOf(carpeta / "Usuario_0002.TXT"), c.fichero);
        {
            os::AsideFile copia(carpeta / "RERARI06.MDB");
            copia.write("datos");
            copia.replaceTarget();
        }
        EXPECT_EQ(modeOf(carpeta / "RERARI06.MDB"), c.fichero);
    }
}

TEST(SharedFolder, AFolderThatCannotBeMadeTellsWhy) {
    testing_support::TempDir dir;
    ASSERT_TRUE(os::makeFolder(dir.path() / "_Usuarios"));
    EXPECT_FALSE(os::makeFolder(dir.path() / "_Usuarios"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_FALSE(os::makeFolder(dir.path() / "falta" / "_Usuarios"));
    EXPECT_EQ(errno, ENOENT);
}

// A marker another account made, before its folder was shared, is the other account's alone to
// write; this account still holds it once it is free, and sees it held while the other runs.
TEST_F(SharedFolderAccounts, AMarkerOfAnotherAccountThatItMayNotWriteIsHeldReadOnly) {
    testing_support::TempDir dir;
    const fs::path usuarios = dir.path() / "_Usuarios";
    testing_support::compartirEntreCuentas(usuarios);
    const fs::path marcador = usuarios / "Usuario_0001.TXT";
    ASSERT_EQ(testing_support::comoCuenta(testing_support::CuentaA,
                                          [&] {
                                              const int fd = ::open(marcador.c_str(), O_RDWR | O_CREAT, 0644);
                                              ::close(fd);
                                              return std::string(fd >= 0 ? "hecho" : "fallo");
                                          }),
              "hecho");
    ASSERT_EQ(::chmod(marcador.c_str(), 0644), 0);
    const auto intento = [&] {
        return testing_support::comoCuenta(testing_support::CuentaB, [&] {
            os::HeldFile puesto;
            switch (puesto.tryHold(marcador)) {
            case os::HeldFile::Outcome::Held: return std::string("Held");
            case os::HeldFile::Outcome::HeldByAnother: return std::string("HeldByAnother");
            case os::HeldFile::Outcome::CannotOpen: return "CannotOpen " + std::to_string(puesto.openError());
            }
            return std::string();
        });
    };
    EXPECT_EQ(intento(), "Held");
    {
        os::HeldFile otro(marcador);  // the other account's workstation runs
        EXPECT_EQ(intento(), "HeldByAnother");
    }
}

TEST_F(SharedFolderAccounts, AFolderWhereNoMarkerCanBeMadeIsToldWithItsCause) {
    testing_support::TempDir dir;
    const fs::path usuarios = dir.path() / "_Usuarios";
    testing_support::compartirEntreCuentas(usuarios);
    ASSERT_EQ(::chmod(usuarios.c_str(), 02750), 0);  // the group may not write
    const std::string visto = testing_support::comoCuenta(testing_support::CuentaB, [&] {
        os::HeldFile puesto;
        const auto outcome = puesto.tryHold(usuarios / "Usuario_0001.TXT");
        return outcome == os::HeldFile::Outcome::CannotOpen ? std::to_string(puesto.openError()) : std::string("?");
    });
    EXPECT_EQ(visto, std::to_string(EACCES));
}

}  // namespace
