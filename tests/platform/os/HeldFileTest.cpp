#include "platform/os/HeldFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/Process.h"
#include "platform/vb/Error.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

namespace {

using testing_support::errorOf;
using testing_support::TempDir;

// A second process that holds `path` until it is killed.
pid_t startHolder(const std::filesystem::path& path) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        try {
            os::HeldFile held(path);
            (void)!write(ready[1], "x", 1);
            for (;;) pause();
        } catch (...) {
            _exit(1);
        }
    }
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the holder did not start";
    close(ready[0]);
    return child;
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

}  // namespace
