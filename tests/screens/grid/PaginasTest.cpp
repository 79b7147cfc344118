// Loading and paging: only one page of a long list is in the grid, the scroll bar and the
// keys move between pages, and the counter and the selected element follow.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "ListaPrueba.h"
#include "support/ScopedScriptedDialogs.h"

using grid_test::ListaPrueba;

namespace {

// The row count of the grid stays at 17 however long the list is, so the record at a row has to be
// worked out from the scroll value: row 2 shows the value plus one.
TEST(Paginas, AHundredThousandRecordsPageFromFirstToLastWithTheCounterRight) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(100000);
    auto& rejilla = p.rejilla();
    EXPECT_EQ(p.contador(), "100000");
    EXPECT_EQ(p.lista().lngNumRegistros(), 100000);
    EXPECT_EQ(rejilla.Rows(), 17);  // header, spare row, 14 records, spare row
    EXPECT_EQ(p.lista().FirstRow(), 2);
    EXPECT_EQ(p.lista().LastRow(), 15);
    EXPECT_EQ(p.registro(2), 1);
    EXPECT_EQ(p.celda(2, 1), "00000001Z");
    EXPECT_EQ(p.celda(15, 1), "00000014Z");
    EXPECT_EQ(p.seleccionado("NIF"), "00000001Z");
    // The first record has no neighbour before it, and the optional is empty instead of holding a
    // blank element.
    EXPECT_FALSE(p.lista().colElementoAnterior().has_value());

    // Page Down keeps one record of overlap and selects the first data row.
    QTest::keyClick(&rejilla, Qt::Key_PageDown);
    EXPECT_EQ(p.barra().value(), 13);
    EXPECT_EQ(p.registro(2), 14);
    EXPECT_EQ(p.seleccionado("NIF"), "00000014Z");
    // The element gives the amount without grouping or fixed decimals, unlike the cell, which
    // would show 14.000,50.
    EXPECT_EQ(p.seleccionado("IMPORTE"), "14000,5");

    // A page in the middle, by the scroll bar.
    p.barra().setValue(50000);
    EXPECT_EQ(p.registro(2), 50001);
    EXPECT_EQ(p.registro(15), 50014);
    EXPECT_EQ(p.celda(2, 3), "50.001.000,50");

    // End: the last page ends on the last record, which is selected.
    QTest::keyClick(&rejilla, Qt::Key_End);
    // On the last page the bar stands at the record count and not at 99986, the value its first
    // record, 99987, would give.
    EXPECT_EQ(p.barra().value(), 100000);
    EXPECT_EQ(p.registro(15), 100000);
    EXPECT_EQ(p.seleccionado("NIF"), "00100000Z");
    EXPECT_FALSE(p.lista().colElementoSiguiente().has_value());
    EXPECT_EQ(p.lista().colElementoAnterior()->item("NIF").toString(), "00099999Z");

    QTest::keyClick(&rejilla, Qt::Key_Home);
    EXPECT_EQ(p.barra().value(), 0);
    EXPECT_EQ(p.seleccionado("NIF"), "00000001Z");
    EXPECT_TRUE(cuadros->messages().empty());
}

TEST(Paginas, TheScrollValueChoosesThePageAndEndsItOnTheLastRecord) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(40);
    struct Caso {
        // valorFinal is the bar's value after the load, which may move it away from the value set.
        int valor, primero, ultimo, valorFinal;
    };
    // With 40 records and 14 to a page, 26 is the last value that gives a full page from value
    // plus one: 27 to 40, and the bar then goes to its end. A higher value names the last record
    // instead, so 39 shows 26 to 39 and the bar settles at 25. The first case sets the value the
    // bar already has, so it checks the page loaded by the constructor.
    for (const Caso c : {Caso{0, 1, 14, 0}, Caso{26, 27, 40, 40}, Caso{39, 26, 39, 25}, Caso{40, 27, 40, 40},
                         Caso{5, 6, 19, 5}}) {
        p.barra().setValue(c.valor);
        EXPECT_EQ(p.registro(2), c.primero) << c.valor;
        EXPECT_EQ(p.registro(15), c.ultimo) << c.valor;
        EXPECT_EQ(p.barra().value(), c.valorFinal) << c.valor;
    }
}

