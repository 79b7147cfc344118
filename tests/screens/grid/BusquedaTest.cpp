// Search: the window asks, the control scans the whole query in its order and shows the
// record found selected; the comparison ignores case and outer blanks but not accents.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "ListaPrueba.h"
#include "platform/qtui/FormControls.h"
#include "platform/vb/Regional.h"
#include "screens/grid/basLista.h"
#include "screens/grid/frmListaBuscar.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"

using grid_test::ListaPrueba;

namespace {

// Types searches into the dialogue of a real list control and checks which record ends up
// selected, after a first table of cases for the bare text comparison. The dialogue blocks inside
// the click that opens it, so enLaVentana queues the steps on zero timers beforehand and the event
// loop of that wait runs them. Steps share the test's list and read its selection while the window
// is still open. The last step of a run has to end the dialogue, or the click would not return.
TEST(Busqueda, TheComparisonTrimsAndIgnoresCaseButNotAccents) {
    struct Caso {
        const char* busqueda;
        const char* campo;
        int modo;
        bool coincide;
    };
    // A match is a result above zero. " móvil " is trimmed to "móvil", which begins "Móvil Norte"
    // once case is ignored, while "Movil" without its accent fails. The blank before "MÓVIL" shows
    // that the field is trimmed too, since the whole field has to be equal there. An empty field
    // matches in neither mode tried.
    for (const Caso c : {Caso{" móvil ", "Móvil Norte", grid::ComienzoCampo, true},
                         Caso{" móvil ", "Movil Norte", grid::ComienzoCampo, false},
                         Caso{"móvil", " MÓVIL", grid::TodoElCampo, true},
                         Caso{"móvil", "Móvil Norte", grid::TodoElCampo, false},
                         Caso{"norte", "Móvil Norte", grid::CualquierParte, true},
                         Caso{"norte", "Móvil Norte", grid::ComienzoCampo, false},
                         Caso{"x", "", grid::CualquierParte, false}, Caso{"x", "", grid::ComienzoCampo, false}})
        EXPECT_EQ(grid::intBuscarCadena(c.busqueda, c.campo, c.modo) > 0, c.coincide)
            << c.busqueda << " / " << c.campo << " / " << c.modo;
}

// Runs `pasos` one after another inside the search dialogue that the click opens; each step
// runs once the control waits again.
void enLaVentana(grid::ctrlLista& lista, std::vector<std::function<void(grid::frmListaBuscar&)>> pasos) {
    // The queue and the runner are held by shared pointers because the timer set before the last
    // step can fire after this function has returned, when plain locals would be gone.
    auto cola = std::make_shared<std::vector<std::function<void(grid::frmListaBuscar&)>>>(std::move(pasos));
    auto siguiente = std::make_shared<std::function<void()>>();
    *siguiente = [&lista, cola, siguiente] {
        // Tested before the window is looked up: the timer left by the last step may fire once the
        // dialogue has closed, and must then end quietly instead of failing the assertion below.
        if (cola->empty()) return;
        auto* ventana = lista.findChild<grid::frmListaBuscar*>("frmListaBuscar");
        // Leaves only this lambda, so the steps still queued are not run.
        ASSERT_NE(ventana, nullptr);
        auto paso = cola->front();
        // Taken off before it runs: a step can let the event loop turn again, and the next timer
        // would otherwise find the same step at the front.
        cola->erase(cola->begin());
        // Set before the step runs, so that the next one is already pending whatever the step
        // does, even if it closes the window or enters a wait of its own.
        QTimer::singleShot(0, [siguiente] { (*siguiente)(); });
        paso(*ventana);
    };
    QTimer::singleShot(0, [siguiente] { (*siguiente)(); });
    // Blocks until the dialogue ends; the timer has to be set before this call, as nothing after
    // it runs while the window is open.
    lista.cmdBuscar_Click();
}

// Fills in the dialogue and clicks one of its buttons: 0 searches from the first record, 1 goes on
// to the next match. The text goes in before the click because a blank text keeps the buttons
// disabled, and click() does nothing on a disabled button. `modo` is used directly as the position
// in the second combo box, so the mode constants have to follow the order of its entries.
void pedir(grid::frmListaBuscar& v, const char* texto, const char* columna, int modo, int boton) {
    static_cast<QLineEdit*>(qtui::findControl(v, "txtBuscar"))->setText(QString::fromUtf8(texto));
    auto* columnas = static_cast<QComboBox*>(qtui::findControl(v, "cboBuscar", 0));
    columnas->setCurrentIndex(columnas->findText(QString::fromUtf8(columna)));
    static_cast<QComboBox*>(qtui::findControl(v, "cboBuscar", 1))->setCurrentIndex(modo);
    static_cast<QPushButton*>(qtui::findControl(v, "cmdBuscar", boton))->click();
}

void cerrar(grid::frmListaBuscar& v) { static_cast<QPushButton*>(qtui::findControl(v, "cmdBuscar", 2))->click(); }

// "nombre 0001" is found inside the names of records 100 to 199, so first gives 100 and next gives
// 101. The full name then gives 199, and asking for the next one leaves 199 selected. That last
// search brings up no message box either, as the check at the end shows.
TEST(Busqueda, FirstAndNextFindTextOverTheWholeListAndBringTheRecordIntoThePage) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(200);
    std::vector<std::string> vistos;
    const auto anotar = [&](grid::frmListaBuscar&) { vistos.push_back(p.seleccionado("NIF")); };
    enLaVentana(p.lista(), {[](auto& v) { pedir(v, "nombre 0001", "Nombre", grid::CualquierParte, 0); }, anotar,
                            [](auto& v) { pedir(v, "nombre 0001", "Nombre", grid::CualquierParte, 1); }, anotar,
                            [](auto& v) { pedir(v, "NOMBRE 000199", "Nombre", grid::TodoElCampo, 0); }, anotar,
                            [](auto& v) { pedir(v, "NOMBRE 000199", "Nombre", grid::TodoElCampo, 1); }, anotar,
                            cerrar});
    EXPECT_EQ(vistos, (std::vector<std::string>{"00000100Z", "00000101Z", "00000199Z", "00000199Z"}));
    // A match among the last records shows the last full page, the record where it falls.
    EXPECT_EQ(p.registro(2), 187);
    // The selection is kept as a record number over the whole list, while RowSel is a row of the
    // page shown; both have to lead to record 199.
    EXPECT_EQ(p.lista().intRegistroSel(), 199);
    EXPECT_EQ(p.registro(p.rejilla().RowSel()), 199);
    // Lets whatever is still queued run before looking for the window, including the timer set
    // ahead of the closing step.
    testing_support::processEvents();
    EXPECT_EQ(p.lista().findChild<grid::frmListaBuscar*>("frmListaBuscar"), nullptr);
    EXPECT_TRUE(cuadros->messages().empty());
}

