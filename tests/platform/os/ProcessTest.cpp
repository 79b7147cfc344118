/*
 * Runs real programs through the os process calls and checks what the child receives and what
 * comes back to the caller. Programs that are waited for report through their exit status, and one
 * of them also through a file it writes. Detached programs and the opener give no status, so the
 * tests poll instead, zombieChildren looking through /proc and waitForFile looking for a file. The
 * opener is set for the whole process, so the test that sets it has to clear it again.
 */
#include "platform/os/Process.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/os/Paths.h"
#include "platform/vb/Error.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

namespace {

using testing_support::errorOf;
using testing_support::TempDir;
namespace fs = std::filesystem;

// A copy of the shell under a folder and a name with blanks.
fs::path shellWithBlanks(const TempDir& dir) {
    const fs::path folder = dir.path() / "Archivos de programa";
    fs::create_directory(folder);
    const fs::path shell = folder / "mi shell";
    fs::copy_file("/bin/sh", shell);
    fs::permissions(shell, fs::perms::owner_all);
    return shell;
}

// Children of this process that ended and were never reaped.
int zombieChildren() {
    int zombies = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // The name in parentheses may itself hold blanks and parentheses, so the fields are read
        // from after the last one. An entry that is no process, or a process that went since the
        // listing, gives no line and is skipped.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        // After the name come the state letter and the parent's pid: "12 (a b) Z 7" reads as Z and
        // 7, and counts if 7 is this process.
        if (fields >> state >> parent && parent == ::getpid() && state == 'Z') ++zombies;
    }
    return zombies;
}

// Looks up to 500 times, 10 ms apart, so about five seconds. The shell's redirection makes the
// file before printf fills it, hence the further 20 ms before reading.
std::string waitForFile(const fs::path& path) {
    for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fs::exists(path) ? os::readFile(path) : "(never written)";
}

TEST(Process, ProgramAndArgumentsWithBlanksArriveWhole) {
    TempDir dir;
    const fs::path shell = shellWithBlanks(dir);
    const fs::path out = dir.path() / "salida con blancos.txt";
    // The "sh" after the script becomes $0, so the two texts and the output path arrive as $1, $2
    // and $3. Had a second shell read them, $(x) would have been run and the semicolon would have
    // split the command.
    const auto result = os::runProcess(shell.string(), {"-c", "printf '%s|%s' \"$1\" \"$2\" > \"$3\"", "sh",
                                                        "uno dos", "a;b $(x)", out.string()});
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(os::readFile(out), "uno dos|a;b $(x)");
}

TEST(Process, TheExitStatusReachesTheCaller) {
    TempDir dir;
    const std::string shell = shellWithBlanks(dir).string();
    const int pid = os::startProcess(shell, {"-c", "exit 7"});
    const auto exited = os::waitProcess(pid);
    EXPECT_TRUE(exited.started);
    EXPECT_EQ(exited.exitCode, 7);
    EXPECT_FALSE(exited.signalled);

    // $$ is the shell's own pid, so it ends by a signal and has no exit status to give; -1 stands
    // in its place.
    const auto killed = os::runProcess(shell, {"-c", "kill -9 $$"});
    EXPECT_TRUE(killed.signalled);
    EXPECT_EQ(killed.exitCode, -1);
}

TEST(Process, AProgramThatCannotStartRaises53) {
    TempDir dir;
    // The same failure is told in two ways: startProcess raises it, the other two calls return it.
    EXPECT_EQ(errorOf([&] { os::startProcess(dir.file("no existe"), {}); }), vb::err::FileNotFound);
    EXPECT_FALSE(os::runProcess(dir.file("no existe"), {}).started);
    EXPECT_FALSE(os::startDetached(dir.file("no existe"), {}));
}

TEST(Process, AStartedProgramGetsNoDescriptorBeyondTheStandardThree) {
    TempDir dir;
    const int inheritable = ::open(dir.file("abierto.txt").c_str(), O_WRONLY | O_CREAT, 0600);  // no close-on-exec
    ASSERT_GE(inheritable, 3);
    // The shell looks at its own descriptors. The second check keeps the first from passing for
    // nothing: with no /proc to look in, every descriptor would seem absent.
    const std::string probe = "[ ! -e /proc/self/fd/" + std::to_string(inheritable) + " ] && [ -e /proc/self/fd/2 ]";
    const auto result = os::runProcess("/bin/sh", {"-c", probe});
    ::close(inheritable);
    EXPECT_EQ(result.exitCode, 0) << "the child inherited descriptor " << inheritable;
}

TEST(Process, ADetachedProgramIsReapedWhenItEnds) {
    ASSERT_TRUE(os::startDetached("/bin/true", {}));
    int zombies = 1;
    // Up to 250 looks, 20 ms apart. The count covers all children of the test process, so one left
    // unreaped by an earlier test would show here too.
    for (int i = 0; i < 250 && (zombies = zombieChildren()) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(zombies, 0);
}

TEST(Process, ShellOpenHandsTheTargetToTheOpenerAsOneArgument) {
    TempDir dir;
    const fs::path opener = dir.path() / "abridor";
    // The script writes beside itself, through $0, so the test knows where to look, and without a
    // line end, so the text compares exactly.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/abierto.txt\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    os::setOpener(opener.string());
    EXPECT_TRUE(os::shellOpen("Mi informe; rm -rf x.pdf"));
    EXPECT_EQ(waitForFile(dir.path() / "abierto.txt"), "Mi informe; rm -rf x.pdf");
    // Without this the next wait would find the first answer and return it at once.
    fs::remove(dir.path() / "abierto.txt");
    EXPECT_TRUE(os::shellOpen("-n.pdf"));  // not an option of the opener
    EXPECT_EQ(waitForFile(dir.path() / "abierto.txt"), "./-n.pdf");
    EXPECT_FALSE(os::shellOpen(""));
    os::setOpener({});
}

}  // namespace