TEST(Paginas, ArrowsPastThePageEdgesMoveThePageByOneRecord) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(40);
    auto& rejilla = p.rejilla();
    rejilla.setFocus();
    QTest::keyClick(&rejilla, Qt::Key_Up);  // at the top of the list: nothing reloads
    EXPECT_EQ(p.registro(2), 1);
    EXPECT_EQ(p.seleccionado("NIF"), "00000001Z");
    QTest::keyClick(&rejilla, Qt::Key_Down);  // within the page the grid moves, the element follows
    EXPECT_EQ(p.seleccionado("NIF"), "00000002Z");
    EXPECT_EQ(p.lista().colElementoAnterior()->item("NIF").toString(), "00000001Z");

    // Row 15 is the last data row. Down has no record below it in the page, so the page moves by
    // one and record 15 takes its place in the same row.
    p.lista().SeleccionarFilaGrid(15);
    QTest::keyClick(&rejilla, Qt::Key_Down);
    EXPECT_EQ(p.barra().value(), 1);
    EXPECT_EQ(p.registro(2), 2);
    EXPECT_EQ(p.seleccionado("NIF"), "00000015Z");

    // Value 5 shows records 6 to 19 with record 6 in row 2; Up then brings in record 5 and selects
    // it.
    p.barra().setValue(5);
    p.lista().SeleccionarFilaGrid(2);
    QTest::keyClick(&rejilla, Qt::Key_Up);
    EXPECT_EQ(p.barra().value(), 4);
    EXPECT_EQ(p.seleccionado("NIF"), "00000005Z");

    // The wheel over the grid moves the scroll bar, which loads the page.
    QWheelEvent rueda(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // How far one wheel step scrolls depends on the system's settings, so the test asks only that
    // the bar moved down and that the page agrees with it.
    QApplication::sendEvent(rejilla.viewport(), &rueda);
    EXPECT_GT(p.barra().value(), 4);
    EXPECT_EQ(p.registro(2), p.barra().value() + 1);
}

// Fourteen records are the most that fit without paging: the grid has a header and 14 rows, no
// spare rows, and row 14 is record 14.
TEST(Paginas, AShortListLoadsUnpagedAndAnEmptyOneDisablesTheListAndItsDependents) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(14);
    EXPECT_TRUE(p.barra().isHidden());
    EXPECT_EQ(p.rejilla().Rows(), 15);
    EXPECT_EQ(p.registro(14), 14);
    EXPECT_TRUE(p.dependiente(1).isEnabled());

    p.lista().strSQLWhere("NIF = " + db::quoteText("none"));
    p.lista().CargarDatos();
    // Only the header is left. The search button is disabled together with the grid and the host's
    // dependent buttons.
    EXPECT_EQ(p.rejilla().Rows(), 1);
    EXPECT_FALSE(p.rejilla().isEnabled());
    EXPECT_FALSE(p.dependiente(1).isEnabled());
    EXPECT_FALSE(p.dependiente(2).isEnabled());
    EXPECT_FALSE(p.boton("cmdBuscar").isEnabled());
    EXPECT_FALSE(p.lista().VisibleNReg());

    // The counter is hidden while the list is empty, and a second empty load must not take that
    // hidden state as the one to restore. Once the filter is cleared the counter has to come back.
    p.lista().CargarDatos();  // empty again: the counter is not forgotten
    p.lista().strSQLWhere("");
    p.lista().CargarDatos();
    EXPECT_TRUE(p.rejilla().isEnabled());
    EXPECT_TRUE(p.dependiente(1).isEnabled());
    EXPECT_TRUE(p.boton("cmdImprimirLista").isEnabled());
    EXPECT_TRUE(p.lista().VisibleNReg());
    EXPECT_EQ(p.contador(), "14");
}

TEST(Paginas, AReloadWhoseQueryFailsSaysSoAndShowsNoOldRows) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(20);
    cuadros->expectMessage("en ctrlLista.CargarDatos.").titled("Error");
    p.lista().strSQLWhere("NO_SUCH_COLUMN = 1");
    p.lista().CargarDatos();
    // A failed query ends in the same state as an empty list: no records counted, and grid and
    // dependent buttons disabled, so a row of the earlier load cannot be acted on.
    EXPECT_EQ(p.lista().lngNumRegistros(), 0);
    EXPECT_FALSE(p.rejilla().isEnabled());
    EXPECT_FALSE(p.dependiente(1).isEnabled());
}

TEST(Paginas, PositioningFindsTheRecordByItsKeyEvenWithAnApostrophe) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(40);
    p.base().execute("UPDATE PERC SET NIF = 'O''B' WHERE COD = 30");
    p.lista().CargarDatos();
    grid::Elemento claves;
    // Fills the element with the list's key columns, here only NIF; ModificarCampoElementoSel then
    // sets the value to look for.
    p.lista().InicializarColeccionSeleccion(claves);
    grid::ctrlLista::ModificarCampoElementoSel(claves, "NIF", "O'B");
    p.lista().Posicionar(&claves);
    // The apostrophe has to survive the search for the key. The changed record keeps its place, so
    // it is found at position 30.
    EXPECT_EQ(p.lista().intRegistroSel(), 30);
    EXPECT_EQ(p.seleccionado("COD"), "30");

    grid::ctrlLista::ModificarCampoElementoSel(claves, "NIF", "00000040Z");
    p.lista().Posicionar(&claves);
    // Record 40 is on the last page, so the bar goes to its end.
    EXPECT_EQ(p.barra().value(), 40);
    EXPECT_EQ(p.seleccionado("NIF"), "00000040Z");

    grid::ctrlLista::ModificarCampoElementoSel(claves, "NIF", "nobody");
    // A key that matches no record leaves the selection where it was and shows no message.
    p.lista().Posicionar(&claves);
    EXPECT_EQ(p.seleccionado("NIF"), "00000040Z");
    EXPECT_TRUE(cuadros->messages().empty());
}

}  // namespace
