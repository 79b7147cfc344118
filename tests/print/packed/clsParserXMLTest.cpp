// The XML field-file reader on small files that show its rules: where the fields start and
// end, which tags are read in any case, how names and values are cleaned, the first of two
// fields of one name, and tags split across the reader's chunks.
#include "print/packed/clsParserXML.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/vb/Strings.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// Small texts go through a temporary file into colObtenerDatosXRP, and the tests compare the
// fields and log lines that come back. leer writes the text, reads it and returns an optional
// collection, so a test asserts on it before looking inside. The messages of the last read stay in
// log, which lineas joins into one string. The global log flag is raised for the fixture's
// lifetime and lowered in its destructor, so it is not left on for other tests.
class ParserXML : public ::testing::Test {
protected:
    ParserXML() { B_FUN_IMAGEN::booLogActivoGlobal = true; }
    ~ParserXML() override { B_FUN_IMAGEN::booLogActivoGlobal = false; }

    std::optional<CamposXRP> leer(const std::string& contenido) {
        const std::string ruta = dir.file("campos.xrp");
        // The unnamed stream dies at the end of this statement, which closes the file before the
        // reader opens it. Binary mode keeps each CR LF as written.
        std::ofstream(ruta, std::ios::binary) << contenido;
        log.reset();
        return clsParserXML().colObtenerDatosXRP(ruta, log);
    }
    std::string lineas() const { return log ? vb::Join(*log, "\n") : std::string(); }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    B_FUN_IMAGEN::Log log;
};

TEST_F(ParserXML, FieldsAreReadBetweenTheirTagsWithNamesAndValuesCleaned) {
    const auto campos = leer(
        "<?xml version='1.0'?><DOC><FIELD NAME=\"ANTES\"><VALUE>no</VALUE></FIELD>\r\n"
        "<fields>\r\n"
        "<FIELD NAME=\"Abc\" tipo=\"txt\"><VALUE>O'Neil \"dice\"</VALUE></FIELD>\r\n"
        "<FIELD name='def'><VALUE> dos\r\nlineas\t </VALUE></FIELD>\r\n"
        "<FIELD NAME=\"A B\"><VALUE>cortado</VALUE></FIELD>\r\n"
        "<field NAME=\"MINUSCULA\"><VALUE>sin nombre</VALUE></FIELD>\r\n"
        "<FIELD NAME=\"VALORMIN\"><value>x</value></FIELD>\r\n"
        "<FIELD NAME=\"CIERREMIN\"><VALUE>x</VALUE></field>\r\n"
        "<FIELD NAME=\"VACIO\"></FIELD>\r\n"
        "</Fields><FIELD NAME=\"DESPUES\"><VALUE>no</VALUE></FIELD>");
    ASSERT_TRUE(campos);
    std::vector<std::string> nombres;
    for (long i = 1; i <= campos->count(); ++i) nombres.push_back((*campos)[i].NOMBRE);
    // ANTES and DESPUES fall outside the FIELDS tags, and MINUSCULA is skipped for its lower-case
    // opening tag. Single quotes stay part of a name, so 'def' gives 'DEF' with them, while "A B"
    // is cut at the blank.
    EXPECT_EQ(nombres, (std::vector<std::string>{"ABC", "'DEF'", "A", "VALORMIN", "CIERREMIN", "VACIO"}));
    EXPECT_EQ(campos->item("abc").VALOR, "O#Neil #dice#");
    EXPECT_EQ(campos->item("ABC").PROPIEDADES.item("TIPO").VALOR, "TXT");
    // CR, LF and tab vanish without a blank in their place, but the outer blanks stay.
    EXPECT_EQ(campos->item("'DEF'").VALOR, " doslineas ");
    EXPECT_EQ(campos->item("A").VALOR, "cortado");
    // A lower-case value tag, or a lower-case closing field tag as in the next check, costs the
    // value but not the field.
    EXPECT_EQ(campos->item("VALORMIN").VALOR, "");
    EXPECT_EQ(campos->item("CIERREMIN").VALOR, "");
    EXPECT_EQ(campos->item("VACIO").VALOR, "");
}

TEST_F(ParserXML, OfTwoFieldsOfOneNameTheFirstStays) {
    const auto campos = leer("<FIELDS><FIELD NAME=\"X\"><VALUE>1</VALUE></FIELD>"
                             "<FIELD NAME=\"x\"><VALUE>2</VALUE></FIELD></FIELDS>");
    ASSERT_TRUE(campos);
    ASSERT_EQ(campos->count(), 1);
    EXPECT_EQ(campos->item("X").VALOR, "1");
    EXPECT_NE(lineas().find("Campo duplicado en el XML: 'X' (se ignora)."), std::string::npos) << lineas();
}

TEST_F(ParserXML, TagsAndValuesSplitAcrossChunksAreReadWhole) {
    // The reader takes 1,000 characters at a time: a long preamble and a long value put the
    // tags across every position of a chunk border.
    for (std::size_t relleno : {990u, 995u, 997u, 1000u, 1003u}) {
        const std::string valor(5000, 'v');
        // With 997 blanks the first chunk ends after "<FI"; with 1000 the FIELDS tag opens the
        // second chunk. The value alone spans several chunks.
        const auto campos = leer(std::string(relleno, ' ') + "<FIELDS><FIELD NAME=\"L\"><VALUE>" + valor +
                                 "</VALUE></FIELD></FIELDS>");
        ASSERT_TRUE(campos) << relleno;
        ASSERT_EQ(campos->count(), 1) << relleno;
        EXPECT_EQ(campos->item("L").VALOR, valor) << relleno;
    }
}

TEST_F(ParserXML, AFileWithoutFieldsGivesNoneAndAMissingFileFails) {
    const auto vacio = leer("<DOC><FIELD NAME=\"X\"><VALUE>1</VALUE></FIELD></DOC>");
    ASSERT_TRUE(vacio);
    EXPECT_EQ(vacio->count(), 0);
    B_FUN_IMAGEN::Log otro;
    // This call goes round leer, which would create the file. A missing file gives an empty
    // optional, unlike the empty collection above.
    EXPECT_FALSE(clsParserXML().colObtenerDatosXRP(dir.file("no-existe.xrp"), otro));
    ASSERT_TRUE(otro);
    EXPECT_NE(vb::Join(*otro, "\n").find("[ERR]:[colObtenerDatosXRP]:"), std::string::npos);
}

}  // namespace
