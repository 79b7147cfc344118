/*
 * Exercises a list wrapper over a QTreeWidget: columns and rows, selection and ticks, drawing,
 * sorting, the INI file and the printed listing. Most tests start from the fixture's connected
 * list and its four columns, one of them hidden, then act through the wrapper and read the result
 * back from the Qt control. The wrapper numbers rows and columns from 1 while the control numbers
 * them from 0, and a hidden column takes a value in a row but has no column in the control.
 * Refusals show a box, which a test must announce to the scripted dialogs beforehand.
 */
#include "common/ui/clsListView.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/ini/IniFile.h"
#include "platform/print/Printer.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Regional.h"
#include "support/NombresOrdenados.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/ContrasteTexto.h"
#include "support/qt/Controles.h"
#include "support/qt/QtTestApplication.h"

namespace {

using testing_support::ScopedScriptedDialogs;
using testing_support::TempDir;

vb::Collection<std::string> celdas(std::initializer_list<const char*> textos) {
    vb::Collection<std::string> fila;
    for (const char* t : textos) fila.add(t);
    return fila;
}

// The application exists before the fixture's widgets.
struct ConAplicacion {
    ConAplicacion() { testing_support::qtApplication(); }
};

// Base classes are built before members, so ConAplicacion has created the application by the time
// control, a widget, is constructed. Moving that call into SetUp would be too late.
class ListView : public ::testing::Test, ConAplicacion {
protected:
    void SetUp() override {
        control.setObjectName("lvwPaginas");
        lista.Conectar(&control, true, true);
    }
    // Both readers take the control's own positions, from 0 and without the hidden column:
    // cabecera(2) is Descripción, which ColumnClick calls 3.
    std::string cabecera(int columna) const { return control.headerItem()->text(columna).toStdString(); }
    std::string celda(int fila, int columna) const { return control.topLevelItem(fila)->text(columna).toStdString(); }
    // Four calls give three control columns, as Oculta is added with its visible flag false. Rows
    // must still bring four values, the second for Oculta. ASSERT_TRUE returns from the function
    // it stands in, so this helper has to be void.
    void tresColumnas() {
        ASSERT_TRUE(lista.booAgregarColumna("Pos", 600, clsListView::AlineacionDerecha, true, 0, "10"));
        ASSERT_TRUE(lista.booAgregarColumna("Oculta", -1, -1, false, 0, ""));
        ASSERT_TRUE(lista.booAgregarColumna("Página", 900, clsListView::AlineacionDerecha, true, 0, ""));
        ASSERT_TRUE(lista.booAgregarColumna("Descripción", -1, -1, true, 0, "30"));
    }

