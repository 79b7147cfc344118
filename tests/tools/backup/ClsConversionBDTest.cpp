// Moving a restored database's rows into the current design when the versions differ.
#include "tools/backup/ClsConversionBD.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using copia::ClsConversionBD;

// Moves rows between two copies of one sample database, origen.MDB and destino.MDB, held in a
// temporary folder, and then reads the destination back. The destination gets rows of its own
// first, so that rows replaced can be told from rows kept. Where the versions are to differ,
// versionAnterior() alters the source and registrarTodas() declares the tables before
// booTranspasarDatos() is called. A message has to be announced to cuadros before the call that
// shows it.
class Conversion : public ::testing::Test {
protected:
    Conversion() {
        for (const char* f : {"origen.MDB", "destino.MDB"})
            fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / f);
        auto d = abrir("destino.MDB");
        // ACTUAL marks the destination's own person: gone after a move that succeeds, still there
        // after one that is refused.
        d->execute("INSERT INTO PERSONAS (NIF, NOMBRE, CP) VALUES ('22222222J', 'ACTUAL', '48001')");
        // The column's name comes from the table's definition, so the insert does not depend on
        // what it is called.
        d->execute("INSERT INTO T_DESTINOS (" + d->tableDef("T_DESTINOS").fields.front().name + ") VALUES ('9')");
    }
    std::unique_ptr<db::Database> abrir(const char* f) {
        return db::Database::open(dir.file(f), db::OpenMode::Shared);
    }
    // The previous version: version 0, PERSONAS without CP and with a column of its own.
    void versionAnterior() {
        auto o = abrir("origen.MDB");
        // The destination stays at version 1, so the numbers differ and the rows are converted
        // instead of the file being copied whole.
        o->execute("UPDATE T_VERSION SET NUMERO = 0");
        // The designs now differ both ways: CP exists only in the destination, where it has to end
        // up null, and ANTIGUO only in the source, where its 'X' has no column to go to.
        o->execute("ALTER TABLE PERSONAS DROP COLUMN CP");
        o->execute("ALTER TABLE PERSONAS ADD COLUMN ANTIGUO TEXT(5)");
        // The doubled quote stores a single apostrophe, so the move has to carry a value that
        // would end an SQL literal early if it were pasted in as it stands.
        o->execute("INSERT INTO PERSONAS (NIF, NOMBRE, ANTIGUO) VALUES ('11111111H', 'O''BRIEN', 'X')");
        o->execute("INSERT INTO RETENEDOR (NIF) VALUES ('11111111H')");
        o->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF) VALUES (1, '11111111H', '11111111H')");
    }
    // Registers eight tables, as many as the destination has; true goes with those whose rows are
    // moved, false with those that keep the destination's. An ASSERT that fails here leaves only
    // this helper, not the test that called it.
    void registrarTodas(ClsConversionBD& c) {
        for (const char* t : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "M10T", "MARCAS_IMPORTACION"})
            ASSERT_TRUE(c.booAgregarTabla(t, true));
        // The small letters here and the blanks around the next name must still match the
        // destination's tables, or the check before the move would refuse it.
        ASSERT_TRUE(c.booAgregarTabla("t_destinos", false));
        ASSERT_TRUE(c.booAgregarTabla(" T_VERSION ", false));
    }
    // Gives the first field of the record the query opens on. It does not look at eof(), so the
    // query must yield a row, as COUNT and MAX do.
    std::string uno(const char* f, const std::string& sql) {
        return abrir(f)->openRecordset(sql)->field(0).text();
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
};

TEST_F(Conversion, RowsOfAnEarlierVersionGoByColumnNameAndTheTablesWithoutDataKeepTheirOwn) {
    versionAnterior();
    ClsConversionBD c;
    registrarTodas(c);
    EXPECT_EQ(c.lngVersionBD(dir.file("origen.MDB")), 0);
    EXPECT_EQ(c.lngVersionBD(dir.file("destino.MDB")), 1);
    ASSERT_TRUE(c.booTranspasarDatos(dir.file("origen.MDB"), dir.file("destino.MDB")));
    // One row and not two: the source's person replaces ACTUAL instead of joining it.
    EXPECT_EQ(uno("destino.MDB", "SELECT COUNT(*) FROM PERSONAS"), "1");
    // IIf turns a null CP into a visible word, which tells it from an empty text.
    EXPECT_EQ(uno("destino.MDB", "SELECT NOMBRE & '|' & IIf(CP IS NULL, 'nulo', CP) FROM PERSONAS"), "O'BRIEN|nulo");
    EXPECT_EQ(uno("destino.MDB", "SELECT COUNT(*) FROM PERCEPTOR"), "1");
    // The source's 0 must not arrive here, or the converted database would pass for one of the
    // earlier version.
    EXPECT_EQ(uno("destino.MDB", "SELECT MAX(NUMERO) FROM T_VERSION"), "1");
    EXPECT_EQ(uno("destino.MDB", "SELECT COUNT(*) FROM T_DESTINOS"), "1");
    EXPECT_FALSE(abrir("destino.MDB")->tableDef("PERSONAS").fields.empty());
    // A working file left behind by the move would show up here by its extension.
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_TRUE(e.path().extension() == ".MDB") << e.path();
}

