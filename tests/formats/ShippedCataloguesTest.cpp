// The record formats of the built catalogue databases load and build through the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "formats/clsProcesadorFicheros.h"
#include "platform/db/Database.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using namespace formats;

struct Tabla {
    std::string base;
    std::string tabla;
};

void PrintTo(const Tabla& t, std::ostream* os) { *os << t.base << ":" << t.tabla; }

class ShippedCatalogues : public ::testing::TestWithParam<Tabla> {};

TEST_P(ShippedCatalogues, LoadWithoutMessagesAndBuildTheirDefaultRecords) {
    const std::string ruta = std::string(TELVO_DATA_DIR) + "/" + GetParam().base;
    if (!std::filesystem::exists(ruta)) GTEST_SKIP() << ruta << " is not built";
    auto base = db::Database::open(ruta, db::OpenMode::ReadOnly);
    if (!base->hasTable(GetParam().tabla)) GTEST_SKIP() << GetParam().tabla << " is not in " << ruta;
    testing_support::ScopedScriptedDialogs dialogs;
    clsProcesadorFicheros m;
    ASSERT_TRUE(m.booFormatos_Cargar(*base, GetParam().tabla));
    ASSERT_GT(m.colFormatos().count(), 0);
    for (const auto& formato : m.colFormatos()) {
        EXPECT_GT(formato->lnglongitud(), 0) << formato->strNombre();
        if (formato->booTieneTabla()) continue;  // defaults need the group's rows
        std::string registro = m.strMAVAC_FTO(formato->strNombre());
        EXPECT_EQ(static_cast<long>(registro.size()), formato->lnglongitud()) << formato->strNombre();
        EXPECT_EQ(m.strFormato(registro), formato->strNombre()) << "identification of " << formato->strNombre();
    }
}

INSTANTIATE_TEST_SUITE_P(Form190AndForm10T, ShippedCatalogues,
                         ::testing::Values(Tabla{"DIVIVE06.MDB", "MI_FORMATO_ENTRADA"},
                                           Tabla{"DIVIVE06.MDB", "MI_FORMATO_LOG"},
                                           Tabla{"DIVIVE06.MDB", "MI_FORMATO_PDF"},
                                           Tabla{"TELKAR06.MDB", "MI_FORMATO_ENTRADA"},
                                           Tabla{"TELKAR06.MDB", "MI_FORMATO_PDF"}));

}  // namespace
