/*
 * Tests the controller that fills a grid from a database query and prints it. Two databases take
 * part: the catalogue, which says how table fields map to object properties and how these are
 * shown, and a separate one holding the PERSONAS rows. A test sets up the controller, loads the
 * grid with CargarGrid and then looks at the grid, at the dependent button and at Datos, the
 * loaded rows. The print tests read the result back from a PDF.
 */
#include "screens/runtime/clsControladorGrid.h"

#include <QDialog>
#include <QPushButton>

#include "PantallasFixture.h"
#include "data/sql/clsGestorConexSQL.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "screens/runtime/FlexGrid.h"
#include "support/PdfInspection.h"

namespace {

using namespace pantallas_test;

vb::Currency cur(const char* text) { return vb::Currency::parse(text).value(); }

// A minimal screen with a grid and one button. Both are children of the dialog, which deletes
// them, and both are named because the controller is told about the button by name.
struct Lista : QDialog {
    Lista() {
        qtui::setControlName(*this, "F_LISTA_PRUEBA");
        grid = new FlexGrid(this);
        qtui::setControlName(*grid, "grd");
        grid->setCols(3);
        grid->setRows(2);
        cmd = new QPushButton(this);
        qtui::setControlName(*cmd, "cmdModificar");
        resize(600, 400);
        grid->setGeometry(0, 0, 600, 120);
    }
    FlexGrid* grid;
    QPushButton* cmd;
};

class Grid : public Pantallas {
protected:
    void masTablas(db::Database& base) override {
        // Links the fields of PERSONAS to the properties of ITEM under the connection name LISTA,
        // the name that inicializar passes on.
        base.execute("CREATE TABLE INTERFACES_BAS (CONEXION TEXT COLLATE NOCASE, TABLA TEXT COLLATE NOCASE, CAMPO TEXT "
                     "COLLATE NOCASE, CLAVE TEXT COLLATE NOCASE, OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT COLLATE "
                     "NOCASE, TIPO_BAS TEXT COLLATE NOCASE)");
        base.execute("INSERT INTO INTERFACES_BAS VALUES ('LISTA', 'PERSONAS', 'NIF', 'S', 'ITEM', 'NIF', 'TXT'), "
                     "('LISTA', 'PERSONAS', 'NOMBRE', '', 'ITEM', 'NOMBRE', 'TXT'), "
                     "('LISTA', 'PERSONAS', 'IMPORTE', '', 'ITEM', 'IMPORTE', 'NUM')");
    }
    // The order matters: cargar connects almacen to the catalogue, the data file is then written
    // and closed before datosAlmacen opens it, and the connections are read last, from the
    // catalogue and not from the data.
    void SetUp() override {
        cargar(formatosBase(),
               {{"ITEM", "ITEM", "NIF", "c1", "-1", "LABEL", "", ""},
                {"ITEM", "ITEM", "NOMBRE", "c2", "-1", "LABEL", "", ""},
                {"ITEM", "ITEM", "IMPORTE", "c3", "-1", "LABEL", "IMPORTE", "DER"}},
               {});
        auto datos = db::Database::create(dir.file("datos.db"));
        datos->execute("CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, IMPORTE REAL)");
        // The rows are inserted out of NIF order, so the sorted grid cannot come from the order of
        // insertion.
        datos->execute("INSERT INTO PERSONAS VALUES ('33333333P', 'Zubia', 10), ('11111111H', 'Arana', 1234.5), "
                       "('22222222J', 'Bilbao Etxeberria Goikoetxea', 0)");
        datos->close();
        ASSERT_TRUE(datosAlmacen.booConectar(dir.file("datos.db"), false, true));
        ASSERT_TRUE(conexiones.booCargarConexiones(almacen));
    }
    // Column settings and dependent controls are given before Inicializar. AddColumna counts
    // columns from 1 while the grid counts from 0, so column 3 here is ColWidth(2) in the tests.
    void inicializar(clsControladorGrid& c, Lista& l) {
        c.AddColumna(3, 1500, 7);
        c.AddControlDependiente("cmdModificar", -1);
        c.Inicializar(&gestor, &conexiones, &datosAlmacen, &objetosGestor, &l, "LISTA", "ITEM", "C", l.grid);
    }
    // Position of the property among the values of a loaded row.
    static long posicion(const ValoresObjeto& fila, const vb::Variant& valor) {
        for (long i = 1; i <= fila.count(); ++i)
            if (fila.item(i) == valor) return i;
        return 0;
    }

