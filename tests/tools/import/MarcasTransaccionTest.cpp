// A mark is replaced whole or not at all, and an identifier too long for its column is refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/Database.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "tools/import/clsGestorMarImpTLV.h"

namespace {

TEST(MarcaImportacion, AFailedInsertKeepsTheOldMarkAndALongIdentifierIsRefused) {
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    std::filesystem::copy_file(std::filesystem::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "RERARI06.MDB");
    auto base = db::Database::open(dir.file("RERARI06.MDB"), db::OpenMode::Shared);
    clsGestorMarImpTLV marcas;
    ASSERT_TRUE(marcas.booMarcar("x1", *base));
    // Created after the first mark, which it would otherwise refuse. It compares with 'X1' because
    // "x1" is stored in capitals.
    base->execute(
        "CREATE TRIGGER NO_X1 BEFORE INSERT ON MARCAS_IMPORTACION WHEN NEW.IDENTIFICADOR = 'X1' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(marcas.booMarcar("X1", *base));
    // The old row is still found after the refused insert, so a failed replacement does not lose
    // it.
    EXPECT_TRUE(marcas.booMarcado("X1", *base));

    EXPECT_FALSE(marcas.booMarcar(std::string(51, 'A'), *base));
    // Shows that the 51 characters were not cut to 50 and stored; exactly 50 are accepted next.
    EXPECT_FALSE(marcas.booMarcado(std::string(50, 'A'), *base));
    EXPECT_TRUE(marcas.booMarcar(std::string(50, 'A'), *base));
}

}  // namespace