// The cell shows 41.000,50 but the search sees 41000,5, without the grouping point or the padding
// zero. Typing the amount as the grid shows it, "41.000", therefore finds nothing and leaves
// record 41 selected.
TEST(Busqueda, AnAmountIsSearchedInItsPlainTextAndTheLastSearchIsOfferedAgain) {
    testing_support::ScopedScriptedDialogs cuadros;
    vb::RegionalOverride espanol(vb::RegionalProfile{});
    ListaPrueba p(60);
    enLaVentana(p.lista(), {[](auto& v) { pedir(v, "41000,5", "Importe", grid::CualquierParte, 0); },
                            [&](grid::frmListaBuscar& v) {
                                EXPECT_EQ(p.seleccionado("NIF"), "00000041Z");
                                EXPECT_EQ(p.celda(p.rejilla().RowSel(), 3), "41.000,50");
                                pedir(v, "41.000", "Importe", grid::CualquierParte, 1);
                            },
                            [&](grid::frmListaBuscar& v) {
                                EXPECT_EQ(p.seleccionado("NIF"), "00000041Z");  // nothing found, nothing changed
                                cerrar(v);
                            }});
    // A second opening offers the text and column of the last search, although that search found
    // nothing.
    enLaVentana(p.lista(), {[](grid::frmListaBuscar& v) {
                                EXPECT_EQ(static_cast<QLineEdit*>(qtui::findControl(v, "txtBuscar"))->text(), "41.000");
                                EXPECT_EQ(static_cast<QComboBox*>(qtui::findControl(v, "cboBuscar", 0))->currentText(),
                                          "Importe");
                                cerrar(v);
                            }});
}

