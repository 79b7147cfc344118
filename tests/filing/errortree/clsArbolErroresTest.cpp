/*
 * Checks the error tree in two halves: the object that keeps groups and their lines under text
 * keys, and the window that MostrarVentana opens on it. The data tests read the collections
 * directly. The window tests first arm NextModalWindow with a function, then call MostrarVentana;
 * the function copies what it sees into local variables and closes the window, and the checks
 * follow once the call has returned. An expected message box is queued before the call that raises
 * it.
 */
#include "filing/errortree/clsArbolErrores.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "MensajesPrueba.h"
#include "filing/errortree/F_ARBOL_ERRORES.h"
#include "platform/qtui/TwipsGeometry.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

using testing_support::NextModalWindow;
using testing_support::ScopedScriptedDialogs;

// The position of a text gives its meaning: description first, field second, value third. The
// collections count from 1, so the description is l[1].
ErrorArbol linea(std::initializer_list<const char*> textos) {
    ErrorArbol l;
    for (const char* t : textos) l.add(t);
    return l;
}

class ArbolErrores : public ::testing::Test {
protected:
    ScopedScriptedDialogs dialogos;
    clsArbolErrores arbol;
};

TEST_F(ArbolErrores, KeysAreTrimmedUpperCasedAndUnique) {
    // The lower case and the trailing blank are dropped when the group is stored, which makes the
    // next "K_1" a duplicate. The duplicate is reported and the first group stays as it was.
    arbol.AgregarGrupo("Uno", "k_1 ", "", true, "ERROR");
    dialogos->expectMessage("Ya existe un grupo de errores con la clave 'K_1'");
    arbol.AgregarGrupo("Otro", "K_1", "", true, "ERROR");
    EXPECT_EQ(arbol.colErrores.count(), 1);
    EXPECT_EQ(arbol.colErrores[1]->strDescripcion, "Uno");

    EXPECT_TRUE(arbol.booAgregarError("k_1", " desc ", "campo", "valor"));
    EXPECT_EQ(arbol.colErrores["K_1"]->colErrores[1][1], "desc");
    // Adding an error upper-cases the key but does not drop a leading blank, so " K_1" finds no
    // group, and the message shows the key with its blank.
    dialogos->expectMessage("No existe el grupo de errores ' K_1'");
    EXPECT_FALSE(arbol.booAgregarError(" K_1", "d", "", ""));

    // An unknown parent is reported, yet the group is still added and keeps the upper-cased key of
    // the parent it asked for.
    dialogos->expectMessage("No se encuentra el grupo padre 'K_9'.");
    arbol.AgregarGrupo("Huérfano", "K_2", "k_9", true, "GRUPO");
    EXPECT_TRUE(arbol.colErrores.contains("K_2"));
    EXPECT_EQ(arbol.colErrores["K_2"]->strClavePadre, "K_9");
}

TEST_F(ArbolErrores, TheCapDropsLinesWithoutFailing) {
    arbol.AgregarGrupo("G", "K_1", "", true, "ERROR");
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(arbol.booAgregarError("K_1", "e", "", ""));
    EXPECT_FALSE(arbol.booDemasiadosErrores);
    // The 501st line is dropped but the call still returns true. False means that the group does
    // not exist, so a caller learns of lost lines only from booDemasiadosErrores.
    EXPECT_TRUE(arbol.booAgregarError("K_1", "e", "", ""));
    EXPECT_EQ(arbol.lngNumErrores, 500);
    EXPECT_TRUE(arbol.booDemasiadosErrores);

    // Inicializar empties the groups and clears the flag but leaves the limit alone. The value 0
    // differs from the 500 in force before, so a reset of the limit would show.
    arbol.lngNumeroMaximoErrores = 0;
    arbol.Inicializar();
    EXPECT_EQ(arbol.lngNumeroMaximoErrores, 0);
    EXPECT_TRUE(arbol.colErrores.empty());
    EXPECT_FALSE(arbol.booDemasiadosErrores);
}

TEST_F(ArbolErrores, CollectionsAreCompletedInPlaceAndStopAtAMissingGroup) {
    arbol.AgregarGrupo("G", "K_1", "", true, "ERROR");
    vb::Collection<ErrorArbol> lista;
    lista.add(linea({"solo descripción"}));
    lista.add(linea({"a", "b", "c", "sobra"}));
    arbol.AgregarColeccionErrores("K_1", lista);
    // Works on the caller's own list: the line with one text comes back padded to three. In the
    // line with four, the third text is still the one stored as the value.
    EXPECT_EQ(lista[1].count(), 3);
    EXPECT_EQ(arbol.colErrores["K_1"]->colErrores.count(), 2);
    EXPECT_EQ(arbol.colErrores["K_1"]->colErrores[2][3], "c");

    dialogos->expectMessage("No existe el grupo de errores 'K_5'");  // once, for the first record
    arbol.AgregarColeccionErrores("K_5", lista);
    // Still the two lines added under K_1, since nothing was stored for the missing group.
    EXPECT_EQ(arbol.lngNumErrores, 2);
}

