/*
 * Checks how settings files are read and written, down to the exact bytes on disk. Most tests
 * plant a file in a temporary folder, call the ini functions by path, and compare either the value
 * read or the whole file. Text is UTF-8 in the calls and Windows-1252 in the file. The later write
 * tests fork child processes, to interrupt a write half-way or to have several writers compete,
 * and the parent inspects the folder once they have ended. The last test covers the object that
 * gathers changes in memory until it is saved.
 */
#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/os/Paths.h"
#include "platform/vb/Error.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the caller goes on.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The bytes come back undecoded: an accented letter compares as its single Windows-1252 byte, such
// as \xF3.
std::string readBytes(const std::string& path) { return os::readFile(path); }

// "Año" and "Sección" in Windows-1252.
const std::string SampleFile =
    "; settings\r\n"
    "stray line before any section\r\n"
    "[General]\r\n"
    "Idioma = C \r\n"
    "Ruta=  C:\\DATOS\\FICHERO.TXT\r\n"
    "Vacia=\r\n"
    "\r\n"
    "[Secci\xF3n]\r\n"
    "A\xF1o=2006\r\n"
    "line without equals\r\n"
    "Entre=\"  con comillas  \"\r\n"
    "Simples='x'\r\n"
    "Suelta=\"abc\r\n";

TEST(IniRead, AbsentFileSectionOrKeyGiveTheDefaultTrimmed) {
    TempDir dir;
    const std::string present = dir.file("a.ini"), absent = dir.file("absent.ini");
    writeBytes(present, SampleFile);
    struct Case {
        std::string path, section, key, defaultValue, expected;
    } cases[] = {
        {absent, "General", "Idioma", " E ", "E"},
        {present, "Otra", "Idioma", "dflt", "dflt"},
        {present, "General", "Otra", "  dflt  ", "dflt"},
        {present, "General", "Otra", "", ""},
        {present, "General", "Vacia", "dflt", ""},  // an empty value is a value
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini::readString(c.path, c.section, c.key, c.defaultValue), c.expected) << c.section << "/" << c.key;
    EXPECT_FALSE(std::filesystem::exists(absent));  // reading creates nothing
}

TEST(IniRead, ValuesAreTrimmedDecodedAndUnquotedAsTheProfileCallDoes) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeBytes(path, SampleFile);
    // The line is "Idioma = C ": the spaces around the equals sign and at the end of the line all
    // go.
    EXPECT_EQ(ini::readString(path, "General", "Idioma"), "C");
    EXPECT_EQ(ini::readString(path, "General", "Ruta"), "C:\\DATOS\\FICHERO.TXT");
    EXPECT_EQ(ini::readString(path, "Sección", "Año"), "2006");
    // The spaces inside the quotes go too, so quoting a value does not preserve its padding.
    EXPECT_EQ(ini::readString(path, "Sección", "Entre"), "con comillas");
    EXPECT_EQ(ini::readString(path, "Sección", "Simples"), "x");
    EXPECT_EQ(ini::readString(path, "Sección", "Suelta"), "\"abc");  // no pair: the quote stays
}

TEST(IniRead, SectionsAndKeysIgnoreCaseAccentedLettersIncluded) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeBytes(path, SampleFile);
    EXPECT_EQ(ini::readString(path, "GENERAL", "idioma"), "C");
    // Needs case folding beyond ASCII: Ó must match the ó stored as \xF3.
    EXPECT_EQ(ini::readString(path, "SECCIÓN", "AÑO"), "2006");
    // Spaces around the section and key asked for are ignored.
    EXPECT_EQ(ini::readString(path, " sección ", " año "), "2006");
}

TEST(IniRead, ARepeatedSectionOrKeyIsNotRead) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    // [a] repeats [A] and k repeats K, as case does not count. Only the first of each is read, so
    // K is 1 and the L of the second block is not found.
    writeBytes(path, "[A]\r\nK=1\r\nk=2\r\n[B]\r\nX=1\r\n[a]\r\nK=3\r\nL=4\r\n");
    EXPECT_EQ(ini::readString(path, "A", "K"), "1");
    EXPECT_EQ(ini::readString(path, "A", "L", "none"), "none");
    EXPECT_EQ(ini::keyNames(path, "A"), std::vector<std::string>{"K"});
    EXPECT_EQ(ini::sectionNames(path), (std::vector<std::string>{"A", "B"}));
    // The key is added to the first [A], after its last line, because that is the block later
    // reads look at. The L=4 further down stays as it was.
    ASSERT_TRUE(ini::writeString(path, "A", "L", "5"));
    EXPECT_EQ(ini::readString(path, "A", "L"), "5");
    EXPECT_EQ(readBytes(path), "[A]\r\nK=1\r\nk=2\r\nL=5\r\n[B]\r\nX=1\r\n[a]\r\nK=3\r\nL=4\r\n");
}

