/*
 * Tests the dialog that orders a query's results, first alone and then through the engine. The
 * fixture drives the dialog's methods directly and compares its two lists, available fields and
 * chosen order, as "text:mark" entries. The later tests write an order to the settings file, let
 * an engine read it at initialisation, and check both the sorted list and what the file holds
 * after the dialog closes. The settings must therefore be written before booInicializar runs.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "EntornoConsulta.h"
#include "common/B_Utilidades_Comun.h"
#include "main/query/F_ORDENAR_CONSULTA.h"
#include "support/NombresOrdenados.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

using namespace consulta_test;
using testing_support::NextModalWindow;

// Builds a row of two values, each given before the key it is later read by: fila("NIF", "CAMPO",
// "ASC", "TIPO_ORDEN") answers item("CAMPO") with "NIF".
FilaConsulta fila(const std::string& a, const std::string& ka, const std::string& b, const std::string& kb) {
    FilaConsulta f;
    f.add(a, ka);
    f.add(b, kb);
    return f;
}

// The entries of a list with their marks, "text:mark".
std::vector<std::string> entradas(const QTreeWidget& lista) {
    std::vector<std::string> v;
    for (int i = 0; i < lista.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lista.topLevelItem(i);
        // Mark 0 is a field without a direction, 1 ascending and 2 descending.
        v.push_back(item->text(0).toStdString() + ":" + std::to_string(F_ORDENAR_CONSULTA::intMarca(item)));
    }
    return v;
}

// Holds a dialog with three orderable fields and replaces its direction menu by the member
// direccion, where 0 stands for a menu closed without a choice. Tests may fill the order with
// orden, but must do so before Cargar, which builds the lists from it.
class OrdenarConsulta : public ::testing::Test {
protected:
    OrdenarConsulta() {
        for (const auto& [campo, descripcion] : {std::pair{"NOMBRE", "Nombre"}, {"NIF", "NIF"}, {"PRO_COD", "Provincia"}})
            d.CamposOrdenables.add(fila(campo, "CAMPO", descripcion, "DESCRIPCION"));
        // The menu callback reads direccion at the moment of the call, so a test can change the
        // answer between two moves.
        d.ElegirDireccion = [this] { return direccion; };
    }
    void orden(std::initializer_list<std::pair<const char*, const char*>> entradas) {
        for (const auto& [campo, tipo] : entradas) d.Orden.add(fila(campo, "CAMPO", tipo, "TIPO_ORDEN"));
        d.booOrdenEstablecido = true;
    }
    // Accepts the dialog and returns the resulting order as "FIELD DIRECTION" texts, using the
    // field names of the query and not the descriptions shown in the lists.
    std::vector<std::string> aceptado() {
        d.Aceptar();
        EXPECT_TRUE(d.booAceptar);
        std::vector<std::string> v;
        for (const auto& e : d.Orden) v.push_back(e.item("CAMPO") + " " + e.item("TIPO_ORDEN"));
        return v;
    }

    // Declared before the dialog because members are built in declaration order, and a widget
    // needs the Qt application to exist first.
    bool aplicacion_ = (testing_support::qtApplication(), true);
    F_ORDENAR_CONSULTA d;
    int direccion = 0;
};

TEST_F(OrdenarConsulta, WithoutAnOrderEveryFieldIsAvailableAndMovesOnlyOnceADirectionWasChosen) {
    d.Cargar();
    // The fields were added as Nombre, NIF, Provincia; the available list shows them
    // alphabetically.
    EXPECT_EQ(entradas(*d.lvCampos), (std::vector<std::string>{"NIF:0", "Nombre:0", "Provincia:0"}));
    EXPECT_TRUE(entradas(*d.lvOrden).empty());
    d.Mover(0);  // menu closed without a choice, none made before
    EXPECT_TRUE(entradas(*d.lvOrden).empty());
    d.lvCampos->topLevelItem(1)->setSelected(true);
    direccion = 2;
    // Mover(1) takes just the selected field, while Mover(0) below takes all that are left and
    // appends them after those already chosen.
    d.Mover(1);
    EXPECT_EQ(entradas(*d.lvOrden), std::vector<std::string>{"Nombre:2"});
    direccion = 0;  // closed without a choice: the last direction holds
    d.Mover(0);
    EXPECT_EQ(entradas(*d.lvOrden), (std::vector<std::string>{"Nombre:2", "NIF:2", "Provincia:2"}));
    EXPECT_TRUE(entradas(*d.lvCampos).empty());
    d.lvOrden->topLevelItem(1)->setSelected(true);
    // Flips only the selected row: NIF goes from mark 2 to 1, hence the single ASC in the accepted
    // order.
    d.CambiarDireccion();
    EXPECT_EQ(aceptado(), (std::vector<std::string>{"NOMBRE DESC", "NIF ASC", "PRO_COD DESC"}));
}

TEST_F(OrdenarConsulta, AGivenOrderIsShownWithItsMarksAndDragsReorderIt) {
    orden({{"PRO_COD", "DESC"}, {"NIF_RET", "ASC"}, {"NIF", "ASC"}});
    d.Cargar();
    // NIF_RET is not among the orderable fields, so it gets no row in either list although the
    // given order names it.
    EXPECT_EQ(entradas(*d.lvOrden), (std::vector<std::string>{"Provincia:2", "NIF:1"}));
    EXPECT_EQ(entradas(*d.lvCampos), std::vector<std::string>{"Nombre:0"});
    d.SoltarEnOrden("Nombre", 1);  // from the available list: appended ascending
    EXPECT_EQ(entradas(*d.lvOrden), (std::vector<std::string>{"Provincia:2", "NIF:1", "Nombre:1"}));
    // Position 3 is one past the last of the three rows, so Provincia moves from first to last and
    // keeps its descending mark.
    d.SoltarEnOrden("Provincia", 3);
    EXPECT_EQ(entradas(*d.lvOrden), (std::vector<std::string>{"NIF:1", "Nombre:1", "Provincia:2"}));
    d.SoltarEnDisponibles("NIF");
    // Back among the available fields, NIF loses its direction and returns to mark 0.
    EXPECT_EQ(entradas(*d.lvCampos), std::vector<std::string>{"NIF:0"});
    // The field that is not orderable is dropped by the acceptance.
    EXPECT_EQ(aceptado(), (std::vector<std::string>{"NOMBRE ASC", "PRO_COD DESC"}));
}

TEST_F(OrdenarConsulta, AcceptingNothingEmptiesTheOrderAndCancellingKeepsIt) {
    orden({{"NIF", "ASC"}});
    d.Cargar();
    // Mover(3) empties the order list, so the acceptance that follows yields no fields at all.
    d.Mover(3);
    EXPECT_TRUE(aceptado().empty());

    F_ORDENAR_CONSULTA otro;
    otro.Orden.add(fila("NIF", "CAMPO", "ASC", "TIPO_ORDEN"));
    otro.booOrdenEstablecido = true;
    otro.CamposOrdenables = d.CamposOrdenables;
    otro.Cargar();
    // Button 1 cancels: booAceptar stays false and the order given before Cargar is still there,
    // one entry long.
    otro.cmd[1]->click();
    EXPECT_FALSE(otro.booAceptar);
    EXPECT_EQ(otro.Orden.count(), 1);
}

// The recipient query's order by name, `sentido` ("ASC", "DESC"), as the settings file keeps it.
void guardarOrdenPorNombre(EntornoConsulta& e, const char* sentido) {
    // NumeroCampos tells how many numbered Campo_ and Orden_ pairs follow; here there is one.
    const std::string seccion = "Consultas_F_CONSULTA_PER";
    B_Utilidades_Comun::EscribirINIRuta(e.ini(), seccion, "NumeroCampos", "1");
    B_Utilidades_Comun::EscribirINIRuta(e.ini(), seccion, "Campo_1", "NOMBRE");
    B_Utilidades_Comun::EscribirINIRuta(e.ini(), seccion, "Orden_1", sentido);
}

TEST(OrdenarPor, TheChosenOrderReloadsTheListAndIsRememberedForTheNextScreen) {
    EntornoConsulta e;
    for (const auto& [nif, nombre] : {std::pair{"11111111H", "BETA"}, {"22222222J", "ALFA"}, {"33333333P", "GAMMA"}})
        e.agregar({.nif = nif, .nombre = nombre});
    guardarOrdenPorNombre(e, "DESC");
    const std::string seccion = "Consultas_F_CONSULTA_PER";
    auto m = e.motor();
    ASSERT_TRUE(m->booInicializar(e.form.get(), e.lista));
    ASSERT_TRUE(m->booCargarListView(e.form.get(), e.lista, -1, false));
    // The names were added as BETA, ALFA, GAMMA, so this sequence is neither the insertion order
    // nor its reverse and must come from the stored DESC.
    EXPECT_EQ(columna(*e.lista, 1), (std::vector<std::string>{"GAMMA", "BETA", "ALFA"}));

    std::vector<std::string> mostrado;
    // The handler is set up before OrdenarPor because the dialog is modal and would block the
    // test. The entries are copied out while the dialog is open and compared once it has closed.
    auto dialogo = NextModalWindow::act([&](QWidget& w) {
        auto& d = static_cast<F_ORDENAR_CONSULTA&>(w);
        mostrado = entradas(*d.lvOrden);
        d.lvOrden->topLevelItem(0)->setSelected(true);
        d.CambiarDireccion();
        d.cmd[0]->click();
    });
    m->OrdenarPor(e.form.get(), e.lista, -1, false);
    EXPECT_TRUE(dialogo.done());
    EXPECT_EQ(mostrado, std::vector<std::string>{"Apellidos y nombre o razón social:2"});
    EXPECT_EQ(columna(*e.lista, 1), (std::vector<std::string>{"ALFA", "BETA", "GAMMA"}));
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(e.modelo.dir.path().string(), "TELVO_2006.INI", seccion, "Orden_1", ""), "ASC");

    // A new screen reads it back; a cancel writes back what was read.
    auto otro = e.motor();
    // Initialising is what reads the settings file, so the second engine finds ASC without having
    // shown the dialog itself.
    ASSERT_TRUE(otro->booInicializar(e.form.get(), e.lista));
    ASSERT_EQ(otro->colOrden().count(), 1);
    EXPECT_EQ(otro->colOrden().item(1).item("TIPO_ORDEN"), "ASC");
    auto cancelar = NextModalWindow::act([](QWidget& w) { static_cast<F_ORDENAR_CONSULTA&>(w).cmd[1]->click(); });
    otro->OrdenarPor(e.form.get(), e.lista, -1, false);
    EXPECT_TRUE(cancelar.done());
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(e.modelo.dir.path().string(), "TELVO_2006.INI", seccion, "NumeroCampos", ""), "1");
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(e.modelo.dir.path().string(), "TELVO_2006.INI", seccion, "Campo_1", ""), "NOMBRE");
}

// The order chosen in the dialog sorts names as the list's column does: as a Spanish list, with
// accents and case weighing nothing and Ñ between N and O.
TEST(OrdenarPor, ByNameTheQuerySortsAsASpanishList) {
    EntornoConsulta e;
    int n = 0;
    // Each name gets its own NIF by repeating a digit eight times: 11111111X, 22222222X and so on.
    // This gives distinct digits for nine names at most.
    for (const char* nombre : testing_support::NombresDesordenados)
        e.agregar({.nif = std::string(8, static_cast<char>('1' + n++)) + "X", .nombre = nombre});
    guardarOrdenPorNombre(e, "ASC");
    auto m = e.motor();
    ASSERT_TRUE(m->booInicializar(e.form.get(), e.lista));
    ASSERT_TRUE(m->booCargarListView(e.form.get(), e.lista, -1, false));
    EXPECT_EQ(columna(*e.lista, 1),
              std::vector<std::string>(testing_support::NombresOrdenados.begin(), testing_support::NombresOrdenados.end()));
}

}  // namespace
