// The content report of a backup, its sort and the file choosers' names.
#include "tools/backup/F_INFORME_CS.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/QtDialogs.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "tools/backup/F_GUARDAR.h"
#include "tools/backup/clsOrdenacion.h"

namespace {

namespace fs = std::filesystem;
using copia::clsOrdenacion;
using copia::FilaInforme;

// Checks the order clsOrdenacion gives to rows, the path F_GUARDAR composes, and the report window
// F_INFORME_CS over a filled copy of the sample database. The Informe fixture points the window's
// fields at that copy but leaves Cargar() to the tests, which may change the language or the
// queries first. Column settings pass from one window to the next through an INI file in the
// temporary folder, so a test that depends on widths writes or removes it beforehand. Ordenar()
// and the INI sections count columns from 1, the list counts them from 0.
std::vector<std::string> columna(const std::vector<FilaInforme>& filas, std::size_t i) {
    std::vector<std::string> out;
    for (const auto& f : filas) out.push_back(f[i]);
    return out;
}

TEST(Ordenacion, HeapSortByAmountOrCharacterCodesWithoutKeepingTheOrderOfEqualKeys) {
    // STR compares character codes and IMP compares amounts with a decimal comma. Thus 9,5 comes
    // before 10 as IMP, 10 comes before 9 as STR because '1' is lower than '9', and B (66) comes
    // before a (97).
    struct Caso {
        std::vector<std::string> claves;
        const char* tipo;
        bool descendente;
        std::vector<std::string> esperado;
    } casos[] = {
        {{"3", "1", "2"}, "STR", false, {"1", "2", "3"}},
        {{"3", "1", "2"}, "STR", true, {"3", "2", "1"}},
        {{"10", "9,5"}, "IMP", false, {"9,5", "10"}},
        {{"9", "10"}, "STR", false, {"10", "9"}},
        {{"a", "B"}, "STR", false, {"B", "a"}},
        {{"x"}, "STR", false, {"x"}},
        {{}, "STR", false, {}},
    };
    for (const Caso& c : casos) {
        std::vector<FilaInforme> filas;
        for (const auto& k : c.claves) filas.push_back({"n", k});
        // Column 2 is the key at index 1 of each row; the "n" before it only fills the first
        // column.
        clsOrdenacion().Ordenar(filas, c.tipo, 2, c.descendente);
        EXPECT_EQ(columna(filas, 1), c.esperado);
    }
    // With equal keys only the heap sort's own exchanges move rows: a b c becomes c b a when the
    // root goes to the end, then b c a when the new root goes to the middle. The direction changes
    // nothing, as no key outranks another.
    for (bool descendente : {false, true}) {
        std::vector<FilaInforme> iguales = {{"a", "1"}, {"b", "1"}, {"c", "1"}};
        clsOrdenacion().Ordenar(iguales, "STR", 2, descendente);
        EXPECT_EQ(columna(iguales, 0), (std::vector<std::string>{"b", "c", "a"}));
    }
}

TEST(Guardar, TheArchiveNameGetsItsExtensionAfterTheFolder) {
    // The name is cut at its first dot, not its last, so .2006 goes together with .bak.
    EXPECT_EQ(copia::F_GUARDAR::strComponerArchivo("/copias", "copia.2006.bak"), "/copias/copia.QVD");
    // A folder that already ends in a slash gets no second one, and the blanks around the name are
    // dropped.
    EXPECT_EQ(copia::F_GUARDAR::strComponerArchivo("/copias/", " copia "), "/copias/copia.QVD");
    // Nothing stands before the first dot, so the extension is all that remains. The empty name
    // below is different: it gets no extension.
    EXPECT_EQ(copia::F_GUARDAR::strComponerArchivo("/copias", ".oculto"), "/copias/.QVD");
    EXPECT_EQ(copia::F_GUARDAR::strComponerArchivo("/copias", ""), "/copias/");
}

class Informe : public ::testing::Test {
protected:
    // The comma expression creates the application before the window, an order Qt requires of any
    // widget.
    Informe() : ventanaPtr((testing_support::qtApplication(), std::make_unique<copia::F_INFORME_CS>())), ventana(*ventanaPtr) {
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "copia.MDB");
        auto b = db::Database::open(dir.file("copia.MDB"), db::OpenMode::Shared);
        // The rows are told apart by each kind of sort: by value 9.5 comes first, though as text
        // it would come last, and the small letters of alfa sl put it after the capitals.
        for (const auto& [nif, nombre, total] : {std::tuple{"A00000001", "ZETA SA", "1234.5"},
                                                  std::tuple{"B00000002", "alfa sl", "10"},
                                                  std::tuple{"C00000003", "BETA SA", "9.5"}}) {
            b->execute(std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + nif + "', '" + nombre + "')");
            b->execute(std::string("INSERT INTO RETENEDOR (NIF, TOTAL) VALUES ('") + nif + "', " + total + ")");
        }
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('P00000009', 'PRESENTADOR SA')");
        b->execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', 'P00000009')");
        std::ofstream(dir.file("copia.QVD")) << "x";
        preparar(ventana);
    }
    // Also serves the windows that later tests build themselves. It only names the INI file
    // without creating it, so a report finds no saved widths unless a test or an earlier report
    // wrote them.
    void preparar(copia::F_INFORME_CS& v) {
        v.strBDE = dir.file("copia.MDB");
        v.strBDL = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
        v.strConfiguracion = dir.file("TELVO_2006.INI");
        v.strRutaCs = dir.file("copia.QVD");
        v.colConsultas = {"RESUMEN_DECLARANTES", "RESUMEN_PRESENTADOR"};
    }
    // The result of the cast is used at once, so the name must belong to a control of exactly this
    // kind; the same holds for etiqueta().
    QTreeWidget& lista() { return *qobject_cast<QTreeWidget*>(qtui::findControl(ventana, "LtCS")); }
    QLabel& etiqueta(const char* nombre, int i) { return *qobject_cast<QLabel*>(qtui::findControl(ventana, nombre, i)); }
    // Reads the names in the order the list shows them, which is how a test sees the effect of a
    // sort.
    std::vector<std::string> nombres() {
        std::vector<std::string> out;
        for (int i = 0; i < lista().topLevelItemCount(); ++i) out.push_back(lista().topLevelItem(i)->text(1).toStdString());
        return out;
    }

