#include "platform/os/SharedFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "platform/os/AsideFile.h"
#include "platform/os/HeldFile.h"
#include "platform/os/Paths.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using testing_support::modeOf;

// Only the administrator can give folders to other groups and switch to the accounts.
class SharedFolderAccounts : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
    }
};

using testing_support::CuentaA;
using testing_support::GrupoAjeno;
using testing_support::GrupoPuestos;

// A folder, who makes files in it, and the modes of what is made there: files, then folders.
struct Carpeta {
    const char* caso;
    mode_t modo;
    uid_t dueno;
    gid_t grupo;
    testing_support::Cuenta cuenta;
    mode_t fichero;
    mode_t subcarpeta;
};

const Carpeta Carpetas[] = {
    {"shared through its setgid group", 02770, 0, GrupoPuestos, {CuentaA, {GrupoPuestos}, 022}, 0664, 02775},
    {"shared through a supplementary group", 02770, 0, GrupoPuestos, {CuentaA, {GrupoAjeno, GrupoPuestos}, 022},
     0664, 02775},
    {"shared, whatever the umask", 02770, 0, GrupoPuestos, {CuentaA, {GrupoPuestos}, 077}, 0660, 02770},
    {"group-writable without the setgid bit", 0770, CuentaA, GrupoPuestos, {CuentaA, {GrupoPuestos}, 022}, 0644,
     0755},
    {"private", 0755, CuentaA, GrupoPuestos, {CuentaA, {GrupoPuestos}, 022}, 0644, 0755},
    {"sticky", 03770, 0, GrupoPuestos, {CuentaA, {GrupoPuestos}, 022}, 0644, 02755},
    {"world-writable, of the account's group", 02777, 0, GrupoPuestos, {CuentaA, {GrupoPuestos}, 022}, 0644, 02755},
    {"a world-writable drop folder of a group the account is not in", 02777, 0, GrupoPuestos,
     {CuentaA, {GrupoAjeno}, 077}, 0600, 02700},
    {"the account's own setgid folder of a group it is not in", 02770, CuentaA, GrupoPuestos,
     {CuentaA, {GrupoAjeno}, 077}, 0600, 02700},
};

std::string octal(mode_t mode) {
    char text[16];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

// The folder's group rights go only where the folder is shared with the account's group; the
// account makes files there in each of the program's ways of making them.
TEST_F(SharedFolderAccounts, WhatIsMadeInAFolderIsTheGroupsOnlyWhereTheFolderIsSharedWithTheAccountsGroup) {
    for (const auto& c : Carpetas) {
        SCOPED_TRACE(c.caso);
        testing_support::TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0711), 0);
        const fs::path carpeta = dir.path() / "trabajo";
        fs::create_directory(carpeta);
        ASSERT_EQ(::chown(carpeta.c_str(), c.dueno, c.grupo), 0);
        ASSERT_EQ(::chmod(carpeta.c_str(), c.modo), 0);

        const std::string hecho = testing_support::comoCuenta(c.cuenta, [&]() -> std::string {
            std::string modos;
            try {
            const auto anotar = [&](const char* como, const fs::path& ruta) {
                modos += std::string(como) + " " + octal(modeOf(ruta)) + "\n";
            };
            const int fd = ::open((carpeta / "hecho").c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
            os::shareWithFolderGroup(fd, carpeta);
            ::close(fd);
            anotar("file", carpeta / "hecho");
            os::writeFileAtomically(carpeta / "QVD.INI", "[Opciones]\r\n");
            anotar("atomic write", carpeta / "QVD.INI");
            os::AsideFile base(carpeta / "RERARI06.MDB");
            base.write("datos");
            if (base.placeAsNewTarget()) anotar("database placed aside", carpeta / "RERARI06.MDB");
            os::HeldFile marcador;
            if (marcador.tryHold(carpeta / "Usuario_0001.TXT") == os::HeldFile::Outcome::Held)
                anotar("marker", carpeta / "Usuario_0001.TXT");
            const int cerrojo = os::openLockFile(carpeta / "TELVON06.MDB.lck");
            if (cerrojo >= 0) anotar("lock file", carpeta / "TELVON06.MDB.lck");
            ::close(cerrojo);
            if (os::makeFolder(carpeta / "_Usuarios")) anotar("folder", carpeta / "_Usuarios");
            } catch (const std::exception& e) {
                modos += e.what();
            }
            return modos;
        });
        const std::string fichero = octal(c.fichero);
        EXPECT_EQ(hecho, "file " + fichero + "\natomic write " + fichero + "\ndatabase placed aside " + fichero +
                             "\nmarker " + fichero + "\nlock file " + fichero + "\nfolder " + octal(c.subcarpeta) +
                             "\n");
        // The folder's mode stays its own.
        EXPECT_EQ(modeOf(carpeta), c.modo);
    }
}

