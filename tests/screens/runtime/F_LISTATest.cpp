/*
 * Drives the pick list F_LISTA through booDesplegarListaDescripciones, the way a screen uses it.
 * That call does not return until the list closes, so each test first hands NextModalWindow a
 * lambda that works the window and closes it. The outcome is then read from the returned flag and
 * from codigo and descripcion, which the call fills on acceptance and empties on cancel. The tests
 * cover ordering, both languages, the keyboard, the layout and an empty list.
 */
#include "screens/runtime/F_LISTA.h"

#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include "PantallasFixture.h"
#include "platform/qtui/TwipsGeometry.h"
#include "screens/runtime/FlexGrid.h"
#include "support/NombresOrdenados.h"
#include "support/qt/NextModalWindow.h"

namespace {

using namespace pantallas_test;
using testing_support::NextModalWindow;

// Each entry holds the code, the Castilian name and the Basque name. The entries are in neither
// code nor name order, so an ordering that did nothing would show.
ListaCodigos provincias() {
    ListaCodigos l;
    l.add({"48", "Bizkaia", "Bizkaia"}, "K_48");
    l.add({"01", "Álava", "Araba"}, "K_01");
    l.add({"20", "Guipúzcoa", "Gipuzkoa"}, "K_20");
    return l;
}

class PickList : public Pantallas {
protected:
    // These start with text so that a cancelled list can be seen to clear them.
    std::string codigo = "x", descripcion = "y";
};

TEST_F(PickList, ChoosesACodeAndItsDescription) {
    auto ventana = NextModalWindow::act([](QWidget& w) {
        auto& lista = dynamic_cast<F_LISTA&>(w);
        // An empty title argument gives this default, and a given one replaces it; both show with
        // a leading space.
        EXPECT_EQ(lista.windowTitle(), " Narvesko Foru Aldundia");
        EXPECT_EQ(lista.cmd[0]->text(), "&Aceptar");
        EXPECT_EQ(lista.opt[1]->text(), "Ordenar por descripción");
        ASSERT_EQ(lista.grdLista->Rows(), 3);
        EXPECT_EQ(lista.grdLista->TextMatrix(0, 0), "48");
        lista.opt[0]->click();
        EXPECT_EQ(lista.grdLista->TextMatrix(0, 0), "01") << "ordered by code";
        lista.opt[1]->click();
        // Álava comes before Bizkaia, although a comparison by bytes would put the accented letter
        // after Guipúzcoa.
        EXPECT_EQ(lista.grdLista->TextMatrix(0, 1), "Álava");
        EXPECT_EQ(lista.grdLista->TextMatrix(2, 1), "Guipúzcoa");
        // Row 1 is now Bizkaia, because the last ordering was by description. The code 48 returned
        // below therefore follows the order on screen, not the order of insertion.
        lista.grdLista->SeleccionarFila(1);
        lista.cmd[0]->click();
    });
    EXPECT_TRUE(gestor.booDesplegarListaDescripciones(provincias(), "C", codigo, descripcion, ""));
    EXPECT_EQ(codigo, "48");
    EXPECT_EQ(descripcion, "Bizkaia");
}

TEST_F(PickList, BasqueTextsAndCancel) {
    auto ventana = NextModalWindow::act([](QWidget& w) {
        auto& lista = dynamic_cast<F_LISTA&>(w);
        EXPECT_EQ(lista.windowTitle(), " Hautatu");
        EXPECT_EQ(lista.opt[0]->text(), "Ordenatu kodearen arabera");
        // The caller gave this option its own text. The other one was given only blanks, which
        // count as no text, so it keeps the default in the list's language.
        EXPECT_EQ(lista.opt[1]->text(), "Izenaren arabera");
        EXPECT_EQ(lista.grdLista->TextMatrix(1, 1), "Araba");
        // A row is selected before Escape, so the empty results below prove that cancelling
        // discards the selection.
        lista.grdLista->SeleccionarFila(1);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&lista, &esc);
    });
    EXPECT_FALSE(gestor.booDesplegarListaDescripciones(provincias(), "E", codigo, descripcion, "Hautatu", 0, 0, true,
                                                       "  ", "Izenaren arabera"));
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(descripcion, "");
}