    // Must stay above ventana: members are initialised in the order of their declaration, and the
    // reference is bound to what this pointer holds.
    std::unique_ptr<copia::F_INFORME_CS> ventanaPtr;
    copia::F_INFORME_CS& ventana;
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
};

TEST_F(Informe, ShowsTheBackupsDeclarantsWithAmountsSortsByColumnAndAsksBeforeAccepting) {
    // A title of blanks does not displace the usual one, as the label checked below still reads Nº
    // Declarantes.
    ventana.strTituloNumElementos("   ");
    ventana.Cargar();
    ventana.show();
    testing_support::saveScreenshot(ventana, std::string(TELVO_BUILD_SHOTS) + "/F_INFORME_CS.png");
    EXPECT_EQ(ventana.windowTitle(), "Informe de la Copia de Seguridad");
    EXPECT_EQ(etiqueta("LblDato", 2).text(), "P00000009  PRESENTADOR SA");
    EXPECT_EQ(etiqueta("Lbl", 4).text(), "Nº Declarantes: 3");
    EXPECT_EQ(etiqueta("LblDato", 0).text().toStdString(), dir.file("copia.QVD"));
    ASSERT_EQ(lista().columnCount(), 5);
    EXPECT_EQ(lista().headerItem()->text(1), "Nombre");
    // 1234.5 is shown with a dot for the thousands, a decimal comma and two decimals, so the sort
    // by amount has to read that form back.
    EXPECT_EQ(lista().topLevelItem(0)->text(4), "1.234,50");

    ventana.LtCS_ColumnClick(4);  // amounts by value
    EXPECT_EQ(nombres(), (std::vector<std::string>{"BETA SA", "alfa sl", "ZETA SA"}));
    // A second click on the same column reverses its order.
    ventana.LtCS_ColumnClick(4);
    EXPECT_EQ(nombres(), (std::vector<std::string>{"ZETA SA", "alfa sl", "BETA SA"}));
    // Another column starts in ascending order again, although the last sort was descending.
    ventana.LtCS_ColumnClick(1);  // texts by character codes
    EXPECT_EQ(nombres(), (std::vector<std::string>{"BETA SA", "ZETA SA", "alfa sl"}));

    // Answering No leaves booAceptar false, yet the list's settings have been written by then, as
    // the INI checks below show.
    cuadros->expectMessage("perderá todos los datos", ui::Answer::No).titled("Informe de la Copia de Seguridad");
    qobject_cast<QPushButton*>(qtui::findControl(ventana, "Cmd", 0))->click();
    EXPECT_FALSE(ventana.BooActivo);
    EXPECT_FALSE(ventana.booAceptar);
    EXPECT_EQ(ini::readString(dir.file("TELVO_2006.INI"), "LtCS - Configuracion", "Columnas"), "5");
    // Columna2 is the list's column 1, the name.
    EXPECT_NE(ini::readString(dir.file("TELVO_2006.INI"), "LtCS - Columna2", "Ancho"), "");
}