    QTreeWidget control;
    clsListView lista;
};

TEST_F(ListView, ColumnsRowsAndAlignment) {
    tresColumnas();
    EXPECT_EQ(control.columnCount(), 3);
    EXPECT_EQ(control.headerItem()->data(2, Qt::UserRole).toString(), "K_3");  // the hidden column took K_1
    // Pos was asked for with right alignment, so this shows the request being overridden for
    // column 0.
    EXPECT_TRUE(control.headerItem()->textAlignment(0) & Qt::AlignLeft);     // the first column is always left
    EXPECT_TRUE(control.headerItem()->textAlignment(1) & Qt::AlignRight);

    // Fixes the number format for the rest of the test, with a decimal comma and points between
    // thousands, so the results do not depend on the machine's settings.
    vb::RegionalOverride comas(vb::RegionalProfile{});
    // The last argument is a colour with red in the lowest byte: 0x0000FF is expected back as
    // QColor(255, 0, 0).
    EXPECT_TRUE(lista.booAgregarFila(celdas({"", "x", "12,5", "1234567,891"}), "K1", "", true, "t", true, 0x0000FF));
    EXPECT_TRUE(lista.booAgregarFila(celdas({"0,5", "x", "0", "abc"}), "", "", false, "", true));
    // An empty first text is stored as one space. The "x" belongs to the hidden column, so "12,5"
    // lands in control column 1 as "12,50", and "1234567,891" is rounded to two decimals in column
    // 2.
    EXPECT_EQ(celda(0, 0), " ");
    EXPECT_EQ(celda(0, 1), "12,50");
    EXPECT_EQ(celda(0, 2), "1.234.567,89");
    EXPECT_EQ(celda(1, 0), "0,5");
    EXPECT_EQ(celda(1, 1), "0");
    EXPECT_TRUE(control.topLevelItem(0)->font(2).bold());
    EXPECT_EQ(control.topLevelItem(0)->foreground(1).color(), QColor(255, 0, 0));
    EXPECT_EQ(lista.lngElementos(), 2);
    // Adding rows selects none of them, and 0 stands for no selection because rows count from 1.
    EXPECT_EQ(lista.lngElementoSeleccionado(), 0);

    ScopedScriptedDialogs scoped;
    scoped->expectMessage("").titled("Agregar Fila").repeated(2);
    // The key "k1" clashes with "K1", so keys are compared without regard to case.
    EXPECT_FALSE(lista.booAgregarFila(celdas({"a", "b", "c", "d"}), "k1"));  // key already held
    EXPECT_FALSE(lista.booAgregarFila(celdas({"a", "b", "c", "d", "sobra"})));
    // Both calls return false, yet the count goes from 2 to 3: a false result does not mean that
    // the list is unchanged.
    EXPECT_EQ(lista.lngElementos(), 3);
}

TEST_F(ListView, SelectionAndChecks) {
    tresColumnas();
    for (const char* pos : {"1", "2", "3"}) lista.booAgregarFila(celdas({pos, "", "p", "d"}));
    vb::Collection<long> elegidas;
    // The 99 is a marker. The count staying at 1 shows that the call adds nothing without a
    // selection and does not empty the caller's collection, which is why the test clears it before
    // the later calls.
    elegidas.add(99L);
    EXPECT_TRUE(lista.booElementosSeleccionados(elegidas));
    EXPECT_EQ(elegidas.count(), 1);
    lista.SeleccionarFila(2);
    lista.SeleccionarFila(7);  // no such row: nothing
    EXPECT_EQ(lista.lngElementoSeleccionado(), 2);
    lista.SeleccionarTodos();
    elegidas.clear();
    EXPECT_TRUE(lista.booElementosSeleccionados(elegidas));
    EXPECT_EQ(elegidas.count(), 3);
    // The three rows are still selected here, so getting just one back proves that ticks are read
    // apart from the selection. Control item 2 is reported as row 3.
    control.topLevelItem(2)->setCheckState(0, Qt::Checked);
    control.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    elegidas.clear();
    EXPECT_TRUE(lista.booElementosCheckeados(elegidas));
    ASSERT_EQ(elegidas.count(), 1);
    EXPECT_EQ(elegidas[1], 3);
    // Clear removes the rows but leaves the columns, so the list can be filled again without
    // defining them.
    lista.Clear();
    EXPECT_EQ(lista.lngElementos(), 0);
    EXPECT_EQ(control.columnCount(), 3);
}

TEST_F(ListView, ASelectedRowIsDrawnInTheSelectionColours) {
    tresColumnas();
    lista.booAgregarFila(celdas({"1", "", "7", "primera"}));
    lista.booAgregarFila(celdas({"2", "", "8", "segunda"}));
    control.resize(600, 200);
    control.show();
    lista.SeleccionarFila(1);
    // Lets the pending show and selection events take effect before the picture is taken.
    testing_support::processEvents();
    const QImage imagen = control.grab().toImage();
    // How many pixels along the middle of the row are of about that colour.
    const auto cuantos = [&](QTreeWidgetItem* item, QColor color) {
        // visualItemRect is relative to the viewport, while the picture covers the whole control
        // with its header, so the rectangle is moved by the viewport's position.
        const QRect r = control.visualItemRect(item).translated(control.viewport()->pos());
        int n = 0;
        for (int x = r.left() + 2; x < r.right() - 2; ++x) {
            const QColor c = imagen.pixelColor(x, r.center().y());
            // The differences of the three channels are added up: 2 in each makes 6 and still
            // matches, while 7 in a single channel does not.
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) + std::abs(c.blue() - color.blue()) <= 6)
                ++n;
        }
        return n;
    };
    // The window is not the active one here: its inactive colours.
    const QColor seleccion = control.palette().color(QPalette::Inactive, QPalette::Highlight);
    // A lower bound and not the row's full width, because pixels of the text along that line have
    // other colours.
    EXPECT_GT(cuantos(control.topLevelItem(0), seleccion), 100) << "the selected row has the selection background";
    EXPECT_EQ(cuantos(control.topLevelItem(1), seleccion), 0);
    // Its text stands out from the selection as the palette's selection colours do.
    const QRect celda = control.visualRect(control.indexFromItem(control.topLevelItem(0), 2)).adjusted(2, 2, -3, -3);
    // The factor lets the contrast measured on the drawn pixels fall a little short of the
    // palette's own: a palette contrast of 10 asks for at least 8.5.
    EXPECT_GE(testing_support::textoSobreFondo(imagen, celda.translated(control.viewport()->pos())).contraste,
              0.85 * testing_support::contraste(control.palette().color(QPalette::Inactive, QPalette::HighlightedText),
                                                seleccion));
}

