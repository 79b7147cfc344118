/*
 * Checks that a private copy keeps the text but not the permissions of its source, and that a
 * missing source gives false and leaves no file.
 */
#include "printmodule/support/CopiasPrivadas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(CopiasPrivadas, ACopyIsReadableByItsOwnerOnlyAndAMissingFileIsLeftOut) {
    testing_support::TempDir dir;
    std::ofstream(dir.file("QVDDAT.TXT")) << "datos personales";
    // The source is readable by others, so a copy that merely took over its mode would have 0604
    // and fail the check for 0600 below.
    fs::permissions(dir.file("QVDDAT.TXT"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const fs::path carpeta = dir.path() / "copias";
    fs::create_directories(carpeta);
    ASSERT_TRUE(mi::booCopiaPrivada(carpeta.string(), dir.file("QVDDAT.TXT"), "QVDDAT.TXT"));
    EXPECT_EQ(fs::status(carpeta / "QVDDAT.TXT").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream copia(carpeta / "QVDDAT.TXT");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copia), {}), "datos personales");
    EXPECT_FALSE(mi::booCopiaPrivada(carpeta.string(), dir.file("NOESTA.TXT"), "QVDERR.TXT"));
    EXPECT_FALSE(fs::exists(carpeta / "QVDERR.TXT"));
}

}  // namespace
