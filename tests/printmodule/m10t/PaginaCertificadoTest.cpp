// The certificate's page 1001 against its backgrounds and the module's objects: every field sits
// inside its own box, no two boxes overlap, and every value the barcode carries by box number
// has a field on the page as long as its property.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/UTL_BAS.h"
#include "platform/db/Database.h"

namespace {

namespace fs = std::filesystem;

struct Caja {
    long x, y, w, h;
};

std::map<long, Caja> cajas(const fs::path& svg) {
    std::ifstream entrada(svg);
    std::stringstream texto;
    texto << entrada.rdbuf();
    QXmlStreamReader xml(QString::fromStdString(texto.str()));
    std::map<long, Caja> resultado;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().hasAttribute("data-contador")) {
            const auto a = xml.attributes();
            resultado[a.value("data-contador").toLong()] = {a.value("data-x").toLong(), a.value("data-y").toLong(),
                                                           a.value("data-w").toLong(), a.value("data-h").toLong()};
        }
    }
    EXPECT_FALSE(xml.hasError()) << svg;
    return resultado;
}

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
        const auto porContador = cajas(fs::path(TELVO_DATA_DIR) / "M10T" / "_WMF" / fondo);
        for (auto a = porContador.begin(); a != porContador.end(); ++a)
            for (auto b = std::next(a); b != porContador.end(); ++b) {
                const Caja& p = a->second;
                const Caja& q = b->second;
                EXPECT_TRUE(p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y)
                    << "boxes " << a->first << " and " << b->first << " overlap";
            }
        EXPECT_EQ(campos.size(), porContador.size());
        for (const auto& [contador, campo] : campos) {
            SCOPED_TRACE(contador);
            const auto caja = porContador.find(contador);
            ASSERT_NE(caja, porContador.end());
            const Caja& c = caja->second;
            const long px = std::stol(campo["PX"]), py = std::stol(campo["PY"]), num = std::stol(campo["NUM"]);
            // Values print 96 twips a character; a text line spans from 10 above y to 171 below.
            EXPECT_GE(px, c.x);
            EXPECT_LE(px + num * 96, c.x + c.w);
            if (campo["TIPO"] == "B") {
                EXPECT_LT(py, c.y + c.h);
            } else {
                EXPECT_GE(py - 10, c.y + 100);  // under the caption
                EXPECT_LE(py + 171, c.y + c.h);
            }
        }
    }
}

}  // namespace
