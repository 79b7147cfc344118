/*
 * Tests the recipient query screen as a user works it: opening it, filling criteria, searching and
 * reading the list. The fixture stores three recipients with differing keys, amounts and flags, so
 * that a criterion can be checked by which NIFs remain. Setting a box's text triggers the screen's
 * reactions at once, while the formatting done on leaving a box is run by calling Txt_LostFocus.
 * Pick lists and messages are modal, so their answers are arranged before the step that opens
 * them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "EntornoConsulta.h"
#include "main/query/F_CONSULTA_PER.h"
#include "screens/runtime/F_LISTA.h"
#include "screens/runtime/FlexGrid.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/qt/ContrasteTexto.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "platform/vb/Strings.h"

namespace {

using namespace consulta_test;
using testing_support::NextModalWindow;

// Keeps one environment and one open screen per test. The recipients are chosen to be told apart:
// only the second has a representative, only the third is in Ceuta or Melilla and has zero
// amounts.
class PantallaConsulta : public ::testing::Test {
protected:
    PantallaConsulta() {
        e.agregar({.nif = "11111111H", .nombre = "GARCIA PEREZ JUAN", .percepcion = "1000.50", .retencion = "150"});
        e.agregar({.nif = "22222222J", .nombre = "O'NEILL MARY", .clave = "B", .subclave = 1, .representante = true,
                   .percepcion = "500", .retencion = "75.25"});
        e.agregar({.nif = "44444444A", .nombre = "A_B TALLER", .clave = "L", .ceutaMelilla = true});
    }

    // Opens a new screen in the given language and replaces the previous one, so a reference from
    // an earlier call must not be used afterwards. The language and both database paths are set
    // before show, which makes the screen load its data.
    F_CONSULTA_PER& abrir(const std::string& idioma = "C") {
        auto& m = e.modelo;
        pantalla = std::make_unique<F_CONSULTA_PER>(e.pantallas, m.objetos, m.mensajes, m.listas, m.reglas,
                                                    m.dir.path().string());
        pantalla->strIdioma = idioma;
        pantalla->booDesarrollo = false;
        pantalla->strBDLectura = m.rutaCatalogo;
        pantalla->strBDEscritura = m.rutaDatos;
        pantalla->show();
        return *pantalla;
    }
    ctlTextBox& txt(int i) { return *pantalla->Txt[i]; }
    // The colour the list is drawn in, read below its last row.
    QColor fondoLista() const {
        // The pixel lies four in from the left and four up from the bottom, so it shows the
        // background only while the rows leave the lower edge free.
        QWidget* hoja = pantalla->Lis->viewport();
        return hoja->grab().toImage().pixelColor(4, hoja->height() - 4);
    }
    // Cancels the pick list that the next step opens, keeping its title.
    NextModalWindow cancelarLista(std::string* titulo = nullptr) {
        // The title is written when the list opens, after this method has returned, so the
        // caller's string must still exist at that point.
        return NextModalWindow::act([titulo](QWidget& w) {
            if (titulo) *titulo = w.windowTitle().toStdString();
            static_cast<F_LISTA&>(w).cmd[1]->click();
        });
    }
    NextModalWindow elegir(const std::string& codigo) {
        // The code is captured by value because the handler runs later, when the argument may be
        // gone. It is compared with column 0 of the list; with no match, accept is clicked without
        // a row having been selected here.
        return NextModalWindow::act([codigo](QWidget& w) {
            auto& lista = static_cast<F_LISTA&>(w);
            for (int f = 0; f < lista.grdLista->rowCount(); ++f)
                if (lista.grdLista->TextMatrix(f, 0) == codigo) lista.grdLista->SeleccionarFila(f);
            lista.cmd[0]->click();
        });
    }

    EntornoConsulta e;
    std::unique_ptr<F_CONSULTA_PER> pantalla;
};

// White is the list after a search; light yellow means that its rows do not answer the present
// criteria.
const QColor Blanco(255, 255, 255), AmarilloClaro(255, 255, 192);

TEST_F(PantallaConsulta, TheRowsOfAmountRangesStandApart) {
    auto& p = abrir();
    // From and to boxes, row by row, as the user reads them.
    const int filas[8][2] = {{8, 9}, {10, 11}, {13, 14}, {15, 16}, {17, 18}, {19, 20}, {21, 22}, {23, 24}};
    // Starts at 1 because each row is compared with the one above it.
    for (int f = 1; f < 8; ++f)
        for (int lado = 0; lado < 2; ++lado) {
            const QRect encima = txt(filas[f - 1][lado]).geometry(), debajo = txt(filas[f][lado]).geometry();
            // QRect::bottom is the last row of pixels inside the box, so bottom + 1 is the first
            // below it. A box at 100 with height 20 gives 120, and the next must start at 121 or
            // lower down: boxes that merely touch fail.
            EXPECT_LT(encima.bottom() + 1, debajo.top()) << f << " " << lado;
            EXPECT_EQ(encima.left(), debajo.left());
        }
    p.close();
}

TEST_F(PantallaConsulta, OpensOnTheFirstDeclarantWithBothOptionFramesOnAll) {
    auto& p = abrir();
    EXPECT_TRUE(p.booActivo);
    EXPECT_EQ(p.windowTitle().toStdString(), "Consulta-Listado de Declarados");
    EXPECT_EQ(p.Cbo->count(), 2);
    EXPECT_EQ(p.Cbo->currentText().toStdString(), "DECLARANTE UNO SA");
    EXPECT_EQ(txt(0).Text(), Declarante);
    EXPECT_FALSE(txt(0).isVisibleTo(&p));  // special boxes are hidden outside development mode
    EXPECT_TRUE(p.Opt0[2]->isChecked());
    EXPECT_TRUE(p.Opt1[2]->isChecked());
    EXPECT_FALSE(p.Cmd[1]->isEnabled());
    EXPECT_EQ(p.Lis->columnCount(), 17);
    EXPECT_EQ(fondoLista(), AmarilloClaro);
    // Choosing another declarant in the combo writes its NIF into the hidden box 0.
    p.Cbo->setCurrentIndex(1);
    EXPECT_EQ(txt(0).Text(), OtroDeclarante);
    testing_support::saveScreenshot(p, (std::filesystem::temp_directory_path() / "F_CONSULTA_PER.png").string());
    p.Cmd_Click(2);
    EXPECT_FALSE(p.booActivo);
}

TEST_F(PantallaConsulta, YesNoOptionsWriteTheValueBoxesInTheUsersLanguage) {
    for (const auto& [idioma, si, no] : {std::tuple{"C", "Si", "No"}, {"E", "Bai", "Ez"}}) {
        auto& p = abrir(idioma);
        p.Opt0[0]->setChecked(true);
        p.Opt1[1]->setChecked(true);
        EXPECT_EQ(txt(3).Text(), si) << idioma;
        EXPECT_EQ(txt(6).Text(), no) << idioma;
        // The third option means no restriction, so it empties the value box that "Si" or "Bai"
        // had filled.
        p.Opt0[2]->setChecked(true);
        EXPECT_EQ(txt(3).Text(), "") << idioma;
        p.Opt0[0]->setChecked(true);
        p.Cmd_Click(0);
        // With a representative and outside Ceuta and Melilla, only the second of the three
        // recipients remains.
        EXPECT_EQ(columna(*p.Lis, 0), std::vector<std::string>{"22222222J"}) << idioma;
    }
}

TEST_F(PantallaConsulta, TheKeyDecidesWhichOfSubkeyAndDisabilityCanBeFilled) {
    auto& p = abrir();
    struct Caso {
        const char* clave;
        bool subclave, discapacidad;
    };
    // The columns give the key, whether a subkey can be filled and whether a disability can. B
    // allows both, E neither, and an empty key behaves like A. The list button beside each box
    // follows the same rule.
    for (const Caso& c : {Caso{"A", false, true}, {"B", true, true}, {"E", false, false}, {"F", true, false},
                          {"L", true, false}, {"M", false, true}, {"", false, true}}) {
        txt(4).Text(c.clave);
        EXPECT_EQ(txt(5).isEnabled(), c.subclave) << c.clave;
        EXPECT_EQ(p.cmdL[2]->isVisibleTo(&p), c.subclave) << c.clave;
        EXPECT_EQ(txt(12).isEnabled(), c.discapacidad) << c.clave;
        EXPECT_EQ(p.cmdL[3]->isVisibleTo(&p), c.discapacidad) << c.clave;
    }
    // A valid key empties the subkey and the Ceuta-or-Melilla value; the options keep their choice.
    txt(4).Text("B");
    txt(5).Text("1");
    p.Opt1[0]->setChecked(true);
    // F has subkeys too, yet the subkey typed for B is emptied, because the change of key alone
    // clears it.
    txt(4).Text("F");
    EXPECT_EQ(txt(5).Text(), "");
    EXPECT_EQ(txt(6).Text(), "");
    EXPECT_TRUE(p.Opt1[0]->isChecked());
    // A key not in the list opens the key list and leaves the rest alone.
    txt(5).Text("2");
    std::string titulo;
    // Setting "Z" opens the list inside the call to Text, so the cancel has to be waiting by then.
    auto lista = cancelarLista(&titulo);
    txt(4).Text("Z");
    EXPECT_TRUE(lista.done());
    EXPECT_EQ(vb::Trim(titulo), "Claves de percepción");
    EXPECT_EQ(txt(5).Text(), "2");
}

TEST_F(PantallaConsulta, TheSubkeyListNeedsAKeyWithSubkeys) {
    auto& p = abrir();
    // With no key there is nothing to list, so the button answers with a message. The expectation
    // comes first because the message appears during the click.
    e.cuadros->expectMessage("Indique primero la clave de percepción.").titled("Narvesko Foru Aldundia");
    p.Cmdl_Click(2);
    // D is no key of the year: the key list opens, and cancelling it leaves the letter.
    {
        auto lista = cancelarLista();
        txt(4).Text("D");
    }
    e.cuadros->expectMessage("La clave de percepción no tiene subclaves.").titled("Narvesko Foru Aldundia");
    p.Cmdl_Click(2);
    // A subkey typed for such a key is kept: there is no list to check it against.
    txt(5).Text("7");
    EXPECT_EQ(txt(5).Text(), "7");
    txt(5).Text("");
    txt(4).Text("B");
    // With B the same button does open a list, and accepting row "02" writes the code into the box
    // with its leading zero.
    auto lista = elegir("02");
    p.Cmdl_Click(2);
    EXPECT_TRUE(lista.done());
    EXPECT_EQ(txt(5).Text(), "02");
}

TEST_F(PantallaConsulta, TheProvinceIsLookedUpAsTypedAndWrittenWithTwoDigitsOnLeaving) {
    auto& p = abrir();
    // The name is looked up while the code still has one digit: "4" already finds ALMERIA, though
    // the box is not padded yet.
    txt(1).Text("4");
    EXPECT_EQ(p.TxtD->text().toStdString(), "ALMERIA");
    txt(1).Text("48");
    EXPECT_EQ(p.TxtD->text().toStdString(), "VIZCAYA");
    txt(1).Text("1");
    // Setting the text does not move the focus, so the leave is called by hand; it turns "1" into
    // "01".
    p.Txt_LostFocus(1);
    EXPECT_EQ(txt(1).Text(), "01");
    EXPECT_EQ(p.TxtD->text().toStdString(), "ALAVA");
    auto lista = elegir("20");
    p.Cmdl_Click(0);
    EXPECT_TRUE(lista.done());
    EXPECT_EQ(txt(1).Text(), "20");
    EXPECT_EQ(p.TxtD->text().toStdString(), "GUIPUZCOA");
}

TEST_F(PantallaConsulta, ASearchFillsListAndStatusLineUntilACriterionChanges) {
    auto& p = abrir();
    p.Cmd_Click(0);
    EXPECT_EQ(p.Lis->topLevelItemCount(), 3);
    EXPECT_EQ(fondoLista(), Blanco);
    EXPECT_TRUE(p.Cmd[1]->isEnabled());
    // The totals add the three recipients: 1000.50 + 500 + 0 and 150 + 75.25 + 0, written with a
    // decimal comma and a point for thousands.
    EXPECT_EQ(p.lblEstado->text().toStdString(),
              "Perceptores encontrados:3    Total Percepción: 1.500,50    Total Retención: 225,25  ");
    // Changing a criterion after a search leaves the three rows in place but marks them stale: the
    // background turns yellow, the status line empties and button 1 is disabled until the next
    // search.
    txt(2).Text("GARCIA");
    EXPECT_EQ(fondoLista(), AmarilloClaro);
    EXPECT_EQ(p.lblEstado->text(), "");
    EXPECT_FALSE(p.Cmd[1]->isEnabled());
    EXPECT_EQ(p.Lis->topLevelItemCount(), 3);
    p.Cmd_Click(0);
    EXPECT_EQ(columna(*p.Lis, 0), std::vector<std::string>{"11111111H"});
    // Button 3 clears the criteria and the rows but keeps the declarant in box 0.
    p.Cmd_Click(3);
    EXPECT_EQ(txt(2).Text(), "");
    EXPECT_EQ(txt(0).Text(), Declarante);
    EXPECT_EQ(p.Lis->topLevelItemCount(), 0);
    EXPECT_EQ(fondoLista(), AmarilloClaro);
    EXPECT_TRUE(p.Opt0[2]->isChecked());
}

TEST_F(PantallaConsulta, LeavingABoxNeverTurnsAnEmptyBoxIntoZeroAndKeepsATypedZero) {
    auto& p = abrir();
    // Box 9 is the upper end of the first amount range, so a zero kept there is a real limit and
    // not the same as an empty box.
    txt(9).Text("0");
    p.Txt_LostFocus(9);
    EXPECT_EQ(txt(9).Text(), "0");
    EXPECT_EQ(txt(8).Text(), "");
    EXPECT_EQ(txt(7).Text(), "");
    EXPECT_EQ(txt(5).Text(), "");
    txt(10).Text("100");
    p.Txt_LostFocus(10);
    EXPECT_EQ(txt(10).Text(), "100,00");  // shown in the criteria object's format
    // Emptied again so that only the limit in box 9 filters. Amounts of 1000.50 and 500 exceed
    // zero, which leaves the third recipient.
    txt(10).Text("");
    p.Cmd_Click(0);
    EXPECT_EQ(columna(*p.Lis, 0), std::vector<std::string>{"44444444A"});
}

// The row the user picked can be read: its text stands out from the selection as the platform's
// own selection colours do, on the white of a search and on the light yellow of a stale list,
// in the window that is not the active one (offscreen) and in the active one (under a window
// manager, where the pictures are kept for review).
TEST_F(PantallaConsulta, TheSelectedRowsTextStandsOutFromTheSelection) {
    const bool real = QGuiApplication::platformName() == "xcb";
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto& p = abrir(idioma);
        if (real) {
            p.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        }
        p.Cmd_Click(0);
        ASSERT_EQ(p.Lis->topLevelItemCount(), 3);
        QTreeWidgetItem* primera = p.Lis->topLevelItem(0);
        QTest::mouseClick(p.Lis->viewport(), Qt::LeftButton, {}, p.Lis->visualRect(p.Lis->indexFromItem(primera, 0)).center());
        ASSERT_TRUE(primera->isSelected());
        // Qt keeps separate selection colours for active and inactive windows, so the reference
        // contrast must come from the group the list is being drawn in.
        const QPalette::ColorGroup grupo = p.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        const double seleccionPlataforma = testing_support::contraste(
            p.Lis->palette().color(grupo, QPalette::HighlightedText), p.Lis->palette().color(grupo, QPalette::Highlight));
        // The order matters: the search colour is checked first, then typing a name makes the list
        // stale without a new search, so the same row stays selected.
        for (const auto& [estado, fondo] : {std::pair{"searched", Blanco}, {"stale", AmarilloClaro}}) {
            SCOPED_TRACE(estado);
            if (fondo == AmarilloClaro) txt(2).Text("GARCIA");
            ASSERT_EQ(fondoLista(), fondo);
            const QImage imagen = p.Lis->grab().toImage();
            // The text of the first column of a row, inside the cell's borders.
            const auto texto = [&](QTreeWidgetItem* fila) {
                const QRect celda = p.Lis->visualRect(p.Lis->indexFromItem(fila, 0)).adjusted(2, 2, -3, -3);
                // The cell is measured in viewport coordinates, but the picture is of the whole
                // list with its header and frame, so it is shifted by the viewport's position.
                return testing_support::textoSobreFondo(imagen, celda.translated(p.Lis->viewport()->pos()));
            };
            const auto elegida = texto(primera), otra = texto(p.Lis->topLevelItem(1));
            EXPECT_EQ(otra.fondo, fondo);
            EXPECT_NE(elegida.fondo, fondo) << "the selected row is drawn in the selection's colour";
            // The row may fall up to 15 percent short of the platform's contrast, so a reference
            // of 10 asks for 8.5. The fixed minimum of 3 still holds when the platform's own
            // colours are weak.
            EXPECT_GE(elegida.contraste, 0.85 * seleccionPlataforma) << "the platform's selection: " << seleccionPlataforma;
            EXPECT_GE(elegida.contraste, 3.0) << "unselected rows: " << otra.contraste;
            if (real) {
                const std::filesystem::path fotos = std::filesystem::path(TELVO_DATA_DIR).parent_path() / "pictures" / "query";
                std::filesystem::create_directories(fotos);
                testing_support::saveScreenshot(p, (fotos / ("F_CONSULTA_PER_seleccion_" + std::string(estado) + "_" +
                                                             idioma + ".png")).string());
            }
        }
        p.close();
    }
}

}  // namespace
