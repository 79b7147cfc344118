// Events raised to the host: a click selects its row first, BeforeShow may change a row
// before it is shown, KeyUp follows the navigation, and the element gives NULLs as "" or "0".
#include <QTest>
#include <gtest/gtest.h>

#include "ListaPrueba.h"
#include "support/ScopedScriptedDialogs.h"

using grid_test::ListaPrueba;

namespace {

// Grid rows count the header as row 0 while the model does not, so grid row 5 is model row 4.
// Column 1 is used because column 0 holds the record number and is hidden, so it has no visible
// cell to click.
QPoint centro(grid::RejillaLista& rejilla, long fila) {
    return rejilla.visualRect(rejilla.model()->index(static_cast<int>(fila - 1), 1)).center();
}

// Forty records do not fit in a page of 14, so row 1 is a spare row and the data starts at row 2:
// grid row 5 is record 4.
TEST(Eventos, AClickSelectsItsRowBeforeClickIsRaisedAndADoubleClickReachesTheHost) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(40);
    std::vector<std::string> orden;
    // The handler reads the selection while Click is being raised, so the recorded text shows
    // which row was selected at that moment and not at the end.
    QObject::connect(&p.lista(), &grid::ctrlLista::Click, [&] { orden.push_back("Click " + p.seleccionado("NIF")); });
    QObject::connect(&p.lista(), &grid::ctrlLista::DblClick, [&] { orden.push_back("DblClick"); });
    QObject::connect(&p.lista(), &grid::ctrlLista::MouseUp,
                     [&](int boton, int, double, double) { orden.push_back("MouseUp " + std::to_string(boton)); });
    auto& rejilla = p.rejilla();
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, centro(rejilla, 5));
    QTest::mouseDClick(rejilla.viewport(), Qt::LeftButton, {}, centro(rejilla, 5));
    // An ASSERT, because the lines below index the vector. The double click adds its own releases
    // and clicks, so DblClick is searched for instead of expected at a fixed position.
    ASSERT_GE(orden.size(), 3u);
    EXPECT_EQ(orden[0], "MouseUp 1");
    EXPECT_EQ(orden[1], "Click 00000004Z");
    EXPECT_NE(std::find(orden.begin(), orden.end(), "DblClick"), orden.end());
    EXPECT_EQ(p.lista().FilaSeleccionada(), 5);
    EXPECT_EQ(p.lista().colElementoAnterior()->item("NIF").toString(), "00000003Z");
    EXPECT_EQ(p.lista().colElementoSiguiente()->item("NIF").toString(), "00000005Z");
}

// The control is built without loading, so that BeforeShow is connected before the first page is
// filled. Records with an even COD get an asterisk: row 2 holds record 1 and keeps its name, row 3
// holds record 2 and is replaced.
TEST(Eventos, BeforeShowChangesTheRowShownAndKeyUpFollowsThePageMove) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(40, false);
    QObject::connect(&p.lista(), &grid::ctrlLista::BeforeShow, [](grid::Fila& fila) {
        if (fila.item("COD").toLong() % 2 == 0) fila.item("NOMBRE") = vb::Variant("*");
    });
    // The start value -1 would mean KeyUp was not raised, and -2 that it came with a code other
    // than 34. The expected 13 is read inside the handler, so the page must have moved before
    // KeyUp is raised.
    long valorAlSoltar = -1;
    int vscroll = 0;
    QObject::connect(&p.lista(), &grid::ctrlLista::KeyUp,
                     [&](int codigo, int) { valorAlSoltar = codigo == 34 ? p.barra().value() : -2; });
    QObject::connect(&p.lista(), &grid::ctrlLista::VScroll, [&] { ++vscroll; });
    p.lista().ConfigurarLista("PRUEBA");
    p.lista().CargarDatos();
    // Checked before any key is pressed, so these VScroll events come from configuring and loading
    // alone.
    EXPECT_GE(vscroll, 2);
    EXPECT_EQ(p.celda(2, 2), "NOMBRE 000001");
    EXPECT_EQ(p.celda(3, 2), "*");
    QTest::keyClick(&p.rejilla(), Qt::Key_PageDown);
    EXPECT_EQ(valorAlSoltar, 13);
    EXPECT_EQ(p.celda(2, 2), "*");  // record 14
}