TEST(IniRead, ALongValueReadsAsItsFirst255Characters) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    // 300 letters, each two bytes in UTF-8 but one on disk.
    writeBytes(path, "[S]\r\nK=" + std::string(300, '\xF1') + "\r\nL=" + std::string(254, 'a') + "  b\r\n");
    std::string expected;
    for (int i = 0; i < 255; ++i) expected += "ñ";
    // The limit counts characters, not bytes: 255 letters here are 510 bytes of UTF-8.
    EXPECT_EQ(ini::readString(path, "S", "K"), expected);
    // L holds 254 letters, two spaces and a b, 257 characters. The first 255 end in a space, which
    // the trim then removes.
    EXPECT_EQ(ini::readString(path, "S", "L"), std::string(254, 'a'));  // cut, then trimmed
    // A larger limit, given as the last argument, lets the whole value through.
    EXPECT_EQ(ini::readString(path, "S", "L", "", 1023), std::string(254, 'a') + "  b");
    // The default is cut to the same limit as a value.
    EXPECT_EQ(ini::readString(path, "S", "absent", std::string(300, 'd')), std::string(255, 'd'));
}

TEST(IniRead, LongValuesReadTheirLeadingNumber) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeBytes(path, "[S]\nA=42\nB= -7 \nC=12abc\nD=abc\nE=\n");  // LF line ends read too
    struct Case {
        const char* key;
        long expected;
    } cases[] = {{"A", 42}, {"B", -7}, {"C", 12}, {"D", 0}, {"E", 0}, {"absent", 99}};
    // The default of 99 is for an absent key only; a key that is there with no leading number, or
    // with nothing, reads as 0.
    for (const auto& c : cases) EXPECT_EQ(ini::readLong(path, "S", c.key, 99), c.expected) << c.key;
}

TEST(IniWrite, CreatesTheFileInWindows1252WithCrLf) {
    TempDir dir;
    const std::string path = dir.file("new.ini");
    ASSERT_TRUE(ini::writeString(path, "Sección", "Año", "  2006 € "));
    ASSERT_TRUE(ini::writeString(path, "Sección", "Otro", "1"));
    ASSERT_TRUE(ini::writeString(path, "Segunda", "K", "v"));
    // The value is stored with its outer spaces, which only reading trims. The euro sign becomes
    // byte \x80, and a blank line is put before the second section.
    EXPECT_EQ(readBytes(path), "[Secci\xF3n]\r\nA\xF1o=  2006 \x80 \r\nOtro=1\r\n\r\n[Segunda]\r\nK=v\r\n");
    EXPECT_EQ(ini::readString(path, "sección", "año"), "2006 €");
    EXPECT_EQ(ini::sectionNames(path), (std::vector<std::string>{"Sección", "Segunda"}));
    EXPECT_EQ(ini::keyNames(path, "SECCIÓN"), (std::vector<std::string>{"Año", "Otro"}));
}

TEST(IniWrite, UnknownLinesSurviveARewrite) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeBytes(path, SampleFile);
    // The existing line is found whatever the case and keeps the file's own spelling of the key,
    // Idioma.
    ASSERT_TRUE(ini::writeString(path, "general", "IDIOMA", "E"));
    ASSERT_TRUE(ini::writeString(path, "General", "Nueva", "1"));
    std::string expected = SampleFile;
    // The 13 bytes of the old line, CRLF included, give way to the form without spaces that a
    // write produces.
    expected.replace(expected.find("Idioma = C \r\n"), 13, "Idioma=E\r\n");
    // A new key goes straight after the last key of its section, ahead of the blank line that
    // separates it from the next one.
    expected.insert(expected.find("Vacia=\r\n") + 8, "Nueva=1\r\n");
    EXPECT_EQ(readBytes(path), expected);
}