TEST_F(Informe, InBasqueAndWithoutPresenterQuery) {
    ventana.strIdioma("E");
    // Must come before Cargar(). Without the presenter query the label that would show the
    // presenter is hidden.
    ventana.colConsultas = {"RESUMEN_DECLARANTES"};
    ventana.Cargar();
    EXPECT_EQ(ventana.windowTitle(), "Segurtasun-kopiaren txostena");
    // The window is not shown in this test, so isVisible() would be false for every label;
    // isVisibleTo() tells whether this one would appear along with its window.
    EXPECT_FALSE(etiqueta("LblDato", 2).isVisibleTo(&ventana));
    EXPECT_EQ(lista().headerItem()->text(1), "Izena");
    cuadros->expectMessage("Jarraitu nahi duzu?", ui::Answer::Yes);
    qobject_cast<QPushButton*>(qtui::findControl(ventana, "Cmd", 0))->click();
    EXPECT_TRUE(ventana.booAceptar);
}

// Guards a mend: a total shows whole, however wide the catalogue or the saved settings make
// its column; a total is cut (elided) where the column is narrower than its text and the
// style's margins on both sides.
TEST_F(Informe, EveryTotalShowsWholeInBothLanguages) {
    {
        // The inner block closes this connection before the reports open the same file.
        auto b = db::Database::open(dir.file("copia.MDB"), db::OpenMode::Shared);
        for (const auto& [nif, total] : {std::pair{"D00000004", "22505185"}, std::pair{"E00000005", "-11999999999.88"}}) {
            b->execute(std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + nif + "', 'GRANDE SA')");
            b->execute(std::string("INSERT INTO RETENEDOR (NIF, TOTAL) VALUES ('") + nif + "', " + total + ")");
        }
    }
    // The width a report of before the mend saved, as narrow as the catalogue's.
    ini::writeString(dir.file("TELVO_2006.INI"), "LtCS - Columna5", "Ancho", "1300");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        copia::F_INFORME_CS informe;
        preparar(informe);
        informe.strIdioma(idioma);
        informe.Cargar();
        informe.show();
        testing_support::saveScreenshot(informe, std::string(TELVO_BUILD_SHOTS) + "/F_INFORME_CS_totales_" + idioma + ".png");
        auto& l = *qobject_cast<QTreeWidget*>(qtui::findControl(informe, "LtCS"));
        // An item's text has the style's focus margin plus one pixel on each side: with a margin
        // of 2 that makes 2 * (2 + 1) = 6 pixels that the text cannot use.
        const int margenes = 2 * (l.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &l) + 1);
        std::set<std::string> totales;
        for (int i = 0; i < l.topLevelItemCount(); ++i) {
            const QTreeWidgetItem& fila = *l.topLevelItem(i);
            totales.insert(fila.text(4).toStdString());
            EXPECT_LE(QFontMetrics(fila.font(4)).horizontalAdvance(fila.text(4)) + margenes, l.columnWidth(4))
                << fila.text(4).toStdString();
        }
        // Shows that the large totals really were among the rows measured above; a list without
        // them would pass the width check for nothing.
        EXPECT_TRUE(totales.count("22.505.185,00"));
        EXPECT_TRUE(totales.count("-11.999.999.999,88"));
        informe.close();
    }
}

