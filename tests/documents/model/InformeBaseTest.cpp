// The component's line-printed report, on its own: cells, values, pages, totals and footers.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "documents/model/FInformes.h"
#include "documents/model/clsInformeBase.h"
#include "platform/print/Printer.h"
#include "platform/vb/Clock.h"
#include "support/PdfInspection.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

using namespace documentos;

namespace {

// Trailing blanks go before the text is cut or padded: "abc   " in a right-aligned cell of 4 gives
// " abc", while "abcdef gh" cut at 7 keeps its inner blank. Centring "abc" in 6 leaves three
// blanks, one to the left and two to the right. An alignment outside the three constants, here 99,
// gives the text back without padding.
TEST(InformeBase, CellsAreCutTrimmedAndFilledByTheirAlignment) {
    using namespace FInformes;
    struct Caso {
        const char* texto;
        std::int32_t alineacion, ancho;
        const char* celda;
    } casos[] = {
        {"abc", AlinDerecha, 6, "   abc"}, {"abc", AlinIzquierda, 6, "abc   "}, {"abc", AlinCentro, 6, " abc  "},
        {"abc   ", AlinDerecha, 4, " abc"}, {"abcdef gh", AlinIzquierda, 7, "abcdef "}, {"ab", 99, 5, "ab"},
    };
    for (const Caso& c : casos) EXPECT_EQ(strJustificar(c.texto, c.alineacion, c.ancho), c.celda) << c.texto;
    // The same "-5" comes out empty under format 33 and as "-5,00" under 34. Input has a decimal
    // point, while the output has a decimal comma and dots between thousands.
    EXPECT_EQ(strFormatear("-5", 33), "");
    EXPECT_EQ(strFormatear("-5", 34), "-5,00");
    EXPECT_EQ(strFormatear("1234567.5", 34), "1.234.567,50");
    EXPECT_EQ(strFormatear("2.5", 33), "2");
    // A zero under format 35 is left blank, and format 40 passes text through unchanged.
    EXPECT_EQ(strFormatear("0", 35), "");
    EXPECT_EQ(strFormatear("texto", 40), "texto");
}

class InformeImpreso : public ::testing::Test {
protected:
    void SetUp() override { testing_support::qtApplication(); }
    std::string imprimir(clsInformeBase& informe) {
        const std::string pdf = (carpeta.path() / "informe.pdf").string();
        // The tests reuse one file name, so an older PDF must go first. Otherwise a report that
        // prints nothing would seem to have printed, which the empty report below relies on.
        std::filesystem::remove(pdf);
        // The printer is shared by the whole program, so its target is set before Inicializar does
        // the printing.
        print::printer().setPdfFile(pdf);
        informe.Inicializar();
        return pdf;
    }
    static std::vector<std::vector<std::string>> filas(int n) {
        std::vector<std::vector<std::string>> r;
        // The second column holds the row's own number as text, so a totalled column has figures
        // to add. The third is the same in each row.
        for (int i = 1; i <= n; ++i) r.push_back({"FILA" + std::to_string(i), std::to_string(i), "x"});
        return r;
    }
    testing_support::TempDir carpeta;
    vb::FixedClock reloj{vb::Date::fromYMD(2006, 12, 20)};
};

TEST_F(InformeImpreso, RowsFillPagesOfTheirOrientationAndTheTotalsCloseTheLastOne) {
    // Each orientation is tried at its limit: 33 rows fit on one page in orientation 1 and 20 in
    // orientation 2, and one more row opens a second page. The totals still fit beneath a full
    // page, as 33 rows with totals give one page.
    for (const auto& [orientacion, n, paginas] :
         {std::tuple{1, 33, 1}, {1, 34, 2}, {2, 20, 1}, {2, 21, 2}}) {
        clsInformeBase informe;
        informe.strTitulo = "LISTADO";
        informe.Orientacion = orientacion;
        informe.Literal_Total = "TOTAL";
        informe.AddCol("Fila", 10, FInformes::AlinIzquierda, 0, 0, false);
        // The last argument marks the column as totalled; the columns around it are not.
        informe.AddCol("Cantidad", 10, FInformes::AlinDerecha, 33, 0, true);
        informe.AddCol("Marca", 5, FInformes::AlinIzquierda, 0, 0, false);
        informe.Datos(filas(n));
        const std::string pdf = imprimir(informe);
        EXPECT_EQ(testing_support::pdfPageCount(pdf), paginas) << orientacion << " " << n;
        const std::string texto = testing_support::pdfText(pdf);
        EXPECT_NE(texto.find("20/12/2006"), std::string::npos);
        // Finding "Pág. 2 / 2" shows that the footer carries the final number of pages as well as
        // the current one.
        EXPECT_NE(texto.find("Pág. " + std::to_string(paginas) + " / " + std::to_string(paginas)), std::string::npos);
        EXPECT_EQ(informe.Pos_Total, 1);
    }
}

TEST_F(InformeImpreso, TotalsSkipEmptyValuesAndTheLabelTakesTheFirstColumnNotTotalled) {
    clsInformeBase informe;
    informe.Literal_Total = "TOTAL";
    informe.strIdioma = "EUS";
    informe.AddCol("A", 8, FInformes::AlinDerecha, 33, 0, true);
    informe.AddCol("B", 8, FInformes::AlinIzquierda, 0, 0, false);
    informe.AddCol("C", 8, FInformes::AlinDerecha, 33, 0, true);
    // Column A adds 1 and 2 to 3, and column C adds 5 and 6 to 11. The empty cells are passed
    // over. Column A is totalled, so the label falls to column B, position 2.
    informe.Datos({{"1", "a", "5"}, {"2", "b", ""}, {"", "c", "6"}});
    const std::string texto = testing_support::pdfText(imprimir(informe));
    EXPECT_EQ(informe.Pos_Total, 2);
    EXPECT_TRUE(std::regex_search(texto, std::regex("\\b3 +TOTAL +11\\b"))) << texto;
    // The language "EUS" changes the word before the page number and puts the year first in the
    // date.
    EXPECT_NE(texto.find("Orr. 1 / 1"), std::string::npos);
    EXPECT_NE(texto.find("2006/12/20"), std::string::npos);

    // A report with columns but no rows leaves no file behind.
    clsInformeBase vacio;
    vacio.AddCol("A", 8, FInformes::AlinDerecha, 33, 0, true);
    EXPECT_FALSE(std::filesystem::exists(imprimir(vacio)));
}

TEST_F(InformeImpreso, ATextReportWrapsAtBlanksAndCutsLongWords) {
    clsInformeBase informe;
    informe.ModoTexto = true;
    informe.strLineaPie = "PIE PROPIO";
    informe.m_Texto = std::string(230, 'x') + "\r\nuna linea corta";
    const std::string texto = testing_support::pdfText(imprimir(informe));
    // The 230 characters have no blank to break at, so they are cut at the line's width into 100,
    // 100 and 30. The next check looks for the remaining 30 on a line of their own.
    EXPECT_NE(texto.find(std::string(100, 'x') + "\n"), std::string::npos);
    EXPECT_NE(texto.find("\n" + std::string(30, 'x') + "\n"), std::string::npos);
    EXPECT_NE(texto.find("una linea corta"), std::string::npos);
    EXPECT_NE(texto.find("PIE PROPIO"), std::string::npos);
    // A footer line given by the caller takes the place of the page number.
    EXPECT_EQ(texto.find("Pág."), std::string::npos);
}

}  // namespace
