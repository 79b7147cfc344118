#include "platform/os/Paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/os/TempFiles.h"
#include "platform/vb/Error.h"
#include "support/AtOnce.h"
#include "support/ChildProcess.h"
#include "support/ErrorOf.h"
#include "support/FileChecks.h"
#include "support/TempDir.h"

namespace {

using testing_support::errorOf;
using testing_support::modeOf;
using testing_support::TempDir;
namespace fs = std::filesystem;

TEST(Paths, JoinUsesThePlatformSeparatorOnce) {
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
    for (const char* name : {"b.QVD", "a.qvd", "C.Qvd", "d.txt", ".hidden.qvd"}) std::ofstream(dir.file(name)) << "x";
    fs::create_directory(dir.path() / "folder.qvd");
    std::vector<std::string> names;
    for (const auto& path : os::listFiles(dir.path(), "*.QVD")) names.push_back(path.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"a.qvd", "b.QVD", "C.Qvd"}));
    EXPECT_TRUE(os::listFiles(dir.path() / "absent", "*.*").empty());
}

TEST(Paths, ListFoldersGivesVisibleSubFoldersAndAFolderThatCannotBeReadRaises) {
    TempDir dir;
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
        EXPECT_EQ(found, *c.expected ? dir.path() / c.expected : fs::path()) << c.relative;
    }
}

TEST(Paths, AtomicWritesReplaceTheFileAndKeepOrRestrictItsMode) {
    using Writer = std::function<void(const fs::path&, std::string_view, bool)>;
    // The copies take their bytes from a file outside the folder.
    TempDir sources;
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
        write(shared, "new", false);
        EXPECT_EQ(os::readFile(shared), "new");
        EXPECT_EQ(modeOf(shared), 0640u);

        const fs::path personal = dir.path() / "handover.txt";
        write(personal, std::string("a\0b", 3), true);
        EXPECT_EQ(os::readFile(personal), std::string("a\0b", 3));
        EXPECT_EQ(modeOf(personal), 0600u);
        EXPECT_EQ(os::listFiles(dir.path(), "*").size(), 2u) << "no file left aside";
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
    EXPECT_EQ(errorOf([&] { os::readFile(dir.path() / "absent"); }), vb::err::FileNotFound);
    EXPECT_EQ(errorOf([&] { os::writeFileAtomically(dir.path() / "no" / "a.txt", "x"); }), vb::err::PathNotFound);
}

TEST(Paths, ProgramAndWindowsFolders) {
    EXPECT_TRUE(fs::exists(os::programFolder() / "test_platform_os"));
    TempDir dir;
    const fs::path windir = dir.path() / "WINDOWS";
    const char* previous = std::getenv("TELVO_WINDIR");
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
        EXPECT_EQ(file.filename().string().rfind("QKM", 0), 0u);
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

// Names in a temporary folder of the test's own that another account made, open to all; and the
// environment that decides the user's folders, set for the test and put back after it.
class OtherAccount : public ::testing::Test {
protected:
    static constexpr uid_t Other = 65534;

    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a folder to another account";
        set("TMPDIR", temp.path().c_str());
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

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
        EXPECT_EQ(::chmod(folder.c_str(), 0777), 0);
        EXPECT_EQ(::chown(folder.c_str(), Other, Other), 0);
        return folder;
    }

    static void expectOurPrivateFolder(const fs::path& folder) {
        struct stat info {};
        ASSERT_EQ(::lstat(folder.c_str(), &info), 0) << folder;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_uid, ::getuid());
        EXPECT_EQ(modeOf(folder), 0700u);
    }

    TempDir temp;
    const std::string ours = "telvo-" + std::to_string(::getuid());
    std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(OtherAccount, ATemporaryFolderThatAnotherAccountMadeGivesWayToAPrivateOneOfOurOwn) {
    // Our name, and the first of the fallback names, both made by the other account.
    const fs::path taken = takenByOther(ours), lookalike = takenByOther(ours + ".1");
    const fs::path own = os::userTempFolder();
    EXPECT_EQ(own, temp.path() / (ours + ".2"));
    expectOurPrivateFolder(own);
    // One folder for every user of it, in this program and the next.
    EXPECT_EQ(os::userTempFolder(), own);
    const pid_t next = ::fork();
    if (next == 0) ::_exit(os::userTempFolder() == own ? 0 : 1);
    int status = -1;
    ::waitpid(next, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(os::createUniqueFile("QKM", ".txt").parent_path(), own);
    EXPECT_EQ(os::createUniqueFolder("trabajo").parent_path(), own);
    {
        os::TempRun run("PRUEBA");
        EXPECT_EQ(run.create(".MDB").parent_path(), own);
    }
    EXPECT_TRUE(fs::is_empty(taken));
    EXPECT_TRUE(fs::is_empty(lookalike));
}

TEST_F(OtherAccount, ProgramsStartedAtOnceShareOneFallbackFolder) {
    takenByOther(ours);
    const auto folders = testing_support::atOnce(8, [](int) { return os::userTempFolder().string(); });
    ASSERT_EQ(folders.size(), 8u);
    EXPECT_EQ(std::set<std::string>(folders.begin(), folders.end()), std::set<std::string>{temp.file(ours + ".1")});
    EXPECT_EQ(testing_support::namesIn(temp.path()), (std::set<std::string>{ours, ours + ".1"}));
}

TEST_F(OtherAccount, TheFallbackStaysTheFolderOnceTheOtherAccountsIsGoneSoWhatKilledRunsLeftThereGoes) {
    const fs::path taken = takenByOther(ours);
    const fs::path own = os::userTempFolder();
    testing_support::killedWhile([] { std::ofstream((new os::TempRun("PRUEBA"))->create(".MDB")) << "left"; });
    const std::set<std::string> left = testing_support::namesIn(own);
    ASSERT_EQ(left.size(), 2u) << "the killed run's mark and file";
    fs::remove(taken);
    EXPECT_EQ(os::userTempFolder(), own);
    {
        os::TempRun next("PRUEBA");
        for (const auto& name : left) EXPECT_FALSE(fs::exists(own / name)) << name;
    }
    EXPECT_TRUE(fs::is_empty(own));
    EXPECT_FALSE(fs::exists(taken));
}

TEST_F(OtherAccount, AWindowsFolderInTheTemporaryFolderIsOurOwnToo) {
    for (const char* name : {"TELVO_WINDIR", "XDG_CONFIG_HOME", "HOME"}) set(name, nullptr);
    const std::string windows = "telvo-windows-" + std::to_string(::getuid());
    EXPECT_EQ(os::windowsFolder(), temp.path() / windows);
    expectOurPrivateFolder(temp.path() / windows);
    fs::remove(temp.path() / windows);
    const fs::path taken = takenByOther(windows);
    std::ofstream(taken / "QVD.INI") << "[Planted]";
    const fs::path own = os::windowsFolder();
    EXPECT_EQ(own, temp.path() / (windows + ".1"));
    expectOurPrivateFolder(own);
}

}  // namespace
