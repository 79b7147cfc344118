/*
 * Builds a database from a schema script and tab-separated tables, then reads it back through the
 * database layer. The fixture writes a valid pair of sources before each test; the fault test
 * breaks them one way at a time and looks for the file, line or name in the error text. A separate
 * test opens the databases already in the data folder and samples one catalogue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CatalogBuilder.h"
#include "DbFixture.h"

namespace {

namespace fs = std::filesystem;
using dbtest::errorOf;

class CatalogBuild : public dbtest::DbFixture {
protected:
    // Binary mode keeps the line endings exactly as given. The stream is a temporary, so the file
    // is closed when the statement ends and the builder can read it.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories(fs::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // Returns the error's text, or "built" when nothing was thrown, so a missing error fails the
    // caller's search. The output file must not exist after a failure.
    std::string buildError() {
        try {
            catalog::buildDatabase(path("OUT.MDB"), {path("src/schema.sql")}, path("src"));
        } catch (const std::exception& e) {
            EXPECT_FALSE(fs::exists(path("OUT.MDB"))) << "a failed build leaves no file";
            return e.what();
        }
        return "built";
    }
    void SetUp() override {
        write("src/schema.sql", R"(-- test catalogue
CREATE TABLE MENSAJES (
    OBJETO TEXT(20) COLLATE NOCASE NOT NULL,
    CODIGO LONG NOT NULL,
    TXT_CAS MEMO COLLATE NOCASE,
    IMPORTE CURRENCY,
    PRIMARY KEY (OBJETO, CODIGO)
);
CREATE VIEW GRUPOS AS SELECT DISTINCT OBJETO FROM MENSAJES;
-- a stored query with a parameter
CREATE QUERY MENSAJES_DE AS PARAMETERS [GRUPO] Text(20);
    SELECT CODIGO, TXT_CAS FROM MENSAJES WHERE OBJETO = [GRUPO] ORDER BY CODIGO;
)");
        write("src/MENSAJES.tsv",
              "OBJETO\tCODIGO\tTXT_CAS\tIMPORTE\r\n"
              "CON\t1\tPrimera línea\\nsegunda\\tcon tabulador y \\\\\t12.34\r\n"
              "CON\t2\t\t\r\n"
              "\r\n"
              "PAN\t1\tAño\t0\r\n");
    }
};

TEST_F(CatalogBuild, BuildsFromSchemaAndTablesAndReadsBackThroughTheLayer) {
    catalog::buildDatabase(path("OUT.MDB"), {path("src/schema.sql")}, path("src"));
    auto database = db::Database::open(path("OUT.MDB"), db::OpenMode::ReadOnly);
    // Lower-case 'con' finds the CON rows because the column is declared COLLATE NOCASE.
    auto rs = database->openRecordset("SELECT * FROM MENSAJES WHERE OBJETO = 'con' ORDER BY CODIGO");
    EXPECT_EQ(rs->text("TXT_CAS"), "Primera línea\nsegunda\tcon tabulador y \\");
    // Currency is held in ten-thousandths, so 12.34 is 123400.
    EXPECT_EQ(rs->value("IMPORTE").toCurrency(), vb::Currency::fromScaled(123400));
    EXPECT_EQ(rs->value("CODIGO"), vb::Variant(std::int32_t{1}));
    rs->moveNext();
    // An empty cell is stored as Null, not as an empty text.
    EXPECT_TRUE(rs->field("TXT_CAS").isNull());
    EXPECT_EQ(database->queryNames(), (std::vector<std::string>{"GRUPOS", "MENSAJES_DE"}));
    auto query = database->queryDef("MENSAJES_DE");
    query->setParameter("GRUPO", "pan");
    EXPECT_EQ(query->openRecordset()->text("TXT_CAS"), "Año");
    EXPECT_EQ(errorOf([&] { database->execute("DELETE FROM MENSAJES"); }), db::jet::ReadOnly);
}

TEST_F(CatalogBuild, NamesTheFileAndLineOfAFault) {
    write("src/MENSAJES.tsv", "OBJETO\tCODIGO\nCON\t1\nCON\n");
    EXPECT_NE(buildError().find("MENSAJES.tsv:3: 1 cells where the header has 2"), std::string::npos);
    write("src/MENSAJES.tsv", "OBJETO\tCODIGO\nCON\t1\nCON\t1\n");
    EXPECT_NE(buildError().find("MENSAJES.tsv:3: UNIQUE constraint failed"), std::string::npos);
    write("src/MENSAJES.tsv", "OBJETO\tNUMERO\n");
    EXPECT_NE(buildError().find("has no column NUMERO"), std::string::npos);
    // Puts a valid table back, so that the unknown OTRA is the only fault left.
    write("src/MENSAJES.tsv", "OBJETO\tCODIGO\n");
    write("src/OTRA.tsv", "A\n");
    EXPECT_NE(buildError().find("the schema has no table OTRA"), std::string::npos);
    fs::remove(path("src/OTRA.tsv"));
    write("src/schema.sql", "CREATE TABLE MENSAJES (OBJETO TEXT(20), CODIGO LONG);");
    EXPECT_NE(buildError().find("MENSAJES.OBJETO is text and must be declared COLLATE NOCASE"), std::string::npos);
    write("src/schema.sql", "CREATE TABLE MENSAJES (OBJETO TEXT(20) COLLATE NOCASE, CODIGO LONG)");
    EXPECT_NE(buildError().find("without its closing ';'"), std::string::npos);
}

// The databases that the build lays beside the programs.
TEST(CatalogDatabases, AreBuiltIntoTheDataFolderAndOpen) {
    const std::string folder = TELVO_DATA_DIR;
    for (const char* file : {"DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB", "RU06.MDB"}) {
        auto database = db::Database::open(folder + "/" + file, db::OpenMode::ReadOnly);
        EXPECT_FALSE(database->tableNames().empty()) << file;
    }
    auto catalogue = db::Database::open(folder + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    auto months = catalogue->openRecordset("SELECT CODIGO, TXT_CAS FROM LISTA_MESES ORDER BY CODIGO", db::options::None);
    EXPECT_EQ(months->text("CODIGO"), "01");
    EXPECT_EQ(months->text("TXT_CAS"), "ENERO");
    months->moveLast();
    // The count is taken after moveLast, once the recordset has reached its end.
    EXPECT_EQ(months->recordCount(), 12);
    EXPECT_EQ(months->text("TXT_CAS"), "DICIEMBRE");
}

}  // namespace
