#include "platform/os/OpenFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/vb/Error.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::errorOf;

TEST(OpenFolder, TakesAFolderOnlyWhereARealFolderIsOrCanBeMade) {
    testing_support::TempDir dir;
    fs::create_directory(dir.path() / "standing");
    std::ofstream(dir.path() / "file") << "x";
    fs::create_directory(dir.path() / "elsewhere");
    fs::create_directory_symlink(dir.path() / "elsewhere", dir.path() / "link");
    ::mkfifo((dir.path() / "fifo").c_str(), 0600);

    const os::OpenFolder work(dir.path());
    EXPECT_TRUE(work.take("new").isOpen());
    EXPECT_TRUE(fs::is_directory(dir.path() / "new"));
    EXPECT_TRUE(work.take("standing").isOpen());
    for (const char* planted : {"file", "link", "fifo"}) {
        EXPECT_EQ(errorOf([&] { (void)work.take(planted); }), vb::err::PathFileAccess) << planted;
        EXPECT_EQ(errorOf([&] { (void)work.openChild(planted); }), vb::err::PathFileAccess) << planted;
    }
    EXPECT_NE(errorOf([&] { (void)work.openChild("absent"); }), 0);
    EXPECT_TRUE(fs::is_empty(dir.path() / "elsewhere"));
}

TEST(OpenFolder, FollowsTheFolderItOpenedWhenItsNameIsSwappedForALink) {
    testing_support::TempDir dir;
    const os::OpenFolder work(dir.path());
    const os::OpenFolder taken = work.take("_TmpCs");
    fs::create_directory(dir.path() / "other");
    fs::rename(dir.path() / "_TmpCs", dir.path() / "moved");
    fs::create_directory_symlink(dir.path() / "other", dir.path() / "_TmpCs");

    EXPECT_EQ(taken.realPath(), fs::canonical(dir.path() / "moved"));
    EXPECT_EQ(taken.realPathOf("RERARI06.MDB"), fs::canonical(dir.path() / "moved") / "RERARI06.MDB");
    EXPECT_EQ(taken.shownPathOf("RERARI06.MDB"), dir.path() / "_TmpCs" / "RERARI06.MDB");
    std::ofstream(taken.handlePathOf("RERARI06.MDB")) << "x";
    EXPECT_TRUE(fs::exists(dir.path() / "moved" / "RERARI06.MDB"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "other"));
}

}  // namespace
