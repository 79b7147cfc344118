#include "platform/os/HeldFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/os/Process.h"
#include "platform/vb/Error.h"
#include "support/ChildProcess.h"
#include "support/ErrorOf.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

using testing_support::errorOf;
using testing_support::TempDir;

// A second process that holds `path` until it is killed.
pid_t startHolder(const std::filesystem::path& path) {
    return testing_support::startUntilKilled([&] { new os::HeldFile(path); });
}

TEST(HeldFile, ARunningHolderIsSeenAliveAndAKilledOneGone) {
    TempDir dir;
    const auto marker = dir.path() / "PUESTO01.LCK";
    const pid_t holder = startHolder(marker);
    ASSERT_GT(holder, 0);
    struct KillAtEnd {
        pid_t pid;
        ~KillAtEnd() {
            if (kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
        }
    } guard{holder};

    EXPECT_TRUE(os::isHeld(marker));
    EXPECT_FALSE(os::removeIfNotHeld(marker));
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_EQ(errorOf([&] { os::HeldFile second(marker); }), vb::err::PermissionDenied);

    ASSERT_EQ(kill(holder, SIGKILL), 0);
    ASSERT_EQ(waitpid(holder, nullptr, 0), holder);
    EXPECT_FALSE(os::isHeld(marker));
    EXPECT_TRUE(os::removeIfNotHeld(marker));
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_TRUE(os::removeIfNotHeld(marker));  // already gone
}

TEST(HeldFile, ReleasingEndsTheHoldEvenWhileAStartedProgramRuns) {
    TempDir dir;
    const auto marker = dir.path() / "PUESTO02.LCK";
    os::HeldFile held(marker);
    EXPECT_TRUE(os::isHeld(marker));  // seen from a second descriptor of this process too
    const int child = os::startProcess("/bin/sleep", {"30"});
    held.release();
    EXPECT_FALSE(os::isHeld(marker)) << "the started program inherited the lock";
    kill(child, SIGKILL);
    os::waitProcess(child);
    os::HeldFile again(marker);
    EXPECT_TRUE(os::isHeld(marker));
}

TEST(HeldFile, OwnerOnlyHoldTellsAHolderFromAPlaceThatCannotBeOpened) {
    TempDir dir;
    const auto name = dir.path() / "R1.TXT";
    {
        std::ofstream old(name);
        old << "left over";
    }
    os::HeldFile first;
    ASSERT_EQ(first.tryHoldOwnerOnly(name), os::HeldFile::Outcome::Held);
    EXPECT_TRUE(first.held());
    EXPECT_EQ(std::filesystem::file_size(name), 0u) << "a free file is emptied";
    os::HeldFile second;
    EXPECT_EQ(second.tryHoldOwnerOnly(name), os::HeldFile::Outcome::HeldByAnother);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.tryHoldOwnerOnly(dir.path() / "missing" / "R1.TXT"), os::HeldFile::Outcome::CannotOpen);

    const auto created = dir.path() / "R2.TXT";
    ASSERT_EQ(second.tryHoldOwnerOnly(created), os::HeldFile::Outcome::Held);
    EXPECT_EQ(std::filesystem::status(created).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A link planted at the name is never followed, and its target stays as it was.
    const auto target = dir.path() / "victim";
    {
        std::ofstream victim(target);
        victim << "keep";
    }
    std::filesystem::create_symlink(target, dir.path() / "R3.TXT");
    EXPECT_EQ(second.tryHoldOwnerOnly(dir.path() / "R3.TXT"), os::HeldFile::Outcome::HeldByAnother);
    EXPECT_EQ(std::filesystem::file_size(target), 4u);
}

// A holder that deletes its file as it lets go must not hand the name to a taker who opened
// the old file just before: that taker would hold a file that no longer has the name while a
// third holds the new one. Two processes race for one name; each hold must be of the file
// the name stands for.
TEST(HeldFile, AHoldIsAlwaysOfTheFileTheNameStandsFor) {
    TempDir dir;
    const auto name = dir.path() / "UNO.TXT";
    auto race = [&] {
        int wrong = 0;
        for (int i = 0; i < 3000; ++i) {
            os::HeldFile held;
            if (held.tryHoldOwnerOnly(name) != os::HeldFile::Outcome::Held) continue;
            if (!std::filesystem::exists(name)) ++wrong;
            std::filesystem::remove(name);
        }
        return wrong;
    };
    const pid_t other = fork();
    if (other == 0) _exit(race() == 0 ? 0 : 1);
    const int wrongHere = race();
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_EQ(wrongHere, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// What another account may put at the name of a file left by a run in a folder it may write: a
// FIFO, a link to one, a link to someone's file. Each is looked at without waiting, counts as
// held and stays, and nothing is done through a link.
TEST(HeldFile, WhatIsNotAPlainFileAtALeftNameIsNeitherWaitedOnNorRemoved) {
    TempDir dir;
    testing_support::compartirEntreCuentas(dir.path());
    const auto fifo = dir.path() / ".TELVO_2006.VRX.1.tmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const auto victim = dir.path() / "victim";
    std::ofstream(victim) << "keep";
    std::filesystem::create_symlink(fifo, dir.path() / ".TELVO_2006.VRX.2.tmp");
    std::filesystem::create_symlink(victim, dir.path() / ".TELVO_2006.VRX.3.tmp");
    for (const char* name : {".TELVO_2006.VRX.1.tmp", ".TELVO_2006.VRX.2.tmp", ".TELVO_2006.VRX.3.tmp"}) {
        SCOPED_TRACE(name);
        const auto left = dir.path() / name;
        // In a child that an alarm ends should an open wait: 1 held, 2 removed.
        const pid_t child = fork();
        if (child == 0) {
            alarm(5);
            _exit((os::isHeld(left) ? 1 : 0) | (os::removeIfNotHeld(left) ? 2 : 0));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "waited on what stands at the name";
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(left)));
    }
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
    std::ifstream kept(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

TEST(HeldFile, AMarkerInASharedFolderIsOpenToTheGroupUnderItsUmask) {
    TempDir dir;
    {
        testing_support::GroupUmask group;
        os::HeldFile marker(dir.path() / "PUESTO01.LCK");
    }
    const auto permissions = std::filesystem::status(dir.path() / "PUESTO01.LCK").permissions();
    EXPECT_EQ(permissions, std::filesystem::perms(0664));
}

}  // namespace
