// A path opened with no link at any step: a link anywhere on it, the last name included, fails
// the open and nothing is made or read through it, whether the system resolves the path in one
// call or it is walked one folder at a time. And the real path such an open is given: links
// followed only where nobody else could have put them.
#include "platform/os/WithoutLinks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using Opener = std::function<int(const char*, int, mode_t)>;

// One way of opening, with the name that a failed check shows. The tests run the same cases
// through each entry and expect the same errno from both.
struct Resolver {
    const char* name;
    Opener open;
};

const Resolver resolvers[] = {
    {"the system's", [](const char* p, int f, mode_t m) { return os::openWithoutLinks(p, f, m); }},
    {"the walk", [](const char* p, int f, mode_t m) { return os::openWithoutLinksByWalk(p, f, m); }},
};

// errno of the open, 0 when it opened.
int outcome(const Opener& open, const std::string& path, int flags, mode_t mode = 0) {
    // O_CLOEXEC is added here, so the cases list just the flags they are about.
    const int fd = open(path.c_str(), flags | O_CLOEXEC, mode);
    // errno is read straight after the failed open, before another call can change it.
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

// Lays out a plain file under "a b/.c.d", a folder elsewhere with a file of its own, and three
// links into that folder: to the folder, to its file and to a name that does not exist. Whatever
// is made through a link therefore turns up in elsewhere, where a test can see it.
class WithoutLinks : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(base / "a b" / ".c.d");
        std::ofstream(base / "a b" / ".c.d" / "f") << "ours";
        fs::create_directory(elsewhere);
        std::ofstream(elsewhere / "f") << "theirs";
        fs::create_directory_symlink(elsewhere, base / "folder link");
        fs::create_symlink(elsewhere / "f", base / "file link");
        // The target is missing on purpose: an open with O_CREAT that followed this link would
        // make elsewhere/new.
        fs::create_symlink(elsewhere / "new", base / "dangling");
    }
    testing_support::TempDir dir;
    // The temporary folder's own path may pass through a link, which would turn the plain cases
    // into ELOOP; canonical takes such links out. The members are initialised in this order, each
    // from the one before.
    fs::path base = fs::canonical(dir.path());
    fs::path elsewhere = base / "elsewhere";
};

TEST_F(WithoutLinks, OpensAPathWithoutLinksAndRefusesALinkAtAnyStep) {
    struct Caso {
        const char* name;
        std::string path;
        int flags;
        int expected;  // errno, 0 opened
    };
    // Its number goes into the /proc/self/fd case, so it has to stay open until the loops are
    // done.
    const int held = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // ELOOP is the usual answer to a link, but some flags are answered first. O_EXCL finds the
    // name taken, even by a dangling link, and gives EEXIST; O_CREAT with a closing separator
    // gives EISDIR, whether the name is a folder, a link or missing; O_TMPFILE without write
    // access gives EINVAL. The /proc case fails because the descriptor's entry there is itself a
    // link.
    const Caso casos[] = {
        {"a plain file through folders with dots and blanks", (base / "a b/.c.d/f").string(), O_RDONLY, 0},
        {"the same with . and ..", (base / "a b/./.c.d/../.c.d//f").string(), O_RDONLY, 0},
        {"the root folder", "/", O_RDONLY | O_DIRECTORY, 0},
        {"a folder held as a path", (base / "a b").string(), O_PATH | O_DIRECTORY, 0},
        {"a file made anew", (base / "a b/new").string(), O_RDWR | O_CREAT | O_EXCL, 0},
        {"a link at the name", (base / "file link").string(), O_RDONLY, ELOOP},
        {"a link at the name held as a path", (base / "file link").string(), O_PATH, ELOOP},
        {"a link to a folder held as a folder", (base / "folder link").string(), O_PATH | O_DIRECTORY, ELOOP},
        {"a link among the folders", (base / "folder link/f").string(), O_RDONLY, ELOOP},
        {"a file made through a linked folder", (base / "folder link/new").string(), O_RDWR | O_CREAT, ELOOP},
        {"a file made at a dangling link", (base / "dangling").string(), O_RDWR | O_CREAT, ELOOP},
        {"a file made exclusively at a dangling link", (base / "dangling").string(), O_RDWR | O_CREAT | O_EXCL, EEXIST},
        {"a file made with a closing separator", (base / "a b/new/").string(), O_RDWR | O_CREAT, EISDIR},
        {"a folder opened to make with a closing separator", (base / "a b/").string(), O_RDONLY | O_CREAT, EISDIR},
        {"a file made in a link with a closing separator", (base / "folder link/").string(), O_RDONLY | O_CREAT, EISDIR},
        {"an unnamed file that could not be written", (base / "a b").string(), O_TMPFILE | O_RDONLY, EINVAL},
        {"a folder held open, by its /proc link", "/proc/self/fd/" + std::to_string(held) + "/a b/.c.d/f", O_RDONLY,
         ELOOP},
        {"nothing there", (base / "a b/missing").string(), O_RDONLY, ENOENT},
    };
    for (const auto& resolver : resolvers) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(resolver.name) + ": " + caso.name);
            // The mode goes with every case, also with those that make nothing, where it must not
            // change the outcome.
            EXPECT_EQ(outcome(resolver.open, caso.path, caso.flags, 0600), caso.expected);
            // The exclusive case makes this file, and the second resolver would get EEXIST if it
            // stayed. Removing a name that is not there is no error.
            fs::remove(base / "a b" / "new");
        }
        // An errno alone would not show a file made before the open failed, so the folder behind
        // the links must still hold just its first file.
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(elsewhere), {}), std::vector<fs::path>{elsewhere / "f"})
            << "nothing made where the links lead";
    }
    ::close(held);
}