// A file that replaces another has exactly the mode the other had, in a shared folder too; one
// that replaces a link put at the name is made as a new file, and the link's target stays.
TEST_F(SharedFolderAccounts, AReplacedFileKeepsExactlyItsModeAndALinkGivesNone) {
    testing_support::TempDir dir;
    const fs::path carpeta = dir.path() / "trabajo";
    testing_support::compartirEntreCuentas(carpeta);
    const fs::path ajeno = dir.path() / "abierto.INI";
    std::ofstream(ajeno) << "ajeno";
    ASSERT_EQ(::chmod(ajeno.c_str(), 0666), 0);
    ASSERT_EQ(::symlink(ajeno.c_str(), (carpeta / "QVD.INI").c_str()), 0);
    const std::string hecho = testing_support::comoCuenta(CuentaA, [&] {
        os::writeFileAtomically(carpeta / "RERARI06.MDB", "primera");
        ::chmod((carpeta / "RERARI06.MDB").c_str(), 0600);
        os::writeFileAtomically(carpeta / "RERARI06.MDB", "segunda");
        std::string modos = octal(modeOf(carpeta / "RERARI06.MDB"));
        {
            os::AsideFile copia(carpeta / "RERARI06.MDB");
            copia.write("tercera");
            copia.replaceTarget();
        }
        modos += " " + octal(modeOf(carpeta / "RERARI06.MDB"));
        os::writeFileAtomically(carpeta / "QVD.INI", "propio");
        return modos + " " + octal(modeOf(carpeta / "QVD.INI"));
    });
    EXPECT_EQ(hecho, "0600 0600 0664");
    EXPECT_EQ(os::readFile(carpeta / "RERARI06.MDB"), "tercera");
    EXPECT_EQ(fs::symlink_status(carpeta / "QVD.INI").type(), fs::file_type::regular);
    EXPECT_EQ(os::readFile(ajeno), "ajeno");
    EXPECT_EQ(modeOf(ajeno), 0666u);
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

// A FIFO that another account of the group put at a marker's name, for this account to read
// only: the start is never kept waiting on it (an alarm ends a child that waits), nor takes it
// for its marker: the name is taken.
TEST_F(SharedFolderAccounts, AFifoAtAMarkersNameIsNeverWaitedOn) {
    testing_support::TempDir dir;
    const fs::path usuarios = dir.path() / "_Usuarios";
    testing_support::compartirEntreCuentas(usuarios);
    const fs::path marcador = usuarios / "Usuario_0001.TXT";
    ASSERT_EQ(testing_support::comoCuenta(testing_support::CuentaIntrusa,
                                          [&] {
                                              return std::string(::mkfifo(marcador.c_str(), 0644) == 0 ? "hecho"
                                                                                                        : "fallo");
                                          }),
              "hecho");
    const std::string visto = testing_support::comoCuenta(testing_support::CuentaB, [&] {
        ::alarm(5);
        os::HeldFile puesto;
        return std::string(puesto.tryHold(marcador) == os::HeldFile::Outcome::HeldByAnother ? "taken" : "other");
    });
    EXPECT_EQ(visto, "taken");
}

// A users folder where no marker can be made, or whose names cannot even be looked at, is told
// with its cause, never taken for a folder of markers all held.
TEST_F(SharedFolderAccounts, AFolderWhereNoMarkerCanBeMadeIsToldWithItsCause) {
    struct Caso {
        const char* nombre;
        mode_t modo;
        uid_t dueno;
        gid_t grupo;
    };
    const Caso casos[] = {
        {"the group may not write", 02750, 0, GrupoPuestos},
        {"another account's, not searchable", 0700, CuentaA, GrupoPuestos},
        {"an account's of another group, not searchable", 0750, testing_support::CuentaAjena, GrupoAjeno},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        testing_support::TempDir dir;
        const fs::path usuarios = dir.path() / "_Usuarios";
        testing_support::compartirEntreCuentas(usuarios);
        ASSERT_EQ(::chown(usuarios.c_str(), caso.dueno, caso.grupo), 0);
        ASSERT_EQ(::chmod(usuarios.c_str(), caso.modo), 0);
        const std::string visto = testing_support::comoCuenta(testing_support::CuentaB, [&] {
            os::HeldFile puesto;
            const auto outcome = puesto.tryHold(usuarios / "Usuario_0001.TXT");
            return outcome == os::HeldFile::Outcome::CannotOpen ? std::to_string(puesto.openError())
                                                                : std::string("not an error of the folder");
        });
        EXPECT_EQ(visto, std::to_string(EACCES));
    }
}

}  // namespace
