#include "platform/os/Process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/os/Paths.h"
#include "platform/vb/Error.h"
#include "support/TempDir.h"

namespace {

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

std::string waitForFile(const fs::path& path) {
    for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fs::exists(path) ? os::readFile(path) : "(never written)";
}

TEST(Process, ProgramAndArgumentsWithBlanksArriveWhole) {
    TempDir dir;
    const fs::path shell = shellWithBlanks(dir);
    const fs::path out = dir.path() / "salida con blancos.txt";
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

    const auto killed = os::runProcess(shell, {"-c", "kill -9 $$"});
    EXPECT_TRUE(killed.signalled);
    EXPECT_EQ(killed.exitCode, -1);
}

TEST(Process, AProgramThatCannotStartRaises53) {
    TempDir dir;
    try {
        os::startProcess(dir.file("no existe"), {});
        ADD_FAILURE() << "started a missing program";
    } catch (const vb::Error& error) {
        EXPECT_EQ(error.number(), vb::err::FileNotFound);
    }
    EXPECT_FALSE(os::runProcess(dir.file("no existe"), {}).started);
    EXPECT_FALSE(os::startDetached(dir.file("no existe"), {}));
}

TEST(Process, ShellOpenHandsTheTargetToTheOpenerAsOneArgument) {
    TempDir dir;
    const fs::path opener = dir.path() / "abridor";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/abierto.txt\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    os::setOpener(opener.string());
    EXPECT_TRUE(os::shellOpen("Mi informe; rm -rf x.pdf"));
    EXPECT_EQ(waitForFile(dir.path() / "abierto.txt"), "Mi informe; rm -rf x.pdf");
    fs::remove(dir.path() / "abierto.txt");
    EXPECT_TRUE(os::shellOpen("-n.pdf"));  // not an option of the opener
    EXPECT_EQ(waitForFile(dir.path() / "abierto.txt"), "./-n.pdf");
    EXPECT_FALSE(os::shellOpen(""));
    os::setOpener({});
}

}  // namespace