TEST_F(ListView, HeaderClicksSortAndMarkTheColumn) {
    tresColumnas();
    for (const char* d : {"beta", "Alfa", "gamma"}) lista.booAgregarFila(celdas({"1", "", "p", d}));
    // The first click on a column sorts it upwards and adds "+" to its heading, the second turns
    // the order round and shows "-", and the third goes back to "+".
    lista.ColumnClick(3);
    EXPECT_EQ(cabecera(2), "Descripción +");
    EXPECT_EQ(cabecera(0), "Pos");
    EXPECT_EQ(celda(0, 2), "Alfa");
    lista.ColumnClick(3);
    EXPECT_EQ(cabecera(2), "Descripción -");
    EXPECT_EQ(celda(0, 2), "gamma");
    lista.booAgregarFila(celdas({"1", "", "p", "delta"}));  // a new row takes its sorted place
    // In descending order the rows are now gamma, delta, beta, Alfa, so delta takes position 1 and
    // pushes beta to 2.
    EXPECT_EQ(celda(2, 2), "beta");
    EXPECT_EQ(celda(1, 2), "delta");
    lista.ColumnClick(3);
    EXPECT_EQ(cabecera(2), "Descripción +");

    // With sorting off a click changes no header and no order.
    lista.booPermitirOrdenar(false);
    lista.ColumnClick(1);
    EXPECT_EQ(cabecera(0), "Pos");
    // Turning sorting off keeps the mark of the last sort; it is not wiped from the heading.
    EXPECT_EQ(cabecera(2), "Descripción +");
}

// Clicks on a heading sort the names as a Spanish list sorts them, whatever the process's locale
// (CTest runs this under LANG=C and under Spanish); a row added later takes its place among them.
using OrdenDeNombres = ListView;

// The alias gives these checks a suite name of their own, which a test filter can pick, while the
// fixture stays the same.
TEST_F(OrdenDeNombres, HeaderClicksSortNamesAsASpanishListAndReverseThem) {
    tresColumnas();
    const auto& nombres = testing_support::NombresDesordenados;
    // Must match one entry of NombresDesordenados exactly. Otherwise nothing is held back in the
    // loop and the list ends up one row longer than the expected order.
    const char* despues = "nuñez perez ane";  // added once the list is sorted
    for (const char* nombre : nombres)
        if (std::string_view(nombre) != despues) lista.booAgregarFila(celdas({"1", "", "p", nombre}));
    control.resize(900, 300);
    control.show();
    const auto descripciones = [&] {
        std::vector<std::string> textos;
        for (int f = 0; f < control.topLevelItemCount(); ++f) textos.push_back(celda(f, 2));
        return textos;
    };
    std::vector<std::string> orden(testing_support::NombresOrdenados.begin(), testing_support::NombresOrdenados.end());
    // This click goes through the real header, whose sections count from 0: section 2 is the
    // column that ColumnClick calls 3.
    testing_support::clicEnCabecera(*control.header(), 2);
    lista.booAgregarFila(celdas({"1", "", "p", despues}));
    EXPECT_EQ(descripciones(), orden);
    testing_support::clicEnCabecera(*control.header(), 2);
    // The descending list must be the exact mirror of the ascending one, including the row that
    // was added after sorting.
    std::reverse(orden.begin(), orden.end());
    EXPECT_EQ(descripciones(), orden);
}

