// The printed list, read back from the PDF: title block, headings between rules, numbered
// lines with the shown columns, amounts formatted and never cut, and the totals line.
#include <QObject>
#include <gtest/gtest.h>

#include "ListaPrueba.h"
#include "platform/print/Printer.h"
#include "platform/vb/Clock.h"
#include "screens/grid/ImpresionLista.h"
#include "screens/grid/basLista.h"
#include "support/PdfInspection.h"
#include "support/ScopedScriptedDialogs.h"

using grid_test::ListaPrueba;

namespace {

// Blanks at the ends are removed before the text is fitted, so " ab " aligned right in 4 gives two
// blanks and "ab". Centring "ab" in 5 leaves three blanks, and the odd one goes to the right. The
// width counts characters and not bytes: "ñandú" in 6 gets one blank although it takes 7 bytes in
// UTF-8. An unknown alignment code adds no padding.
TEST(Impresion, strAjustarTrimsCutsAndPadsByTheAlignmentCode) {
    struct Caso {
        const char* texto;
        int alineacion;
        long ancho;
        const char* resultado;
    };
    for (const Caso c : {Caso{" ab ", grid::AjusteDerecha, 4, "  ab"}, Caso{"ab", grid::AjusteIzquierda, 4, "ab  "},
                         Caso{"ab", grid::AjusteCentro, 5, " ab  "}, Caso{"abc d", grid::AjusteIzquierda, 4, "abc "},
                         Caso{"ñandú", grid::AjusteDerecha, 6, " ñandú"}, Caso{"ab", 99, 4, "ab"}})
        EXPECT_EQ(grid::strAjustar(c.texto, c.alineacion, c.ancho), c.resultado) << c.texto;
}

// The title block's lines are the rule's width; the title and the subtitle stand ten blanks in
// when they fit with them, and at the first column when they do not.
TEST(Impresion, TheTitleAndTheSubtitleAreIndentedTenBlanksWhenTheyFit) {
    testing_support::ScopedScriptedDialogs cuadros;
    // The title block prints the current date and time, so the clock is fixed to make the expected
    // lines exact.
    vb::FixedClock reloj(vb::Date::fromYMDHMS(2007, 1, 15, 10, 30, 0));
    const auto lineas = grid::lineasTitulo("Perceptores", " Retenedor de prueba ", "190", 40, 0);
    ASSERT_EQ(lineas.size(), 4u);
    const std::string diez(10, ' ');
    EXPECT_EQ(lineas[0], std::string(22, ' ') + "Fecha : 15/01/2007");
    // The title is put in capitals and shares its line with the time: 10 blanks, 11 letters and 19
    // characters of time fill the width of 40.
    EXPECT_EQ(lineas[1], diez + "PERCEPTORES" + " Hora  :   10:30:00");
    EXPECT_EQ(lineas[3], diez + "RETENEDOR DE PRUEBA" + std::string(21, ' '));
    // With the indent, 35 letters would need 45 columns out of 40, so the text starts at the first
    // column and is padded with 5 blanks.
    const std::string largo(35, 'X');
    const auto sinSangria = grid::lineasTitulo(largo, largo, "190", 40, 0);
    EXPECT_EQ(sinSangria[3], largo + "     ");
    EXPECT_EQ(grid::lineasTitulo("T", "", "190", 40, 0).size(), 3u) << "no subtitle, no line";
}

TEST(Impresion, TheWholeListPrintsWithTitleNumberedLinesAndTotals) {
    testing_support::ScopedScriptedDialogs cuadros;
    vb::FixedClock reloj(vb::Date::fromYMDHMS(2007, 1, 15, 10, 30, 0));
    ListaPrueba p(20);
    // An amount of 12 printed characters in a column whose dgMaxLong is 6, to show that amounts
    // are printed whole. The list is loaded again to pick up the change.
    p.base().execute("UPDATE PERC SET IMPORTE = 1234567.5 WHERE COD = 2");
    p.lista().CargarDatos();
    const std::string pdf = p.fichero("lista.pdf");
    // The printer is shared, so its output file is set before the click that prints.
    print::printer().setPdfFile(pdf);
    int antes = 0, filas = 0;
    // The host sets the titles, the font size and the totals inside BeforePrint, so the control
    // must read them after raising it. The total is asked for as "importe" and still finds the
    // column IMPORTE.
    QObject::connect(&p.lista(), &grid::ctrlLista::BeforePrint, [&] {
        ++antes;
        p.lista().TipoImpresion = 1;
        p.lista().strTituloImpresion = "Lista de perceptores";
        p.lista().strSubTituloImpresion = "Retenedor de prueba";
        p.lista().strTituloModelo = "190";
        p.lista().intTamañoFuenteImpresion = 9;
        p.lista().colTotalesImpresion = std::vector<std::string>{"importe"};
    });
    // Connected after the load, so it counts printed records only. Twenty calls, more than the 14
    // of a page, show that printing reads the whole list, and a change made here reaches the
    // paper.
    QObject::connect(&p.lista(), &grid::ctrlLista::BeforeShow, [&](grid::Fila& fila) {
        if (fila.item("COD").toLong() == 3) fila.item("NOMBRE") = vb::Variant("CAMBIADO EN BEFORESHOW");
        ++filas;
    });
    p.lista().cmdImprimirLista_Click();
    EXPECT_EQ(antes, 1);
    EXPECT_EQ(filas, 20);

    const std::string texto = testing_support::pdfText(pdf);
    for (const char* esperado : {"Fecha : 15/01/2007", "LISTA DE PERCEPTORES", "10:30:00", "Modelo:        190",
                                 "RETENEDOR DE PRUEBA", "NIF", "Nombre", "Importe", "1. 00000001Z NOMBRE 000001",
                                 "1.000,50", "2. 00000002Z NOMBRE 000002", "1.234.567,50", "CAMBIADO EN BEFORESHOW",
                                 "20. 00000020Z NOMBRE 000020"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // The hidden column is not printed; the total is the sum of the amounts.
    EXPECT_EQ(texto.find("Código"), std::string::npos);
    // The amounts of records 1 to 20 add up to 210.010,00; replacing 2.000,50 with 1.234.567,50 in
    // record 2 gives 1.442.577,00.
    EXPECT_NE(texto.find("1.442.577,00"), std::string::npos) << texto;
    EXPECT_TRUE(cuadros->messages().empty());
}

// 501 is the smallest count that asks. BeforePrint is raised once even though the answer is No, so
// a host handler can run without anything being printed.
TEST(Impresion, MoreThanFiveHundredRecordsAskFirstAndNoPrintsNothing) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(501);
    const std::string pdf = p.fichero("no.pdf");
    print::printer().setPdfFile(pdf);
    int antes = 0;
    QObject::connect(&p.lista(), &grid::ctrlLista::BeforePrint, [&] { ++antes; });
    cuadros->expectMessage("Va a imprimir todos los registros. ¿Está Vd. seguro?", ui::Answer::No);
    p.lista().cmdImprimirLista_Click();
    EXPECT_EQ(antes, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
