// The print-record file: line codec, readers and appending.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/os/Paths.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "print/engine/F_PROCESADOR_DOC.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using namespace B_FUN_IMAGEN;

// Checks the text format that carries a recorded document from the writer to the printer: a line
// with a type, a colon and quoted properties, where DOC heads the document, PAG opens a page and
// CAM adds a field to it. The tests go from single lines to whole files. Pages are read in two
// ways, through an index of file positions or one after another with a reader, and the two differ
// on unprintable pages. Most input files are written byte by byte with this helper, in binary so
// that line ends and positions stay exact; the last test lets the real writer make one.
void escribir(const std::string& ruta, const std::string& bytes) {
    std::ofstream salida(ruta, std::ios::binary);
    salida << bytes;
}

class PrintRecordFileTest : public ::testing::Test {
protected:
    testing_support::TempDir carpeta_;
    testing_support::ScopedScriptedDialogs dialogos_;
};

TEST_F(PrintRecordFileTest, ValuesAreWrittenOnOneLineWithQuotesAndBreaksBlanked) {
    RegistroPropiedades cam = colPropiedadesCAM();
    cam["PX"].VALOR = "850";
    cam["PY"].VALOR = "920";
    // The apostrophe, both double quotes, CR and LF each become one blank, so the value keeps its
    // length: three blanks stand between X and Y. A quote left in place would end the value early
    // when the line is read back.
    cam["VALOR"].VALOR = "O'Neil \"X\"\r\nY";
    cam["TIPO"].VALOR = "TXT";
    EXPECT_EQ(strLineaRegistro("CAM", cam), "CAM: PX='850' PY='920' VALOR='O Neil  X   Y' TIPO='TXT'");
    // Without properties there is no blank after the colon.
    EXPECT_EQ(strLineaRegistro("DOC", RegistroPropiedades()), "DOC:");
    // Either kind of quote is accepted, names are found whatever their case or outer blanks, and
    // blanks inside a value are kept.
    const auto leido = colObtenerValoresRegistro(" PX='850' py=\"920\"  VALOR=' a b ' TIPO='TX");
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->count(), 3);  // the last pair has no closing quote
    EXPECT_EQ(strPropiedadObjeto(*leido, "PY"), "920");
    EXPECT_EQ(strPropiedadObjeto(*leido, " valor "), " a b ");
}

// The type is trimmed and put in upper case, while the rest is kept untouched with its leading
// blank. Later colons belong to the values, as in A='1:2'.
TEST_F(PrintRecordFileTest, LinesSplitAtTheirFirstColon) {
    struct Caso {
        const char* linea;
        bool registro;
        const char* tipo;
        const char* resto;
    };
    for (const Caso& caso : {Caso{"DOC:", true, "DOC", ""}, Caso{" pag : A='1:2'", true, "PAG", " A='1:2'"},
                             Caso{"x", false, "", ""}, Caso{":PAG", false, "", ""}}) {
        // Filled beforehand to show that a line which is no record, having no colon or no type,
        // empties both outputs.
        std::string tipo = "?", resto = "?";
        EXPECT_EQ(booDescomponerRegistroImpresion(caso.linea, tipo, resto), caso.registro) << caso.linea;
        EXPECT_EQ(tipo, caso.tipo) << caso.linea;
        EXPECT_EQ(resto, caso.resto) << caso.linea;
    }
}

TEST_F(PrintRecordFileTest, IndexSkipsUnprintablePagesThatSequentialReadingStillReturns) {
    const std::string ruta = carpeta_.file("DOC.TXT");
    escribir(ruta,
             "DOC: CODIGO_APLICACION='KQ'\r\n"
             "PAG: COD_PAGINA='A' NUM_CAMPOS='1' ESPECIAL=''\r\n"
             "CAM: PX='1' PY='2' VALOR='uno' TIPO='TXT'\r\n"
             "PAG: COD_PAGINA='B' NUM_CAMPOS='0' ESPECIAL='NOIMPRIMIBLE'\r\n"
             "PAG: COD_PAGINA='C' NUM_CAMPOS='2' ESPECIAL=''\r\n"
             "CAM: PX='1' PY='2' VALOR='dos' TIPO='TXT'\r\n"
             "CAM: PX='1' PY='2' VALOR='tres' TIPO='TXT'\r\n");
    std::optional<RegistroPropiedades> cabecera;
    const auto indice = colCargarIndicePaginas(ruta, cabecera);
    ASSERT_TRUE(indice.has_value());
    ASSERT_EQ(indice->size(), 2u);
    EXPECT_EQ(strPropiedadObjeto(*cabecera, "CODIGO_APLICACION"), "KQ");
    // Positions count from 1: the DOC line takes 27 characters and its line end 2, so the first
    // PAG starts at byte 30.
    EXPECT_EQ(strPropiedadObjeto((*indice)[0], "SEEK"), "30");
    // Entry 1 is page C, because B is marked NOIMPRIMIBLE and has no entry.
    const auto c = colCargarPagina_PorIndice(ruta, (*indice)[1]);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(strPropiedadObjeto(c->CAMPOS[1], "VALOR"), "tres");

    LectorFicheroDOC lector(ruta);
    std::vector<std::string> codigos;
    // A page that fails to load ends the loop too, so the list of codes below also shows that all
    // three were read.
    while (auto pagina = colCargarPagina(lector)) {
        codigos.push_back(strPropiedadPagina(*pagina, "COD_PAGINA"));
        // Checked after the page is stored, so the last page is not lost when the reader reaches
        // the end with it.
        if (lector.fin()) break;
    }
    EXPECT_EQ(codigos, (std::vector<std::string>{"A", "B", "C"}));
}