TEST_F(ArbolErrores, CountsAndEmptyGroupRemoval) {
    testing_support::qtApplication();
    arbol.AgregarGrupo("Raíz", "K_1", "", true, "GRUPO");
    arbol.AgregarGrupo("A", "K_2", "K_1", true, "ERROR");
    arbol.AgregarGrupo("B", "K_3", "K_1", true, "ERROR");
    arbol.AgregarGrupo("Vacía", "K_4", "", true, "GRUPO");
    arbol.AgregarGrupo("Sub vacía", "K_5", "K_4", true, "GRUPO");
    arbol.booAgregarError("K_1", "r", "", "");
    for (int i = 0; i < 2; ++i) arbol.booAgregarError("K_2", "a", "", "");
    for (int i = 0; i < 3; ++i) arbol.booAgregarError("K_3", "b", "", "");
    // The count takes in the groups below: 1 line of its own, 2 in K_2 and 3 in K_3. The whole
    // collection is passed in along with the call.
    EXPECT_EQ(arbol.colErrores["K_1"]->lngNumeroErrores(arbol.colErrores), 6);

    clsGesMSG mensajes = mensajesPrueba();
    // An empty child beside two filled ones. K_4 holds only the empty K_5, so both go as well,
    // while K_1 stays and its children drop from 3 to 2.
    arbol.AgregarGrupo("C vacía", "K_6", "K_1", true, "ERROR");
    arbol.EliminarNodosVacios(mensajes);
    std::vector<std::string> claves;
    for (const auto& g : arbol.colErrores) claves.push_back(g->strClave);
    EXPECT_EQ(claves, (std::vector<std::string>{"K_1", "K_2", "K_3"}));
    EXPECT_EQ(arbol.colErrores["K_1"]->colHijos.count(), 2);
}

TEST(TextoLineaError, JoinsFieldDescriptionAndValue) {
    struct Caso {
        ErrorArbol l;
        std::string texto;
    };
    // A missing part takes its punctuation with it: a field alone gives "F:" without a trailing
    // blank, and a value alone gives just its quotes. A description of blanks counts as empty.
    const Caso casos[] = {{linea({"B", "A", "C"}), "A: B 'C'"}, {linea({"", "", "V"}), "'V'"},
                          {linea({"", "F", ""}), "F:"},        {linea({"", "A", "C"}), "A: 'C'"},
                          {linea({"", "", ""}), ""},           {linea({"  ", "", ""}), ""}};
    for (const Caso& c : casos) EXPECT_EQ(F_ARBOL_ERRORES::TextoLinea(c.l), c.texto);
}

TEST_F(ArbolErrores, TheWindowShowsGroupsLinesAndPictures) {
    testing_support::qtApplication();
    clsGesMSG mensajes = mensajesPrueba();
    arbol.AgregarGrupo("Declarante 1", "K_1", "", true, "GRUPO");
    // The false makes this group start closed, which the window function reads back below.
    arbol.AgregarGrupo("Perceptores", "K_2", "K_1", false, "OTRO");
    arbol.AgregarGrupo("Aviso", "K_3", "", true, "INFORMATIVO");
    arbol.booAgregarError("K_1", "NIF erróneo", "NIF", "123");
    arbol.booAgregarError("K_2", "Falta la clave", "", "");
    arbol.booAgregarError("K_2", "", "", "");  // no node

    std::vector<std::string> textos;
    bool plegado = false;
    std::string titulo, salir;
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        auto& f = static_cast<F_ARBOL_ERRORES&>(w);
        // The entries include the contents of closed groups, so "Falta la clave" is listed
        // although its group is folded.
        for (const auto& e : f.entradas()) textos.push_back(std::string(e.nivel * 2, ' ') + e.texto);
        // Child 0 is the error line of K_1, because the lines of a group come before its
        // subgroups. The closed group is therefore child 1.
        plegado = !f.arbol()->topLevelItem(0)->child(1)->isExpanded();
        titulo = w.windowTitle().toStdString();
        salir = w.findChild<QWidget*>("cmdSalir")->property("text").toString().toStdString();
        f.accept();
    });
    arbol.MostrarVentana(mensajes, false);
    EXPECT_EQ(textos, (std::vector<std::string>{"Declarante 1", "  NIF: NIF erróneo '123'", "  Perceptores",
                                                "    Falta la clave", "Aviso"}));
    EXPECT_TRUE(plegado);
    EXPECT_EQ(titulo, "T:M_LISTA_ERRORES");
    EXPECT_EQ(salir, "T:M_SALIR");
    EXPECT_EQ(arbol.colErrores.count(), 3);  // the window changes nothing
}

