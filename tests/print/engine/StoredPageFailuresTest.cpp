// What cannot be written to or read from a print-record file: text keeps its place with the
// code page's replacement character, an image path fails its own page, and a page that
// cannot be read fails the print while the pages after it still print.
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "platform/vb/Strings.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "print/engine/F_PROCESADOR_DOC.h"
#include "support/PdfInspection.h"

namespace engine_tests {
namespace {

// Follows a document from recording through its print-record file to the PDF when part of it
// cannot be stored or placed. Two tests write the file with the engine's own classes and one
// writes it by hand, then all three print it with booImprimir_DocFichero. The outcome is judged by
// its result, the scripted messages and the words found on the PDF pages. Messages have to be
// expected before the call that raises them, and the PDF file has to be set before printing.
class StoredPageFailuresTest : public EngineFixture {
protected:
    // The words of the printed PDF, page by page.
    std::vector<std::vector<std::string>> paginas(const std::string& nombre) const {
        // Sized by the page count, so a page without words stays as an empty list and the number
        // of pages can still be checked. The words carry pages from 1, hence the minus one below.
        std::vector<std::vector<std::string>> resultado(testing_support::pdfPageCount(pdf(nombre)));
        for (const auto& w : testing_support::pdfWords(pdf(nombre)))
            if (w.page >= 1 && w.page <= static_cast<int>(resultado.size())) resultado[w.page - 1].push_back(w.text);
        return resultado;
    }

    static bool contiene(const std::vector<std::string>& palabras, const std::string& palabra) {
        // Compares whole words, so a longer word that merely contains the text does not count.
        return std::find(palabras.begin(), palabras.end(), palabra) != palabras.end();
    }
};

TEST_F(StoredPageFailuresTest, TextOutsideTheCodePageIsWrittenWithItsReplacementCharacter) {
    auto pi = origen();
    auto salida = pi->objProcesadorImpresion_ModoFichero("A", "REF", true);
    DatosImpresion datos = datosPagina();
    datos["K_2"] = "ŁÓDŹ ✓ MENDI";  // Ó has a place in Windows-1252, Ł, Ź and ✓ have none
    salida->ImprimirPagina(datos, "P2", "", false);
    // A second page with unchanged data shows that the substitution on the first does not spoil
    // what follows.
    salida->ImprimirPagina(datosPagina(), "P2", "", false);
    salida->FinalizarDocumento();

    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(salida->strFicheroDOC(), cabecera);
    ASSERT_TRUE(indice.has_value());
    ASSERT_EQ(indice->size(), 2u);
    const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(salida->strFicheroDOC(), indice->front());
    ASSERT_TRUE(pagina.has_value()) << "the page keeps every value it counts";
    ASSERT_EQ(pagina->CAMPOS.size(), 1u);
    // One question mark replaces each missing character, so "ŁÓDŹ ✓" becomes "?ÓD? ?" and keeps
    // its length. Trim leaves the outer blanks of the stored value out of the comparison.
    EXPECT_EQ(vb::Trim(B_FUN_IMAGEN::strPropiedadObjeto(pagina->CAMPOS[0], "VALOR")), "?ÓD? ? MENDI");

    print::printer().setPdfFile(pdf("sustitucion"));
    EXPECT_TRUE(pi->booImprimir_DocFichero(salida->strFicheroDOC(), "PDF", true));
    const auto impresas = paginas("sustitucion");
    ASSERT_EQ(impresas.size(), 2u);
    EXPECT_TRUE(contiene(impresas[0], "?ÓD?"));
    EXPECT_TRUE(contiene(impresas[1], "ROBLEDO"));
    // Done last, as the print above still reads the document from its file.
    pi->DestruirCarpetasTemporales();
}

TEST_F(StoredPageFailuresTest, AnImagePathOutsideTheCodePageFailsItsPageAndThePrint) {
    // The image copies go to the document's folder, whose name the code page cannot hold.
    const std::filesystem::path doc = carpeta_.path() / "doc✓";
    std::filesystem::create_directories(doc);
    const std::string imagen = carpeta_.file("bloque.png");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // image is recorded.
    std::ofstream(imagen, std::ios::binary) << "png";
    const std::string fondo = carpetaFondos() + "/P2.SVG";
    // Declared before the writer, which receives its bare pointer, so that it is destroyed after
    // the writer.
    auto pi = origen();
    F_PROCESADOR_DOC escritor;
    ASSERT_TRUE(escritor.booIniciarDOC(doc.string(), "A", "REF", 2, pi.get()));
    // Expected before the loop because the message comes up while pages are being written, not
    // when the image is handed over: booImprimirValor still returns true.
    dialogos_->expectMessage("✓").titled("booGenerarRegistro");
    for (const char* texto : {"UNO", "DOS", "TRES"}) {
        escritor.NuevaPagina();
        EXPECT_TRUE(escritor.booCargarPreimpreso(fondo, "1", texto, "V", ""));
        EXPECT_TRUE(escritor.booImprimirValor(1000, 1000, texto, "TXT", false));
        // Page DOS counts two fields, but the line of its image cannot be written, as the copy's
        // path holds ✓. Its PAG line therefore says 2 while one CAM follows.
        if (std::string(texto) == "DOS") EXPECT_TRUE(escritor.booImprimirValor(1000, 3000, imagen, "BMP", false));
    }
    escritor.FinDocumento();

    // The one bad page raises two messages, first about the count and then about the page itself.
    dialogos_->expectMessage("Error al cargar la página, se esperaba cargar 2, pero se cargaron 1.");
    dialogos_->expectMessage("Error al cargar la página 'PAG:");
    print::printer().setPdfFile(pdf("imagen"));
    // The result is false although two pages are printed, so a false result does not mean that
    // nothing came out.
    EXPECT_FALSE(pi->booImprimir_DocFichero(escritor.strFicheroDOC(), "PDF", true));
    const auto impresas = paginas("imagen");
    ASSERT_EQ(impresas.size(), 2u) << "the pages before and after the failed one";
    EXPECT_TRUE(contiene(impresas[0], "UNO"));
    EXPECT_TRUE(contiene(impresas[1], "TRES"));
    // Shows that each expected message really appeared.
    EXPECT_TRUE(dialogos_->unused().empty());
}

TEST_F(StoredPageFailuresTest, APositionBeyondALongFailsThePrint) {
    const std::string ruta = carpeta_.file("POSICIONES.TXT");
    // The count of 2 is right, so the page loads and the failure comes only when it is printed.
    // The position 99999999999 is above 2147483647, the largest signed 32-bit value.
    std::ofstream(ruta, std::ios::binary)
        << "DOC: CODIGO_APLICACION='KQ'\r\n"
        << "PAG: COD_PAGINA='P2' PREIMPRESO_WMF='" << carpetaFondos() << "/P2.SVG' NUM_CAMPOS='2' ESPECIAL=''\r\n"
        << "CAM: PX='99999999999' PY='1000' VALOR='FUERA' TIPO='TXT'\r\n"
        << "CAM: PX='1000' PY='1000' VALOR='DENTRO' TIPO='TXT'\r\n";
    auto pi = origen();
    dialogos_->expectMessage("Desbordamiento").titled("ImprimirPaginaMemorizada");
    print::printer().setPdfFile(pdf("posiciones"));
    EXPECT_FALSE(pi->booImprimir_DocFichero(ruta, "PDF", true));
    // The failure must not leave the shared printer with an open document, which would reach into
    // the next print.
    EXPECT_FALSE(print::printer().documentOpen());
    EXPECT_TRUE(dialogos_->unused().empty());
}

}  // namespace
}  // namespace engine_tests
