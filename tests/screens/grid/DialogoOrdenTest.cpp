// The sort dialog on its own: labels are matched exactly, drops move entries between and
// within the lists, and a double click reverses a direction.
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/qtui/FormControls.h"
#include "screens/grid/ListaArrastre.h"
#include "screens/grid/frmListaOrdenar.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

// Drives the sort dialogue by emitting the signals of its lists and clicking its buttons, then
// reads back the order it hands over. An order names columns by their data origin while the lists
// show labels, so each test crosses that translation both ways. In the entries shown, 1 stands for
// ascending and 2 for descending. Each exec blocks, so the work on the open window is registered
// before it.
grid::clsControlLista columna(const char* origen, const char* etiqueta) {
    grid::clsControlLista d;
    d.strOrigenDato(origen);
    d.strEtiqueta(etiqueta);
    d.lngAncho(1000);
    return d;
}

using Entradas = std::vector<std::pair<std::string, int>>;

// Holds one dialogue with six sortable columns; a test sets the order and its flag before opening
// it.
class DialogoOrden : public ::testing::Test {
protected:
    DialogoOrden() {
        // "Nombre" is also the start of "Nombre del representante", so matching labels by prefix
        // would mix up the two columns.
        for (auto [origen, etiqueta] : {std::pair{"NOMBRE", "Nombre"}, std::pair{"NOMBRE_REP", "Nombre del representante"},
                                        std::pair{"A", "A"}, std::pair{"B", "B"}, std::pair{"C", "C"},
                                        std::pair{"D", "D"}}) {
            dialogo.colDefinicion.add(columna(origen, etiqueta), origen);
            dialogo.CamposOrdenables.push_back(etiqueta);
        }
    }
    // Opens the dialog, lets `actuar` work on it, and accepts.
    void abrir(const std::function<void(grid::frmListaOrdenar&)>& actuar) {
        // Registered before exec, which returns only once the click on the accept button has
        // closed the dialogue.
        auto ventana = testing_support::NextModalWindow::act([&](QWidget& w) {
            actuar(dialogo);
            static_cast<QPushButton*>(qtui::findControl(w, "cmdOrdenar", 0))->click();
        });
        dialogo.exec();
    }
    grid::ListaArrastre& lista(const char* nombre) {
        return *static_cast<grid::ListaArrastre*>(qtui::findControl(dialogo, nombre));
    }

    // Members are built in the order declared, and a widget needs the application to exist, so
    // this one has to stay above `dialogo`.
    QApplication& aplicacion = testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs cuadros;
    grid::frmListaOrdenar dialogo{nullptr};
};

// "GONE" has no column defined, so it is neither shown nor handed back on accepting. "Nombre"
// stays on offer although the longer label that begins with it is already in the order.
TEST_F(DialogoOrden, AnOrderShowsItsEntriesAndOffersTheOtherColumnsMatchedByTheirWholeLabel) {
    dialogo.Orden = {{"NOMBRE_REP", "DESC"}, {"GONE", "ASC"}, {"A", "ASC"}};
    dialogo.booOrdenEstablecido = true;
    abrir([](grid::frmListaOrdenar& d) {
        EXPECT_EQ(d.entradasOrden(), (Entradas{{"Nombre del representante", 2}, {"A", 1}}));
        EXPECT_EQ(d.textosDisponibles(), (std::vector<std::string>{"B", "C", "D", "Nombre"}));
    });
    EXPECT_TRUE(dialogo.booAceptar);
    EXPECT_EQ(dialogo.Orden, (grid::Orden{{"NOMBRE_REP", "DESC"}, {"A", "ASC"}}));
}

// A drop gives the label and the row it lands on. Dropping A on row 2 of A B C D takes it out and
// puts it back at index 2, giving B C A D, with its direction kept. An entry from the other list
// goes to the end even when dropped on row 1.
TEST_F(DialogoOrden, DropsMoveEntriesAndReorderTheOrderKeepingTheirMarks) {
    dialogo.Orden = {{"A", "ASC"}, {"B", "DESC"}, {"C", "ASC"}, {"D", "DESC"}};
    dialogo.booOrdenEstablecido = true;
    abrir([&](grid::frmListaOrdenar& d) {
        auto& orden = lista("lvOrden");
        emit orden.soltado("A", 2);  // A onto C
        EXPECT_EQ(d.entradasOrden(), (Entradas{{"B", 2}, {"C", 1}, {"A", 1}, {"D", 2}}));
        emit orden.soltado("D", 0);  // D onto B
        EXPECT_EQ(d.entradasOrden(), (Entradas{{"D", 2}, {"B", 2}, {"C", 1}, {"A", 1}}));
        emit orden.soltado("D", -1);  // below the last entry: nothing
        emit orden.soltado("Nombre", 1);  // from the available list: appended ascending
        EXPECT_EQ(d.entradasOrden().back(), (std::pair<std::string, int>{"Nombre", 1}));
        emit lista("lvCampos").soltado("B", -1);  // back to the available list
        EXPECT_EQ(d.textosDisponibles(), (std::vector<std::string>{"B", "Nombre del representante"}));
        // Emitting the double click by hand does not select the row as a real mouse click would,
        // so it is selected first.
        orden.topLevelItem(0)->setSelected(true);
        emit orden.itemDoubleClicked(orden.topLevelItem(0), 0);
        EXPECT_EQ(d.entradasOrden().front(), (std::pair<std::string, int>{"D", 1}));
    });
    EXPECT_EQ(dialogo.Orden, (grid::Orden{{"D", "ASC"}, {"C", "ASC"}, {"A", "ASC"}, {"NOMBRE", "ASC"}}));
}

// The order is emptied inside the dialogue before cancelling, so there is a change to discard;
// `Orden` must still hold A descending.
TEST_F(DialogoOrden, CancellingLeavesTheOrderAsItWasHandedOver) {
    dialogo.Orden = {{"A", "DESC"}};
    dialogo.booOrdenEstablecido = true;
    auto ventana = testing_support::NextModalWindow::act([](QWidget& w) {
        static_cast<QPushButton*>(qtui::findControl(w, "cmdOrden", 3))->click();  // everything back
        static_cast<QPushButton*>(qtui::findControl(w, "cmdOrdenar", 1))->click();
    });
    dialogo.exec();
    EXPECT_FALSE(dialogo.booAceptar);
    EXPECT_EQ(dialogo.Orden, (grid::Orden{{"A", "DESC"}}));
}

}  // namespace