// Gives a text of at least 400 bytes, meant to be wider than the window so that reading its end
// needs horizontal scrolling.
std::string lineaLarga() {
    std::string larga = "Falta el importe";
    while (larga.size() < 400) larga += " y la retención de la percepción dineraria del ejercicio";
    return larga;
}

// What the user sees of one line after opening a collapsed group from the keyboard and going
// to the line: all of it laid out, its start in view, and its end once scrolled to the right.
struct Lectura {
    bool abierta = false, desplazable = false, cabe = false, alcanzable = false;
};

// The group must be closed and have something below it, so that the Right key opens it. The line
// may belong to another group, provided its own ancestors are open. The tree has to be visible,
// since the results come from real row positions.
Lectura leer(QTreeWidget& tvw, QTreeWidgetItem& grupoCerrado, QTreeWidgetItem& linea) {
    Lectura lectura;
    tvw.setFocus();
    tvw.setCurrentItem(&grupoCerrado);
    QTest::keyClick(&tvw, Qt::Key_Right);
    QCoreApplication::processEvents();  // the column is refitted once the opening is done
    lectura.abierta = grupoCerrado.isExpanded();
    tvw.setCurrentItem(&linea);
    tvw.scrollToItem(&linea);
    QScrollBar* barra = tvw.horizontalScrollBar();
    // Scrolling to the item may also have moved the view sideways, so the bar goes back to the
    // left before the start of the line is checked.
    barra->setValue(barra->minimum());
    QCoreApplication::processEvents();
    // The least width that shows the line whole: its icon plus the text in the tree's font. A
    // narrower row would cut the text short.
    const int necesario = tvw.iconSize().width() + tvw.fontMetrics().horizontalAdvance(linea.text(0));
    lectura.desplazable = barra->maximum() > 0;
    lectura.cabe = tvw.visualItemRect(&linea).width() >= necesario;
    // Taken before the bar moves to the right end, because that move pushes the start of the line
    // out of view.
    const bool inicio = tvw.visualItemRect(&linea).left() >= 0;
    barra->setValue(barra->maximum());
    QCoreApplication::processEvents();
    lectura.alcanzable = inicio && tvw.visualItemRect(&linea).right() < tvw.viewport()->width();
    return lectura;
}

// One check per part, so that a failure tells whether opening, scrolling, width or reach went
// wrong.
void esperarLegible(const Lectura& l) {
    EXPECT_TRUE(l.abierta);
    EXPECT_TRUE(l.desplazable);
    EXPECT_TRUE(l.cabe);
    EXPECT_TRUE(l.alcanzable);
}

TEST_F(ArbolErrores, EveryLineCanBeReadInFullByScrollingTheFixedWindow) {
    testing_support::qtApplication();
    clsGesMSG mensajes = mensajesPrueba();
    arbol.AgregarGrupo("Declarante 11111111H", "K_1", "", true, "GRUPO");
    arbol.AgregarGrupo("Perceptor 22222222J", "K_2", "K_1", false, "ERROR");  // collapsed
    arbol.booAgregarError("K_1", "Corta", "", "");
    arbol.booAgregarError("K_2", lineaLarga(), "IMP_PERC_INT", "0");
    Lectura lectura;
    QSize tamaño;
    qtui::TwipsRect vista;
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        QTreeWidget* tvw = static_cast<F_ARBOL_ERRORES&>(w).arbol();
        QTreeWidgetItem* grupo = tvw->topLevelItem(0)->child(1);
        lectura = leer(*tvw, *grupo, *grupo->child(0));
        tamaño = w.size();
        vista = qtui::geometryTwips(*tvw);
        // Escape closes the dialog, which lets MostrarVentana return.
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    arbol.MostrarVentana(mensajes, false);
    esperarLegible(lectura);
    // The window and tree keep their fixed size however long the line is; only the column inside
    // grows. The window is compared in pixels and the tree in twips.
    EXPECT_EQ(tamaño, QSize(qtui::twipsToPixels(8640), qtui::twipsToPixels(6585)));
    EXPECT_EQ(std::pair(vista.width, vista.height), std::pair(8205, 5235));
}

TEST_F(ArbolErrores, TheWidestLineCountsFarDownAFullTree) {
    testing_support::qtApplication();
    clsGesMSG mensajes = mensajesPrueba();
    // A thousand open groups; the widest line is the last row, out of sight of the first ones.
    arbol.AgregarGrupo("Declarante 1", "K_1", "", false, "GRUPO");
    arbol.booAgregarError("K_1", "Corta", "", "");
    // Stops at 1000 because the window shows no more groups than that. K_1000 is then top-level
    // item 999.
    for (int i = 2; i <= 1000; ++i)
        arbol.AgregarGrupo("Declarante " + std::to_string(i), "K_" + std::to_string(i), "", true, "GRUPO");
    arbol.booAgregarError("K_1000", lineaLarga(), "IMP_PERC_INT", "0");
    Lectura lectura;
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        QTreeWidget* tvw = static_cast<F_ARBOL_ERRORES&>(w).arbol();
        lectura = leer(*tvw, *tvw->topLevelItem(0), *tvw->topLevelItem(999)->child(0));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    arbol.MostrarVentana(mensajes, false);
    esperarLegible(lectura);
}