// With 10 records the match is the very last one, so a scan that stopped one short would miss it.
// The selection is read after the window has closed and has to outlive it.
TEST(Busqueda, TheLastRecordOfAnUnpagedListIsFoundAndSelected) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(10);
    enLaVentana(p.lista(), {[](auto& v) { pedir(v, "NOMBRE 000010", "Nombre", grid::TodoElCampo, 0); }, cerrar});
    EXPECT_EQ(p.seleccionado("NIF"), "00000010Z");
    EXPECT_EQ(p.registro(p.rejilla().RowSel()), 10);
}

// The only step ends the list instead of clicking the close button, while cmdBuscar_Click is still
// waiting further up the stack. Ending the list has to release that wait, or enLaVentana would not
// return.
TEST(Busqueda, EndingTheListWhileTheWindowIsOpenClosesTheWindow) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(20);
    enLaVentana(p.lista(), {[&](grid::frmListaBuscar&) { p.lista().Terminar(); }});
    EXPECT_EQ(p.lista().findChild<grid::frmListaBuscar*>("frmListaBuscar"), nullptr);
    EXPECT_EQ(p.lista().lngNumRegistros(), 0);
}

// The window has no close box: Esc leaves it open; a close asked by the system ends the
// dialogue as its close button does.
TEST(Busqueda, EscLeavesTheWindowOpenAndACloseFromTheSystemEndsTheWait) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(20);
    enLaVentana(p.lista(), {[&](grid::frmListaBuscar& v) {
        QWidget* texto = qtui::findControl(v, "txtBuscar");
        texto->setFocus();
        // A line edit does not use Esc, so the key goes on to the dialogue, where a plain QDialog
        // would reject itself.
        QTest::keyClick(texto, Qt::Key_Escape);
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(v.Estado(), grid::frmListaBuscar::Esperando);
        v.close();
    }});
    EXPECT_EQ(p.lista().findChild<grid::frmListaBuscar*>("frmListaBuscar"), nullptr);
}

// The buttons start disabled on the empty text, stay so for three blanks, and are enabled by " a
// ": what counts is the text without its outer blanks.
TEST(Busqueda, ABlankTextLeavesBothSearchButtonsDisabled) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(20);
    enLaVentana(p.lista(), {[](grid::frmListaBuscar& v) {
                                auto* texto = static_cast<QLineEdit*>(qtui::findControl(v, "txtBuscar"));
                                EXPECT_FALSE(qtui::findControl(v, "cmdBuscar", 0)->isEnabled());
                                texto->setText("   ");
                                EXPECT_FALSE(qtui::findControl(v, "cmdBuscar", 1)->isEnabled());
                                texto->setText(" a ");
                                EXPECT_TRUE(qtui::findControl(v, "cmdBuscar", 1)->isEnabled());
                                // Hidden columns and columns without a heading are not offered.
                                auto* columnas = static_cast<QComboBox*>(qtui::findControl(v, "cboBuscar", 0));
                                EXPECT_EQ(columnas->count(), 3);
                                // findText gives -1 for an entry that is not there.
                                EXPECT_EQ(columnas->findText("Código"), -1);
                                cerrar(v);
                            }});
}

}  // namespace