// Three records fit in one page, so there is no spare row and grid row 1 is record 1. The update
// runs before the load, which has to read the NULLs.
TEST(Eventos, NullValuesReachTheElementAsEmptyTextOrZero) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(3, false);
    p.base().execute("UPDATE PERC SET NOMBRE = NULL, IMPORTE = NULL WHERE COD = 1");
    p.lista().ConfigurarLista("PRUEBA");
    p.lista().CargarDatos();
    EXPECT_EQ(p.celda(1, 2), "");
    // The cell and the element differ for a NULL amount: the cell stays blank, while the element
    // gives "0" for the numeric column and "" for the text one.
    EXPECT_EQ(p.celda(1, 3), "");
    EXPECT_EQ(p.seleccionado("NOMBRE"), "");
    EXPECT_EQ(p.seleccionado("IMPORTE"), "0");
    // Only the NIF definition has a mark in dgClave, so it is the only key column.
    EXPECT_EQ(p.lista().colClaves(), (std::vector<std::string>{"NIF"}));
}

TEST(Eventos, ColumnsComeFromTheDefinitionsInTheChosenLanguage) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(3, false);
    // The language is chosen before ConfigurarLista, which takes the headings from dgTextoEUS here
    // instead of dgTextoCAS.
    p.lista().Idioma("eus");
    p.lista().ConfigurarLista("PRUEBA");
    EXPECT_EQ(p.celda(0, 2), "Izena");
    EXPECT_EQ(p.lista().strNumRegistros(), "Erregistro kop.:");
    EXPECT_EQ(p.lista().ColWidth(4), 0);  // hidden, still read
    // dgAlineacion is empty in every definition, and still the amount column gets 7 and the NIF
    // column 1.
    EXPECT_EQ(p.lista().ColAlignment(3), 7);
    EXPECT_EQ(p.lista().ColAlignment(1), 1);
    // Configuring does not build the query; CargarDatos does. The columns then follow dgPosicion,
    // and COD is selected although its width is 0.
    EXPECT_EQ(p.lista().strSQLSelect(), "");
    p.lista().CargarDatos();
    EXPECT_EQ(p.lista().strSQLSelect(),
              "Select [PERC].[NIF],[PERC].[NOMBRE],[PERC].[IMPORTE],[PERC].[COD] from [PERC]");
    // An unknown language code leaves the texts of the language in use, and a lower-case code is
    // accepted.
    p.lista().Idioma("X");
    EXPECT_EQ(p.lista().strNumRegistros(), "Erregistro kop.:");
    p.lista().Idioma("c");
    EXPECT_EQ(p.lista().strNumRegistros(), "Núm. Registros:");
}

// A key that is pressed alone, as Alt or Ctrl is before an access key, moves nothing; the
// list's key events carry the key's code and the characters Enter, Esc and Backspace too.
TEST(Eventos, ModifierKeysAloneLeaveTheSelectionAndTheKeyEventsCarryTheirCodes) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(40);
    auto& rejilla = p.rejilla();
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, centro(rejilla, 3));
    ASSERT_EQ(p.seleccionado("NIF"), "00000002Z");
    std::vector<int> soltadas, caracteres;
    // Both handlers are connected before the modifier loop. The exact lists below therefore also
    // show that the five keys raise KeyUp but no KeyPress.
    QObject::connect(&p.lista(), &grid::ctrlLista::KeyUp, [&](int codigo, int) { soltadas.push_back(codigo); });
    QObject::connect(&p.lista(), &grid::ctrlLista::KeyPress, [&](int c) { caracteres.push_back(c); });
    for (Qt::Key k : {Qt::Key_Alt, Qt::Key_Control, Qt::Key_Shift, Qt::Key_Meta, Qt::Key_CapsLock}) {
        QTest::keyPress(&rejilla, k);
        QTest::keyRelease(&rejilla, k);
        EXPECT_EQ(p.seleccionado("NIF"), "00000002Z") << "after " << k;
        EXPECT_EQ(p.barra().value(), 0);
    }
    // Compared before the next loop, whose key clicks add their own codes to the same vector.
    EXPECT_EQ(soltadas, (std::vector<int>{18, 17, 16, 91, 20}));
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_A}) QTest::keyClick(&rejilla, k);
    // Return, Escape and Backspace arrive as the characters 13, 27 and 8, and the A key without
    // Shift as a lower-case letter. None of them moves the selection from record 2.
    EXPECT_EQ(caracteres, (std::vector<int>{13, 27, 8, 'a'}));
    EXPECT_EQ(p.seleccionado("NIF"), "00000002Z");
    QTest::keyClick(&rejilla, Qt::Key_End);
    EXPECT_EQ(p.seleccionado("NIF"), "00000040Z") << "End still moves";
}

