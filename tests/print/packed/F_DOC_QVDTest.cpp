// The viewer window offscreen: paging by buttons, keys, the page box and the page list;
// moving the page; a window without a document; a file of several documents; the
// remembered folders; saving; collated copies printed to PDF; the manager's wait. Under
// a real X server a picture of the window is kept for review.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AnfitrionPrueba.h"
#include "platform/print/Printer.h"
#include "common/UTL_BAS.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/engine/F_LISTA_PAGINAS.h"
#include "print/engine/F_OPCIMP.h"
#include "print/packed/F_DOC_QVD.h"
#include "print/packed/clsDocQVD.h"
#include "support/PdfInspection.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace fs = std::filesystem;

namespace {

using packed_test::AnfitrionPrueba;
using testing_support::processEvents;

// Each test gets its own host, engine and window. The window and the manager work with objects
// they point to, so the order of the members below is part of the fixture: what is declared first
// is built first and destroyed last.
class Visor : public ::testing::Test {
protected:
    Visor() {
        // EXPECT and not ASSERT: a fatal assertion returns from the function it stands in, which a
        // constructor does not allow. If the engine fails to start, that is recorded and the test
        // body still runs.
        EXPECT_TRUE(procesador.booIniciar(*host.catalogo, "C", "190", host.biblioteca(), "KQM19006", 6, 0, 0,
                                          "MI_DEFIMP_DOCUMENTOS", "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS",
                                          "MI_DEFIMP_LISTAS", "MI_MENSAJES_PROIMP"));
        // The manager is given the address of the fixture's engine, so the engine has to stay
        // alive as long as a window may load pages through the manager.
        host.gestor.objPI = &procesador;
        host.gestor.strArchivoINI = host.dir.file("visor.ini");
        ventana = std::make_unique<F_DOC_QVD>();
        ventana->objGesDoc = &host.gestor;
    }
    ~Visor() override {
        // A test may have reset the pointer because the manager makes a window of its own, hence
        // the check.
        if (ventana) ventana->close();
    }
    // Opened before showing, as the manager does, then shown until the first page is there.
    void mostrar(const std::string& archivo) {
        // A failed ASSERT leaves this helper but not the test that called it: the test goes on
        // with a window that was never shown.
        ASSERT_TRUE(ventana->booAbrirDocumento(archivo, false));
        ventana->show();
        processEvents(50);
    }
    // The states come in the order of the button indices 0, 1, 2, 3, 4 and 6, so the last value
    // belongs to button 6; 5 is left out. The tests use 0 for the first page, 1 for the one
    // before, 2 for the next, 3 for the last and 4 for printing. On page 1 of 5 the first two are
    // false.
    std::vector<bool> habilitados() const {
        std::vector<bool> estado;
        for (int i : {0, 1, 2, 3, 4, 6}) estado.push_back(ventana->cmdPaginacion(i)->isEnabled());
        return estado;
    }
    std::string numero() const { return ventana->txtPagina()->text().toStdString(); }
    // The event goes straight to the window, without the queue and whatever widget has the focus,
    // so its effect can be checked on the next line.
    void tecla(Qt::Key codigo) {
        QKeyEvent evento(QEvent::KeyPress, codigo, Qt::NoModifier);
        QApplication::sendEvent(ventana.get(), &evento);
    }
    // The point is relative to the page widget, not to the window, and the global position is
    // worked out from where the page is at that moment. As the page itself moves during a drag,
    // the same point means another place on the screen after each move.
    void raton(QEvent::Type tipo, QPoint donde, Qt::MouseButtons botones) {
        // Qt describes a move with no button of its own and tells the held ones apart in the last
        // set. A press or release names the left button as its cause.
        QMouseEvent evento(tipo, QPointF(donde), ventana->picPagina()->mapToGlobal(QPointF(donde)),
                           tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(ventana->picPagina(), &evento);
    }
    // Title and text of each message box the script has recorded so far, joined by "|". An empty
    // result means that nothing was said.
    std::vector<std::string> mensajes() {
        std::vector<std::string> textos;
        for (const auto& caja : host.cuadros->messages()) textos.push_back(caja.title + "|" + caja.prompt);
        return textos;
    }

    // Declared before the other members so that the Qt application exists by the time the host and
    // the window are built; a widget cannot be made without it.
    struct Aplicacion {
        Aplicacion() { testing_support::qtApplication(); }
    } aplicacion;
    AnfitrionPrueba host;
    ClsProcesadorImpresion procesador;
    // Last member, so it is destroyed first, while the manager and the engine it works with still
    // exist.
    std::unique_ptr<F_DOC_QVD> ventana;
};

TEST_F(Visor, PagesThroughTheDocumentWithButtonsKeysThePageBoxAndThePageList) {
    mostrar(host.qvx({AnfitrionPrueba::registros(5)}));
    EXPECT_EQ(numero(), "1 / 5");
    EXPECT_EQ(ventana->windowTitle().toStdString(), ventana->objDocQVD()->strArchivo);
    // On the first page there is nothing before it: first and previous are off, the rest on.
    EXPECT_EQ(habilitados(), (std::vector<bool>{false, false, true, true, true, true}));
    // A4 is 210 mm wide, about 794 pixels at 96 to the inch, so 700 is passed only if the page is
    // not shrunk to fit the window.
    EXPECT_GT(ventana->picPagina()->width(), 700);  // an A4 background at its size, unscaled
    EXPECT_EQ(ventana->lblDescripcionHoja()->text().toStdString(), "Hoja 1");
    EXPECT_EQ(ventana->botonToolbar("ABRIR")->text().toStdString(), "Abrir");  // from the message table
    EXPECT_EQ(ventana->cmdPaginacion(0)->toolTip().toStdString(), "Primera página");

    ventana->cmdPaginacion(3)->click();
    EXPECT_EQ(numero(), "5 / 5");
    EXPECT_EQ(habilitados(), (std::vector<bool>{true, true, false, false, true, true}));
    tecla(Qt::Key_PageUp);
    EXPECT_EQ(ventana->lngPaginaActual(), 4);
    EXPECT_EQ(habilitados(), (std::vector<bool>{true, true, true, true, true, true}));
    // From page 4 the first press reaches 5 and the second has nowhere to go.
    tecla(Qt::Key_PageDown);
    tecla(Qt::Key_PageDown);  // the next page button is off on the last page
    EXPECT_EQ(ventana->lngPaginaActual(), 5);

    // The page box: a number outside the document does nothing and says nothing; the shown
    // text reads as its leading number; leaving the box shows the page again.
    ventana->txtPagina()->setText("9");
    QTest::keyClick(ventana->txtPagina(), Qt::Key_Return);
    EXPECT_EQ(ventana->lngPaginaActual(), 5);
    ventana->txtPagina()->setText(" 2 / 5");
    QTest::keyClick(ventana->txtPagina(), Qt::Key_Return);
    EXPECT_EQ(ventana->lngPaginaActual(), 2);
    // A 7 is typed but not confirmed with Return, so losing the focus has to bring back the text
    // of page 2. The event is sent by hand, with no need for the window to hold the real focus.
    ventana->txtPagina()->setText("7");
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(ventana->txtPagina(), &salida);
    EXPECT_EQ(numero(), "2 / 5");

    // The list is modal, so triggering BUSCAR does not return until it closes. What is to be done
    // in it must be arranged beforehand.
    auto lista = testing_support::NextModalWindow::act([](QWidget& w) {
        auto& dialogo = dynamic_cast<F_LISTA_PAGINAS&>(w);
        EXPECT_EQ(dialogo.windowTitle().toStdString(), "Seleccione la página");
        // Items count from 0, pages from 1: item 3 is page 4.
        dialogo.lvPaginas()->setCurrentItem(dialogo.lvPaginas()->topLevelItem(3));
        dialogo.cmd(0)->click();
    });
    ventana->botonToolbar("BUSCAR")->trigger();
    EXPECT_EQ(ventana->lngPaginaActual(), 4);
    // Covers the whole test, the refused 9 included: none of these steps may show a message.
    EXPECT_TRUE(mensajes().empty());
}

TEST_F(Visor, ThePageIsMovedByDraggingAndByThePadAndPagingKeepsItsPlace) {
    mostrar(host.qvx({AnfitrionPrueba::registros(3)}));
    const int fondo = ventana->picFondo()->width(), pagina = ventana->picPagina()->width();
    const QPoint inicio = ventana->picPagina()->pos();
    // The window works in twips, 15 to a pixel here: 300 twips are 20 pixels. A page wider than
    // its background starts at 0 instead of a negative place, and one pixel is allowed for the
    // rounding of the halves.
    EXPECT_NEAR(inicio.x(), std::max(0, (fondo - pagina) / 2), 1);  // centred, 300 twips down
    EXPECT_EQ(inicio.y(), 20);

    ventana->imgMover(0)->click();  // left arrow: the page goes 1500 twips right
    ventana->imgMover(1)->click();  // up arrow: 1500 twips down
    ventana->imgMover(0)->click();
    // Two left clicks of 100 pixels and one up click: 1500 / 15 = 100 for each.
    EXPECT_EQ(ventana->picPagina()->pos(), inicio + QPoint(200, 100));
    // One step right takes x from 200 back to 100; two steps down take y from 100 to -100. Since
    // the page began at 20, its top now lies at -80, above the visible area.
    ventana->imgMover(2)->click();
    ventana->imgMover(3)->click();
    ventana->imgMover(3)->click();
    EXPECT_EQ(ventana->picPagina()->pos(), inicio + QPoint(100, -100));  // no bounds
    // Changing the page keeps the place the user moved it to; it is not centred again.
    ventana->cmdPaginacion(2)->click();
    EXPECT_EQ(ventana->picPagina()->pos(), inicio + QPoint(100, -100));

    // A drag adds the pointer's movement inside the page; a move without the button ends it.
    const QPoint antes = ventana->picPagina()->pos();
    // The press at (50, 50) is the reference: a pointer at (80, 30) means 30 to the right and 20
    // up, and the page moves by just that.
    raton(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    raton(QEvent::MouseMove, {80, 30}, Qt::LeftButton);
    EXPECT_EQ(ventana->picPagina()->pos(), antes + QPoint(30, -20));
    // The move without a button stands for a release that the page never received. After it, a
    // held button with no new press does not take the drag up again, so (120, 120) changes
    // nothing.
    raton(QEvent::MouseMove, {90, 90}, Qt::NoButton);
    raton(QEvent::MouseMove, {120, 120}, Qt::LeftButton);
    EXPECT_EQ(ventana->picPagina()->pos(), antes + QPoint(30, -20));
    raton(QEvent::MouseButtonRelease, {120, 120}, Qt::NoButton);
    // An override cursor holds for the whole application, so one left behind by the drag would
    // show over every window.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    ventana->imgMover(4)->click();  // centre: 10 twips from the top
    // 10 twips are two thirds of a pixel, rounded to 1. The horizontal place is the centred one of
    // the beginning.
    EXPECT_EQ(ventana->picPagina()->pos(), QPoint(inicio.x(), 1));

    // The highlight follows the pointer over the pad.
    QEvent entrada(QEvent::Enter);
    // Sent by hand, so the result does not depend on where the real pointer is.
    QApplication::sendEvent(ventana->imgMover(2), &entrada);
    // isHidden tells whether this widget itself was hidden, whatever the state of its parents,
    // which isVisible would mix in.
    EXPECT_FALSE(ventana->imgAzul(2)->isHidden());
    EXPECT_TRUE(ventana->imgAzul(1)->isHidden());
}

TEST_F(Visor, OnePageLeavesOnlyTheListAndPrintOnAndNoDocumentStillOpensTheWindow) {
    mostrar(host.qvx({AnfitrionPrueba::registros(1)}));
    EXPECT_EQ(habilitados(), (std::vector<bool>{false, false, false, false, true, true}));
    tecla(Qt::Key_PageDown);
    EXPECT_EQ(ventana->lngPaginaActual(), 1);

    // While a page loads (here: its background is missing and the engine says so) the window
    // does not close.
    fs::remove_all(host.biblioteca());
    bool activaAlCerrar = false;
    // This handler runs while the message is up, inside the load. Closing must be refused there
    // and the window must still count itself active.
    host.cuadros->onUnexpected([&](const ui::ShownDialog& caja) {
        EXPECT_NE(caja.prompt.find("preimpreso"), std::string::npos) << caja.prompt;
        activaAlCerrar = !ventana->close() && ventana->booActivo;
    });
    // Asking for the page already shown loads it again, which is what brings the failure about.
    ventana->txtPagina()->setText("1");
    QTest::keyClick(ventana->txtPagina(), Qt::Key_Return);
    EXPECT_TRUE(activaAlCerrar);
    // The first handler refers to a local variable of this test, so it is replaced before the test
    // ends; from here on an unexpected message is a failure again.
    host.cuadros->onUnexpected([](const ui::ShownDialog& caja) { ADD_FAILURE() << caja.prompt; });
    // With the load over, the same call that was refused before now closes the window.
    EXPECT_TRUE(ventana->close());
    EXPECT_FALSE(ventana->booActivo);

    // A manager that could open neither path: the window shows why and stays usable.
    ventana = std::make_unique<F_DOC_QVD>();
    ventana->objGesDoc = &host.gestor;
    // One message for each of the two files below, neither of which exists.
    host.cuadros->expectMessage("No se pudo cargar el archivo:").repeated(2);
    EXPECT_FALSE(ventana->booAbrirDocumento(host.dir.file("no_hay.qvd"), false));
    EXPECT_FALSE(ventana->booAbrirDocumento(host.dir.file("blanco.qvd"), false));
    // Set before the window is shown, because showing it already asks for page 1 and there is no
    // document to take it from.
    host.cuadros->expectMessage("").titled("CargarPagina").repeated(2);
    host.cuadros->expectMessage("No se puede cargar la página 1.").repeated(2);
    ventana->show();
    processEvents(50);
    EXPECT_TRUE(ventana->booActivo);
    // Without a document printing is off too. Button 6, the page box and the toolbar stay on, so
    // the user can still open another file.
    EXPECT_EQ(habilitados(), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_TRUE(ventana->txtPagina()->isEnabled());
    EXPECT_TRUE(ventana->Toolbar1()->isEnabled());
    // The handler is called directly because button 3 is disabled and click() on a disabled button
    // does nothing.
    ventana->cmdPaginacion_Click(3);  // the last page of no pages is page 1
    // 0 means that no page is shown: the failed load does not leave 1 as the current page.
    EXPECT_EQ(ventana->lngPaginaActual(), 0);
}

TEST_F(Visor, AFileOfSeveralDocumentsAsksWhichOneAndKeepsTheShownOneOnAnyOtherAnswer) {
    mostrar(host.qvx({AnfitrionPrueba::registros(4)}));
    // The documents have 1, 2 and 3 pages and the one already shown has 4, so the number of pages
    // alone tells which document is open.
    const std::string varios = host.qvx({AnfitrionPrueba::registros(1), AnfitrionPrueba::registros(2),
                                         AnfitrionPrueba::registros(3)},
                                        "varios.qvx");
    // Five times: once for each of the four refused answers and once for the accepted one.
    host.cuadros->expectOpenFile(varios).repeated(5);
    // Above the range, below it, empty, and cancelled, the last being an optional without a value.
    for (std::optional<std::string> respuesta : {std::optional<std::string>("4"), std::optional<std::string>("0"),
                                                 std::optional<std::string>(""), std::optional<std::string>()}) {
        host.cuadros->expectInput("El archivo contiene 3 documentos.", respuesta);
        // With no path given, the file comes from the open dialog, which the script answers. The
        // call reports false and the four pages stay as they were.
        EXPECT_FALSE(ventana->booAbrirDocumento("", true)) << respuesta.value_or("cancelled");
        EXPECT_EQ(ventana->objDocQVD()->colPaginas.size(), 4u);
    }
    // "2,4" is taken as 2, which opens the second document with its two pages.
    host.cuadros->expectInput("Indique el número del documento que desea visualizar (1-3)", std::string("2,4"));
    ventana->botonToolbar("ABRIR")->trigger();
    EXPECT_EQ(ventana->objDocQVD()->colPaginas.size(), 2u);
    EXPECT_EQ(numero(), "1 / 2");
    EXPECT_EQ(ventana->windowTitle().toStdString(), varios);
    // The last dialog shown is the question for the number; the open dialog came just before it,
    // hence the size minus 2 below.
    const auto& input = host.cuadros->shown().back();
    EXPECT_EQ(input.title, "Abrir Documento");
    EXPECT_EQ(input.prompt, "El archivo contiene 3 documentos.\r\n"
                            "Indique el número del documento que desea visualizar (1-3)");
    const auto* abrir = &host.cuadros->shown()[host.cuadros->shown().size() - 2];
    EXPECT_EQ(abrir->file.filters.front().description, "Impresos (*.qvd)");
    EXPECT_EQ(abrir->file.initialFolder, host.dir.path().string());  // the folder of the first file
}

TEST_F(Visor, RememberedFoldersMustExistAndAFileThatCannotBeLoadedSaysSo) {
    // Nothing has been remembered yet, and the answer is the root folder.
    EXPECT_EQ(ventana->strCarpetaAbrir(), "/");
    const fs::path carpeta = host.dir.path() / "guardados";
    fs::create_directories(carpeta);
    // The same name stores with an argument and reads without one. Storing a folder that is not
    // there raises nothing; it is the reading that gives "/" instead.
    ventana->strCarpetaGuardar(carpeta.string());
    ventana->strCarpetaAbrir((carpeta / "no_hay").string());
    EXPECT_EQ(ventana->strCarpetaGuardar(), carpeta.string());
    EXPECT_EQ(ventana->strCarpetaAbrir(), "/");
    // The folder existed when it was stored, so this shows that its existence is checked again on
    // each reading.
    fs::remove_all(carpeta);
    EXPECT_EQ(ventana->strCarpetaGuardar(), "/");
    host.gestor.strArchivoINI.clear();  // nowhere to remember: nothing is said
    ventana->strCarpetaAbrir(host.dir.path().string());
    EXPECT_EQ(ventana->strCarpetaAbrir(), "/");
    host.gestor.strArchivoINI = host.dir.file("visor.ini");

    fs::create_directories(carpeta);
    const std::string roto = (carpeta / "roto.qvd").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is opened.
    std::ofstream(roto) << "no es un zip";
    host.cuadros->expectMessage("No se pudo cargar el archivo:\r\n" + roto);
    EXPECT_FALSE(ventana->booAbrirDocumento(roto, false));
    // The folder is remembered even though the file in it could not be loaded.
    EXPECT_EQ(ventana->strCarpetaAbrir(), carpeta.string());
    EXPECT_EQ(ventana->objDocQVD(), nullptr);
}

TEST_F(Visor, SavingAsksBeforeReplacingAndThenShowsTheSavedFile) {
    mostrar(host.qvx({AnfitrionPrueba::registros(2)}));
    const fs::path carpeta = host.dir.path() / "salida";
    fs::create_directories(carpeta);
    const std::string destino = (carpeta / "copia.qvd").string();
    host.cuadros->expectSaveFile(destino);
    ventana->botonToolbar("GUARDAR")->trigger();
    ASSERT_TRUE(fs::exists(destino));
    // After saving, the window works with the saved file, and the folder counts as the last one
    // for opening as well as for saving.
    EXPECT_EQ(ventana->objDocQVD()->strArchivo, destino);
    EXPECT_EQ(ventana->windowTitle().toStdString(), destino);
    EXPECT_EQ(ventana->strCarpetaGuardar(), carpeta.string());
    EXPECT_EQ(ventana->strCarpetaAbrir(), carpeta.string());
    EXPECT_EQ(host.cuadros->shown().front().file.filters.front().description, "Archivos de impresos (*.qvd)");
    // The dialog's own question about replacing is off because the window asks it itself; with
    // both on, the user would be asked twice.
    EXPECT_FALSE(host.cuadros->shown().front().file.confirmOverwrite);

    host.cuadros->expectSaveFile(destino);
    host.cuadros->expectMessage("El archivo ya existe. ¿Desea reemplazarlo?", ui::Answer::No);
    // Taken before the second save: an unchanged time shows that answering No left the file alone.
    const auto cuando = fs::last_write_time(destino);
    ventana->cmd_Click(0);
    EXPECT_EQ(fs::last_write_time(destino), cuando);
    // The dialog is cancelled, so no question about replacing follows.
    host.cuadros->expectSaveFile(std::nullopt);
    ventana->cmd_Click(0);
    // Refusing and cancelling must both give the controls back. Next is on because page 1 of 2 is
    // shown.
    EXPECT_TRUE(ventana->isEnabled());
    EXPECT_TRUE(ventana->cmdPaginacion(2)->isEnabled());
}

// The PDF files the printer wrote, oldest first, and the page value each one shows.
std::vector<std::string> paginasImpresas(const fs::path& carpeta) {
    std::vector<fs::path> pdfs;
    for (const auto& f : fs::directory_iterator(carpeta)) pdfs.push_back(f.path());
    // Files written close together may carry the same time, so the path decides between them and
    // the order stays the same from run to run.
    std::sort(pdfs.begin(), pdfs.end(), [](const fs::path& a, const fs::path& b) {
        return std::pair(fs::last_write_time(a), a) < std::pair(fs::last_write_time(b), b);
    });
    std::vector<std::string> paginas;
    for (const fs::path& pdf : pdfs) {
        EXPECT_EQ(testing_support::pdfPageCount(pdf.string()), 1) << pdf;
        const std::string texto = testing_support::pdfText(pdf.string());
        // The text is UTF-8, where "ñ" takes two bytes: "Peña " is 6 bytes long, and the character
        // after it is the number of the record. One character is enough for numbers up to 9. A
        // page without the name gives "?", which no case expects.
        const std::size_t donde = texto.find("Peña ");
        paginas.push_back(donde == std::string::npos ? "?" : texto.substr(donde + 6, 1));
    }
    // Reading also empties the folder, so each call returns just what was printed since the one
    // before. The folder is made again for the next job.
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    return paginas;
}

TEST_F(Visor, CollatedCopiesArePrintedPageByPageAsJobsOfTheirOwn) {
    const fs::path salida = host.dir.path() / "pdf";
    fs::create_directories(salida);
    print::printer().setOutputFolder(salida);
    mostrar(host.qvx({AnfitrionPrueba::registros(4)}));
    struct Caso {
        int opcion;
        const char* rango;
        const char* copias;
        std::vector<std::string> paginas;
    };
    // Two steps lead to page 3, the page that the case for the current page expects.
    ventana->cmdPaginacion(2)->click();
    ventana->cmdPaginacion(2)->click();
    // Option 2 prints a range, 0 the current page and 1 the whole document. Two copies of "2, 4"
    // come out collated as 2, 4, 2, 4 and not as 2, 2, 4, 4, which makes four files.
    for (const Caso& caso : {Caso{2, "2, 4", "2", {"2", "4", "2", "4"}}, Caso{0, "", "1", {"3"}},
                             Caso{1, "", "1", {"1", "2", "3", "4"}}}) {
        auto opciones = testing_support::NextModalWindow::act([&caso](QWidget& w) {
            auto& dialogo = dynamic_cast<F_OPCIMP&>(w);
            dialogo.optOpciones(caso.opcion)->click();
            // An empty range is not typed at all, so the box keeps what the dialog put there.
            if (*caso.rango) dialogo.txtRango()->setText(caso.rango);
            dialogo.txtCopias()->setText(caso.copias);
            dialogo.cmd(0)->click();
        });
        // One job a page; the user is told of their files once.
        host.cuadros->expectMessage(caso.paginas.size() > 1 ? "Los documentos se han guardado en estos ficheros:"
                                                              : "El documento se ha guardado en el fichero");
        ventana->botonToolbar("IMPRIMIR")->trigger();
        EXPECT_EQ(paginasImpresas(salida), caso.paginas) << caso.rango;
        EXPECT_TRUE(ventana->cmdPaginacion(0)->isEnabled());  // the controls come back
    }
    // The second button cancels. No message is scripted, so one about saved files would count as
    // unexpected.
    auto cancelado = testing_support::NextModalWindow::act([](QWidget& w) { dynamic_cast<F_OPCIMP&>(w).cmd(1)->click(); });
    ventana->cmdPaginacion_Click(4);
    EXPECT_TRUE(paginasImpresas(salida).empty());
    // The printer is not part of the fixture and keeps its settings after the test, while the
    // folder is a temporary one.
    print::printer().setOutputFolder({});
}

TEST_F(Visor, TheManagerShowsTheBlankDocumentAndWaitsUntilTheWindowCloses) {
    // The manager makes its own window, so the fixture's is destroyed first.
    ventana.reset();
    const std::string blanco = host.qvx({AnfitrionPrueba::registros(2)}, "blanco.qvx");
    // The first path fails with a message, after which the manager goes on to the blank document.
    host.cuadros->expectMessage("No se pudo cargar el archivo:");
    // The manager's own flag is on and the global one is set to off, so finding the global one on
    // at the end shows that the manager passed its value on.
    host.gestor.booLogActivo = true;
    B_FUN_IMAGEN::booLogActivoGlobal = false;
    std::string visto;
    // The call below does not return while the window is open. The timer fires inside that wait,
    // notes what the window shows and closes it; without it the test would hang.
    QTimer::singleShot(300, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* visor = dynamic_cast<F_DOC_QVD*>(w); visor && visor->isVisible()) {
                visto = visor->txtPagina()->text().toStdString() + " " + visor->windowTitle().toStdString();
                visor->botonToolbar("SALIR")->trigger();
            }
    });
    host.gestor.PrevisualizarDocumento(host.dir.file("no_hay.qvd"), blanco);
    // Filled by the timer, so a match also proves that the manager waited for the window instead
    // of returning at once.
    EXPECT_EQ(visto, "1 / 2 " + blanco);
    EXPECT_TRUE(B_FUN_IMAGEN::booLogActivoGlobal);
}

TEST(VisorTextos, EveryCodeOfTheViewerIsInBothCataloguesAndLanguages) {
    const char* codigos[] = {"VISOR_IMPRESOS", "GUARDAR", "CERRAR", "SELECCIONAR_PAG", "ARCHIVO_EXISTENTE",
                             "ERROR_CARGA", "PRIMERA_PAGINA", "PAGINA_ANTERIOR", "PAGINA_SIGUIENTE", "ULTIMA_PAGINA",
                             "BUSCAR_PAGINA", "IMPRESION_BORRADOR", "MOVER", "CENTRAR"};
    std::vector<std::string> todos(std::begin(codigos), std::end(codigos));
    // Each toolbar button has two codes, such as TLB_ABRIR and TLB_CAP_ABRIR. With the 14 above
    // that makes 24 codes to find in each catalogue.
    for (const char* clave : {"ABRIR", "GUARDAR", "BUSCAR", "IMPRIMIR", "SALIR"}) {
        todos.push_back(std::string("TLB_") + clave);
        todos.push_back(std::string("TLB_CAP_") + clave);
    }
    for (const char* catalogo : {"DIVIVE06.MDB", "TELKAR06.MDB"}) {
        // Read only, so that the test cannot change the catalogues.
        auto base = db::Database::open(std::string(TELVO_DATA_DIR) + "/" + catalogo, db::OpenMode::ReadOnly);
        const auto filas = UTL_BAS::colConsultaDAO(*base, "SELECT * FROM MI_MENSAJES_PROIMP", 0);
        ASSERT_TRUE(filas.has_value()) << catalogo;
        for (const std::string& codigo : todos) {
            bool hallado = false;
            // Rows count from 1 to count(), both included.
            for (long i = 1; i <= filas->count(); ++i) {
                const FilaConsulta& fila = filas->item(i);
                if (fila.item("CODIGO") != codigo) continue;
                // The search does not stop at a match, so if a code is repeated its last row
                // decides. A row counts when both the Spanish and the Basque text are filled in.
                hallado = !fila.item("DES_CAS").empty() && !fila.item("DES_EUS").empty();
            }
            EXPECT_TRUE(hallado) << catalogo << " " << codigo;
        }
    }
}

TEST(VisorReal, TheWindowAsAUserSeesIt) {
    testing_support::qtApplication();
    // Without an X server the test is normally skipped. Setting the variable turns that into a
    // failure, so a run that is meant to have a real window cannot pass by skipping it.
    if (QGuiApplication::platformName() != "xcb") {
        if (std::getenv("TELVO_REAL_WINDOW")) FAIL() << "no X server";
        GTEST_SKIP() << "needs an X server";
    }
    AnfitrionPrueba host;
    ClsProcesadorImpresion procesador;
    ASSERT_TRUE(procesador.booIniciar(*host.catalogo, "C", "190", host.biblioteca(), "KQM19006", 6, 0, 0,
                                      "MI_DEFIMP_DOCUMENTOS", "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS",
                                      "MI_DEFIMP_LISTAS", "MI_MENSAJES_PROIMP"));
    host.gestor.objPI = &procesador;
    // Declared after the host and the engine, so it is destroyed before them.
    F_DOC_QVD ventana;
    ventana.objGesDoc = &host.gestor;
    ASSERT_TRUE(ventana.booAbrirDocumento(host.qvx({AnfitrionPrueba::registros(3)}), false));
    ventana.show();
    ventana.activateWindow();
    // An X server maps and paints the window in its own time, so the wait is ten times longer than
    // in the offscreen tests; a picture taken too early could be blank.
    processEvents(500);
    const fs::path carpeta = fs::path(TELVO_DATA_DIR).parent_path() / "e2e";
    fs::create_directories(carpeta);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, (carpeta / "f_doc_qvd.png").string()));
    ventana.close();
}

}  // namespace
