// A document of two pages whose list overflows onto annex pages, printed to PDF straight and
// through the print-record file, and drawn on the picture surface.
#include <QPdfWriter>
#include <QPainter>
#include <filesystem>

#include "EngineFixture.h"
#include "platform/print/Printer.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "platform/vb/Strings.h"
#include "print/engine/clsCampoImpresion.h"
#include "print/engine/clsListaImpresion.h"
#include "print/engine/clsPaginaImpresion.h"
#include "support/PdfInspection.h"

namespace engine_tests {
namespace {

using testing_support::pdfPageCount;
using testing_support::pdfWord;
using testing_support::pdfWords;

// Twips to PDF points.
double pt(double twips) { return twips / 20.0; }

// Composes one fixture document through whichever processor a test hands in, so the record-file
// route and the direct route get identical input and their outputs can be compared.
class CompositionTest : public EngineFixture {
protected:
    // The fixture document in the order a host prints it: P1 with its list and annexes, then P2.
    void componer(ClsProcesadorImpresion& salida, int filas) {
        // Kept in a local because the page call takes a pointer to it; it has to live until that
        // call returns.
        const DatosImpresionListas listas = datosLista(filas);
        EXPECT_TRUE(salida.booImprimirPagina_y_Anexos("P1", datosPagina(), &listas, false));
        salida.ImprimirPagina(datosPagina(), "P2", "Prueba", false);
        // Closes the document. The tests read the record file or the PDF after this call.
        salida.FinalizarDocumento();
    }

    // Prints a finished record file from a fresh origin, so the result depends on the file and the
    // stored definition and not on the processor that composed it. The path is returned even when
    // printing fails, because EXPECT_TRUE records the failure and lets the test go on.
    std::string imprimirFichero(const std::string& fichero, const std::string& nombre) {
        auto pi = origen();
        print::printer().setPdfFile(pdf(nombre));
        EXPECT_TRUE(pi->booImprimir_DocFichero(fichero, "PDF", true));
        return pdf(nombre);
    }
};

TEST_F(CompositionTest, DefinitionLoadsPagesListsAndExternalLists) {
    auto pi = origen();
    EXPECT_EQ(pi->lngNumPaginas(), 3);  // the null: row is not loaded
    EXPECT_EQ(pi->colPaginasAnexo().count(), 1);
    EXPECT_TRUE(pi->colPaginasAnexo().contains("PA"));
    // The lookup has to trim the code and ignore its case: " p1 " finds P1.
    clsPaginaImpresion* p1 = pi->objPagina(" p1 ");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->strFichero, "P1.SVG");
    // The page row carries 'COPIA=A'. IDIOMA is named in the document row but P1 gives it no
    // value, so asking for it yields an empty string.
    EXPECT_EQ(p1->strMarca("copia"), "A");
    EXPECT_EQ(p1->strMarca("IDIOMA"), "");
    clsListaImpresion* lista = p1->objListaImpresion("l1");
    ASSERT_NE(lista, nullptr);
    // Four lines in the first sub-list and four in the one additional sub-list: 4 * (1 + 1) = 8
    // rows before the overflow starts.
    EXPECT_EQ(lista->lngCapacidad(), 8);
    EXPECT_EQ(lista->strID_PaginaAnexo, "PA");
    EXPECT_EQ(lista->colCampos()->size(), 3u);