TEST_F(ListView, KeepsWidthsAndSortStateInItsIniFile) {
    TempDir dir;
    tresColumnas();
    std::string fichero = dir.file("listas.ini");
    lista.strNombre = "Paginas";
    // Two clicks leave the third column in descending order, which the file keeps as SortKey 2,
    // counted from 0, and SortOrder 1.
    lista.ColumnClick(3);
    lista.ColumnClick(3);
    lista.GuardarConfiguracion(fichero);
    EXPECT_EQ(ini::readString(fichero, "Paginas - Configuracion", "Sorted"), "S");
    EXPECT_EQ(ini::readString(fichero, "Paginas - Configuracion", "SortKey"), "2");
    EXPECT_EQ(ini::readString(fichero, "Paginas - Configuracion", "SortOrder"), "1");
    EXPECT_EQ(ini::readString(fichero, "Paginas - Configuracion", "Columnas"), "3");
    // Widths are stored in twips, as given to booAgregarColumna. Column sections count from 1 and
    // skip the hidden column, so Columna2 is Página with its 900.
    EXPECT_EQ(ini::readString(fichero, "Paginas - Columna2", "Ancho"), "900");

    ini::writeString(fichero, "Paginas - Columna1", "Ancho", "0");
    ini::writeString(fichero, "Paginas - Columna3", "Ancho", "450");
    // A second list with the same strNombre reads the same sections. Its own widths differ from
    // the stored ones, so a width taken from the file can be told from one that was kept.
    QTreeWidget otroControl;
    clsListView otra;
    otra.Conectar(&otroControl, true, false);
    otra.strNombre = "Paginas";
    otra.booAgregarColumna("Pos", 600, -1, true, 0, "");
    otra.booAgregarColumna("Página", 1200, -1, true, 0, "");
    otra.booAgregarColumna("Descripción", 1500, -1, true, 0, "");
    otra.CargarConfiguracion(fichero);
    EXPECT_EQ(otroControl.columnWidth(0), qtui::twipsToPixels(600));  // a stored 0 keeps the width
    EXPECT_EQ(otroControl.columnWidth(2), qtui::twipsToPixels(450));
    EXPECT_TRUE(otra.ordenado());
    EXPECT_TRUE(otra.descendente());
    EXPECT_EQ(otroControl.headerItem()->text(2).toStdString(), "Descripción -");

    // Without a name, the sections are "Configuracion" and "ColumnaN"; unsorted writes no sort keys.
    std::string vacio;
    clsListView sinNombre;
    QTreeWidget tercer;
    tercer.setObjectName("lvw");
    sinNombre.strFicheroConfiguracion = dir.file("otra.ini");
    sinNombre.Conectar(&tercer, true, false);
    sinNombre.booAgregarColumna("A", 1200, -1, true, 0, "");
    // An empty path makes the list use strFicheroConfiguracion and hand that path back through the
    // argument, so the argument has to be a variable.
    sinNombre.GuardarConfiguracion(vacio);
    EXPECT_EQ(vacio, dir.file("otra.ini"));
    EXPECT_EQ(ini::readString(vacio, "Configuracion", "Sorted"), "N");
    // The default "ninguno" coming back shows that the key is absent, not merely stored empty.
    EXPECT_EQ(ini::readString(vacio, "Configuracion", "SortKey", "ninguno"), "ninguno");
    EXPECT_EQ(ini::readString(vacio, "Columna1", "Ancho"), "1200");

    // A missing file keeps widths and sort state.
    std::string falta = dir.file("falta.ini");
    sinNombre.CargarConfiguracion(falta);
    EXPECT_FALSE(sinNombre.ordenado());
    EXPECT_EQ(tercer.columnWidth(0), qtui::twipsToPixels(1200));
}