TEST_F(Conversion, SameVersionIsAPlainCopy) {
    {
        // The block closes the source before it is copied and compared byte for byte.
        auto o = abrir("origen.MDB");
        o->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'COPIA')");
    }
    ClsConversionBD c;  // nothing registered: no table is checked
    ASSERT_TRUE(c.booTranspasarDatos(dir.file("origen.MDB"), dir.file("destino.MDB")));
    EXPECT_EQ(os::readFile(dir.file("destino.MDB")), os::readFile(dir.file("origen.MDB")));
}

// The previous year's database as the user chose it: through the account's own links (a folder
// and the file itself) it is read; through a link in a folder others may write it is not.
TEST_F(Conversion, ThePreviousYearsDatabaseIsReachedThroughTheAccountsOwnLinksOnly) {
    {
        auto o = abrir("origen.MDB");
        o->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ANTERIOR')");
    }
    fs::create_directory(dir.path() / "2005");
    fs::rename(dir.path() / "origen.MDB", dir.path() / "2005" / "RERARI05.MDB");
    fs::create_directory_symlink(dir.path() / "2005", dir.path() / "anterior");
    // This link's target itself runs through the folder link, so the second choice below crosses
    // two links.
    fs::create_symlink(dir.path() / "anterior" / "RERARI05.MDB", dir.path() / "origen.MDB");
    for (const char* elegida : {"anterior/RERARI05.MDB", "origen.MDB"}) {
        SCOPED_TRACE(elegida);
        ClsConversionBD c;
        ASSERT_TRUE(c.booTranspasarDatos(dir.file(elegida), dir.file("destino.MDB")));
        EXPECT_EQ(uno("destino.MDB", "SELECT NOMBRE FROM PERSONAS WHERE NIF = '11111111H'"), "ANTERIOR");
    }
    fs::create_directory(dir.path() / "compartida");
    ::chown((dir.path() / "compartida").c_str(), ::geteuid(), 47100);
    ::chmod((dir.path() / "compartida").c_str(), 02770);
    // The target is the folder just accepted. What differs is where the link lies: mode 02770 lets
    // the group write in compartida, so another account could replace the link.
    fs::create_directory_symlink(dir.path() / "2005", dir.path() / "compartida" / "anterior");
    const std::string antes = os::readFile(dir.file("destino.MDB"));
    ClsConversionBD c;
    // The message names the link that stopped the path, not the database behind it.
    cuadros->expectMessage(os::linkNotFollowedText(dir.path() / "compartida" / "anterior")).titled("Transpasar Datos");
    EXPECT_FALSE(c.booTranspasarDatos(dir.file("compartida/anterior/RERARI05.MDB"), dir.file("destino.MDB")));
    EXPECT_EQ(os::readFile(dir.file("destino.MDB")), antes);
}

TEST_F(Conversion, ADestinationThatDoesNotMatchTheRegistrationIsRefusedAndLeftUnchanged) {
    versionAnterior();
    const std::string antes = os::readFile(dir.file("destino.MDB"));
    {
        ClsConversionBD c;
        registrarTodas(c);
        // The destination has nine tables against eight registered, and the unregistered name is
        // reported before the difference in number.
        abrir("destino.MDB")->execute("CREATE TABLE EXTRA (A LONG)");
        cuadros->expectMessage("No se encuentra la tabla 'EXTRA'.");
        EXPECT_FALSE(c.booTranspasarDatos(dir.file("origen.MDB"), dir.file("destino.MDB")));
        abrir("destino.MDB")->execute("DROP TABLE EXTRA");
    }
    {
        ClsConversionBD c;
        registrarTodas(c);
        // The opposite case: every table of the destination is registered and OTRA is one too
        // many, so the count of 8 against 9 is what stops the move.
        ASSERT_TRUE(c.booAgregarTabla("OTRA", true));
        cuadros->expectMessage("El número de tablas de la BD 8 es diferente al de tablas consignadas 9.");
        EXPECT_FALSE(c.booTranspasarDatos(dir.file("origen.MDB"), dir.file("destino.MDB")));
        // Skipping the check, the missing table fails the move, before anything is replaced.
        c.booTransferirTodas = true;
        cuadros->expectMessage("").titled("Copia Registro de Tablas");
        EXPECT_FALSE(c.booTranspasarDatos(dir.file("origen.MDB"), dir.file("destino.MDB")));
    }
    EXPECT_EQ(uno("destino.MDB", "SELECT NOMBRE FROM PERSONAS"), "ACTUAL");
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_TRUE(e.path().extension() == ".MDB") << e.path();
}

TEST_F(Conversion, ARepeatedTableNameInAnyCaseIsRefused) {
    ClsConversionBD c;
    ASSERT_TRUE(c.booAgregarTabla("Personas", true));
    // A leading blank and capitals do not make a new name. The refusal takes two messages, and the
    // one that gives the name shows it without the blank.
    cuadros->expectMessage("").titled("booAgregarTabla");
    cuadros->expectMessage("Nombre de Tabla repetido 'PERSONAS'.");
    EXPECT_FALSE(c.booAgregarTabla(" PERSONAS", false));
}

}  // namespace
