// Files written beside the file they replace: their mode, and what a killed writer leaves.
#include "platform/os/AsideFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "support/ChildProcess.h"
#include "support/ProcesoLimitado.h"
#include "support/FileChecks.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GroupUmask;
using testing_support::killedWhile;
using testing_support::modeOf;
using testing_support::namesIn;
using testing_support::TempDir;

TEST(AsideFile, ANewFileGetsTheUmasksModeAndAReplacedOneKeepsItsOwn) {
    GroupUmask group;
    TempDir dir;
    const fs::path shared = dir.path() / "RERARI06.MDB";
    os::writeFileAtomically(shared, "new");
    EXPECT_EQ(modeOf(shared), 0664u);
    ::chmod(shared.c_str(), 0660);
    {
        os::AsideFile aside(shared);
        EXPECT_EQ(aside.path().parent_path(), dir.path());
        aside.write("replaced");
        aside.replaceTarget();
    }
    EXPECT_EQ(os::readFile(shared), "replaced");
    EXPECT_EQ(modeOf(shared), 0660u);
    {
        os::AsideFile personal(dir.path() / "handover.txt", true);
        personal.write("mine");
        personal.replaceTarget(false);
    }
    EXPECT_EQ(modeOf(dir.path() / "handover.txt"), 0600u);
    // One that does not replace its target goes with it.
    { os::AsideFile abandoned(shared); }
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"RERARI06.MDB", "handover.txt"}));
}

// What a file written aside may be read by, as an account of the office writes it with the usual
// umask 022: the access asked for, the folder it goes to, and what stood at the name.
TEST(AsideFile, AFileOfAnotherAccountAtTheNameGivesNoModeAndOwnerOnlyOpensOnlyToASharedGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
    using Access = os::AsideFile::Access;
    using testing_support::CuentaA;
    const uid_t Nadie = static_cast<uid_t>(-1);
    const struct Case {
        const char* what;
        mode_t folder;  // of the administrator and the office's group
        uid_t planter;  // of the file at the name, if any
        mode_t planted;
        Access access;
        mode_t expected;
    } cases[] = {
        {"another account's 0666 file, open folder", 0777, testing_support::CuentaAjena, 0666, Access::Usual, 0644},
        {"another account's 0666 file, shared folder", 02770, testing_support::CuentaIntrusa, 0666, Access::Usual,
         0664},
        {"the account's own 0666 file", 0777, CuentaA, 0666, Access::Usual, 0666},
        {"owner-only and group, nothing there", 0777, Nadie, 0, Access::OwnerAndSharedGroup, 0600},
        {"owner-only and group, own 0644 file", 0777, CuentaA, 0644, Access::OwnerAndSharedGroup, 0600},
        {"owner-only and group, another's 0666 file", 0777, testing_support::CuentaAjena, 0666,
         Access::OwnerAndSharedGroup, 0600},
        {"owner-only and group, shared folder", 02770, Nadie, 0, Access::OwnerAndSharedGroup, 0660},
        {"owner-only and group, shared folder, another's 0666 file", 02770, testing_support::CuentaIntrusa, 0666,
         Access::OwnerAndSharedGroup, 0660},
        {"owner-only, shared folder", 02770, CuentaA, 0664, Access::OwnerOnly, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0711), 0);
        const fs::path folder = dir.path() / "unidad", target = folder / "RT2006";
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), 0, testing_support::GrupoPuestos), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folder), 0);
        if (c.planter != Nadie) {
            std::ofstream(target) << "planted";
            ASSERT_EQ(::chown(target.c_str(), c.planter, testing_support::GrupoPuestos), 0);
            ASSERT_EQ(::chmod(target.c_str(), c.planted), 0);
        }
        const std::string written = testing_support::comoCuenta(CuentaA, [&] {
            os::AsideFile aside(target, c.access);
            aside.write("ours");
            aside.replaceTarget();
            return os::readFile(target);
        });
        EXPECT_EQ(written, "ours");
        EXPECT_EQ(modeOf(target), c.expected);
    }
}

TEST(AsideFile, ANewTargetIsPlacedOnlyWhereNoneIsThere) {
    GroupUmask group;
    TempDir dir;
    const fs::path target = dir.path() / "TELVON06.MDB";
    os::AsideFile first(target), second(target);
    first.write("first");
    second.write("second");
    EXPECT_TRUE(first.placeAsNewTarget());
    EXPECT_FALSE(second.placeAsNewTarget());
    EXPECT_EQ(os::readFile(target), "first");
    EXPECT_EQ(modeOf(target), 0664u);
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"TELVON06.MDB", second.path().filename().string()}));
}