TEST_F(ListView, ListingPrintsColumnsWithAWidthOnly) {
    tresColumnas();
    lista.booAgregarFila(celdas({"7", "x", "12", "Una descripción muy larga que no cabe en treinta"}));
    // Holds the current time still, so the date and hour lines of the listing can be compared as
    // fixed text.
    vb::FixedClock reloj(vb::Date::fromYMDHMS(2007, 1, 31, 9, 5, 7));
    vb::Collection<std::string> titulos;
    titulos.add("Modelo 190");
    const auto lineas = lista.ComponerListado("Páginas", nullptr, &titulos);
    // The last argument of booAgregarColumna is the printed width in characters: 10 for Pos and 30
    // for Descripción. Página has none and is left out, although it is visible on screen.
    const std::string cabecera = "     " + std::string("Pos       ") + " " + "Descripción                   " + " " + "     ";
    const std::string regla = "     " + std::string(cabecera.size() - 1, '-');  // "ó" is one character
    ASSERT_EQ(lineas.size(), 14u);
    EXPECT_EQ(lineas[0].texto, regla);
    EXPECT_EQ(lineas[2].texto, "          Modelo 190");
    EXPECT_TRUE(lineas[2].negrita);
    EXPECT_EQ(lineas[3].texto, "          Listado     : Páginas");
    EXPECT_EQ(lineas[4].texto, "          Fecha       : 31/01/2007");
    EXPECT_EQ(lineas[5].texto, "          Hora        : 09:05:07");
    EXPECT_EQ(lineas[8].texto, "     " + cabecera);
    // Short values are padded to the column width and long ones cut. The cut counts characters,
    // not bytes: "Una descripción muy larga que " is 30 characters but 31 bytes in UTF-8.
    EXPECT_EQ(lineas[11].texto, "          " + std::string("7         ") + " " + "Una descripción muy larga que " + " ");
    EXPECT_EQ(lineas[13].texto, regla);

    TempDir dir;
    // Sends the printout to a file in the temporary folder, so no real printer is needed; the file
    // must exist once Imprimir returns.
    print::printer().setPdfFile(dir.file("listado.pdf"));
    lista.Imprimir("Páginas", nullptr, 2, "Courier New", 8, nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir.file("listado.pdf")));
}

}  // namespace

namespace {

TEST(ListViewPresentacion, KeepsOnlyColumnWidthsAndStopsARowAtItsFirstFailure) {
    testing_support::qtApplication();
    ScopedScriptedDialogs dialogos;
    TempDir carpeta;
    QTreeWidget control;
    control.setObjectName("lstPresentacion");
    clsListView lista(clsListView::Variante::Presentacion);
    lista.strFicheroConfiguracion = carpeta.file("TELVO_2006.INI");
    lista.Conectar(&control, true, false);
    ASSERT_TRUE(lista.booAgregarColumna("NIF", 900, clsListView::AlineacionDerecha, true));
    ASSERT_TRUE(lista.booAgregarColumna("Oculta", -1, -1, false));
    dialogos->expectMessage("").titled("Agregar Fila");
    // Two values are left over for two columns, but a single box is expected: the row stops at the
    // first one that fails.
    EXPECT_FALSE(lista.booAgregarFila(celdas({"1", "x", "sobra", "sobra"}), ""));
    std::string fichero;
    lista.GuardarConfiguracion(fichero);
    EXPECT_EQ(fichero, carpeta.file("TELVO_2006.INI"));
    const ini::IniFile ini(fichero);
    // The hidden column is not counted.
    EXPECT_EQ(ini.get("Configuracion", "Columnas"), "1");
    EXPECT_EQ(ini.get("Columna1", "Ancho"), "900");
    // The default variant writes Sorted as "N" even for an unsorted list; this one must leave the
    // key out altogether.
    EXPECT_FALSE(ini.has("Configuracion", "Sorted"));
}

}  // namespace
