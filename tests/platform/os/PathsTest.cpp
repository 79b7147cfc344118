/*
 * Exercises path joining, name patterns, folder listing, atomic writes and the choice of temporary
 * and settings folders, by calling the os functions on real folders and comparing names, contents,
 * modes and error numbers. The plain Paths tests need no special account. The OtherAccount fixture
 * needs effective user 0, because it gives folders to other accounts; AnotherAccountsNames builds
 * on it and asks its questions from processes running as an ordinary user. Both fixtures steer the
 * choice of folder through environment variables, which are shared by the whole process, so
 * changes go through set() and TearDown puts the old values back. Tests that need a second program
 * start this same executable again and read its answer from a report file.
 */
#include "platform/os/Paths.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/os/Process.h"
#include "platform/os/TempFiles.h"
#include "platform/vb/Error.h"
#include "support/AtOnce.h"
#include "support/ChildProcess.h"
#include "support/ErrorOf.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

using testing_support::errorOf;
using testing_support::modeOf;
using testing_support::TempDir;
namespace fs = std::filesystem;

TEST(Paths, JoinUsesThePlatformSeparatorOnce) {
    // Backslashes count as separators in the folder and in the name, and a separator on both sides
    // collapses to one: "/data" with "/a.ini" gives "/data/a.ini". An empty side adds no separator
    // at all, so "" with "a.ini" stays relative.
    struct Case {
        const char *folder, *name, *expected;
    } cases[] = {
        {"C:\\DIR", "A.TXT", "C:/DIR/A.TXT"}, {"/data/", "sub\\a.ini", "/data/sub/a.ini"},
        {"/data", "/a.ini", "/data/a.ini"},   {"/", "a.ini", "/a.ini"},
        {"", "a.ini", "a.ini"},               {"/data", "", "/data"},
        {"rel", "Mixed Case.QVD", "rel/Mixed Case.QVD"},
    };
    for (const auto& c : cases) EXPECT_EQ(os::joinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
}

TEST(Paths, PatternsMatchWithoutRegardToCase) {
    // Three cases go beyond plain wildcards: "*.*" also takes "README", which has no dot; a
    // semicolon separates alternatives; and "*ab" on "abcab" needs the star to try again, since
    // stopping at the first "ab" would leave "cab" unmatched. The "año" pair needs case folding
    // beyond ASCII.
    struct Case {
        const char *name, *pattern;
        bool matches;
    } cases[] = {
        {"datos.qvd", "*.QVD", true},    {"DATOS.QVD", "*.qvd", true},    {"datos.qvd.bak", "*.QVD", false},
        {"año.txt", "AÑO.*", true},      {"README", "*.*", true},         {"a1.txt", "a?.txt", true},
        {"a12.txt", "a?.txt", false},    {"x.dat", "*.txt;*.dat", true}, {"x.doc", "*.txt;*.dat", false},
        {"abcab", "*ab", true},
    };
    for (const auto& c : cases) EXPECT_EQ(os::matchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(Paths, ListFilesGivesMatchingPlainFilesSortedByName) {
    TempDir dir;
    // In byte order "C.Qvd" would come before "a.qvd", so the expected list also fixes that
    // sorting ignores case. ".hidden.qvd" matches the pattern and is still left out.
    for (const char* name : {"b.QVD", "a.qvd", "C.Qvd", "d.txt", ".hidden.qvd"}) std::ofstream(dir.file(name)) << "x";
    // The folder's name matches the pattern, so only its kind keeps it off the list.
    fs::create_directory(dir.path() / "folder.qvd");
    std::vector<std::string> names;
    for (const auto& path : os::listFiles(dir.path(), "*.QVD")) names.push_back(path.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"a.qvd", "b.QVD", "C.Qvd"}));
    // A folder that does not exist is an empty list, not an error; the folder test below draws the
    // line at a path that exists but is no folder.
    EXPECT_TRUE(os::listFiles(dir.path() / "absent", "*.*").empty());
}

TEST(Paths, ListFoldersGivesVisibleSubFoldersAndAFolderThatCannotBeReadRaises) {
    TempDir dir;
    // "A" between lower-case names checks the order, and the dotted name checks that hidden
    // folders are left out.
    for (const char* name : {"b", "A", "c", ".oculta"}) fs::create_directory(dir.path() / name);
    std::ofstream(dir.file("fichero")) << "x";
    std::vector<std::string> names;
    for (const auto& path : os::listFolders(dir.path())) names.push_back(path.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_TRUE(os::listFolders(dir.path() / "absent").empty());
    // A file is no folder to read: the failure is not an empty list.
    EXPECT_NE(errorOf([&] { os::listFiles(dir.file("fichero"), "*"); }), 0);
    EXPECT_NE(errorOf([&] { os::listFolders(dir.file("fichero")); }), 0);
}

TEST(Paths, FindIgnoringCaseTakesTheExactNameFirstAndOtherwiseAnyCase) {
    TempDir dir;
    fs::create_directories(dir.path() / "Lib" / "m190");
    std::ofstream(dir.path() / "Lib" / "m190" / "Pagina1.svg") << "x";
    // These two names differ only in case, so the test needs a file system that tells them apart.
    // Asking for "lib/M190/EXACTA.SVG" has to settle the folders without regard to case and then
    // still prefer the file spelled exactly so.
    std::ofstream(dir.path() / "Lib" / "m190" / "exacta.SVG") << "x";
    std::ofstream(dir.path() / "Lib" / "m190" / "EXACTA.SVG") << "x";
    struct Case {
        const char *relative, *expected;
    } cases[] = {
        {"LIB/M190/PAGINA1.SVG", "Lib/m190/Pagina1.svg"}, {"Lib/m190/Pagina1.svg", "Lib/m190/Pagina1.svg"},
        {"lib/M190/EXACTA.SVG", "Lib/m190/EXACTA.SVG"},   {"LIB/M190", "Lib/m190"},
        {"LIB/M190/OTRA.SVG", ""},                        {"LIB/../Lib/m190/Pagina1.svg", ""},
        {"/etc/passwd", ""},
    };
    for (const auto& c : cases) {
        const fs::path found = os::findIgnoringCase(dir.path(), c.relative);
        // An empty expected text stands for "nothing found". It is turned into an empty path by
        // hand, because joining it to the folder would give the folder with a trailing separator.
        // The rows with ".." and with a full path expect this too, although both could name
        // existing files.
        EXPECT_EQ(found, *c.expected ? dir.path() / c.expected : fs::path()) << c.relative;
    }
}

TEST(Paths, AtomicWritesReplaceTheFileAndKeepOrRestrictItsMode) {
    using Writer = std::function<void(const fs::path&, std::string_view, bool)>;
    // The copies take their bytes from a file outside the folder.
    TempDir sources;
    // Turns a copy function into a Writer so that one set of checks serves every form. The
    // function pointer is captured by value because the parameter is gone once this returns; the
    // sources folder is captured by reference and has to outlive the writers.
    const auto copying = [&](void (*copy)(const fs::path&, const fs::path&, bool)) {
        return Writer([&sources, copy](const fs::path& to, std::string_view bytes, bool ownerOnly) {
            const fs::path from = sources.path() / "from";
            os::writeFileAtomically(from, bytes);
            copy(from, to, ownerOnly);
        });
    };
    // The streaming form takes its bytes two at a time.
    const Writer streaming([](const fs::path& to, std::string_view bytes, bool ownerOnly) {
        os::writeFileAtomicallyFrom(
            to,
            [bytes](char* buffer, std::size_t room) mutable {
                // Gives at most two bytes a call and never more than the buffer holds. "new" goes
                // out as "ne", then "w", then 0 bytes, which ends the stream. The lambda is
                // mutable because its view of the bytes shrinks with each call.
                const std::size_t n = std::min({bytes.size(), room, std::size_t{2}});
                bytes.copy(buffer, n);
                bytes.remove_prefix(n);
                return n;
            },
            ownerOnly);
    });
    for (const Writer& write : {Writer(&os::writeFileAtomically), Writer(&os::writeWorkingFile),
                                copying(&os::copyFileAtomically), copying(&os::copyWorkingFile), streaming}) {
        TempDir dir;
        const fs::path shared = dir.path() / "shared.ini";
        std::ofstream(shared) << "old";
        ::chmod(shared.c_str(), 0640);
        // The file exists with mode 0640 and ownerOnly is false, so the replacement has to carry
        // the old mode over rather than take a default one.
        write(shared, "new", false);
        EXPECT_EQ(os::readFile(shared), "new");
        EXPECT_EQ(modeOf(shared), 0640u);

        const fs::path personal = dir.path() / "handover.txt";
        // The length 3 is given explicitly, since a string built from the literal alone would stop
        // at the zero byte. The file is new here, and ownerOnly has to give it mode 0600.
        write(personal, std::string("a\0b", 3), true);
        EXPECT_EQ(os::readFile(personal), std::string("a\0b", 3));
        EXPECT_EQ(modeOf(personal), 0600u);
        // The two files are the ones written above; a visible work file left behind would make it
        // three.
        EXPECT_EQ(os::listFiles(dir.path(), "*").size(), 2u) << "no file left aside";
        // A missing parent folder is reported and not created, whichever writer is used.
        EXPECT_EQ(errorOf([&] { write(dir.path() / "no" / "a.txt", "x", false); }), vb::err::PathNotFound);
    }
}

TEST(Paths, AStreamedWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    TempDir dir;
    const fs::path file = dir.path() / "data.txt";
    std::ofstream(file) << "old";
    int blocks = 0;
    EXPECT_THROW(os::writeFileAtomicallyFrom(file,
                                             [&](char* buffer, std::size_t) -> std::size_t {
                                                 // The first call delivers one byte, so writing has
                                                 // begun when the second call throws. The exception
                                                 // has to reach the caller with its own type, and the
                                                 // byte 'n' must not show up in the target.
                                                 if (++blocks > 1) throw std::runtime_error("source failed");
                                                 buffer[0] = 'n';
                                                 return 1;
                                             }),
                 std::runtime_error);
    EXPECT_EQ(os::readFile(file), "old");
    EXPECT_EQ(os::listFiles(dir.path(), "*").size(), 1u) << "no file left aside";
}

TEST(Paths, FileErrorsRaiseTheRuntimeNumbers) {
    TempDir dir;
    // A missing file and a missing folder have different numbers: reading "absent" in an existing
    // folder is FileNotFound, while writing below the missing folder "no" is PathNotFound.
    EXPECT_EQ(errorOf([&] { os::readFile(dir.path() / "absent"); }), vb::err::FileNotFound);
    EXPECT_EQ(errorOf([&] { os::writeFileAtomically(dir.path() / "no" / "a.txt", "x"); }), vb::err::PathNotFound);
}

TEST(Paths, ProgramAndWindowsFolders) {
    // Ties the test to the executable's name: it has to be built as test_platform_os, in the
    // folder that programFolder() reports.
    EXPECT_TRUE(fs::exists(os::programFolder() / "test_platform_os"));
    TempDir dir;
    const fs::path windir = dir.path() / "WINDOWS";
    const char* previous = std::getenv("TELVO_WINDIR");
    // Copied before the variable is changed, because the pointer from getenv may no longer hold
    // the old value after setenv.
    const std::string saved = previous ? previous : "";
    setenv("TELVO_WINDIR", windir.c_str(), 1);
    EXPECT_EQ(os::windowsFolder(), windir);
    EXPECT_TRUE(fs::is_directory(windir));  // created on demand
    if (previous)
        setenv("TELVO_WINDIR", saved.c_str(), 1);
    else
        unsetenv("TELVO_WINDIR");
}

TEST(Paths, TemporaryFilesAreUniqueAndPrivate) {
    const fs::path temp = os::userTempFolder();
    EXPECT_EQ(modeOf(temp), 0700u);
    const fs::path first = os::createUniqueFile("QKM", ".txt");
    const fs::path second = os::createUniqueFile("QKM", ".txt");
    EXPECT_NE(first, second);
    for (const auto& file : {first, second}) {
        EXPECT_EQ(file.parent_path(), temp);
        EXPECT_EQ(file.extension(), ".txt");
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // check; a miss gives npos, which differs from 0.
        EXPECT_EQ(file.filename().string().rfind("QKM", 0), 0u);
        // The call creates the file as well as choosing the name. An existing empty file holds the
        // name until the caller writes to it, and the caller has to remove it, as the loop does.
        EXPECT_EQ(fs::file_size(file), 0u);
        EXPECT_EQ(modeOf(file), 0600u);
        fs::remove(file);
    }
    TempDir dir;
    const fs::path inFolder = os::createUniqueFile("../x", ".tmp", dir.path());
    EXPECT_EQ(inFolder.parent_path(), dir.path());  // the prefix cannot leave the folder
    const fs::path folder = os::createUniqueFolder("trabajo");
    EXPECT_EQ(modeOf(folder), 0700u);
    fs::remove(folder);
}

// This test program started by the user's program: it writes the temporary folder it works
// out to the file $TELVO_TEST_FOLDER_REPORT names.
TEST(StartedProgram, DISABLED_ReportsItsTemporaryFolder) {
    // The DISABLED_ prefix keeps this out of ordinary runs, and without the variable it skips even
    // when disabled tests are asked for. Only folderOfAStartedProgram() sets the variable.
    const char* report = std::getenv("TELVO_TEST_FOLDER_REPORT");
    if (!report) GTEST_SKIP();
    std::ofstream(report) << os::userTempFolder().string();
}

// Starts this test program as such a program, through the platform's process start: the folder
// it worked out, or what went wrong.
std::string folderOfAStartedProgram(const fs::path& report) {
    // Set before the start so that the new program inherits it, and cleared straight afterwards so
    // that later children do not.
    setenv("TELVO_TEST_FOLDER_REPORT", report.c_str(), 1);
    // /proc/self/exe names the running executable, wherever it was built. The filter picks the one
    // reporting test, and the second option is needed because that test carries the DISABLED_
    // prefix.
    const os::ProcessResult result =
        os::runProcess("/proc/self/exe", {"--gtest_filter=StartedProgram.*", "--gtest_also_run_disabled_tests"});
    unsetenv("TELVO_TEST_FOLDER_REPORT");
    // The text "exit N" cannot equal a folder's full path, so a caller that compares the result
    // sees the failure and its code.
    if (result.exitCode != 0) return "exit " + std::to_string(result.exitCode);
    std::ifstream in(report);
    std::string folder;
    std::getline(in, folder);
    fs::remove(report);
    return folder;
}

// Names in a temporary folder of the test's own that another account made, open to all; and the
// environment that decides the user's folders, set for the test and put back after it.
class OtherAccount : public ::testing::Test {
protected:
    static constexpr uid_t Other = 65534;

    void SetUp() override {
        // Skipping here keeps the test body from running. TearDown still runs, and finds nothing
        // saved to put back.
        if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a folder to another account";
        set("TMPDIR", temp.path().c_str());
        set("XDG_RUNTIME_DIR", nullptr);
        set("TELVO_TMP_FOLDER", nullptr);
        // A cache folder that is not the user's, so that it offers no way out.
        ASSERT_EQ(::chown(othersCache.path().c_str(), Other, Other), 0);
        set("XDG_CACHE_HOME", othersCache.path().c_str());
    }
    void TearDown() override {
        // An empty optional means the variable did not exist before the test, so it is removed
        // rather than set to an empty text.
        for (const auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    // Sets a variable, or removes it when value is null, and remembers what it held before the
    // test. Only the first call for a name saves: XDG_CACHE_HOME is set in SetUp and again in some
    // tests, and TearDown still has to restore the value from before SetUp.
    void set(const std::string& name, const char* value) {
        if (!saved.count(name)) {
            const char* before = std::getenv(name.c_str());
            saved[name] = before ? std::optional<std::string>(before) : std::nullopt;
        }
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

    fs::path takenByOther(const std::string& name) {
        const fs::path folder = temp.path() / name;
        fs::create_directory(folder);
        // The mode is set separately because the umask can take bits away when the folder is
        // created.
        EXPECT_EQ(::chmod(folder.c_str(), 0777), 0);
        EXPECT_EQ(::chown(folder.c_str(), Other, Other), 0);
        return folder;
    }

    static void expectOurPrivateFolder(const fs::path& folder) {
        struct stat info {};
        // lstat looks at the name itself, so a symbolic link to a suitable folder fails the
        // S_ISDIR check instead of passing for its target.
        ASSERT_EQ(::lstat(folder.c_str(), &info), 0) << folder;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_uid, ::getuid());
        EXPECT_EQ(modeOf(folder), 0700u);
    }

    TempDir temp, othersCache;
    const std::string ours = "telvo-" + std::to_string(::getuid());
    std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(OtherAccount, ATemporaryFolderThatAnotherAccountMadeGivesWayToAPrivateOneOfOurOwn) {
    // Our name, and the first of the fallback names, both made by the other account.
    const fs::path taken = takenByOther(ours), lookalike = takenByOther(ours + ".1");
    const fs::path own = os::userTempFolder();
    // The plain name and ".1" are taken, so ".2" is the first one free.
    EXPECT_EQ(own, temp.path() / (ours + ".2"));
    expectOurPrivateFolder(own);
    // One folder for every user of it, in this program and the next.
    EXPECT_EQ(os::userTempFolder(), own);
    const pid_t next = ::fork();
    // The child leaves through _exit so that it runs neither the destructors copied from this
    // process, which would act on the same temporary folders, nor the rest of the test run. Its
    // exit code carries the comparison back.
    if (next == 0) ::_exit(os::userTempFolder() == own ? 0 : 1);
    // Starting from -1 makes a failed wait count as a failure, since WIFEXITED is false for that
    // value.
    int status = -1;
    ::waitpid(next, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(os::createUniqueFile("QKM", ".txt").parent_path(), own);
    EXPECT_EQ(os::createUniqueFolder("trabajo").parent_path(), own);
    {
        os::TempRun run("PRUEBA");
        EXPECT_EQ(run.create(".MDB").parent_path(), own);
    }
    // Nothing may have been written into the other account's folders along the way, not only
    // returned from them.
    EXPECT_TRUE(fs::is_empty(taken));
    EXPECT_TRUE(fs::is_empty(lookalike));
}

TEST_F(OtherAccount, ACacheFolderLeftByAnEarlierRunNeverPassesOverTheTemporaryFolder) {
    // An earlier run fell back to the user's cache folder; this one has a temporary folder where
    // its own name can be made.
    TempDir cache;
    // This folder is ready for use, owned by the running account and private, so only the order of
    // preference can make the temporary folder win.
    fs::create_directory(cache.path() / "telvo-tmp");
    ASSERT_EQ(::chmod((cache.path() / "telvo-tmp").c_str(), 0700), 0);
    set("XDG_CACHE_HOME", cache.path().c_str());
    EXPECT_EQ(os::userTempFolder(), temp.path() / ours);
    // Where every fixed name is another account's, the cache folder is the way out.
    TempDir crowded;
    set("TMPDIR", crowded.path().c_str());
    // Takes ten names: number 0 is the name without a suffix, and 1 to 9 add ".1" to ".9".
    for (int number = 0; number <= 9; ++number) {
        const fs::path name = crowded.path() / (number ? ours + "." + std::to_string(number) : ours);
        fs::create_directory(name);
        ASSERT_EQ(::chown(name.c_str(), Other, Other), 0);
    }
    EXPECT_EQ(os::userTempFolder(), cache.path() / "telvo-tmp");
}

TEST_F(OtherAccount, ProgramsStartedAtOnceShareOneFallbackFolder) {
    takenByOther(ours);
    const auto folders = testing_support::atOnce(8, [](int) { return os::userTempFolder().string(); });
    ASSERT_EQ(folders.size(), 8u);
    // The set folds eight equal answers into one, so a single program that chose differently would
    // show. The listing below also catches a program that made a further folder and then did not
    // use it.
    EXPECT_EQ(std::set<std::string>(folders.begin(), folders.end()), std::set<std::string>{temp.file(ours + ".1")});
    EXPECT_EQ(testing_support::namesIn(temp.path()), (std::set<std::string>{ours, ours + ".1"}));
}

TEST_F(OtherAccount, TheFallbackStaysTheFolderOnceTheOtherAccountsIsGoneSoWhatKilledRunsLeftThereGoes) {
    const fs::path taken = takenByOther(ours);
    const fs::path own = os::userTempFolder();
    // The run is created with new and never deleted, so no destructor clears up and its files stay
    // as a killed program would leave them.
    testing_support::killedWhile([] { std::ofstream((new os::TempRun("PRUEBA"))->create(".MDB")) << "left"; });
    const std::set<std::string> left = testing_support::namesIn(own);
    ASSERT_EQ(left.size(), 2u) << "the killed run's mark and file";
    fs::remove(taken);
    // The plain name is free again, yet the existing ".1" has to stay the choice. Moving back
    // would leave the killed run's files in a folder that no later run looks at.
    EXPECT_EQ(os::userTempFolder(), own);
    {
        // Starting a run is what clears the leftovers, so they are checked while it is still
        // alive. After the block its own files have to be gone too, which leaves the folder empty.
        os::TempRun next("PRUEBA");
        for (const auto& name : left) EXPECT_FALSE(fs::exists(own / name)) << name;
    }
    EXPECT_TRUE(fs::is_empty(own));
    EXPECT_FALSE(fs::exists(taken));
}

TEST_F(OtherAccount, AWindowsFolderInTheTemporaryFolderIsOurOwnToo) {
    // With these three unset there is no configured settings folder and no home, so the choice
    // falls to the temporary folder.
    for (const char* name : {"TELVO_WINDIR", "XDG_CONFIG_HOME", "HOME"}) set(name, nullptr);
    const std::string windows = "telvo-windows-" + std::to_string(::getuid());
    EXPECT_EQ(os::windowsFolder(), temp.path() / windows);
    expectOurPrivateFolder(temp.path() / windows);
    fs::remove(temp.path() / windows);
    const fs::path taken = takenByOther(windows);
    // A file placed in advance in the taken folder: going on to ".1" keeps its contents from being
    // read as the user's settings.
    std::ofstream(taken / "QVD.INI") << "[Planted]";
    const fs::path own = os::windowsFolder();
    EXPECT_EQ(own, temp.path() / (windows + ".1"));
    expectOurPrivateFolder(own);
}

// The temporary folder as an ordinary account meets it: shared by all like /tmp (sticky, open
// to all), where another account has made names first. The checks run in children that are
// the user; the names are planted by the other account.
class AnotherAccountsNames : public OtherAccount {
protected:
    static constexpr uid_t User = testing_support::CuentaA;

    void SetUp() override {
        OtherAccount::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // lines below would still run.
        if (IsSkipped()) return;
        ASSERT_EQ(::chmod(temp.path().c_str(), 01777), 0);
        usersOwn(elsewhere);
    }

    // A folder of the other account, open to all.
    void planted(const std::string& name) {
        const fs::path folder = temp.path() / name;
        // mkdir fails on a name that already exists, so a name planted twice stops here instead of
        // quietly changing the owner of an existing folder.
        ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0) << folder;
        ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
        ASSERT_EQ(::chown(folder.c_str(), testing_support::CuentaAjena, testing_support::GrupoAjeno), 0);
    }
    // A link of the other account to a folder of the user's own.
    void linkToUsers(const std::string& name) {
        const fs::path link = temp.path() / name;
        ASSERT_EQ(::symlink(elsewhere.c_str(), link.c_str()), 0) << link;
        // lchown changes the link itself; chown would follow it and give away the user's folder
        // behind it.
        ASSERT_EQ(::lchown(link.c_str(), testing_support::CuentaAjena, testing_support::GrupoAjeno), 0);
    }
    // The user's name and the fixed fallback names after it (the last round walked a thousand),
    // the other account's: folders, and here and there a link to a folder of the user's.
    void plantAll(const std::string& name, int fallbacks = 1000) {
        planted(name);
        // Every seventh name from 3 on is a link: 3, 10, 17 and so forth. With 9 fallbacks only
        // ".3" is one. The default of 1000 makes 1001 names with the plain one.
        for (int number = 1; number <= fallbacks; ++number)
            number % 7 == 3 ? linkToUsers(name + "." + std::to_string(number))
                            : planted(name + "." + std::to_string(number));
    }
    // Makes the folder if needed and gives it to the user with exactly this mode. The chmod after
    // creation makes the mode independent of the umask.
    void usersOwn(const fs::path& folder, mode_t mode = 0700) {
        fs::create_directories(folder);
        ASSERT_EQ(::chown(folder.c_str(), User, testing_support::GrupoPuestos), 0);
        ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
    }

    // Runs `work` as the user; what it raises becomes its text.
    static std::string asUser(const std::function<std::string()>& work) {
        return testing_support::comoCuenta(testing_support::Cuenta{User, {testing_support::GrupoPuestos}, 077}, [&] {
            try {
                return work();
            } catch (const std::exception& e) {
                // A raised error comes back as text that does not begin with "/", so callers can
                // tell it from a folder's full path.
                return std::string("raised: ") + e.what();
            }
        });
    }
    // The folder is one the user alone can use: a folder, not a link, of the user, owner-only.
    static void expectUsersPrivateFolder(const fs::path& folder) {
        struct stat info {};
        ASSERT_EQ(::lstat(folder.c_str(), &info), 0) << folder;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << folder;
        EXPECT_EQ(info.st_uid, User) << folder;
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
    }

    // These are only names: SetUp creates elsewhere, while runtime exists only in tests that call
    // usersOwn on it. They can be built from temp because the base class's members are constructed
    // first.
    const std::string users = "telvo-" + std::to_string(User);
    const fs::path elsewhere = temp.path() / "elsewhere";
    const fs::path runtime = temp.path() / "run";
};

TEST_F(AnotherAccountsNames, AThousandAndOneNamesTakenLeaveTheUserAFolderOfItsOwn) {
    usersOwn(runtime);
    for (const char* name : {"TELVO_WINDIR", "XDG_CONFIG_HOME", "HOME"}) set(name, nullptr);
    // The temporary folder, and the settings folder of a user without a home, chosen the same way.
    for (const bool windows : {false, true}) {
        const std::string name = windows ? "telvo-windows-" + std::to_string(User) : users;
        plantAll(name);
        // Both functions take no arguments and return a path, so one loop can test either. The
        // TempRun check below applies only to the temporary folder, as that is where runs keep
        // their files.
        const auto folderOf = windows ? &os::windowsFolder : &os::userTempFolder;
        for (const bool runtimeFolder : {false, true}) {
            SCOPED_TRACE(name + (runtimeFolder ? " with" : " without") + " a runtime folder");
            set("XDG_RUNTIME_DIR", runtimeFolder ? runtime.c_str() : nullptr);
            const std::string found = asUser([&] {
                const fs::path folder = folderOf();
                if (!windows) {
                    os::TempRun run("PRUEBA");
                    if (run.create(".MDB").parent_path() != folder) return std::string("a run elsewhere");
                }
                return folder.string();
            });
            // This has to stop the test, because found goes to remove_all further down, and an
            // error text would be taken there as a relative path.
            ASSERT_EQ(found.find('/'), 0u) << found;
            expectUsersPrivateFolder(found);
            if (runtimeFolder)
                EXPECT_EQ(fs::path(found), runtime / (windows ? "telvo-windows" : "telvo"));
            else
                EXPECT_EQ(fs::path(found).parent_path(), temp.path());
            // Later programs of the user find the same folder, and the run left nothing there.
            EXPECT_EQ(asUser([&] { return folderOf().string(); }), found);
            EXPECT_TRUE(fs::is_empty(found));
            // Each round has to start without the folder of the round before, or the next choice
            // could simply find it again.
            fs::remove_all(found);
        }
        // elsewhere is the target of the planted links, so its being empty shows that nothing was
        // written through one of them.
        EXPECT_TRUE(fs::is_empty(elsewhere));
        EXPECT_TRUE(fs::is_empty(temp.path() / name));
    }
}

TEST_F(AnotherAccountsNames, WithARuntimeFolderProgramsStartedTogetherShareIt) {
    planted(users);
    usersOwn(runtime);
    set("XDG_RUNTIME_DIR", runtime.c_str());
    const auto folders = testing_support::atOnce(8, [](int) {
        // Each process has to become the user before it asks, since the folder's name and its
        // ownership check depend on the account.
        testing_support::hacerseCuenta(testing_support::Cuenta{User, {testing_support::GrupoPuestos}, 077});
        return os::userTempFolder().string();
    });
    EXPECT_EQ(std::set<std::string>(folders.begin(), folders.end()),
              std::set<std::string>{(runtime / "telvo").string()});
    // Lists everything in the temporary folder: a ".1" made by a program that overlooked the
    // runtime folder would appear here.
    EXPECT_EQ(testing_support::namesIn(temp.path()), (std::set<std::string>{users, "elsewhere", "run"}));
}

TEST_F(AnotherAccountsNames, ARuntimeFolderIsTakenOnlyWhereItIsTheUsersAloneAndNoLink) {
    planted(users);
    usersOwn(runtime);
    usersOwn(temp.path() / "open", 0755);
    fs::create_directory(temp.path() / "others");
    ASSERT_EQ(::chown((temp.path() / "others").c_str(), testing_support::CuentaAjena, testing_support::GrupoAjeno), 0);
    ASSERT_EQ(::chmod((temp.path() / "others").c_str(), 0700), 0);
    fs::create_directory_symlink(runtime, temp.path() / "link");
    // Only the first row is accepted. The others fail one condition each: readable by others,
    // owned by another account, reached through a link, or not a full path. All of these fall back
    // to ".1", since the plain name is planted.
    const struct Case {
        std::string runtime;
        fs::path expected;
    } cases[] = {
        {runtime.string(), runtime / "telvo"},
        {(temp.path() / "open").string(), temp.path() / (users + ".1")},
        {(temp.path() / "others").string(), temp.path() / (users + ".1")},
        {(temp.path() / "link").string(), temp.path() / (users + ".1")},
        {"run", temp.path() / (users + ".1")},  // not a full path
    };
    for (const Case& c : cases) {
        set("XDG_RUNTIME_DIR", c.runtime.c_str());
        EXPECT_EQ(asUser([] { return os::userTempFolder().string(); }), c.expected.string()) << c.runtime;
        // Removed after each row so that no row finds the folder made for an earlier one.
        fs::remove_all(c.expected);
    }
    for (const char* untouched : {"open", "others"}) EXPECT_TRUE(fs::is_empty(temp.path() / untouched)) << untouched;
}

TEST_F(AnotherAccountsNames, WhereEveryFixedNameIsTakenTheOldestOtherFolderOfTheUsersIsTheFolder) {
    plantAll(users, 9);
    // Beside the fixed names, older to newer: a link to a folder of the user's and a folder of
    // the other account, then two folders of the user, the older one last by name.
    linkToUsers(users + ".000000");
    planted(users + ".AAAAAA");
    struct statx born {};
    // Age is judged here by birth time, which not every file system records; without it the
    // expected order cannot be set up, so the test skips.
    if (::statx(AT_FDCWD, temp.file(users + ".AAAAAA").c_str(), 0, STATX_BTIME, &born) != 0 ||
        !(born.stx_mask & STATX_BTIME))
        GTEST_SKIP() << "the file system keeps no birth times";
    // ".zzzzzz" is made first and ".aaaaaa" second, so age and name order disagree: choosing by
    // name would give ".aaaaaa". The pause before each keeps their birth times apart.
    for (const char* newer : {".zzzzzz", ".aaaaaa"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        usersOwn(temp.path() / (users + newer), 0755);
    }
    const std::string folder = asUser([] { return os::userTempFolder().string(); });
    EXPECT_EQ(folder, temp.file(users + ".zzzzzz"));
    expectUsersPrivateFolder(folder);  // made owner-only
    EXPECT_EQ(asUser([] { return os::userTempFolder().string(); }), folder);
}

TEST_F(AnotherAccountsNames, ATemporaryFolderWhereNothingCanBeMadeIsTheFailureAndIsNamed) {
    planted(users);
    // The temporary folder belongs to the administrator, so mode 0755 stops the user from creating
    // names in it. No runtime folder is set and the cache folder is another account's, which
    // leaves no other place.
    ASSERT_EQ(::chmod(temp.path().c_str(), 0755), 0);
    EXPECT_EQ(asUser([] { return os::userTempFolder().string(); }),
              "raised: " + vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + temp.path().string());
}

TEST_F(AnotherAccountsNames, WhereTheTemporaryFolderCannotBeListedARunKeepsOneFolderAndTheCacheOneForTheNext) {
    plantAll(users, 9);
    // Others may create and reach names in the folder but not list it, so a folder with an
    // unpredictable name cannot be found again by searching.
    ASSERT_EQ(::chmod(temp.path().c_str(), 01733), 0);
    const fs::path cache = temp.path() / "cache";
    usersOwn(cache);
    for (const bool usersCache : {true, false}) {
        SCOPED_TRACE(usersCache ? "with the user's cache folder" : "without a cache folder of the user's");
        set("XDG_CACHE_HOME", usersCache ? cache.c_str() : othersCache.path().c_str());
        // One program of the user asks for the folder, opens a run, asks again and starts a
        // further program. Each disagreement is added after a space, so a result without spaces
        // means that all of them agreed.
        const auto aRun = [&] {
            return asUser([&] {
                const fs::path folder = os::userTempFolder();
                std::string seen = folder.string();
                {
                    os::TempRun run("PRUEBA");
                    if (run.create(".MDB").parent_path() != folder) seen += " a run elsewhere";
                }
                if (os::userTempFolder() != folder) seen += " then " + os::userTempFolder().string();
                // The report goes to elsewhere because the started program runs as the user and
                // has to be able to write there.
                const std::string started = folderOfAStartedProgram(elsewhere / "report");
                if (started != folder.string()) seen += " started: " + started;
                return seen;
            });
        };
        const std::string run = aRun();
        ASSERT_EQ(run.find(' '), std::string::npos) << run;
        expectUsersPrivateFolder(run);
        if (usersCache) {
            EXPECT_EQ(fs::path(run), cache / "telvo-tmp");
            EXPECT_EQ(aRun(), run) << "the next run";
        } else {
            // Only the parent can be checked, as the name is not fixed. Nothing is asked of a
            // second run here: without a cache folder or a listing, there is no promise that it
            // finds the same one.
            EXPECT_EQ(fs::path(run).parent_path(), temp.path());
        }
    }
}

TEST_F(AnotherAccountsNames, AHandedOverFolderIsTakenOnlyWhereItIsTheUsersAloneAndOneThatCouldBeChosen) {
    const fs::path handed = temp.path() / (users + ".handed"), open = temp.path() / (users + ".open");
    usersOwn(handed);
    usersOwn(open, 0755);
    usersOwn(elsewhere / "deeper");
    planted(users + ".others");
    linkToUsers(users + ".link");
    // The plain name is left free in this test, so every refused handover ends there, and removing
    // it after each row gives the next row the same start.
    const fs::path usual = temp.path() / users;
    const struct Case {
        std::string handedOver;
        fs::path expected;
    } cases[] = {
        {handed.string(), handed},
        {(temp.path() / "." / (users + ".handed")).string(), handed},
        {open.string(), usual},                           // open to others
        {temp.file(users + ".others"), usual},             // another account's
        {temp.file(users + ".link"), usual},               // a link to a folder of the user's
        {(elsewhere / "deeper").string(), usual},          // not where the user's folder could be
        {users + ".handed", usual},                         // not a full path
        {temp.file(users + ".missing"), usual},
    };
    for (const Case& c : cases) {
        set("TELVO_TMP_FOLDER", c.handedOver.c_str());
        EXPECT_EQ(asUser([] { return os::userTempFolder().string(); }), c.expected.string()) << c.handedOver;
        fs::remove_all(usual);
    }
    // A refused folder is left as it was: its mode is not tightened to make it fit, and the
    // missing one is not created.
    EXPECT_EQ(modeOf(open), 0755u);
    EXPECT_FALSE(fs::exists(temp.path() / (users + ".missing")));
}

}  // namespace
