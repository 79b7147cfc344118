/*
 * Checks two ways of getting a working file on disk. clsFicheroTemporal forms a name, creates the
 * file empty and follows just the latest one, leaving earlier files in place. clsFicheroUnico
 * reserves the first free number in a folder, holds it until it is closed, and deletes its file on
 * release unless another holder has taken the name by then. Both remember settings from one
 * strCrear call to the next and report failure with an empty name. Files must be readable by their
 * owner alone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "support/TempDir.h"
#include "validation/fields/clsFicheroTemporal.h"
#include "validation/fields/clsFicheroUnico.h"

namespace {

namespace fs = std::filesystem;
using fields::clsFicheroTemporal;
using fields::clsFicheroUnico;

// The mask 077 covers the group and other permission bits: mode 0600 leaves 0 and passes, 0640
// leaves 040 and fails. A file that cannot be read by stat counts as a failure too.
bool ownerOnly(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) == 0;
}

TEST(clsFicheroTemporal, NamesNewEmptyOwnerOnlyFilesInTheUserTemporaryFolder) {
    clsFicheroTemporal temp;
    const std::string first = temp.strCrear();
    ASSERT_FALSE(first.empty());
    const fs::path path(first);
    EXPECT_EQ(path.filename().string().substr(0, 3), "_$$");
    EXPECT_EQ(path.extension().string(), ".TMP");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_TRUE(ownerOnly(path));
    EXPECT_TRUE(temp.booCreado());
    EXPECT_EQ(temp.strNF_Temporal(), first);

    // The prefix is cut to three characters, so "QVDX" gives "QVD".
    const std::string second = temp.strCrear(std::nullopt, std::string("QVDX"));
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, first);
    EXPECT_EQ(fs::path(second).filename().string().substr(0, 3), "QVD");
    EXPECT_TRUE(fs::exists(first)) << "the earlier file is left in place";
    // The object now knows just the second name, so the test has to remove the first file itself
    // before Borrar deletes the other.
    fs::remove(first);
    temp.Borrar();
    EXPECT_FALSE(fs::exists(second));
    EXPECT_FALSE(temp.booCreado());
    EXPECT_EQ(temp.strNF_Temporal(), "");
    // Borrar also forgets the name, so there is nothing left to create again.
    EXPECT_FALSE(temp.booReCrear());
}

// The folder is fixed by the first call. The second call names folder b, but its file is still
// made in a, so another folder needs another object.
TEST(clsFicheroTemporal, TheFirstFolderStays) {
    testing_support::TempDir a, b;
    clsFicheroTemporal temp;
    const std::string first = temp.strCrear(a.path().string(), std::string("QVE"));
    EXPECT_EQ(fs::path(first).parent_path(), a.path());
    const std::string second = temp.strCrear(b.path().string(), std::string("QVE"));
    EXPECT_EQ(fs::path(second).parent_path(), a.path());
    EXPECT_EQ(temp.strPath(), a.path().string());
}

// The index is written in hexadecimal after the prefix: 26 is 1 x 16 + 10, hence "1A". With an
// index the file is not created until booReCrear is called.
TEST(clsFicheroTemporal, AnIndexFormsTheNameWithoutCreatingTheFile) {
    testing_support::TempDir dir;
    clsFicheroTemporal temp;
    const std::string name = temp.strCrear(dir.path().string(), std::string("QVP"), std::int16_t{26});
    EXPECT_EQ(fs::path(name), dir.path() / "QVP1A.TMP");
    EXPECT_FALSE(fs::exists(name));
    EXPECT_TRUE(temp.booReCrear());
    EXPECT_TRUE(fs::exists(name));
    EXPECT_TRUE(ownerOnly(name));
    { std::ofstream(name) << "datos"; }
    // On a file that already has content, booReCrear empties it. The stream above is closed by its
    // own block first, so the five bytes are written before this call.
    EXPECT_TRUE(temp.booReCrear());
    EXPECT_EQ(fs::file_size(name), 0u);
}

// The missing folder is not created, and the object does not count as having made a file.
TEST(clsFicheroTemporal, AMissingFolderGivesNoName) {
    testing_support::TempDir dir;
    clsFicheroTemporal temp;
    EXPECT_EQ(temp.strCrear(dir.file("missing")), "");
    EXPECT_FALSE(temp.booCreado());
}

TEST(clsFicheroUnico, ReservesTheFirstFreeNumberAndDeletesItOnRelease) {
    testing_support::TempDir dir;
    auto first = std::make_unique<clsFicheroUnico>();
    // The width of 8 covers prefix and number together: three letters leave five digits, so
    // numbering starts at 00000. The extension is not part of the width and may be given with or
    // without its dot.
    const std::string name = first->strCrear(dir.path().string(), std::string("ABC"), std::int16_t{8}, std::string("TXT"));
    EXPECT_EQ(fs::path(name), dir.path() / "ABC00000.TXT");
    EXPECT_TRUE(first->booAbierto());
    EXPECT_EQ(first->strCodigo(), "00000");
    EXPECT_EQ(first->strFileName(), "ABC00000.TXT");
    EXPECT_TRUE(ownerOnly(name));
    EXPECT_EQ(first->strCrear(), "") << "already holding a file";

    clsFicheroUnico second;
    EXPECT_EQ(fs::path(second.strCrear(dir.path().string(), std::string("ABC"), std::int16_t{8}, std::string(".TXT"))),
              dir.path() / "ABC00001.TXT");

    // Destroying the holder deletes its own file and leaves the one of the second holder.
    first.reset();
    EXPECT_FALSE(fs::exists(name));
    EXPECT_TRUE(fs::exists(dir.path() / "ABC00001.TXT"));
}

// Closing gives up the number but not the duty to delete: a closed holder still removes its file
// when destroyed.
TEST(clsFicheroUnico, ReleaseAfterCloseDeletesTheFileUnlessAnotherHolderHasIt) {
    testing_support::TempDir dir;
    auto closed = std::make_unique<clsFicheroUnico>();
    const std::string name = closed->strCrear(dir.path().string(), std::string("R"), std::int16_t{2});
    ASSERT_FALSE(name.empty());
    closed->booCerrar();
    closed.reset();
    EXPECT_FALSE(fs::exists(name));

    auto first = std::make_unique<clsFicheroUnico>();
    ASSERT_EQ(first->strCrear(dir.path().string(), std::string("R"), std::int16_t{2}), name);
    first->booCerrar();
    clsFicheroUnico second;
    // The first holder is closed, so its number is free and the second gets the same name. From
    // here on the first must not delete it.
    ASSERT_EQ(second.strCrear(dir.path().string(), std::string("R"), std::int16_t{2}), name);
    first.reset();
    EXPECT_TRUE(fs::exists(name)) << "the name now belongs to another holder";
}

// Width 3 less two letters leaves one digit, so ten holders use up 0 to 9 and the eleventh gets no
// name. The vector keeps them alive, as destroying one would free its number.
TEST(clsFicheroUnico, AllNumbersTakenGivesNoName) {
    testing_support::TempDir dir;
    std::vector<std::unique_ptr<clsFicheroUnico>> holders;
    for (int i = 0; i < 10; ++i) {
        holders.push_back(std::make_unique<clsFicheroUnico>());
        ASSERT_FALSE(holders.back()->strCrear(dir.path().string(), std::string("AB"), std::int16_t{3}).empty());
    }
    clsFicheroUnico last;
    EXPECT_EQ(last.strCrear(dir.path().string(), std::string("AB"), std::int16_t{3}), "");
    holders[4]->booCerrar();
    // Called without arguments, strCrear uses the folder, prefix and width kept from the failed
    // call, and takes the number 4 that was just given up.
    EXPECT_EQ(fs::path(last.strCrear()).filename(), "AB4");
}

// A name needs at least one digit beside the prefix and a folder that exists. There is no default
// folder here, unlike in clsFicheroTemporal.
TEST(clsFicheroUnico, IncompleteSettings) {
    testing_support::TempDir dir;
    clsFicheroUnico u;
    EXPECT_EQ(u.strCrear(dir.path().string(), std::string("ABC"), std::int16_t{3}), "");  // no digits left
    EXPECT_EQ(u.strCrear(dir.path().string(), std::string("ABC"), std::int16_t{0}), "");
    EXPECT_EQ(u.strCrear(dir.file("missing"), std::string("ABC"), std::int16_t{8}), "");
    clsFicheroUnico noFolder;
    EXPECT_EQ(noFolder.strCrear(std::nullopt, std::string("ABC"), std::int16_t{8}), "");
}

// Setters ignore a value they cannot use and keep the former one: a lone dot, an extension with
// two dots or a blank leaves ".dat". A missing dot or final slash is added.
TEST(clsFicheroUnico, ExtensionAndFolderRules) {
    clsFicheroUnico u;
    u.strFileExt("TXT");
    EXPECT_EQ(u.strFileExt(), ".TXT");
    u.strFileExt(".dat");
    EXPECT_EQ(u.strFileExt(), ".dat");
    u.strFileExt(".");
    u.strFileExt(".a.b");
    u.strFileExt("  ");
    EXPECT_EQ(u.strFileExt(), ".dat");
    u.strPath("  /Tmp/Datos ");
    EXPECT_EQ(u.strPath(), "/Tmp/Datos/") << "the case of a path is kept";
    u.strPath("   ");
    EXPECT_EQ(u.strPath(), "/Tmp/Datos/");
}

// An explicit booBorrar follows the same rule as release: the closed first holder gets false and
// the file stays, while the second may delete it.
TEST(clsFicheroUnico, AClosedReservationIsNotDeletedOnceAnotherHolderHasTheName) {
    testing_support::TempDir dir;
    clsFicheroUnico first;
    const std::string name = first.strCrear(dir.path().string(), std::string("F"), std::int16_t{2});
    first.booCerrar();
    clsFicheroUnico second;
    ASSERT_EQ(second.strCrear(dir.path().string(), std::string("F"), std::int16_t{2}), name);
    EXPECT_FALSE(first.booBorrar());
    EXPECT_TRUE(fs::exists(name));
    EXPECT_TRUE(second.booBorrar());
    EXPECT_FALSE(fs::exists(name));
}

}  // namespace