TEST(Eventos, AClickOnASpareRowSelectsNothingAndStillRaisesClick) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(40);
    auto& rejilla = p.rejilla();
    // Selects record 3 first, so that there is a selection to lose. The counter is connected
    // afterwards and counts only the click on the spare row.
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, centro(rejilla, 4));
    int clics = 0;
    QObject::connect(&p.lista(), &grid::ctrlLista::Click, [&] { ++clics; });
    // The spare row below the page: the grid's last row.
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, centro(rejilla, rejilla.Rows() - 1));
    // Click is raised although the row has no record, so a host handler must not take it as proof
    // of a new selection; the element is still record 3.
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(p.seleccionado("NIF"), "00000003Z");
}

// A value that cannot be shown in its column's form leaves its cell empty; the rest of the
// page is still written.
TEST(Eventos, ACellThatDoesNotConvertIsToldAndTheRestOfThePageIsShown) {
    // The column is declared as currency but accepts the text, which then fails to convert when
    // the page is written. The message has to be scripted before CargarDatos, because it is shown
    // during the load.
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(20, false);
    p.base().execute("UPDATE PERC SET IMPORTE = 'DOCE' WHERE COD = 2");
    cuadros->expectMessage("en ctrlLista.RellenarGrid.").titled("Error");
    p.lista().ConfigurarLista("PRUEBA");
    p.lista().CargarDatos();
    EXPECT_EQ(p.celda(3, 1), "00000002Z");
    EXPECT_EQ(p.celda(3, 2), "NOMBRE 000002");
    // Only the amount cell of record 2 is left blank. The cells before it in the row and the rows
    // after it keep their values, down to record 14 in row 15.
    EXPECT_EQ(p.celda(3, 3), "");
    EXPECT_EQ(p.celda(4, 3), "3.000,50");
    EXPECT_EQ(p.celda(15, 1), "00000014Z") << "the page goes on to its last row";
}

// A percentage column shows as many decimals as its type code's digit gives, grouped, with
// the screen's separators.
TEST(Eventos, PercentagesShowTheDecimalsOfTheirTypeCode) {
    // Both records fit in one page, so row 1 is COD 1 with 1234.567891234 and row 2 is COD 2 with
    // -0.000004. The new definitions take positions 5 to 8, which are also their grid columns.
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(2, false);
    int posicion = 5;
    for (const char* tipo : {"PR0", "PR2", "PR5", "PR9"}) {
        // Each type gets a column of its own, such as PPR0 for PR0. Column, values and definition
        // must all exist before ConfigurarLista and CargarDatos read them.
        const std::string columna = std::string("P") + tipo;
        p.base().execute("ALTER TABLE PERC ADD COLUMN " + columna + " DOUBLE");
        p.base().execute("UPDATE PERC SET " + columna + " = CASE COD WHEN 1 THEN 1234.567891234 ELSE -0.000004 END");
        p.base().execute("INSERT INTO DefGListas (dgNombre, dgPosicion, dgOrigenDato, dgTabla, dgTipoDato, dgClave, "
                         "dgMaxLong, dgAlineacion, dgTextoCAS, dgTextoEUS, dgAncho) VALUES ('PRUEBA', " +
                         std::to_string(posicion++) + ", '" + columna + "', 'PERC', '" + tipo + "', '', 12, '', '" +
                         tipo + "', '" + tipo + "', 1200)");
    }
    p.lista().ConfigurarLista("PRUEBA");
    p.lista().CargarDatos();
    // The same value is rounded by each type: 1.235 with no decimals, 1.234,57 with two, and all
    // nine decimals with PR9.
    EXPECT_EQ(p.celda(1, 5), "1.235");
    EXPECT_EQ(p.celda(1, 6), "1.234,57");
    EXPECT_EQ(p.celda(1, 7), "1.234,56789");
    EXPECT_EQ(p.celda(1, 8), "1.234,567891234");
    // With five decimals -0.000004 rounds to zero and loses its sign; with nine it is still a
    // negative number and keeps it.
    EXPECT_EQ(p.celda(2, 7), "0,00000") << "a value rounded to zero has no sign";
    EXPECT_EQ(p.celda(2, 8), "-0,000004000");
    EXPECT_TRUE(cuadros->messages().empty());
}

}  // namespace
