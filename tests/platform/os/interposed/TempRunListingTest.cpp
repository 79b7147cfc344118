// Runs of a job that start together in one temporary folder: a run's start removes what ended
// runs left, never what a live run makes. The folder's listings are interposed: a run's start
// lists the folder to find the runs' marks, then again for each mark whose run it takes for
// ended, before it removes that run's files; the test acts or waits there.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "FolderListings.h"
#include "platform/os/HeldFile.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "support/AtOnce.h"
#include "support/FileChecks.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The folder whose listings are watched, how many began, and what is done before each.
fs::path& watched = interposed::folderListings().folder;
int& listings = interposed::folderListings().count;
std::function<void(int listing)>& beforeListing = interposed::folderListings().before;

}  // namespace

namespace {

using testing_support::namesIn;

// The runs' temporary folder, one of the test's own, watched.
class RunsAtOnce : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* before = std::getenv("TMPDIR")) saved = before;
        setenv("TMPDIR", temp.path().c_str(), 1);
        watched = fs::canonical(os::userTempFolder());
        listings = 0;
    }
    void TearDown() override {
        beforeListing = nullptr;
        watched.clear();
        saved.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", saved.c_str(), 1);
    }

    testing_support::TempDir temp;
    std::string saved;
};

TEST_F(RunsAtOnce, ARunThatTakesItsMarkWhileAStartCleansKeepsItsFiles) {
    // A run that has made its mark and not yet taken it when another run's start finds the mark.
    const fs::path mark = os::createUniqueFile("PRUEBA", ".run");
    const fs::path folder = watched / (mark.stem().string() + "-1.d");  // its first folder
    os::HeldFile starting;
    // Once the start has chosen the mark, the run takes it and, holding it, makes its folder.
    beforeListing = [&](int listing) {
        if (listing == 2 && starting.tryHoldOwnerOnly(mark) == os::HeldFile::Outcome::Held) fs::create_directory(folder);
    };
    {
        const os::TempRun cleaner("PRUEBA");
        beforeListing = nullptr;
        EXPECT_GE(listings, 2) << "the start looked at no mark";
        // Either the run could not take its mark (it makes another), or its folder stayed.
        EXPECT_FALSE(starting.held()) << "a run took a mark that the cleaner was about to remove";
        EXPECT_TRUE(!starting.held() || fs::exists(folder)) << "a live run's folder went";
        EXPECT_FALSE(fs::exists(mark)) << "the cleaner removes the mark it took";
    }
    starting.release();
    EXPECT_TRUE(namesIn(watched).empty());
}

// Many runs started at once, each starting again and again, each checking that what it made is
// still there before it ends; every listing waits a little, so that the windows are wide.
TEST_F(RunsAtOnce, RunsStartedAtOnceNeverLoseTheirFiles) {
    const auto lost = testing_support::atOnce(8, [](int) {
        beforeListing = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        int files = 0;
        for (int i = 0; i < 40; ++i) {
            os::TempRun run("PRUEBA");
            const fs::path folder = run.createFolder(), file = run.create(".MDB");
            std::ofstream(folder / "hoja.txt") << "page";
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            if (!fs::exists(folder / "hoja.txt") || !fs::exists(file)) ++files;
        }
        return std::to_string(files);
    });
    EXPECT_EQ(lost, std::vector<std::string>(8, "0")) << "files lost by each run";
    EXPECT_TRUE(namesIn(watched).empty());
}

}  // namespace