    // Loaded by its annex page: 20 lines, detail fields only, moved to the annex position.
    clsListaImpresion* externa = pi->objPagina("PA")->objListaImpresion("L1");
    ASSERT_NE(externa, nullptr);
    EXPECT_TRUE(externa->booExterna());
    EXPECT_EQ(externa->lngLineas, 20);
    // The list loaded for the annex names no annex of its own; further overflow repeats PA instead
    // of moving on to another page.
    EXPECT_TRUE(externa->strID_PaginaAnexo.empty());
    // P1 defines three fields for L1, two of detail and one of totals. The totals field is dropped
    // here, which is why annex sheets count rows and no totals.
    ASSERT_EQ(externa->colCampos()->size(), 2u);
    EXPECT_EQ((*externa->colCampos())[0]->lngPx, 1000);
    EXPECT_EQ((*externa->colCampos())[0]->lngPy, 2000);
    // The move keeps the distance between columns: the fields stand at 1000 and 3000 on P1, and
    // with the first placed at 1000 the second stays 2000 twips to its right. Both go from y 3000
    // to y 2000.
    EXPECT_EQ((*externa->colCampos())[1]->lngPx, 3000);
    EXPECT_EQ((*externa->colCampos())[1]->lngPy, 2000);
}

TEST_F(CompositionTest, BasqueColumnsByLanguage) {
    // Two spellings of the language code select the Basque columns, one of them in lower case with
    // blanks around it. "ES" below begins with the same letter and must still give the other
    // columns, so a test on the first letter would not do.
    for (const char* idioma : {"E", " eus "}) {
        auto pi = origen(idioma);
        EXPECT_EQ(pi->objPagina("P1")->strFichero, "P1E.SVG") << idioma;
        EXPECT_EQ(pi->objPagina("P1")->strDescripcion, "Lehena") << idioma;
    }
    EXPECT_EQ(origen("ES")->objPagina("P1")->strFichero, "P1.SVG");
}

TEST_F(CompositionTest, OverflowGoesToAnnexSheetsInTheRecordFile) {
    auto pi = origen();
    auto salida = pi->objProcesadorImpresion_ModoFichero("A", "REF0001", true);
    ASSERT_NE(salida, nullptr);
    // The 35 rows split as 8 on P1, 20 on the first PA sheet and 7 on the second; P2 follows as
    // the fourth sheet.
    componer(*salida, 35);
    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(salida->strFicheroDOC(), cabecera);
    ASSERT_TRUE(indice.has_value());
    ASSERT_TRUE(cabecera.has_value());
    // The header holds what origen() passed at start: "kqtest" in upper case, and the numbers 1
    // and 2 as two digits each in V0102.
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(*cabecera, "CODIGO_APLICACION"), "KQTEST");
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(*cabecera, "VERSION_APLICACION"), "V0102");
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(*cabecera, "TIPO_EJEMPLAR"), "A");
    ASSERT_EQ(indice->size(), 4u);
    const char* codigos[] = {"P1", "PA", "PA", "P2"};
    // Totals are counted once per sub-list in use, so P1 with both filled gives 3 + 16 + 2 = 21.
    // The annex sheets give 41 and 15, and P2 has its single field.
    const long valores[] = {3 + 8 * 2 + 2, 1 + 20 * 2, 1 + 7 * 2, 1};  // own fields, rows, totals
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto((*indice)[i], "COD_PAGINA"), codigos[i]);
        EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto((*indice)[i], "NUM_CAMPOS"), std::to_string(valores[i])) << i;
    }
    // The second annex sheet carries rows 29 to 35 from the annex position down.
    const auto anexo = B_FUN_IMAGEN::colCargarPagina_PorIndice(salida->strFicheroDOC(), (*indice)[2]);
    ASSERT_TRUE(anexo.has_value());
    // Entry 0 is the annex page's own field and each row then takes two entries, so row 29 starts
    // at 1 and row 35 at 1 + 6 * 2 = 13. Values are stored already padded to the field's 9
    // characters.
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(anexo->CAMPOS[1], "VALOR"), "FILA29   ");
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(anexo->CAMPOS[1], "PY"), "2000");
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(anexo->CAMPOS[13], "VALOR"), "FILA35   ");
    // Six lines of 300 twips below the annex position: 2000 + 6 * 300 = 3800.
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(anexo->CAMPOS[13], "PY"), "3800");
    pi->DestruirCarpetasTemporales();
}

TEST_F(CompositionTest, WithoutAnnexPagesTheFirstPageRepeats) {
    // Has to run before origen(), which loads the definition. The text 'NULL:' counts as having no
    // annex page.
    ejecutar("UPDATE MI_DEFIMP_LISTAS SET ID_PAGINA_ADICIONAL = 'NULL:'");
    auto pi = origen();
    auto salida = pi->objProcesadorImpresion_ModoFichero("I", "", true);
    ASSERT_NE(salida, nullptr);
    struct Caso {
        int filas;
        std::size_t hojas;
    };
    // With 8 rows to a sheet, 35 rows need five sheets and 8 rows exactly one, with no empty sheet
    // after it. With no rows the page is still printed once. The three prints go into one record
    // file.
    for (const Caso& caso : {Caso{35, 5}, Caso{8, 1}, Caso{0, 1}}) {
        const DatosImpresionListas listas = datosLista(caso.filas);
        EXPECT_TRUE(salida->booImprimirPagina_y_Anexos("P1", datosPagina(), &listas, false));
    }
    salida->FinalizarDocumento();
    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(salida->strFicheroDOC(), cabecera);
    ASSERT_TRUE(indice.has_value());
    EXPECT_EQ(indice->size(), 5u + 1u + 1u);
    // The fifth sheet of the 35 rows holds rows 33 to 35 with the totals.
    const auto quinta = B_FUN_IMAGEN::colCargarPagina_PorIndice(salida->strFicheroDOC(), (*indice)[4]);
    ASSERT_TRUE(quinta.has_value());
    EXPECT_EQ(quinta->CAMPOS.size(), 3u + 3u * 2u + 1u);
    pi->DestruirCarpetasTemporales();
}