    clsInterfazAlmacDAO36 datosAlmacen;
    clsGestorConexSQL conexiones;
};

TEST_F(Grid, FillsTheRowsOfTheQueryAndReselectsARow) {
    Lista l;
    clsControladorGrid c;
    inicializar(c, l);
    c.CargarGrid({"NIF"}, false);
    ASSERT_EQ(c.lngFilas(), 3);
    // One heading row and three data rows. Grid row 0 is the heading, so row numbers from 1 agree
    // with the positions in Datos.
    EXPECT_EQ(l.grid->Rows(), 4);
    EXPECT_EQ(l.grid->TextMatrix(0, 1), "Nombre");
    EXPECT_EQ(l.grid->TextMatrix(1, 0), "11111111H");
    EXPECT_EQ(l.grid->TextMatrix(1, 2), "1.234,50");
    EXPECT_EQ(l.grid->TextMatrix(3, 1), "Zubia");
    EXPECT_EQ(l.grid->ColWidth(2), 1500);
    EXPECT_EQ(c.lngFilaSeleccionada(), 1);
    EXPECT_TRUE(l.cmd->isEnabled());

    // The selection field is given by its position among the row's values, so it is looked up
    // through a value known to be in row 1.
    const long nif = posicion(c.Datos.item(1), vb::Variant("11111111H"));
    ASSERT_GT(nif, 0);
    c.AddCampoSeleccion(static_cast<std::int16_t>(nif));
    // Sorted by NIF this person is in row 3, so a selection on that row after the reload cannot be
    // the default first row.
    c.ValoresSeleccion_ADD(vb::Variant("33333333P"));
    c.CargarGrid({"NIF"}, true);
    EXPECT_EQ(c.lngFilas(), 3) << "a reload leaves no old row behind";
    EXPECT_EQ(l.grid->Rows(), 4);
    EXPECT_EQ(c.lngFilaSeleccionada(), 3);

    // The value added before is still held after the reload, so the single selection field now has
    // two values, and the selection falls back to row 1.
    c.ValoresSeleccion_ADD(vb::Variant("x"));
    c.CargarGrid({"NIF"}, false);
    EXPECT_EQ(c.lngFilaSeleccionada(), 1) << "two values for one field select nothing";
}

TEST_F(Grid, AConditionFiltersAndOneWithoutAValueShowsNoRows) {
    Lista l;
    clsControladorGrid c;
    // A condition may be added before Inicializar and still takes part in the query.
    c.AddCondicionConsulta("NIF", "=", vb::Variant("22222222J"));
    inicializar(c, l);
    c.CargarGrid({}, false);
    ASSERT_EQ(c.lngFilas(), 1);
    EXPECT_EQ(c.Datos.item(1).item("NOMBRE"), vb::Variant("Bilbao Etxeberria Goikoetxea"));

    c.RemoveCondicionConsulta("NIF");
    // An empty value does not lift the filter: the query gives no rows instead of all three. The
    // former condition on the field is removed first, so that this one acts alone.
    c.AddCondicionConsulta("NIF", "=", vb::Variant(""), "NIF");
    c.CargarGrid({}, false);
    EXPECT_EQ(c.lngFilas(), 0);
    EXPECT_EQ(l.grid->Rows(), 2) << "the header and one blank row";
    EXPECT_EQ(l.grid->TextMatrix(1, 0), "");
    EXPECT_FALSE(l.cmd->isEnabled());

    c.RemoveCondicionConsulta("NIF");
    // A message may or may not appear while the wrong type is handled; what the test fixes is that
    // no row gets through.
    dialogs->expectMessage("").anyTimes();
    c.AddCondicionConsulta("NIF", "=", vb::Variant(std::int32_t{5}), "NIF");
    c.CargarGrid({}, false);
    EXPECT_EQ(c.lngFilas(), 0) << "a value of the wrong type filters nothing in";
}

TEST_F(Grid, PrintsTheVisibleColumnsRowNumbersAndTotals) {
    Lista l;
    clsControladorGrid c;
    inicializar(c, l);
    c.CargarGrid({"NIF"}, false);
    const std::string pdf = dir.file("lista.pdf");
    print::printer().setPdfFile(pdf);
    // The total is asked for as "importe" although the property is IMPORTE, so the name is matched
    // without regard to case. Both headings are given in mixed case and printed in capitals.
    c.ImprimirFlexGrid("Lista de personas", "Ejercicio 2006", l.grid, c.Datos, objetosGestor, "ITEM", "C",
                       {"importe"}, false, 10);
    const std::string texto = testing_support::pdfText(pdf);
    EXPECT_NE(texto.find("LISTA DE PERSONAS"), std::string::npos);
    EXPECT_NE(texto.find("EJERCICIO 2006"), std::string::npos);
    // The NIF column takes its 9 characters and a space, so seven spaces follow the three letters
    // of its heading.
    EXPECT_NE(texto.find("NIF       Nombre"), std::string::npos) << texto;
    // The sum follows the property sizes of ITEM: 9 for the NIF, 30 and 10 for the name and the
    // amount with one more each, and 10 further characters, 61 in all. The search also accepts a
    // longer rule.
    EXPECT_NE(texto.find(std::string(9 + 31 + 11 + 10, '-')), std::string::npos) << texto;
    EXPECT_NE(texto.find("1. 11111111H Arana"), std::string::npos) << texto;
    EXPECT_NE(texto.find("3. 33333333P Zubia"), std::string::npos) << texto;
    EXPECT_NE(texto.find("2. 22222222J Bilbao Etxeberria Goikoetxea"), std::string::npos);
    // The total of 10, 1234.5 and 0. No row has this amount, so finding it proves that the sum was
    // printed.
    EXPECT_NE(texto.find("1.244,50"), std::string::npos) << texto;
    EXPECT_EQ(testing_support::pdfPageCount(pdf), 1);
}

TEST_F(Grid, RowNumbersOfFiveDigitsArePrintedWhole) {
    Lista l;
    clsControladorGrid c;
    inicializar(c, l);
    // A width of zero hides a column, which leaves the NIF as the only one to print.
    l.grid->setColWidth(1, 0);
    l.grid->setColWidth(2, 0);
    vb::Collection<ValoresObjeto> datos;
    // 10001 is enough to reach row numbers of five digits. The rows are built in memory and passed
    // straight to the printing call, so the grid supplies the columns but not the data.
    for (int i = 1; i <= 10001; ++i) {
        ValoresObjeto fila;
        // Gives the row the properties of ITEM; it has to come before AsignarValor, which fills in
        // one of them.
        objetosGestor.booCrearObjeto("ITEM", fila);
        objetosGestor.AsignarValor("ITEM", "NIF", vb::Variant(std::to_string(i)), fila);
        datos.add(std::move(fila));
    }
    const std::string pdf = dir.file("larga.pdf");
    print::printer().setPdfFile(pdf);
    c.ImprimirFlexGrid("", "", l.grid, datos, objetosGestor, "ITEM", "C", {}, true, 8);
    const std::string texto = testing_support::pdfText(pdf);
    EXPECT_NE(texto.find("10001. 10001"), std::string::npos);
    // Shorter numbers are padded on the left to five places, so that the dots line up with those
    // of 10001.
    EXPECT_NE(texto.find("    9. 9"), std::string::npos);
    EXPECT_EQ(texto.find("Nombre"), std::string::npos) << "hidden columns are left out";
}

}  // namespace
