// Placing a new file on a file system that has neither a rename that never replaces nor second
// names (hard links), as some shared folders are: renameat2 and linkat are interposed here.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "platform/os/AsideFile.h"
#include "platform/os/Paths.h"
#include "platform/vb/Error.h"
#include "support/ErrorOf.h"
#include "support/FileChecks.h"
#include "support/TempDir.h"

namespace {

// What the interposed calls answer; 0 passes the call on to the system.
int renameError = 0, linkError = 0;

// RTLD_NEXT skips this program's own definition and finds the following one, the system library's.
// A plain lookup of the name would give the interposed function, which would then call itself
// without end.
template <class Call>
Call systemCall(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// With renameError set the call fails before anything on disk is touched, so the code under test
// sees only the errno. The system's function is looked up once, at the first call passed on.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
    if (renameError != 0) {
        errno = renameError;
        return -1;
    }
    static const auto call = systemCall<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return call(fromFolder, from, toFolder, to, flags);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    if (linkError != 0) {
        errno = linkError;
        return -1;
    }
    static const auto call = systemCall<int (*)(int, const char*, int, const char*, int)>("linkat");
    return call(fromFolder, from, toFolder, to, flags);
}

namespace {

namespace fs = std::filesystem;
using testing_support::namesIn;

struct FileSystem {
    const char* name;
    int renameError, linkError;
};

// The errors hold until the end of the scope. Declared after the test's folder and before its
// aside files, this object goes after those files and before the folder, whose removal then meets
// the system's own calls.
struct Interposed {
    explicit Interposed(const FileSystem& fileSystem) {
        renameError = fileSystem.renameError;
        linkError = fileSystem.linkError;
    }
    ~Interposed() { renameError = linkError = 0; }
};

// EINVAL is the answer where the file system does not know the flag, ENOSYS where the system lacks
// the call. EPERM and EOPNOTSUPP both say that second names cannot be made.
constexpr FileSystem WithoutEither[] = {
    {"no flag, no links", EINVAL, EPERM},
    {"no renameat2, links not supported", ENOSYS, EOPNOTSUPP},
    {"no flag, links not supported", EINVAL, EOPNOTSUPP},
};

TEST(PlaceAsNewTarget, WithoutNoReplaceNorLinksAFreeNameIsTakenByARenameAndATakenOneIsLeft) {
    for (const FileSystem& fileSystem : WithoutEither) {
        SCOPED_TRACE(fileSystem.name);
        testing_support::TempDir dir;
        const fs::path target = dir.path() / "TELVON06.MDB";
        const Interposed interposed(fileSystem);
        // Both are written before either is placed, so the second finds the name taken only when
        // it comes to be placed.
        os::AsideFile first(target), second(target);
        first.write("first");
        second.write("second");
        EXPECT_TRUE(first.placeAsNewTarget());
        EXPECT_FALSE(second.placeAsNewTarget());
        EXPECT_EQ(os::readFile(target), "first");
        // The refused file keeps its contents under its aside name, which is why it can still be
        // placed under another name below.
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"TELVON06.MDB", second.path().filename().string()}));
        // Under a name of its own the second goes in too.
        EXPECT_TRUE(second.placeAsNewTarget(dir.path() / "TELVON06 (2).MDB"));
        EXPECT_EQ(os::readFile(dir.path() / "TELVON06 (2).MDB"), "second");
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"TELVON06.MDB", "TELVON06 (2).MDB"}));
    }
}

TEST(PlaceAsNewTarget, OtherFailuresOfTheSecondNameStillRaise) {
    testing_support::TempDir dir;
    // EINVAL rules out the rename, but EIO does not mean that links are missing. It has to come
    // out as an error and not lead to the plain rename of the cases above.
    const Interposed interposed({"links fail", EINVAL, EIO});
    os::AsideFile aside(dir.path() / "TELVON06.MDB");
    aside.write("x");
    EXPECT_EQ(testing_support::errorOf([&] { aside.placeAsNewTarget(); }), vb::err::DeviceIO);
    EXPECT_FALSE(fs::exists(dir.path() / "TELVON06.MDB"));
}

}  // namespace