// One CAM follows the PAG, so a declared count of 2 already fails. 9223372036854775808 is one more
// than a signed 64-bit integer holds, and 1e400 is beyond a double, so neither may be converted
// blindly before the comparison or the message.
TEST_F(PrintRecordFileTest, APageWhoseCountDiffersIsRefused) {
    // The other counts, found by fuzzing, lie beyond a Long: quoted as they stand.
    for (const char* cuenta : {"2", "75555555555555555555", "1e30", "-1e30", "9223372036854775808", "1e400"}) {
        SCOPED_TRACE(cuenta);
        const std::string ruta = carpeta_.file("MAL.TXT");
        escribir(ruta, std::string("PAG: COD_PAGINA='A' NUM_CAMPOS='") + cuenta +
                           "' ESPECIAL=''\r\nCAM: PX='1' PY='2' VALOR='uno' TIPO='TXT'\r\n"
                           "PAG: COD_PAGINA='B' NUM_CAMPOS='0' ESPECIAL=''\r\n");
        dialogos_->expectMessage(std::string("Error al cargar la página, se esperaba cargar ") + cuenta +
                                 ", pero se cargaron 1.");
        LectorFicheroDOC lector(ruta);
        EXPECT_FALSE(colCargarPagina(lector).has_value());
        // The refused page's CAM line has been consumed by now, otherwise this call would not
        // begin at page B.
        const auto siguiente = colCargarPagina(lector);
        ASSERT_TRUE(siguiente.has_value()) << "the reading goes on with the next page";
        EXPECT_EQ(strPropiedadPagina(*siguiente, "COD_PAGINA"), "B");
    }
}

// The destination keeps its own DOC line. From the source, the DOC line and the line without a
// colon are dropped, but a record of an unknown type such as ZZZ is copied as it stands.
TEST_F(PrintRecordFileTest, AppendingCopiesPagesButNotTheHeader) {
    const std::string origen = carpeta_.file("O.TXT"), destino = carpeta_.file("D.TXT");
    escribir(origen, "DOC: A='2'\r\nPAG: COD_PAGINA='X' NUM_CAMPOS='0' ESPECIAL=''\r\nno record\r\nZZZ: Q='1'\r\n");
    escribir(destino, "DOC: A='1'\r\n");
    EXPECT_TRUE(booAgregarFicImpresion(origen, destino));
    EXPECT_EQ(os::readFile(destino), "DOC: A='1'\r\nPAG: COD_PAGINA='X' NUM_CAMPOS='0' ESPECIAL=''\r\nZZZ: Q='1'\r\n");
}

// An empty file is not a failed read: the index comes back present with no entries, and only the
// header is missing.
TEST_F(PrintRecordFileTest, AnEmptyFileHasNoPagesAndNoHeader) {
    const std::string ruta = carpeta_.file("VACIO.TXT");
    escribir(ruta, "");
    std::optional<RegistroPropiedades> cabecera;
    const auto indice = colCargarIndicePaginas(ruta, cabecera);
    ASSERT_TRUE(indice.has_value());
    EXPECT_TRUE(indice->empty());
    EXPECT_FALSE(cabecera.has_value());
}

TEST_F(PrintRecordFileTest, WriterSkipsEmptyPagesAndCopiesEachImage) {
    const std::filesystem::path doc = carpeta_.path() / "doc";
    std::filesystem::create_directories(doc);
    const std::string imagen = carpeta_.file("bloque.png");
    // The content is no real picture, which is enough because the writer only copies the file.
    escribir(imagen, "png");
    F_PROCESADOR_DOC escritor;
    ASSERT_TRUE(escritor.booIniciarDOC(doc.string(), "B", "REF", 2, nullptr));
    escritor.NuevaPagina();  // nothing recorded yet: no page break
    EXPECT_TRUE(escritor.booCargarPreimpreso("/x/P1.SVG", "1", "Primera", "V", ""));
    // The type "BMP" makes a numbered copy in the document's folder for each call, even for the
    // same source, and keeps the source's extension. The lower-case "bmp" further down records the
    // original path without a copy.
    EXPECT_TRUE(escritor.booImprimirValor(10, 20, imagen, "BMP", false));
    EXPECT_TRUE(escritor.booImprimirValor(10, 20, imagen, "BMP", false));
    EXPECT_TRUE(escritor.booImprimirValor(10, 20, imagen, "bmp", false));
    escritor.NuevaPagina();
    // Nothing was recorded since the previous break, so this call adds no page and the index below
    // has one entry.
    escritor.NuevaPagina();
    // Ends the document before its file is read back.
    escritor.FinDocumento();
    const std::string fichero = (doc / ".TXT").string();
    std::optional<RegistroPropiedades> cabecera;
    const auto indice = colCargarIndicePaginas(fichero, cabecera);
    ASSERT_TRUE(indice.has_value());
    ASSERT_EQ(indice->size(), 1u);
    EXPECT_EQ(strPropiedadObjeto((*indice)[0], "COD_PAGINA"), "P1");
    const auto pagina = colCargarPagina_PorIndice(fichero, (*indice)[0]);
    ASSERT_EQ(pagina->CAMPOS.size(), 3u);
    EXPECT_EQ(strPropiedadObjeto(pagina->CAMPOS[0], "VALOR"), (doc / "T0000001.png").string());
    EXPECT_EQ(strPropiedadObjeto(pagina->CAMPOS[1], "VALOR"), (doc / "T0000002.png").string());
    EXPECT_EQ(strPropiedadObjeto(pagina->CAMPOS[2], "VALOR"), imagen);
    EXPECT_TRUE(std::filesystem::exists(doc / "T0000002.png"));
}

}  // namespace
