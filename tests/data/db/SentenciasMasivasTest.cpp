// The program's own heavy statements at 100,000 recipients run whole under the connection's
// bound on a run's work: the previous year's transfer, an import's "Sustituir", and the ordered
// and grouped lists over every recipient.
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseMasiva.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "platform/db/Database.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
// Recipients expected in the copied database. The tests also need them to share one declarant and
// to have distinct NIFs, or the counts below would differ.
constexpr long Perceptores = 100000;

class SentenciasMasivas : public ::testing::Test {
protected:
    // Each test works on its own copy, because one of them deletes all the recipients.
    void SetUp() override { fs::copy_file(testing_support::baseMasiva(), base); }
    // Steps through the rows instead of asking for COUNT(*), so the whole result is really
    // fetched.
    long contar(db::Database& d, const std::string& sql) {
        long n = 0;
        for (auto r = d.openRecordset(sql, db::options::ForwardOnly); !r->eof(); r->moveNext()) ++n;
        return n;
    }
    // Must stay above base, whose initializer calls dir.path(); members are built in the order
    // they are declared.
    testing_support::TempDir dir;
    fs::path base = dir.path() / "RERARI06.MDB";
    testing_support::ScopedScriptedDialogs dialogos;
};

TEST_F(SentenciasMasivas, ThePreviousYearsTransferCopiesEveryRecipient) {
    const fs::path destino = dir.path() / "NUEVA.MDB";
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", destino);
    auto nueva = db::Database::open(destino.string(), db::OpenMode::Exclusive);
    // As the transfer copies each table: emptied children first, then filled from the old file.
    db::inTransaction(*nueva, [&] {
        for (const char* tabla : {"PERCEPTOR", "RETENEDOR", "PERSONAS"})
            nueva->execute(std::string("DELETE * FROM [") + tabla + "]");
        // Filled in the reverse of the emptying order, parents first. The same table name means
        // the new file after INTO and the old one after IN.
        for (const char* tabla : {"PERSONAS", "RETENEDOR", "PERCEPTOR"})
            nueva->execute(std::string("INSERT INTO [") + tabla + "] SELECT * FROM [" + tabla + "] IN " +
                           db::quoteText(base.string()));
    });
    EXPECT_EQ(contar(*nueva, "SELECT NIF FROM PERCEPTOR"), Perceptores);
}

TEST_F(SentenciasMasivas, AnImportsReplacementDeletesEveryRecipientOfTheDeclarant) {
    auto datos = db::Database::open(base.string());
    db::inTransaction(*datos, [&] {
        // Checks the number of deleted rows that execute returns; the count after the transaction
        // then confirms that none is left.
        EXPECT_EQ(datos->execute("DELETE FROM PERCEPTOR WHERE NIF_RET = [N]", {{"N", std::string("A13585625")}}, 0),
                  Perceptores);
    });
    EXPECT_EQ(contar(*datos, "SELECT NIF FROM PERCEPTOR"), 0);
}

TEST_F(SentenciasMasivas, TheOrderedAndGroupedListsOverEveryRecipientAreRead) {
    clsInterfazAlmacDAO36 datos;
    ASSERT_TRUE(datos.booConectar(base.string(), false, false));
    for (const char* orden : {"LISTA_PERCEPTORES_ORDEN_NOMBRE", "LISTA_PERCEPTORES_ORDEN_NIF"}) {
        // Declared inside the loop so that rows from an earlier list can't make up the count.
        ResultadoConsulta filas;
        EXPECT_TRUE(datos.booObtenerDatosQuery(orden, {{"P1", std::string("A13585625")}}, filas)) << orden;
        EXPECT_EQ(filas.count(), Perceptores) << orden;
    }
    // The grouped statement gives one row for each NIF, so it matches the recipient count just
    // because no NIF repeats. ORDER BY 3 sorts on its third column, the sum.
    for (const std::string sql : {"SELECT * FROM CONSULTA_PER_CAS ORDER BY NOMBRE, NIF",
                                  "SELECT * FROM LST02 ORDER BY NOMBRE DESC",
                                  "SELECT NIF, COUNT(*) AS N, SUM(IMP_PERC_INT) AS T FROM PERCEPTOR GROUP BY NIF "
                                  "ORDER BY 3 DESC"}) {
        ResultadoConsulta filas;
        EXPECT_TRUE(datos.booRecuperarDatosSQL(sql, {}, filas)) << sql;
        EXPECT_EQ(filas.count(), Perceptores) << sql;
    }
}

}  // namespace
