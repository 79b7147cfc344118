// The module's catalogue rows against what the module reads: every message code it gives, in
// both languages; the parameters it asks for; the barcode payload formats filled only by the
// counters and box numbers of their objects.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "common/UTL_BAS.h"
#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/db/Database.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorParametros.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

// Each caller owns its connection, opened read-only so that no test can alter the shared
// catalogue.
std::unique_ptr<db::Database> catalogo() {
    return db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
}

TEST(CatalogoModulo, EveryMessageOfTheModuleInBothLanguages) {
    testing_support::ScopedScriptedDialogs dialogos;  // a missing message would show a box
    auto base = catalogo();
    mi::clsGestorMensajes mensajes;
    ASSERT_TRUE(mensajes.booCargarMensajes(*base, "MI_MENSAJES"));
    // The codes are grouped by message type because a message is looked up by code, type and
    // language together: the same number under another type would not satisfy the check. A code
    // added to the module needs its entry here to be covered.
    const std::map<std::string, std::vector<const char*>> codigos = {
        {"MEN", {"094", "100", "101", "102", "103", "111", "114", "149", "229", "300", "301", "302", "303", "305",
                 "306", "307", "308", "400", "401", "402", "404", "501", "502", "503", "846", "1002", "1005"}},
        {"GRV", {"005", "012", "013", "014", "050", "095", "105", "106", "107", "800", "801", "802", "803", "804",
                 "805", "806", "809", "810", "811", "812", "814", "818", "826", "827", "829", "830", "831", "832",
                 "833", "834", "837", "838", "839", "840", "842", "847", "862", "926", "941", "943", "944", "945",
                 "946", "947", "948", "950", "951", "952", "953", "954", "955", "956", "957", "958", "959", "960",
                 "961", "962", "963", "964", "965", "966", "967", "968", "969", "970", "971", "972", "973", "994",
                 "995", "999", "1000", "1001", "1006", "1007"}},
        {"AVI", {"304", "940", "997", "998"}},
    };
    // Every code is tried in both languages with EXPECT, so one run names all the missing texts,
    // each with its type, code and language.
    for (const auto& [tipo, lista] : codigos)
        for (const char* codigo : lista)
            for (const char* idioma : {"C", "E"})
                EXPECT_FALSE(mensajes.strMensaje(codigo, tipo, idioma).empty()) << tipo << " " << codigo << " " << idioma;
}

TEST(CatalogoModulo, ParametersTheModuleAsksFor) {
    testing_support::ScopedScriptedDialogs dialogos;
    auto base = catalogo();
    mi::clsGestorParametros parametros;
    ASSERT_TRUE(parametros.booCargarConfiguracion(*base, "MI_PARAMETROS"));
    std::set<std::string> nombres;
    // The collection counts from 1 to count() inclusive. The names go into a set because only
    // their presence matters, not their order or repetition.
    for (long i = 1; i <= parametros.Definiciones().count(); ++i)
        nombres.insert(parametros.Definiciones().item(i).item("NOMBRE"));
    // The check goes one way: a name missing from the catalogue fails, while further parameters in
    // the catalogue are accepted.
    for (const char* n : {"F_DATOS", "F_ERRORES", "F_INTERNET", "IDIOMA", "COP_INT", "COP_ADM", "IMPRESORA",
                          "SOLO_UN_DOC", "UNIDAD", "TIPO_ORIGEN", "TIPO_CARACTERES"})
        EXPECT_TRUE(nombres.count(n)) << n;
}

TEST(CatalogoModulo, TheCoverSheetShortensTheFileNameToItsXmlElement) {
    testing_support::ScopedScriptedDialogs dialogos;
    auto base = catalogo();
    clsgestorObjetos objetos;
    ASSERT_TRUE(objetos.booCargarGestorObjetos(*base, "MI_OBJETOS"));
    // The same length is stored in two tables: here as the length of the XML element, and in
    // MI_OBJETOS as the number of the property. Changing one without the other fails the test.
    // Exactly one row is required, so there is no doubt which length is compared.
    auto filas = UTL_BAS::colConsultaDAO(
        *base, "SELECT LONGITUD FROM MI_FORMATO_XML WHERE OBJETO = 'INTERNET' AND PROPIEDAD = 'XML_NOM_FIC_AJUSTADO'", 0);
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->count(), 1);
    EXPECT_EQ(objetos.lngNumero("INTERNET", "XML_NOM_FIC_AJUSTADO"), std::stol(filas->item(1).item("LONGITUD")));
}