// As the report opens with no saved widths, the catalogue's widths hold the longest count and
// total the data can hold (nine digits of recipients; twelve months of nine-digit amounts, either
// sign) and put both columns inside the list's visible area with the scroll bar at its start, a
// vertical scroll bar shown; the name column gives up the room.
TEST_F(Informe, WithoutSavedWidthsTheCountsAndTotalsLieWholeInsideTheVisibleList) {
    {
        auto b = db::Database::open(dir.file("copia.MDB"), db::OpenMode::Shared);
        const std::string totales[] = {"1842312.25", "9999999999.99", "-11999999999.88", "0"};
        // Forty rows, ten for each total, are more than the list shows at once, so the vertical
        // scroll bar takes its share of the width.
        for (int i = 0; i < 40; ++i) {
            const std::string nif = "F" + std::to_string(10000000 + i);
            b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + nif + "', 'CONSTRUCCIONES Y REFORMAS DEL NORTE SA')");
            b->execute("INSERT INTO RETENEDOR (NIF, TOTAL) VALUES ('" + nif + "', " + totales[i % 4] + ")");
        }
        // All twelve recipients belong to F10000001, the declarant made by i = 1 above, whose
        // count then reads 12,00.
        for (int i = 0; i < 12; ++i) {
            const std::string nif = "5436231" + std::to_string(10 + i);
            b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + nif + "', 'PERCEPTOR')");
            b->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, CLAVE_PER) VALUES (" + std::to_string(i + 1) +
                       ", 'F10000001', '" + nif + "', '0', 'A')");
        }
    }
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        fs::remove(dir.file("TELVO_2006.INI"));  // the widths the report saves as it closes
        copia::F_INFORME_CS informe;
        preparar(informe);
        informe.strIdioma(idioma);
        informe.Cargar();
        informe.show();
        // Lets the pending layout events run, so that the widths, positions and scroll bars
        // measured below are those of the finished window.
        QApplication::processEvents();
        testing_support::saveScreenshot(informe, std::string(TELVO_BUILD_SHOTS) + "/F_INFORME_CS_anchos_" + idioma + ".png");
        auto& l = *qobject_cast<QTreeWidget*>(qtui::findControl(informe, "LtCS"));
        EXPECT_TRUE(l.verticalScrollBar()->isVisible());
        EXPECT_EQ(l.horizontalScrollBar()->value(), 0);
        const int margenes = 2 * (l.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &l) + 1);
        const QFontMetrics letra(l.font());
        std::set<std::string> vistos;
        for (const auto& [columna, masLargo] : {std::pair{3, "999.999.999,00"}, std::pair{4, "-11.999.999.999,88"}}) {
            SCOPED_TRACE(columna);
            EXPECT_GE(l.columnViewportPosition(columna), 0);
            // The viewport leaves out the vertical scroll bar, so a column that ends within its
            // width is not hidden behind the bar.
            EXPECT_LE(l.columnViewportPosition(columna) + l.columnWidth(columna), l.viewport()->width());
            // Measures the longest text itself, so the limit holds even if no row in the list
            // reaches it, as with the count of nine digits.
            EXPECT_LE(letra.horizontalAdvance(masLargo) + margenes, l.columnWidth(columna)) << masLargo;
            for (int i = 0; i < l.topLevelItemCount(); ++i) {
                const QTreeWidgetItem& fila = *l.topLevelItem(i);
                vistos.insert(fila.text(columna).toStdString());
                EXPECT_LE(QFontMetrics(fila.font(columna)).horizontalAdvance(fila.text(columna)) + margenes,
                          l.columnWidth(columna))
                    << fila.text(columna).toStdString();
            }
        }
        // Proves that the rows with long totals and the count of twelve were among those measured.
        for (const char* texto : {"1.842.312,25", "9.999.999.999,99", "-11.999.999.999,88", "12,00"})
            EXPECT_TRUE(vistos.count(texto)) << texto;
        informe.close();
    }
}

// The restore shows the report under its busy pointer: while the report waits for the user the
// pointer is the default arrow, and the busy pointer comes back once it is answered.
TEST_F(Informe, TheReportWaitsForItsAnswerUnderTheDefaultPointer) {
    // Replaces the fixture's scripted dialogs with Qt's own, keeping the former so that they can
    // be put back at the end.
    auto previo = ui::installDialogs(std::make_shared<qtui::QtDialogs>());
    {
        // Lives only inside this block, so the busy pointer is released before the dialogs it was
        // set under are exchanged.
        ui::BusyPointer reloj;
        copia::ClsLLamarInforme informe;
        informe.strBDL = ventana.strBDL;
        informe.strBDE = ventana.strBDE;
        informe.strConfiguracion = ventana.strConfiguracion;
        informe.strRutaCs = ventana.strRutaCs;
        informe.booAgregarConsultas("RESUMEN_DECLARANTES");
        // Stays empty until the timer first finds the report on screen; from then on the test in
        // the loop keeps the pointer from being recorded, and the button from being clicked, a
        // second time.
        std::optional<Qt::CursorShape> mientras;
        QTimer mano;
        // The call that shows the report returns only once it is answered, so the answer has to
        // come from a timer that fires while the report waits.
        QObject::connect(&mano, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "F_INFORME_CS" && w->isVisible() && !mientras) {
                    // Without an override cursor the application shows its ordinary pointer, which
                    // is recorded as the arrow.
                    mientras = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
                    qobject_cast<QPushButton*>(qtui::findControl(*w, "Cmd", 1))->click();
                }
        });
        mano.start(50);
        informe.MostrarFormularioInforme();
        // An empty value does not equal the arrow either, so this also fails if the timer never
        // found the report.
        EXPECT_EQ(mientras, Qt::ArrowCursor);
        // Has to hold before the next line reads the shape through this pointer.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    ui::installDialogs(previo);
}

}  // namespace
