// Sort order: chosen in the dialog, remembered per list in the program INI and restored by
// the next load; a remembered order reaches the query only through the list's own columns.
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "ListaPrueba.h"
#include "platform/ini/IniFile.h"
#include "platform/qtui/FormControls.h"
#include "screens/grid/frmListaOrdenar.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"

using grid_test::ListaPrueba;

namespace {

// Chooses the menu entry (0 ascending, 2 descending) of the direction menu about to open.
void elegirEnMenu(int entrada) {
    // The menu runs its own event loop inside the click that opens it, and the zero timer fires
    // there. This must therefore be called before that click, which returns only when the menu has
    // closed.
    QTimer::singleShot(0, [entrada] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->actions().at(entrada)->trigger();
        menu->close();
    });
}

// Replaces the selection with the entries whose first column has this text; when there is none,
// nothing is left selected.
void seleccionar(QWidget& dialogo, const char* lista, const char* texto) {
    auto* arbol = static_cast<QTreeWidget*>(qtui::findControl(dialogo, lista));
    arbol->clearSelection();
    for (int i = 0; i < arbol->topLevelItemCount(); ++i)
        if (arbol->topLevelItem(i)->text(0) == QString::fromUtf8(texto)) arbol->topLevelItem(i)->setSelected(true);
}

void pulsar(QWidget& dialogo, const char* nombre, int indice) {
    static_cast<QPushButton*>(qtui::findControl(dialogo, nombre, indice))->click();
}

// The section is named after the list. "-" marks a missing key, which an empty value could not be
// told from.
std::string leer(const std::string& ini, const char* clave) { return ini::readString(ini, "CONF_PRUEBA", clave, "-"); }

// Records 4 and 7 get the same name so that the second sort column has a tie to settle. The INI
// lives in a folder outside both instances, and the first is destroyed before the second reads it.
TEST(Orden, ATwoColumnOrderChosenInTheDialogIsRememberedInTheIniAndRestored) {
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir carpeta;
    const std::string ini = carpeta.file("TELVO_2006.INI");
    {
        ListaPrueba p(30, true, ini);
        p.base().execute("UPDATE PERC SET NOMBRE = 'ZZZ' WHERE COD IN (4, 7)");
        p.lista().CargarDatos();
        p.lista().SeleccionarFilaGrid(3);  // record 2 stays selected in the new order
        // Set up before cmdOrden_Click, which does not return until the modal dialog closes; the
        // lambda works the dialog meanwhile.
        auto ventana = testing_support::NextModalWindow::act([](QWidget& dialogo) {
            seleccionar(dialogo, "lvCampos", "Nombre");
            elegirEnMenu(2);
            pulsar(dialogo, "cmdOrden", 1);
            seleccionar(dialogo, "lvCampos", "NIF");
            elegirEnMenu(0);
            pulsar(dialogo, "cmdOrden", 1);
            auto& d = static_cast<grid::frmListaOrdenar&>(dialogo);
            // The direction is 1 for ascending and 2 for descending, while the menu entries chosen
            // were 0 and 2. Chosen columns leave the available list, and the hidden Código is not
            // offered, so only Importe remains.
            EXPECT_EQ(d.entradasOrden(), (std::vector<std::pair<std::string, int>>{{"Nombre", 2}, {"NIF", 1}}));
            EXPECT_EQ(d.textosDisponibles(), (std::vector<std::string>{"Importe"}));
            pulsar(dialogo, "cmdOrdenar", 0);
        });
        p.lista().cmdOrden_Click();
        EXPECT_TRUE(ventana.done());
        EXPECT_EQ(leer(ini, "NUMEROCAMPOS"), "2");
        EXPECT_EQ(leer(ini, "CAMPO_1"), "NOMBRE");
        EXPECT_EQ(leer(ini, "ORDEN_1"), "DESC");
        EXPECT_EQ(leer(ini, "CAMPO_2"), "NIF");
        EXPECT_EQ(leer(ini, "ORDEN_2"), "ASC");
        // Record 2 is no longer in the same place after sorting, so the selection is kept by the
        // record and not by its row.
        EXPECT_EQ(p.seleccionado("NIF"), "00000002Z");
    }
    ListaPrueba q(30, true, ini);
    // The new instance has a new table, so the equal names are written again and the list
    // reloaded.
    q.base().execute("UPDATE PERC SET NOMBRE = 'ZZZ' WHERE COD IN (4, 7)");
    q.lista().CargarDatos();
    // Names run downwards, so the two ZZZ come first, in rising NIF order: 4, then 7. Record 30
    // follows with the highest of the other names.
    EXPECT_EQ(q.celda(2, 1), "00000004Z");
    EXPECT_EQ(q.celda(3, 1), "00000007Z");
    EXPECT_EQ(q.celda(4, 2), "NOMBRE 000030");
    EXPECT_TRUE(cuadros->messages().empty());
}

