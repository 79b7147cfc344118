/*
 * Loads small format tables from a database and checks the XML lines made from them. Consecutive
 * rows with the same TIPO_REG form a section, and each row describes an element: its value comes
 * from a fixed text, from the run itself (date, time, digest) or from a MAC under the key K_ plus
 * the row's counter. In the fixture, cargar must come before generar, which returns the lines of a
 * section as a list. The last test opens the shipped catalogue and checks it by SQL.
 */
#include "outside/xml/clsFormatoXML.h"

#include <gtest/gtest.h>

#include "outside/xml/EtiquetasXML.h"
#include "platform/os/Paths.h"
#include "platform/vb/Clock.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/TablaPrueba.h"

namespace {

using fixture::Celda;
using Lineas = std::vector<std::string>;

const std::vector<std::string> Columnas = {"TIPO_REG", "ORDEN", "NOMBRE", "CONTADOR", "VALOR", "TRATABLE",
                                           "IMPRIMIBLE", "TABLA", "FTO", "GENERABLE"};

class FormatoXML : public ::testing::Test {
protected:
    // Each call creates a new database file, numbered by bases, and loads it into the same
    // formato, so a test that calls it twice also shows that the earlier sections are replaced.
    bool cargar(const std::vector<std::vector<Celda>>& filas) {
        base = db::Database::create(dir.file("cat" + std::to_string(++bases) + ".db"));
        fixture::crearTabla(*base, "MI_FORMATO_XML", Columnas, filas);
        return formato.booCargarFormato(*base, "MI_FORMATO_XML");
    }
    Lineas generar(const std::string& seccion, const MAC* datos, const xml::TablasXML* tablas = nullptr,
                   bool simple = true, const std::string& digest = {}) {
        Lineas lineas;
        EXPECT_TRUE(formato.GenerarSeccion(seccion, datos, tablas, lineas, simple, digest));
        return lineas;
    }
    // The pairs are written key first, but MAC::add takes the value first.
    static MAC mac(std::initializer_list<std::pair<const char*, const char*>> valores) {
        MAC m;
        for (const auto& [k, v] : valores) m.add(v, k);
        return m;
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::unique_ptr<db::Database> base;
    int bases = 0;
    xml::clsFormatoXML formato;
};

TEST(LineasXML, KeepTheFileGrammarAndEscapeNothing) {
    EXPECT_EQ(xml::FormarLineaXML("NIF", "12345678Z"), "<NIF>12345678Z</NIF>");
    EXPECT_EQ(xml::FormarLineaXML("NIF", "   "), "<NIF />");
    EXPECT_EQ(xml::FormarLineaXML("NOMBRE", " A&B <C>"), "<NOMBRE> A&B <C></NOMBRE>");
    // The third argument sets IMP and the fourth PRC. The table columns come in the opposite
    // order: TRATABLE (PRC) before IMPRIMIBLE (IMP).
    EXPECT_EQ(xml::FormarLineaXML("X", "12", true, false), "<CMP ID='X' IMP='S' PRC='N'>12</CMP>");
    EXPECT_EQ(xml::FormarLineaXML("X", "", false, true), "<CMP ID='X' IMP='N' PRC='S' />");
    EXPECT_EQ(xml::EtiquetaApertura("RD", {{"NUMERO", "3"}}), "<RD NUMERO='3'>");
    EXPECT_EQ(xml::EtiquetaVacia("HASH"), "<HASH />");
}

TEST_F(FormatoXML, ElementsTakeTheirValueByTheFirstRuleThatApplies) {
    // The first row's ri and padded nif come out as section RI and element NIF. VACIO has both a
    // counter and the value V, and V wins: it is written empty although K_5 has data. NOGEN is
    // left out by the N in GENERABLE, in spite of its small letter and blanks.
    ASSERT_TRUE(cargar({{"ri", "10", " nif ", "4", "", "S", "N"},
                        {"RI", "20", "FIJO", "", " v ", "", "", "", "", ""},
                        {"RI", "30", "VACIO", "5", "V"},
                        {"RI", "40", "NOGEN", "4", "", "", "", "", "", " n "},
                        {"RI", "50", "FCREAC", ""},
                        {"RI", "60", "HCREAC", ""},
                        {"RI", "70", "HASH", ""},
                        {"RI", "80", "BLANCOS", "6"},
                        {"RI", "90", "ESPACIO", "7"},
                        {"RP2", "95", "X", "4", "", "N", "S"}}));
    const vb::FixedClock reloj(vb::Date::fromYMDHMS(2007, 3, 5, 14, 7, 9));
    // K_6 holds nothing but blanks and gives an empty tag, while K_7 keeps its leading blank.
    const MAC datos = mac({{"K_4", "12345678Z"}, {"K_5", "no se usa"}, {"K_6", "   "}, {"K_7", " A&B"}});
    EXPECT_EQ(generar("RI", &datos, nullptr, true, "ABCDEF"),
              (Lineas{"<NIF>12345678Z</NIF>", "<FIJO>v</FIJO>", "<VACIO />", "<FCREAC>20070305</FCREAC>",
                      "<HCREAC>140709</HCREAC>", "<HASH>ABCDEF</HASH>", "<BLANCOS />", "<ESPACIO> A&B</ESPACIO>"}));
    EXPECT_EQ(generar("RP2", &datos, nullptr, false), (Lineas{"<CMP ID='X' IMP='S' PRC='N'>12345678Z</CMP>"}));

    xml::FicheroXML f;
    f.open(dir.file("s.xml"), std::ios::binary);
    // EscribirSeccion adds the enclosing tags that GenerarSeccion leaves out, and names them RP
    // for section RP2.
    formato.EscribirSeccion("RP2", f, &datos, nullptr, false, "");
    f.close();
    EXPECT_EQ(os::readFile(dir.file("s.xml")), "<RP>\r\n<CMP ID='X' IMP='S' PRC='N'>12345678Z</CMP>\r\n</RP>\r\n");
}

TEST_F(FormatoXML, AMissingValueIsWrittenEmptyAndReported) {
    ASSERT_TRUE(cargar({{"RC", "10", "FCREAC"}, {"RC", "20", "HASH"}, {"RC", "30", "OTRO", "9"}}));
    dialogs->expectMessage("Elemento no tratado:OTRO").titled("Generar Sección");
    const Lineas rc = generar("RC", nullptr, nullptr, true, "D1G");
    ASSERT_EQ(rc.size(), 3u);
    EXPECT_EQ(rc[2], "<OTRO />");
    formato.booDesarrollo = true;
    // With booDesarrollo set, the same missing value is generated again and no further box is
    // scripted for it.
    generar("RC", nullptr);
}

TEST_F(FormatoXML, TableElementsRepeatPerRowAndAMissingListSkipsOnlyItsGroup) {
    // FTO formats the row number added to the element name: 00 gives CLAVE01, while IMPORTE,
    // without it, gives IMPORTE1.
    ASSERT_TRUE(cargar({{"RP", "10", "NIF", "1"},
                        {"RP", "20", "CLAVE", "2", "", "", "", "PERC", "00"},
                        {"RP", "30", "IMPORTE", "3", "", "", "", "PERC"},
                        {"RP", "40", "TOTAL", "4"},
                        {"RP", "50", "OTRA", "5", "", "", "", "OTRAS"}}));
    xml::TablasXML tablas;
    vb::Collection<MAC> filas;
    filas.add(mac({{"K_2", "A"}, {"K_3", "10"}}));
    filas.add(mac({{"K_2", "B"}, {"K_3", "20"}}));
    filas.add(mac({{"K_2", "C"}, {"K_3", "30"}}));
    // The list is stored as perc and the format asks for PERC, so the lookup ignores case.
    tablas.add(filas, "perc");
    const MAC datos = mac({{"K_1", "N1"}, {"K_4", "60"}});
    dialogs->expectMessage("").titled("Generar sección");
    dialogs->expectMessage("No se pudo recuperar la lista de datos de la tabla 'OTRAS'.");
    // Elements without a table come first, so TOTAL (order 40) precedes CLAVE (order 20); then the
    // table's elements repeat together for each row. OTRA is absent because its list OTRAS was not
    // given.
    EXPECT_EQ(generar("RP", &datos, &tablas),
              (Lineas{"<NIF>N1</NIF>", "<TOTAL>60</TOTAL>", "<CLAVE01>A</CLAVE01>", "<IMPORTE1>10</IMPORTE1>",
                      "<CLAVE02>B</CLAVE02>", "<IMPORTE2>20</IMPORTE2>", "<CLAVE03>C</CLAVE03>",
                      "<IMPORTE3>30</IMPORTE3>"}));
}

TEST_F(FormatoXML, LoadingGroupsConsecutiveRowsIntoSections) {
    ASSERT_TRUE(cargar({}));
    EXPECT_EQ(formato.Secciones().count(), 0);

    // A row without TIPO_REG belongs to no section and does not make the load fail.
    ASSERT_TRUE(cargar({{"", "5", "SUELTO"}, {"R0", "10", "A", "1"}, {"R0", "20", "B", "2"}, {"RI", "30", "C", "3"}}));
    EXPECT_EQ(formato.Secciones().count(), 2);
    EXPECT_EQ(formato.Secciones().item("R0").size(), 2u);

    dialogs->expectMessage("").titled("booCargarFormato");
    EXPECT_FALSE(cargar({{"R0", "10", "A"}, {"RI", "20", "B"}, {"R0", "30", "C"}}));
    // R0 comes back after RI and the load fails, but the first R0 group, with its one row, stays
    // loaded.
    EXPECT_EQ(formato.Secciones().item("R0").size(), 1u);

    base = db::Database::create(dir.file("vacia.db"));
    dialogs->expectMessage("").anyTimes();
    EXPECT_FALSE(formato.booCargarFormato(*base, "MI_FORMATO_XML"));
}

// The shipped catalogue: the sections the writer asks for, each counter a property of the
// print module's objects (R0's two values come from the run itself).
TEST(CatalogoXML, HoldsTheWrittenSectionsWithCountersOfThePrintModulesObjects) {
    auto base = db::Database::open((std::filesystem::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string(), db::OpenMode::ReadOnly);
    xml::clsFormatoXML formato;
    ASSERT_TRUE(formato.booCargarFormato(*base, "MI_FORMATO_XML"));
    for (const char* seccion : {"RC", "R0", "RI", "RP"}) EXPECT_TRUE(formato.Secciones().contains(seccion)) << seccion;
    // The left join keeps an element without a matching property and gives it a null CAMPO, so an
    // empty result means that each RI and RP element has its property.
    auto rs = base->openRecordset(
        "SELECT X.NOMBRE, X.TIPO_REG FROM MI_FORMATO_XML X LEFT JOIN MI_OBJETOS O ON O.OBJETO = X.OBJETO AND "
        "O.CAMPO = X.PROPIEDAD AND O.CONTADOR = CAST(X.CONTADOR AS INTEGER) WHERE X.TIPO_REG IN ('RI', 'RP') AND "
        "O.CAMPO IS NULL");
    EXPECT_TRUE(rs->eof()) << "element without its property";
    auto textos = base->openRecordset("SELECT NOMBRE FROM MI_FORMATO_XML WHERE DES_CAS = '' OR DES_EUS = ''");
    EXPECT_TRUE(textos->eof());
}

}  // namespace
