// The report's column catalogue against the user database's summary query, field by field.
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/vb/Strings.h"

namespace {

// Reads the column names of COPIASEGURIDAD_CAMPOS in the order of ORDEN and pairs entry i with
// field i of RESUMEN_DECLARANTES, so a column added, dropped or moved on one side alone fails.
TEST(CatalogoCopia, RowIOfTheColumnCatalogueDescribesFieldIOfTheDeclarantSummary) {
    auto catalogo = db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    auto datos = db::Database::open(std::string(TELVO_DATA_DIR) + "/RERARI06.MDB", db::OpenMode::ReadOnly);
    const auto campos = datos->tableDef("RESUMEN_DECLARANTES").fields;
    std::vector<std::string> columnas;
    for (auto r = catalogo->openRecordset("SELECT CAMPO, TIT_CAS, TIT_EUS FROM COPIASEGURIDAD_CAMPOS ORDER BY ORDEN");
         !r->eof(); r->moveNext()) {
        columnas.push_back(r->field(0).text());
        EXPECT_FALSE(r->field(1).text().empty());
        EXPECT_FALSE(r->field(2).text().empty());
    }
    // Stops the test on a difference in size, since the loop below indexes columnas by the number
    // of fields.
    ASSERT_EQ(columnas.size(), campos.size());
    for (std::size_t i = 0; i < campos.size(); ++i) EXPECT_TRUE(vb::EqualText(columnas[i], campos[i].name)) << i;
}

}  // namespace