// The list opens with its whole first row selected, as every ordering leaves it: Enter at once
// takes that row, and so does Accept after an ordering. An empty list only cancels.
TEST_F(PickList, EnterOrAcceptAtOnceTakesTheFirstRowAndAnEmptyListOnlyCancels) {
    auto ventana = NextModalWindow::act([](QWidget& w) {
        auto& lista = dynamic_cast<F_LISTA&>(w);
        w.activateWindow();
        // No widget has the focus if the window could not be activated; the key then goes to the
        // window itself.
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : &w, Qt::Key_Return);
        // If Enter did not close the list, Cancel does, so the blocked call returns and the test
        // fails on its result instead of hanging.
        if (lista.isVisible()) lista.cmd[1]->click();
    });
    EXPECT_TRUE(gestor.booDesplegarListaDescripciones(provincias(), "C", codigo, descripcion));
    EXPECT_EQ(codigo, "48");
    EXPECT_EQ(descripcion, "Bizkaia");

    auto ordenada = NextModalWindow::act([](QWidget& w) {
        auto& lista = dynamic_cast<F_LISTA&>(w);
        // After this ordering the first row is 01, no longer the 48 that was added first, and
        // Accept takes it without another selection. With the language E its description is Araba.
        lista.opt[1]->click();
        lista.cmd[0]->click();
    });
    EXPECT_TRUE(gestor.booDesplegarListaDescripciones(provincias(), "E", codigo, descripcion));
    EXPECT_EQ(codigo, "01");
    EXPECT_EQ(descripcion, "Araba");

    auto vacia = NextModalWindow::act([](QWidget& w) {
        auto& lista = dynamic_cast<F_LISTA&>(w);
        EXPECT_FALSE(lista.cmd[0]->isEnabled());
        EXPECT_FALSE(lista.grdLista->isEnabled());
        // An empty list still shows one blank row, so the row count alone does not tell it from a
        // list with one entry; the disabled grid and Accept button do.
        EXPECT_EQ(lista.grdLista->Rows(), 1);
        lista.cmd[1]->click();
    });
    EXPECT_FALSE(gestor.booDesplegarListaDescripciones(ListaCodigos(), "C", codigo, descripcion));
    EXPECT_EQ(codigo, "");
}

TEST_F(PickList, AWiderWindowWidensTheGridAndMovesTheButtons) {
    auto ventana = NextModalWindow::act([](QWidget& w) {
        auto& lista = dynamic_cast<F_LISTA&>(w);
        EXPECT_FALSE(lista.opt[0]->isVisible());
        // The grid's width less its base of 5265 twips is the amount gained from the requested
        // 8000. The buttons must move right by that same amount and keep their height, with one
        // pixel allowed for rounding.
        const int ensanche = lista.grdLista->width() - qtui::twipsToPixels(5265);
        EXPECT_GT(ensanche, qtui::twipsToPixels(2400));
        EXPECT_NEAR(lista.cmd[1]->x() - qtui::twipsToPixels(4185), ensanche, 1);
        EXPECT_NEAR(lista.cmd[1]->y(), qtui::twipsToPixels(3000), 1);
        lista.cmd[1]->click();
    });
    gestor.booDesplegarListaDescripciones(provincias(), "C", codigo, descripcion, "", 8000, 0, false);
}

// The option that orders by description sorts the names as a Spanish list sorts them, whatever
// the process's locale (CTest runs this under LANG=C and under Spanish); by code they go back.
using OrdenDeNombres = PickList;

TEST_F(OrdenDeNombres, OrderingByDescriptionSortsNamesAsASpanishList) {
    ListaCodigos nombres;
    int numero = 1;
    for (const char* nombre : testing_support::NombresDesordenados) {
        // Codes are numbered in the order the names arrive. As text they sort correctly only while
        // they have two digits, so this prefix suits up to nine names.
        const std::string c = "0" + std::to_string(numero++);
        nombres.add({c, nombre, nombre}, "K_" + c);
    }
    // Reads a column from top to bottom, skipping any fixed heading rows.
    const auto columna = [](const FlexGrid& grid, int c) {
        std::vector<std::string> textos;
        for (int f = grid.FixedRows(); f < grid.Rows(); ++f) textos.push_back(grid.TextMatrix(f, c));
        return textos;
    };
    // Capturing by reference is fine here because the lambda runs while the call below is still
    // waiting, with all these locals alive.
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        auto& lista = dynamic_cast<F_LISTA&>(w);
        const std::vector<std::string> orden(testing_support::NombresOrdenados.begin(),
                                             testing_support::NombresOrdenados.end());
        QTest::mouseClick(lista.opt[1], Qt::LeftButton);
        EXPECT_EQ(columna(*lista.grdLista, 1), orden);
        QTest::mouseClick(lista.opt[0], Qt::LeftButton);
        EXPECT_EQ(columna(*lista.grdLista, 0), (std::vector<std::string>{"01", "02", "03", "04", "05", "06"}));
        // Ordering by name a second time starts from rows already sorted by code, so it shows that
        // changing back and forth loses nothing.
        QTest::mouseClick(lista.opt[1], Qt::LeftButton);
        EXPECT_EQ(columna(*lista.grdLista, 1), orden);
        lista.cmd[1]->click();
    });
    gestor.booDesplegarListaDescripciones(nombres, "C", codigo, descripcion);
    // Without this check a window that never opened would skip every expectation in the lambda and
    // the test would still pass.
    EXPECT_TRUE(ventana.done());
}

}  // namespace