TEST(AsideFile, WhatAKilledWriterLeftGoesButAFileStillWrittenStays) {
    TempDir dir;
    const fs::path target = dir.path() / "TELVO_2006.VRX";
    os::writeFileAtomically(target, "archive");
    killedWhile([&] {
        auto* aside = new os::AsideFile(target);
        aside->write("half");
        // The database engine's journal and lock files beside it.
        std::ofstream(aside->path().string() + "-journal") << "j";
        std::ofstream(aside->path().string() + ".lck");
    });
    // A writer at work in another process of this machine, and names that only look alike.
    os::AsideFile working(target);
    std::ofstream(working.path().string() + "-journal") << "j";
    const std::set<std::string> alike{".TELVO_2006.VRX.12x.tmp", ".TELVO_2006.VRX..tmp", "TELVO_2006.VRX.123456",
                                      ".TELVO_2006.VRX.123.tmp.bak", ".OTRO.VRX.123.tmp"};
    for (const auto& name : alike) std::ofstream(dir.path() / name) << "keep";
    EXPECT_EQ(namesIn(dir.path()).size(), 1 + 3 + 2 + alike.size());

    os::removeLeftAsideFiles(target);
    std::set<std::string> expected = alike;
    expected.insert({"TELVO_2006.VRX", working.path().filename().string(),
                     working.path().filename().string() + "-journal"});
    EXPECT_EQ(namesIn(dir.path()), expected);
    working.write("whole");
    working.replaceTarget();
    EXPECT_EQ(os::readFile(target), "whole");
}

// A run that writes documents into a folder clears what killed runs of its kind left there,
// whatever document they were writing, and nothing else: not a live writer's file, not another
// kind's, not through a link named like one.
TEST(AsideFile, WhatKilledRunsOfAKindLeftInAFolderGoesAndNothingElse) {
    TempDir dir, elsewhere;
    testing_support::compartirEntreCuentas(dir.path());  // a folder where others put links
    killedWhile([&] {
        auto* aside = new os::AsideFile(dir.path() / "Modelo190.pdf");
        aside->write("half");
        std::ofstream(aside->path().string() + "-journal") << "j";
    });
    std::ofstream(dir.path() / ".CERTIFICADO.PDF.77.tmp") << "left by a machine that stopped";
    os::AsideFile working(dir.path() / "Listado.pdf");
    working.write("being written");
    std::ofstream(dir.path() / ".RERARI06.MDB.123.tmp") << "another kind's";
    const fs::path privado = elsewhere.path() / "privado.pdf";
    std::ofstream(privado) << "not ours";
    fs::create_symlink(privado, dir.path() / ".Otro.pdf.5.tmp");
    EXPECT_EQ(namesIn(dir.path()).size(), 6u);

    os::removeLeftAsideFilesIn(dir.path(), "*.pdf");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{working.path().filename().string(), ".RERARI06.MDB.123.tmp",
                                                          ".Otro.pdf.5.tmp"}));
    EXPECT_EQ(os::readFile(privado), "not ours");
    working.replaceTarget();
    EXPECT_EQ(os::readFile(dir.path() / "Listado.pdf"), "being written");
}

TEST(TempRun, ARunRemovesItsFilesAndTheNextRunWhatAKilledOneLeft) {
    const fs::path temp = os::userTempFolder();
    const auto ours = [&] {
        std::set<std::string> names;
        for (const auto& name : namesIn(temp))
            if (name.find("PRUEBARUN") <= 1) names.insert(name);
        return names;
    };
    ASSERT_TRUE(ours().empty());
    killedWhile([] {
        auto* run = new os::TempRun("PRUEBARUN");
        const fs::path file = run->create(".MDB");
        std::ofstream(file.string() + "-journal") << "j";
        (new os::AsideFile(file))->write("half of its new content");
    });
    EXPECT_EQ(ours().size(), 4u) << "the mark, the file, its journal and its replacement half written";
    os::TempRun alive("PRUEBARUN");  // another run at work: its files stay
    const fs::path kept = alive.create(".TMP");
    EXPECT_EQ(modeOf(kept), 0600u);
    EXPECT_EQ(ours().size(), 2u) << "the killed run's files went";
    {
        os::TempRun next("PRUEBARUN");
        const fs::path a = next.create(), b = next.create();
        EXPECT_NE(a, b);
        EXPECT_TRUE(fs::exists(kept));
        EXPECT_EQ(ours().size(), 5u);
    }
    EXPECT_EQ(ours().size(), 2u);
}

// Every temporary file of a run with a folder of its own lands in that folder, which goes at the
// run's end; a killed run's folder goes with the next run.
TEST(RunFolder, HoldsTheRunsTemporaryFilesAndGoesWithItsRun) {
    const fs::path temp = os::userTempFolder();
    const auto ours = [&] {
        std::set<std::string> names;
        for (const auto& name : namesIn(temp))
            if (name.rfind("PRUEBACARPETA", 0) == 0) names.insert(name);
        return names;
    };
    ASSERT_TRUE(ours().empty());
    killedWhile([] {
        new os::RunFolder("PRUEBACARPETA");
        std::ofstream(os::createUniqueFile("QVD", ".TMP")) << "left by a killed run";
        fs::create_directory(os::createUniqueFolder("P") / "anidada");
    });
    EXPECT_EQ(ours().size(), 2u) << "the killed run's mark and its folder";
    {
        const os::RunFolder run("PRUEBACARPETA");
        EXPECT_EQ(ours().size(), 2u) << "the killed run's went; this run's mark and folder";
        EXPECT_EQ(modeOf(run.path()), 0700u);
        EXPECT_EQ(os::temporaryFilesFolder(), run.path());
        EXPECT_EQ(os::createUniqueFile("QVD", ".TMP").parent_path(), run.path());
        EXPECT_EQ(os::createUniqueFolder("P").parent_path(), run.path());
        os::TempRun inner("PRUEBARUN");
        EXPECT_EQ(inner.create().parent_path(), run.path());
    }
    EXPECT_EQ(os::temporaryFilesFolder(), temp);
    EXPECT_TRUE(ours().empty());
}

}  // namespace
