// The widths of the form-190 pages' amount fields against the module's objects: an amount field
// holds the widest value of its property, sign and separators included, so that no record's
// amount prints cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "common/UTL_BAS.h"
#include "data/db/FuncConversionYColecciones.h"
#include "platform/db/Database.h"
#include "platform/vb/Strings.h"

namespace {

TEST(AnchosImpresos, EveryAmountFieldHoldsTheWidestValueOfItsProperty) {
    auto base = db::Database::open((std::filesystem::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string(),
                                   db::OpenMode::ReadOnly);
    const auto filas = UTL_BAS::colConsultaDAO(
        *base,
        "SELECT C.ID_PAGINA, C.CONTADORPARTIDA, C.NUM AS ANCHO, O.OBJETO, O.CAMPO, O.NUM AS CIFRAS "
        "FROM MI_DEFIMP_CAMPOS AS C INNER JOIN MI_OBJETOS AS O ON O.CONTADOR = C.CONTADORPARTIDA "
        "WHERE C.ID_DOCUMENTO = '190' AND O.TIPO_DATO = 'IMPORTE'",
        0);
    ASSERT_TRUE(filas);
    ASSERT_GT(filas->count(), 15);
    for (long i = 1; i <= filas->count(); ++i) {
        const auto& f = filas->item(i);
        SCOPED_TRACE(f.item("ID_PAGINA") + " " + f.item("CONTADORPARTIDA") + " " + f.item("OBJETO") + "." +
                     f.item("CAMPO"));
        // The property's digits, cents included, all nines and negative.
        std::int64_t nueves = 0;
        for (long n = std::stol(f.item("CIFRAS")); n > 0; --n) nueves = nueves * 10 + 9;
        const std::string mayor =
            FuncConversionYColecciones::strCurrencyMEM_PAN(vb::Currency::fromScaled(-nueves * 100), true, 2, false);
        EXPECT_GE(std::stol(f.item("ANCHO")), vb::Len(mayor)) << mayor;
    }
}

}  // namespace