TEST_F(CompositionTest, MixedAnnexListsAreRefused) {
    // L2 names no annex page while L1 names PA, which makes the mix that is refused.
    ejecutar("INSERT INTO MI_DEFIMP_LISTAS VALUES ('DOC','P1','L2',0,4,300,'F','',0,0,0,0,0,'SIMPLE','')");
    ejecutar("INSERT INTO MI_DEFIMP_CAMPOS VALUES ('DOC','P1',7000,3000,30,5,'T','I','S','N','','L2','','DETALLE')");
    auto pi = origen();
    auto salida = pi->objProcesadorImpresion_ModoFichero("I", "", true);
    dialogos_->expectMessage("TODOS IGUALES ó TODOS DIFERENTES");
    // The data holds three rows of L1 and nothing for L2. Three rows would not overflow, so the
    // refusal comes from the definition and not from the amount of data.
    const DatosImpresionListas listas = datosLista(3);
    EXPECT_FALSE(salida->booImprimirPagina_y_Anexos("P1", datosPagina(), &listas, false));
    pi->DestruirCarpetasTemporales();
}

TEST_F(CompositionTest, RecordFileAndDirectPrintingGiveTheSamePdf) {
    auto pi = origen();
    auto fichero = pi->objProcesadorImpresion_ModoFichero("A", "REF0001", true);
    componer(*fichero, 35);
    const std::string desdeFichero = imprimirFichero(fichero->strFicheroDOC(), "desde_fichero");

    // The printer object is shared between jobs, so the direct job names its own file before its
    // processor is created.
    print::printer().setPdfFile(pdf("directo"));
    auto directo = pi->objProcesadorImpresion_ModoImpresion("PDF");
    ASSERT_NE(directo, nullptr);
    componer(*directo, 35);

    for (const std::string& archivo : {desdeFichero, pdf("directo")}) {
        EXPECT_EQ(pdfPageCount(archivo), 4) << archivo;
        // Own fields at their place: x is the field's, the text line ends 171 twips below y.
        const auto nif = pdfWord(archivo, "12345678Z");
        EXPECT_EQ(nif.page, 1);
        EXPECT_NEAR(nif.xMin, pt(1000), 1.0);
        EXPECT_NEAR(nif.yMax, pt(1000 + 171), 1.0);
        // Right-aligned amount of 12 characters: its last character ends at 1000 + 12 * 96 twips.
        const auto importe = pdfWord(archivo, "1.234,56");
        // The value has 8 characters in a field of 12, so four blanks go in front of it. The right
        // edge is at 7152 twips, or 357.6 points.
        EXPECT_NEAR(importe.xMax, pt(6000 + 12 * 96), 1.0);
        // Row 5 opens the second sub-list, 1500 twips below the first.
        const auto fila5 = pdfWord(archivo, "FILA5");
        EXPECT_NEAR(fila5.yMax, pt(3000 + 1500 + 171), 1.0);
        // Row 29 opens the second annex sheet, at the annex position.
        const auto fila29 = pdfWord(archivo, "FILA29");
        // P1 takes rows 1 to 8 and the first annex sheet rows 9 to 28, which leaves row 29 to open
        // page 3.
        EXPECT_EQ(fila29.page, 3);
        EXPECT_NEAR(fila29.xMin, pt(1000), 1.0);
        EXPECT_NEAR(fila29.yMax, pt(2000 + 171), 1.0);
        // Totals stay on P1 although the rows go on over the annex sheets.
        EXPECT_EQ(pdfWord(archivo, "TOTAL99").page, 1);
    }
    bool courier = false;
    // The name is searched for as a part, since PDF writers put a subset tag in front of the names
    // of embedded fonts.
    for (const auto& fuente : testing_support::pdfFonts(desdeFichero))
        if (fuente.name.find("LiberationMono") != std::string::npos && fuente.embedded) courier = true;
    EXPECT_TRUE(courier);
    pi->DestruirCarpetasTemporales();
}