TEST_F(WithoutLinks, ARelativePathIsResolvedFromTheWorkingFolder) {
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process, so it is put back at the end; the EXPECT
    // checks do not leave the test early.
    fs::current_path(base / "a b");
    for (const auto& resolver : resolvers) {
        SCOPED_TRACE(resolver.name);
        EXPECT_EQ(outcome(resolver.open, ".c.d/f", O_RDONLY), 0);
        EXPECT_EQ(outcome(resolver.open, "../file link", O_RDONLY), ELOOP);
    }
    fs::current_path(before);
}

TEST_F(WithoutLinks, TheRealPathFollowsALinkOnlyInAFolderOfTheAccountsOwn) {
    // A folder of the office's group, where a group member may put links.
    fs::create_directory(base / "shared");
    ::chmod((base / "shared").c_str(), 02770);
    ::chown((base / "shared").c_str(), ::geteuid(), testing_support::GrupoPuestos);  // not the account's private group
    // These two links lead to the same places as the ones in base. What differs is the folder they
    // lie in, which its group may write to.
    fs::create_directory_symlink(elsewhere, base / "shared/_TmpCs");
    fs::create_symlink(elsewhere / "f", base / "shared/f");
    // This link lies in base, so it is followed; the links found behind it, in shared, are not.
    fs::create_directory_symlink(base / "shared", base / "to shared");
    const int held = ::open((base / "a b").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const std::string real = fs::canonical(elsewhere / "f").string();
    // Each pair is a path given and the path expected. "to shared/_TmpCs/f" shows both rules at
    // once: the first link is replaced by shared, the second stays as it is. "a b/new/f" does not
    // exist and still comes back as a path, not as a failure.
    const std::pair<std::string, std::string> casos[] = {
        {(base / "a b/.c.d/f").string(), (base / "a b/.c.d/f").string()},
        {(base / "a b/./.c.d/../.c.d/f").string(), (base / "a b/.c.d/f").string()},
        {(base / "file link").string(), real},
        {(base / "folder link/f").string(), real},
        {(base / "folder link/../a b/.c.d/f").string(), (base / "a b/.c.d/f").string()},
        {"/proc/self/fd/" + std::to_string(held) + "/.c.d/f", (base / "a b/.c.d/f").string()},
        {(base / "a b/new/f").string(), (base / "a b/new/f").string()},
        // The links a group member could have put are kept, for the open to refuse.
        {(base / "shared/_TmpCs/f").string(), (base / "shared/_TmpCs/f").string()},
        {(base / "shared/f").string(), (base / "shared/f").string()},
        {(base / "to shared/_TmpCs/f").string(), (base / "shared/_TmpCs/f").string()},
    };
    // The name real bound here hides the string above for this loop; the check further down uses
    // the string again.
    for (const auto& [dado, real] : casos) EXPECT_EQ(os::realPathWhereOwn(dado), real) << dado;
    ::close(held);

    const fs::path before = fs::current_path();
    // Entering through the link makes elsewhere the working folder, so "f" is the file there and
    // ".." leads to base.
    fs::current_path(base / "folder link");
    EXPECT_EQ(os::realPathWhereOwn("f"), real);
    EXPECT_EQ(os::realPathWhereOwn("../a b/.c.d/f"), (base / "a b/.c.d/f").string());
    fs::current_path(before);
}

}  // namespace
