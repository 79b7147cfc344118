// The certificate's page 1001 against its backgrounds and the module's objects: every field sits
// inside its own box, no two boxes overlap, and every value the barcode carries by box number
// has a field on the page as long as its property.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/UTL_BAS.h"
#include "platform/db/Database.h"
#include "support/qt/CajasFondo.h"

namespace {

namespace fs = std::filesystem;

class PaginaCertificado : public ::testing::Test {
protected:
    PaginaCertificado() : base(db::Database::open(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB", db::OpenMode::ReadOnly)) {}

    FilasConsulta filas(const std::string& sql) {
        auto resultado = UTL_BAS::colConsultaDAO(*base, sql, 0);
        EXPECT_TRUE(resultado.has_value()) << sql;
        return resultado.value_or(FilasConsulta());
    }

    std::unique_ptr<db::Database> base;
};

// A text is printed as long as its property; an amount of 13 digits as its widest display text,
// "-99.999.999.999,99". Each field lies inside its own box of both backgrounds, and no two boxes
// overlap.
TEST_F(PaginaCertificado, EveryBoxOfTheBarcodeAndTheSignatureLineHaveTheirRoomOnThePage) {
    std::map<long, FilaConsulta> campos;
    for (const FilaConsulta& campo : filas("SELECT * FROM MI_DEFIMP_CAMPOS WHERE ID_PAGINA = '1001'"))
        campos[std::stol(campo["CONTADORPARTIDA"])] = campo;
    const auto propiedades = filas(
        "SELECT CAMPO, CONTADOR, NUM, TIPO_DATO FROM MI_OBJETOS "
        "WHERE OBJETO IN ('DECLARANTE', 'DEC10T') AND (PARTIDA > 0 OR CAMPO = 'IMP_FIRMA')");
    ASSERT_GT(propiedades.count(), 45);
    for (const FilaConsulta& p : propiedades) {
        SCOPED_TRACE(p["CAMPO"]);
        const auto campo = campos.find(std::stol(p["CONTADOR"]));
        ASSERT_NE(campo, campos.end()) << "no field of counter " << p["CONTADOR"];
        const bool importe = p["TIPO_DATO"] == "IMPORTE";
        EXPECT_EQ(std::stol(campo->second["NUM"]), importe ? 18 : std::stol(p["NUM"]));
    }

    for (const char* fondo : {"1001C.SVG", "1001E.SVG"}) {
        SCOPED_TRACE(fondo);
        const auto porContador = testing_support::cajasDeFondo(fs::path(TELVO_DATA_DIR) / "M10T" / "_WMF" / fondo);
        testing_support::esperarCajasSeparadas(porContador, fondo);
        EXPECT_EQ(campos.size(), porContador.size());
        for (const auto& [contador, campo] : campos) {
            const auto caja = porContador.find(contador);
            ASSERT_NE(caja, porContador.end()) << contador;
            testing_support::esperarCampoEnSuCaja(campo, caja->second, std::to_string(contador));
        }
    }
}

}  // namespace