TEST_F(CompositionTest, PictureSurfacePlacesValuesWhereThePrinterDoes) {
    auto pi = origen();
    auto salida = pi->objProcesadorImpresion_ModoFichero("A", "REF0001", true);
    componer(*salida, 35);
    const std::string impreso = imprimirFichero(salida->strFicheroDOC(), "impreso");
    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(salida->strFicheroDOC(), cabecera);
    // Entry 0 is P1, so the words compared further down all have to belong to the first sheet.
    const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(salida->strFicheroDOC(), (*indice)[0]);
    ASSERT_TRUE(pagina.has_value());
    print::PageImage imagen;
    ASSERT_TRUE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(imagen, cabecera, "", &*pagina, "", "", false,
                                                           print_engine::HashSign::AsApostrophe));
    // The size is in twips: 210 mm of A4 width are 210 / 25.4 * 1440, about 11906.
    EXPECT_NEAR(imagen.sizeTwips().width(), 11906, 2);
    {
        // The block ends the painter and then the writer, which completes the PDF before pdfWord
        // reads it.
        QPdfWriter writer(QString::fromStdString(pdf("superficie")));
        // At 1440 dots per inch one device unit is one twip, so the picture is replayed without
        // scaling; with zero margins its origin falls on the corner of the paper.
        writer.setResolution(1440);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        imagen.replay(painter);
    }
    // Characters at the fixed pitch of the value font: the same x; the picture surface puts the
    // top of the text 40 twips above y, the printer 10 twips below its own measure, within 2 points.
    for (const char* palabra : {"12345678Z", "ROBLEDO", "FILA1", "FILA5", "TOTAL99"}) {
        const auto enPapel = pdfWord(impreso, palabra);
        const auto enPantalla = pdfWord(pdf("superficie"), palabra);
        EXPECT_NEAR(enPantalla.xMin, enPapel.xMin, 1.0) << palabra;
        EXPECT_NEAR(enPantalla.xMax, enPapel.xMax, 1.0) << palabra;
        EXPECT_NEAR(enPantalla.yMin, enPapel.yMin, 2.0) << palabra;
    }
    pi->DestruirCarpetasTemporales();
}

TEST_F(CompositionTest, MissingBackgroundFailsThePrintJob) {
    auto pi = origen();
    auto salida = pi->objProcesadorImpresion_ModoFichero("A", "REF", true);
    componer(*salida, 3);
    // Removed after composing: the record file is complete and the failure belongs to the printing
    // step. Three rows need no annex, so the file holds P1 and P2.
    std::filesystem::remove(carpetaFondos() + "/P2.SVG");
    dialogos_->expectMessage("No se pudo localizar el preimpreso de la página: P2'.");
    print::printer().setPdfFile(pdf("incompleto"));
    EXPECT_FALSE(pi->booImprimir_DocFichero(salida->strFicheroDOC(), "PDF", true));
    // P1 still has its background and comes before P2, yet no partial PDF may remain and the
    // shared printer must not be left with an open document.
    EXPECT_FALSE(std::filesystem::exists(pdf("incompleto")));
    EXPECT_FALSE(print::printer().documentOpen());

    // On the picture surface the fallback stands in, with its notice.
    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(salida->strFicheroDOC(), cabecera);
    // The last entry of the index is P2, the page whose background is gone.
    const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(salida->strFicheroDOC(), indice->back());
    dialogos_->expectMessage("No se pudo localizar el preimpreso 'KQTEST/V0102/P2.SVG'.");
    print::PageImage imagen;
    // The background of PA is passed as the fallback, so the load reports success even though the
    // notice has been shown.
    EXPECT_TRUE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(imagen, cabecera, "", &*pagina, "", carpetaFondos() + "/PA.SVG",
                                                           false, print_engine::HashSign::AsApostrophe));
    pi->DestruirCarpetasTemporales();
}

TEST_F(CompositionTest, TemporaryFoldersAreSharedAndDestroyedFromTheOrigin) {
    auto pi = origen();
    auto uno = pi->objProcesadorImpresion_ModoFichero("A", "", true);
    auto dos = pi->objProcesadorImpresion_ModoFichero("I", "", true);
    // Both processors came from the same origin, and the folder of each is listed there.
    ASSERT_EQ(pi->colCarpetasTemporales->count(), 2);
    const std::string carpeta = pi->colCarpetasTemporales->item(1);
    EXPECT_NE(carpeta.find("/QVD/P"), std::string::npos);
    // "P", a random number and the index of the first free name: other runs share the folder.
    const std::string nombre = std::filesystem::path(carpeta).filename().string();
    // Seven characters in all, a letter and six digits; the search starts at 1 to leave the letter
    // out.
    EXPECT_TRUE(nombre.size() == 7 && nombre.find_first_not_of("0123456789", 1) == std::string::npos) << nombre;
    // No page has been printed, and finalizing still leaves a record file, named after the
    // application code.
    uno->FinalizarDocumento();
    EXPECT_TRUE(std::filesystem::exists(uno->strFicheroDOC()));
    EXPECT_EQ(std::filesystem::path(uno->strFicheroDOC()).filename(), "KQTEST.TXT");
    EXPECT_EQ(uno->lngOrientacion(), 1);
    // One call on the origin empties the list and removes the folder while both processors still
    // exist, so their file paths must not be used after it.
    pi->DestruirCarpetasTemporales();
    EXPECT_EQ(pi->colCarpetasTemporales->count(), 0);
    EXPECT_FALSE(std::filesystem::exists(carpeta));
}

}  // namespace
}  // namespace engine_tests