TEST(Orden, ARememberedOrderReachesTheQueryOnlyThroughTheListsColumnsAndDirections) {
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir carpeta;
    const std::string ini = carpeta.file("TELVO_2006.INI");
    struct Caso {
        const char* campo;
        const char* direccion;
        long primero;  // record shown first
    };
    // Only the first case changes the order: a column of the list, even a hidden one, with a
    // direction accepted in lower case. A field that is not one of the columns, or a direction
    // with more text after it, leaves COD 1 first and all 30 records loaded.
    for (const Caso c : {Caso{"COD", "desc", 30}, Caso{"NOMBRE DESC; DROP TABLE PERC --", "ASC", 1},
                         Caso{"COD", "DESC, NIF", 1}, Caso{"OTRA", "DESC", 1}, Caso{"COD", "", 1}}) {
        ini::writeString(ini, "CONF_PRUEBA", "NUMEROCAMPOS", "1");
        ini::writeString(ini, "CONF_PRUEBA", "CAMPO_1", c.campo);
        ini::writeString(ini, "CONF_PRUEBA", "ORDEN_1", c.direccion);
        ListaPrueba p(30, true, ini);
        EXPECT_EQ(p.lista().lngNumRegistros(), 30) << c.campo;
        // The record number is the position in the list and not the COD, so it is 1 in the first
        // row whatever the order; column 4 shows which record came first.
        EXPECT_EQ(p.registro(2), 1) << c.campo;
        EXPECT_EQ(p.celda(2, 4), std::to_string(c.primero)) << c.campo << " " << c.direccion;
    }
    EXPECT_TRUE(cuadros->messages().empty());
}

// The INI starts with a descending order on COD, so record 30 is shown first and selected. The
// dialog cannot list the hidden COD, and accepting it as it stands clears the order.
TEST(Orden, AnAcceptedEmptyOrderWritesZeroAndLoadsTheListUnsorted) {
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir carpeta;
    const std::string ini = carpeta.file("TELVO_2006.INI");
    ini::writeString(ini, "CONF_PRUEBA", "NUMEROCAMPOS", "1");
    ini::writeString(ini, "CONF_PRUEBA", "CAMPO_1", "COD");
    ini::writeString(ini, "CONF_PRUEBA", "ORDEN_1", "DESC");
    ListaPrueba p(30, true, ini);
    EXPECT_EQ(p.celda(2, 4), "30");
    auto ventana = testing_support::NextModalWindow::act([](QWidget& dialogo) {
        auto& d = static_cast<grid::frmListaOrdenar&>(dialogo);
        EXPECT_EQ(d.entradasOrden(), (std::vector<std::pair<std::string, int>>{}));  // COD is hidden: not offered
        pulsar(dialogo, "cmdOrdenar", 0);
    });
    p.lista().cmdOrden_Click();
    EXPECT_EQ(leer(ini, "NUMEROCAMPOS"), "0");
    EXPECT_EQ(leer(ini, "CAMPO_1"), "COD");  // kept, never read
    EXPECT_EQ(p.lista().lngNumRegistros(), 30);
    // The record selected before (COD 30) stays selected, in the unsorted order.
    EXPECT_EQ(p.seleccionado("COD"), "30");
    EXPECT_EQ(p.lista().intRegistroSel(), 30);
    // In the unsorted list position and COD are equal, so the match in all 14 data rows shows that
    // the old order is gone from the page too.
    for (long fila = 2; fila <= 15; ++fila) EXPECT_EQ(p.celda(fila, 4), std::to_string(p.registro(fila)));
}

TEST(Orden, ADefaultOrderIsIgnoredOnceTheListIsConfiguredAndWrittenOnlyAfterTheButton) {
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir carpeta;
    const std::string ini = carpeta.file("TELVO_2006.INI");
    ListaPrueba p(5, true, ini);
    grid::Orden orden;
    // Each call adds one column to the same order object, so the second call extends the first and
    // the columns keep the order of the calls.
    p.lista().booEstablecerOrden("NOMBRE", &orden, "ASC");
    p.lista().booEstablecerOrden("NIF", &orden, "DESC");
    EXPECT_EQ(p.lista().Orden(), (grid::Orden{{"NOMBRE", "ASC"}, {"NIF", "DESC"}}));
    EXPECT_EQ(leer(ini, "NUMEROCAMPOS"), "-");  // memory only before the sort button

    // This entry marks the list as configured by the user. From then on booEstablecerOrden changes
    // nothing, and the order keeps its two columns.
    ini::writeString(ini, "CONFIGURACIONLISTAS", "PRUEBA", "S");
    p.lista().booEstablecerOrden("COD", nullptr, "ASC");
    EXPECT_EQ(p.lista().Orden()->size(), 2u);

    // Without an INI path there is nowhere to read an order from: Orden() shows the message and
    // returns no value, which is not the same as an empty order.
    p.lista().FicheroINI("");
    cuadros->expectMessage("Debe indicar primero el Fichero INI del programa.").titled("CtrlLista");
    EXPECT_FALSE(p.lista().Orden().has_value());
}

}  // namespace