// A write replaces the file with a new one: a value already there, written the same way,
// is not written again.
TEST(IniWrite, AValueAlreadyThereLeavesTheFileAsItIs) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeBytes(path, SampleFile);
    // The inode number tells whether a write took place: the new file is made while the old one
    // still exists, so the two cannot share a number.
    const auto inode = [&] {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_ino;
    };
    const auto first = inode();
    ASSERT_TRUE(ini::writeString(path, "general", "Vacia", ""));
    ASSERT_TRUE(ini::writeString(path, "Sección", "Año", "2006"));
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(readBytes(path), SampleFile);
    // The same value written another way is written.
    ASSERT_TRUE(ini::writeString(path, "General", "Idioma", "C"));
    // The line was "Idioma = C ", which reads as C but is not spelled as a write would spell it,
    // so it was replaced. It is now "Idioma=C", and the next call finds nothing to change.
    const auto second = inode();
    EXPECT_NE(second, first);
    ASSERT_TRUE(ini::writeString(path, "General", "Idioma", "C"));
    EXPECT_EQ(inode(), second);
    EXPECT_EQ(ini::readString(path, "General", "Idioma"), "C");
}

TEST(IniWrite, RemovesKeysAndSections) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeBytes(path, SampleFile);
    // No value, as opposed to an empty one, removes the key.
    ASSERT_TRUE(ini::writeString(path, "GENERAL", "ruta", std::nullopt));
    EXPECT_EQ(ini::readString(path, "General", "Ruta", "gone"), "gone");
    EXPECT_EQ(ini::readString(path, "General", "Idioma"), "C");
    // An empty key removes the whole section, and the value passed with it is ignored.
    ASSERT_TRUE(ini::writeString(path, "sección", "", "ignored"));
    EXPECT_EQ(ini::sectionNames(path), std::vector<std::string>{"General"});
    EXPECT_NE(readBytes(path).find("stray line before any section"), std::string::npos);
    // Removing what is not there writes nothing.
    const std::string absent = dir.file("absent.ini");
    // Having nothing to remove counts as success, and no file is created for it.
    EXPECT_TRUE(ini::writeString(absent, "S", "K", std::nullopt));
    EXPECT_TRUE(ini::writeString(absent, "S", "", std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST(IniWrite, RefusesWhatTheFileCannotHoldAndLeavesItUnchanged) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeBytes(path, SampleFile);
    EXPECT_FALSE(ini::writeString(path, "General", "K", "日本"));                 // not in Windows-1252
    EXPECT_FALSE(ini::writeString(path, "General", "K", "a\r\n[Inyectada]\r\nX=1"));  // would add lines
    // The line would be "K=V=1", which no longer shows where the key ends.
    EXPECT_FALSE(ini::writeString(path, "General", "K=V", "1"));
    EXPECT_FALSE(ini::writeString(path, "Gen]eral", "K", "1"));
    // A missing folder is not created; the write reports failure.
    EXPECT_FALSE(ini::writeString(dir.file("missing-folder/a.ini"), "S", "K", "1"));
    EXPECT_EQ(readBytes(path), SampleFile);
}

TEST(IniWrite, AWriteInterruptedHalfWayLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeBytes(path, SampleFile);
    // A child process whose files may not grow beyond 1 KiB: its write of a 64 KiB value
    // fails half-way, as on a full disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With the signal ignored, going beyond the limit makes the write call fail instead of
        // killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is set after the fork, so it binds the child alone and the parent can go on
        // writing.
        rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = ini::writeString(path, "General", "Grande", std::string(65536, 'x'));
        // The exit code is 0 when the write was refused, as it should be. _exit skips destructors,
        // so the child does not delete the temporary folder that the parent is about to check.
        _exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was reported as success";
    EXPECT_EQ(readBytes(path), SampleFile);
    // Counts everything in the folder, hidden names included, so a leftover temporary file would
    // make it 2.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1) << "the half-written file was left behind";
}

// A writer killed half-way once left its temporary file beside the settings for ever.
TEST(IniWrite, TheNextWriteRemovesWhatAWriterKilledHalfWayLeft) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeBytes(path, SampleFile);
    for (int kill = 0; kill < 3; ++kill) {
        // Files of this child may not grow beyond 1 KiB and going beyond kills it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // An ignored signal stays ignored across fork, so the default action, which ends the
            // process, is set explicitly.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{1024, 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            ini::writeString(path, "General", "Grande", std::string(65536, 'x'));
            // Reached only if the child was not killed; the parent's WIFSIGNALED check then fails.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    auto hidden = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().front() == '.') names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to be comparable with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    };
    ASSERT_EQ(hidden().size(), 1u) << "each killed writer removes what the one before it left";
    // Two names the cleanup must pass over: the first has a number but belongs to another settings
    // file, the second belongs to a.ini but has no number where a writer's file has one.
    writeBytes(dir.file(".b.ini.123.tmp"), "another file's");
    writeBytes(dir.file(".a.ini.notes.tmp"), "not a writer's");
    ASSERT_TRUE(ini::writeString(path, "General", "Idioma", "E"));
    EXPECT_EQ(hidden(), (std::vector<std::string>{".a.ini.notes.tmp", ".b.ini.123.tmp"}));
    EXPECT_EQ(ini::readString(path, "General", "Idioma"), "E");
}

// A write through a link once put a plain file in the link's place and left its target old.
TEST(IniWrite, WritesThroughALinkToItsTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "real");
    const std::string target = dir.file("real/a.ini");
    writeBytes(target, SampleFile);
    // A relative link target is resolved from the link's own folder, not from the working
    // directory. The second link points at the first, so the write has to follow two steps to
    // reach the real file.
    std::filesystem::create_symlink("real/a.ini", dir.path() / "enlace.ini");
    std::filesystem::create_symlink(dir.path() / "enlace.ini", dir.path() / "otro.ini");
    ASSERT_TRUE(ini::writeString(dir.file("otro.ini"), "General", "Idioma", "E"));
    // The object's save is a separate way in and must follow links as well.
    ini::IniFile file(dir.file("enlace.ini"));
    file.set("General", "Nuevo", "1");
    ASSERT_TRUE(file.save());
    // Renaming the new file onto the link itself would have turned it into a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "enlace.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "otro.ini"));
    EXPECT_EQ(ini::readString(target, "General", "Idioma"), "E");
    EXPECT_EQ(ini::readString(target, "General", "Nuevo"), "1");
}