TEST_F(ArbolErrores, TheAsteriskOpensEveryGroupWithOneRefitOfTheColumn) {
    testing_support::qtApplication();
    clsGesMSG mensajes = mensajesPrueba();
    // A declarant with 999 closed recipient groups, each line longer than the one before, so
    // that refitting after every single opening would widen the column every time.
    arbol.lngNumeroMaximoErrores = 1000;
    arbol.AgregarGrupo("Declarante 11111111H", "K_0", "", false, "GRUPO");
    std::string texto = "Falta el importe";
    for (int i = 1; i <= 999; ++i) {
        const std::string clave = "K_" + std::to_string(i);
        arbol.AgregarGrupo("Perceptor " + std::to_string(i), clave, "K_0", false, "ERROR");
        // Nine steps out of ten add one letter and the tenth a whole phrase, so the last line is
        // the longest.
        texto += i % 10 == 0 ? " y la retención" : "x";
        arbol.booAgregarError(clave, texto, "IMP_PERC_INT", "0");
    }
    int abiertos = 0, ajustes = 0;
    bool cabe = false;
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        QTreeWidget* tvw = static_cast<F_ARBOL_ERRORES&>(w).arbol();
        QTreeWidgetItem* declarante = tvw->topLevelItem(0);
        // Connected once the window is up, so the resizes made while it was being built are not
        // counted.
        QObject::connect(tvw->header(), &QHeaderView::sectionResized, tvw, [&] { ++ajustes; });
        tvw->setFocus();
        tvw->setCurrentItem(declarante);
        // In a Qt tree the asterisk expands everything below the current item, hence the focus and
        // the current item set first.
        QTest::keyClick(tvw, Qt::Key_Asterisk);
        // The refit waits for the event loop, so without this call the counter would be read too
        // early.
        QCoreApplication::processEvents();
        for (int i = 0; i < declarante->childCount(); ++i) abiertos += declarante->child(i)->isExpanded() ? 1 : 0;
        // The declarant has no lines of its own, so child 998 is the last of the 999 groups and
        // holds the longest line.
        QTreeWidgetItem* masLarga = declarante->child(998)->child(0);
        tvw->scrollToItem(masLarga);
        QCoreApplication::processEvents();
        cabe = tvw->visualItemRect(masLarga).width() >=
               tvw->iconSize().width() + tvw->fontMetrics().horizontalAdvance(masLarga->text(0));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    arbol.MostrarVentana(mensajes, false);
    EXPECT_EQ(abiertos, 999);
    EXPECT_EQ(ajustes, 1);
    EXPECT_TRUE(cabe);
}

TEST_F(ArbolErrores, TheWindowShowsAtMostAThousandGroups) {
    testing_support::qtApplication();
    clsGesMSG mensajes = mensajesPrueba();
    // None of these groups has a line. They are shown all the same, because the window is opened
    // below with false, which keeps empty groups.
    for (int i = 1; i <= 1200; ++i) arbol.AgregarGrupo("G" + std::to_string(i), "K_" + std::to_string(i), "", true, "ERROR");
    std::size_t nodos = 0;
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        nodos = static_cast<F_ARBOL_ERRORES&>(w).entradas().size();
        static_cast<QDialog&>(w).accept();
    });
    arbol.MostrarVentana(mensajes, false);
    EXPECT_EQ(nodos, 1000u);
}

TEST_F(ArbolErrores, AWindowIsShownOnlyForATreeWithGroups) {
    testing_support::qtApplication();
    clsGesMSG mensajes = mensajesPrueba();
    arbol.MostrarVentana(mensajes, true);  // no window: nothing to arm
    arbol.AgregarGrupo("Vacío", "K_1", "", true, "GRUPO");
    // Starts at -1 so that a window that never opened is not mistaken for one with no nodes.
    long nodos = -1;
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        nodos = static_cast<long>(static_cast<F_ARBOL_ERRORES&>(w).entradas().size());
        static_cast<QDialog&>(w).accept();
    });
    // With true the empty group is removed from the tree itself. The window still opens, with
    // nothing in it, because the tree had a group when the call was made.
    arbol.MostrarVentana(mensajes, true);
    EXPECT_EQ(nodos, 0);
    EXPECT_TRUE(arbol.colErrores.empty());
}

}  // namespace