TEST(CatalogoModulo, PayloadFormatsTakeTheCountersOfTheirObjects) {
    testing_support::ScopedScriptedDialogs dialogos;
    auto base = catalogo();
    formats::clsProcesadorFicheros motor;
    ASSERT_TRUE(motor.booFormatos_Cargar(*base, "MI_FORMATO_PDF"));
    clsgestorObjetos objetos;
    ASSERT_TRUE(objetos.booCargarGestorObjetos(*base, "MI_OBJETOS"));
    // For each record type, the objects whose properties may fill its fields. An object that
    // starts to feed a payload has to be added here, or its counters are taken as unknown.
    const std::map<std::string, std::vector<std::string>> fuentes = {
        {"S01", {"RETENEDOR", "DEC_190", "OTROS", "PRESENTADOR"}}, {"S02", {"PERCEPTOR"}}};
    for (const auto& [formato, objetosFuente] : fuentes) {
        // The set is built anew for each format, so a field of S02 cannot be satisfied by a
        // counter that belongs only to the objects of S01.
        std::set<long> claves;
        for (const auto& objeto : objetosFuente) {
            ListaNombres propiedades;
            objetos.ObtenerListaPropiedades(objeto, propiedades);
            for (const auto& p : propiedades) {
                // A property can be reached by two keys, its counter and its box number, and both
                // go into the same set. Zero or less means that the property has no such key and
                // is left out.
                if (objetos.lngContador(objeto, p) > 0) claves.insert(objetos.lngContador(objeto, p));
                // The box numbers of PRESENTADOR and OTROS are not accepted as keys; these two
                // objects count by their counters alone.
                if (objeto != "PRESENTADOR" && objeto != "OTROS" && objetos.lngPartida(objeto, p) > 0)
                    claves.insert(objetos.lngPartida(objeto, p));
            }
        }
        auto filas = UTL_BAS::colConsultaDAO(*base, "SELECT CONTADOR, NOMBRE FROM MI_FORMATO_PDF WHERE TIPO_REG = '" +
                                                        formato + "'", 0);
        ASSERT_TRUE(filas);
        // A wrong TIPO_REG would give no rows and leave the loop below with nothing to check, so a
        // minimum number of fields is asked for.
        EXPECT_GT(filas->count(), 5) << formato;
        for (long i = 1; i <= filas->count(); ++i) {
            const long contador = std::stol(filas->item(i).item("CONTADOR"));
            // A field with counter 0 names no property and is passed over; any other counter must
            // be among the keys gathered above.
            if (contador != 0) EXPECT_TRUE(claves.count(contador)) << formato << " " << filas->item(i).item("NOMBRE");
        }
    }
}

// The layout document that the readers of the barcodes get, against the catalogue rows the
// payloads are built from: every field at its position, length and form, in order.
TEST(CatalogoModulo, TheBarcodeLayoutDocumentIsTheCataloguesLayout) {
    std::ifstream f(std::string(TELVO_SOURCE_DIR) + "/docs/barcode-payloads.md");
    ASSERT_TRUE(f);
    std::map<std::string, std::vector<std::string>> documentadas;  // layout -> "position length name form"
    std::string seccion;
    // Only the headings of the three layouts open a section; the captured name is the key that is
    // later compared with the format.
    const std::regex titulo(R"(^## (S01|S02|PDF10T):)");
    // Four cells are captured: position, length, name between backquotes, and form. The caption
    // and separator rows of a table have no digits in the first two cells, so they do not match.
    const std::regex fila(R"(^\| (\d+) \| (\d+) \| `(\w+)` \| (\w+) \|)");
    for (std::string linea; std::getline(f, linea);) {
        std::smatch m;
        // The order of the branches matters: a layout heading also begins with "## ", so it must
        // be tested first. Any other such heading closes the section, which keeps tables of other
        // chapters out of the lists.
        if (std::regex_search(linea, m, titulo)) seccion = m[1];
        else if (linea.rfind("## ", 0) == 0) seccion.clear();
        else if (!seccion.empty() && std::regex_search(linea, m, fila))
            documentadas[seccion].push_back(m[1].str() + " " + m[2].str() + " " + m[3].str() + " " + m[4].str());
    }
    // The document describes a field's form in words and the catalogue by a type code. A type
    // without an entry here is compared under its own code.
    const std::map<std::string, std::string> formas = {{"TXT", "text"}, {"NUM", "number"}, {"CENT+-", "amount"}};
    for (const auto& [catalogo, formato] : {std::pair{"DIVIVE06.MDB", "S01"}, std::pair{"DIVIVE06.MDB", "S02"},
                                            std::pair{"TELKAR06.MDB", "PDF10T"}}) {
        SCOPED_TRACE(formato);
        auto base = db::Database::open(std::string(TELVO_DATA_DIR) + "/" + catalogo, db::OpenMode::ReadOnly);
        auto filas = UTL_BAS::colConsultaDAO(*base, std::string("SELECT NOMBRE, TIPO_DATO, LONGITUD FROM MI_FORMATO_PDF "
                                                                "WHERE TIPO_REG = '") + formato + "' ORDER BY ORDEN", 0);
        ASSERT_TRUE(filas);
        std::vector<std::string> catalogadas;
        // The catalogue stores lengths but no positions, so these are added up from 1 in the order
        // of ORDEN. Fields of lengths 3, 9 and 2, for example, would start at 1, 4 and 13. One
        // wrong length therefore shifts every field after it.
        long posicion = 1;
        for (long i = 1; i <= filas->count(); ++i) {
            const auto& c = filas->item(i);
            const auto forma = formas.find(c.item("TIPO_DATO"));
            catalogadas.push_back(std::to_string(posicion) + " " + c.item("LONGITUD") + " " + c.item("NOMBRE") + " " +
                                  (forma == formas.end() ? c.item("TIPO_DATO") : forma->second));
            posicion += std::stol(c.item("LONGITUD"));
        }
        // The lists are compared whole, so a missing, extra or misplaced field fails as well as a
        // wrong one. A layout that the document lacks gives an empty list here and fails too.
        EXPECT_EQ(documentadas[formato], catalogadas);
    }
}

}  // namespace
