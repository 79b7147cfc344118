// The user's temporary folder where another account holds every fixed name and has filled the
// shared temporary folder with names: a program and the programs it starts work in one folder,
// and the shared folder is listed at most once. The listings are counted by the interposed
// opendir and fdopendir of this test program, which also plays the started program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "FolderListings.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/os/TempFiles.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t Other = 65534;
constexpr const char* Report = "TELVO_TEST_FOLDER_REPORT";

// This program started by the test: the folder its calls work out, and how many times it listed
// the shared temporary folder, written to the file $TELVO_TEST_FOLDER_REPORT names.
TEST(StartedProgram, DISABLED_ReportsItsTemporaryFolderAndItsListings) {
    const char* report = std::getenv(Report);
    if (!report) GTEST_SKIP();
    interposed::folderListings().folder = fs::canonical(os::systemTemporaryFolder());
    std::string folders;
    for (int call = 0; call < 3; ++call) folders += os::userTempFolder().string() + "\n";
    std::ofstream(report) << folders << interposed::folderListings().count;
}

class CrowdedTemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give names to another account";
        for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TELVO_TMP_FOLDER"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        setenv("TMPDIR", temp.path().c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("TELVO_TMP_FOLDER");
        // A cache folder that is not the user's: no way out there either.
        const fs::path cache = outside.path() / "cache";
        fs::create_directory(cache);
        ASSERT_EQ(::chown(cache.c_str(), Other, Other), 0);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);

        const std::string ours = "telvo-" + std::to_string(::getuid());
        for (int number = 0; number <= 9; ++number) {
            const fs::path folder = temp.path() / (number == 0 ? ours : ours + "." + std::to_string(number));
            fs::create_directory(folder);
            ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
            ASSERT_EQ(::chown(folder.c_str(), Other, Other), 0);
        }
        for (int number = 0; number < 20000; ++number) {
            const fs::path file = temp.path() / (ours + ".p" + std::to_string(number));
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0) << file;
            ASSERT_EQ(::fchown(fd, Other, Other), 0);
            ::close(fd);
        }
        interposed::folderListings().folder = fs::canonical(temp.path());
        interposed::folderListings().count = 0;
    }
    void TearDown() override {
        interposed::folderListings().folder.clear();
        for (const char* name : {"TMPDIR", "XDG_CACHE_HOME"}) unsetenv(name);
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    }

    testing_support::TempDir temp, outside;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(CrowdedTemporaryFolder, AProgramAndTheProgramsItStartsShareOneFolderListedAtMostOnce) {
    const fs::path folder = os::userTempFolder();
    EXPECT_EQ(folder.parent_path(), temp.path());
    EXPECT_EQ(::access(folder.c_str(), W_OK), 0);
    for (int call = 0; call < 5; ++call) EXPECT_EQ(os::userTempFolder(), folder);
    {
        os::TempRun run("PRUEBA");
        EXPECT_EQ(run.create(".MDB").parent_path(), folder);
        EXPECT_EQ(os::createUniqueFile("QKM", ".txt").parent_path(), folder);
    }
    const int listings = interposed::folderListings().count;
    EXPECT_LE(listings, 1);

    for (int started = 0; started < 2; ++started) {
        const fs::path report = outside.path() / ("report" + std::to_string(started));
        setenv(Report, report.c_str(), 1);
        const auto result = os::runProcess(
            "/proc/self/exe", {"--gtest_filter=StartedProgram.*", "--gtest_also_run_disabled_tests"});
        unsetenv(Report);
        EXPECT_EQ(result.exitCode, 0);
        std::ifstream lines(report);
        std::string line;
        for (int call = 0; call < 3; ++call) {
            ASSERT_TRUE(std::getline(lines, line)) << "the started program wrote no report";
            EXPECT_EQ(line, folder.string()) << "call " << call << " of started program " << started;
        }
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, "0") << "listings of the shared folder by started program " << started;
    }
    EXPECT_EQ(interposed::folderListings().count, listings) << "listed again to start a program";
}

}  // namespace
