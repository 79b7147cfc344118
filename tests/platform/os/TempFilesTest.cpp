// Runs of a job that start together in one temporary folder: a run's start removes what ended
// runs left, never what a live run makes.
#include "platform/os/TempFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include "platform/os/HeldFile.h"
#include "platform/os/Paths.h"
#include "support/AtOnce.h"
#include "support/FileChecks.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::namesIn;

// The runs' temporary folder, one of the test's own.
class RunsAtOnce : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* before = std::getenv("TMPDIR")) saved = before;
        setenv("TMPDIR", temp.path().c_str(), 1);
    }
    void TearDown() override { saved.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", saved.c_str(), 1); }

    static std::set<std::string> leftInFolder() { return namesIn(os::userTempFolder()); }

    testing_support::TempDir temp;
    std::string saved;
};

// The run that has made its mark and not yet taken it when another run's start finds the mark.
struct StartingRun {
    static inline fs::path mark, folder;
    static inline os::HeldFile held;
    static inline int cleanings = 0;
    // What the starting run does in the cleaner's window: it takes its mark and, holding it,
    // makes its first folder as TempRun::createFolder names it.
    static void takeMarkAndMakeFolder(const fs::path& found) {
        if (found != mark) return;
        ++cleanings;
        if (held.tryHoldOwnerOnly(mark) == os::HeldFile::Outcome::Held) fs::create_directory(folder);
    }
};

TEST_F(RunsAtOnce, AMarkThatARunHasMadeButNotYetTakenIsHeldByTheCleanerUntilItsFilesAreGone) {
    StartingRun::cleanings = 0;
    StartingRun::mark = os::createUniqueFile("PRUEBAVENTANA", ".run");
    const std::string run = StartingRun::mark.stem().string();
    StartingRun::folder = StartingRun::mark.parent_path() / (run + "-1.d");
    os::TempRun::whileCleaning = StartingRun::takeMarkAndMakeFolder;
    {
        const os::TempRun cleaner("PRUEBAVENTANA");
        os::TempRun::whileCleaning = nullptr;
        EXPECT_EQ(StartingRun::cleanings, 1);
        // The starting run could not take its mark (it makes another), so nothing of it went.
        EXPECT_FALSE(StartingRun::held.held());
        EXPECT_TRUE(!StartingRun::held.held() || fs::exists(StartingRun::folder)) << "a live run's folder went";
        EXPECT_FALSE(fs::exists(StartingRun::mark)) << "the cleaner removes the mark it took";
    }
    StartingRun::held.release();
    EXPECT_TRUE(leftInFolder().empty());
}

// Many runs started at once, each starting again and again, each checking that what it made is
// still there before it ends. The cleaner's window is widened: it waits in it.
TEST_F(RunsAtOnce, RunsStartedAtOnceNeverLoseTheirFiles) {
    const auto results = testing_support::atOnce(8, [](int) {
        os::TempRun::whileCleaning = [](const fs::path&) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        int lost = 0;
        for (int i = 0; i < 40; ++i) {
            os::TempRun run("PRUEBAMUCHAS");
            const fs::path folder = run.createFolder(), file = run.create(".MDB");
            std::ofstream(folder / "hoja.txt") << "page";
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            if (!fs::exists(folder / "hoja.txt") || !fs::exists(file)) ++lost;
        }
        return std::to_string(lost);
    });
    EXPECT_EQ(results, std::vector<std::string>(8, "0")) << "files lost by each run";
    EXPECT_TRUE(leftInFolder().empty());
}

}  // namespace