// Each write reads the file, adds one key and replaces the whole. Two processes doing that at the
// same time without taking turns would each drop the other's key. The file does not exist at the
// start, so its creation is contested as well.
TEST(IniWrite, WritersInSeveralProcessesKeepEachOthersValues) {
    TempDir dir;
    const std::string path = dir.file("compartido.ini");
    constexpr int Writers = 4, KeysEach = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            bool ok = true;
            // `ok` stands last so that every key is still written after one has failed.
            for (int k = 0; k < KeysEach; ++k)
                ok = ini::writeString(path, "Puestos", "P" + std::to_string(w) + "_" + std::to_string(k), "1") && ok;
            _exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The names run from P0_0 to P3_24 without repeats, so all 4 * 25 = 100 must be there; fewer
    // means that one writer overwrote another.
    EXPECT_EQ(ini::keyNames(path, "Puestos").size(), static_cast<std::size_t>(Writers * KeysEach));
}

TEST(IniFileObject, ManyChangesSavedAtOnce) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    // The file need not exist: the object starts empty and its changes stay in memory until save.
    ini::IniFile file(path);
    file.set("Columnas", "Ancho1", "1200");
    file.set("Columnas", "Ancho2", "900");
    file.set("Orden", "Columna", "2");
    EXPECT_TRUE(file.has("COLUMNAS", "ancho2"));
    EXPECT_EQ(file.get("columnas", "ANCHO1"), "1200");
    // An empty key is an error here, whereas writeString takes it as a request to remove the
    // section.
    EXPECT_THROW(file.set("Columnas", "", "x"), vb::Error);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(file.save());
    EXPECT_EQ(ini::readString(path, "Orden", "Columna"), "2");
    // The object stays usable after saving, and its section list shows the removal without another
    // save.
    file.removeSection("columnas");
    EXPECT_EQ(file.sections(), std::vector<std::string>{"Orden"});
}

}  // namespace
