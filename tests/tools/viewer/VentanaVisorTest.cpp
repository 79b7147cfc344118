// The viewer window: the record tree of diskette and internet files, the field grid of a
// node and the printed listing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTableWidget>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "VisorPrueba.h"
#include "common/UTL_FINI.h"
#include "filing/errortree/F_AVANCE.h"
#include "platform/print/Printer.h"
#include "support/PdfInspection.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "support/qt/ValoresConMarcas.h"
#include "tools/viewer/F_DatoFormat.h"
#include "tools/viewer/F_PANTALLA_VISOR.h"
#include <zip.h>

using namespace visor_prueba;
namespace fs = std::filesystem;

namespace {

// The tree as indented node texts, one a line.
std::string forma(const QTreeWidget& arbol) {
    // Each level indents by two blanks, and a node with children that is not expanded gets a final
    // plus sign. A match with a text free of plus signs therefore also proves that the tree is
    // shown fully open.
    std::string texto;
    // The lambda is held in a std::function and captured by reference so that it can call itself
    // for the children.
    std::function<void(const QTreeWidgetItem*, int)> nodo = [&](const QTreeWidgetItem* n, int nivel) {
        texto += std::string(2 * nivel, ' ') + n->text(0).toStdString() +
                 (n->isExpanded() || !n->childCount() ? "" : " +") + "\n";
        for (int i = 0; i < n->childCount(); ++i) nodo(n->child(i), nivel + 1);
    };
    for (int i = 0; i < arbol.topLevelItemCount(); ++i) nodo(arbol.topLevelItem(i), 0);
    return texto;
}

// Lists the nodes of the tree in the order they are seen, each parent before its children.
std::vector<const QTreeWidgetItem*> nodos(const QTreeWidget& arbol) {
    std::vector<const QTreeWidgetItem*> lista;
    std::function<void(const QTreeWidgetItem*)> nodo = [&](const QTreeWidgetItem* n) {
        lista.push_back(n);
        for (int i = 0; i < n->childCount(); ++i) nodo(n->child(i));
    };
    for (int i = 0; i < arbol.topLevelItemCount(); ++i) nodo(arbol.topLevelItem(i));
    return lista;
}

// The tree expected from the six records of Entorno::colectiva(), in file order: each recipient
// hangs from the declarant read last before it, and each declarant from the presenter.
const std::string kColectiva =
    "Presentador: ASESORIA ÑANDU SL\n"
    "  Declarante: TALLERES URIBE SA\n"
    "    Perceptor: ETXEBERRIA JON\n"
    "    Perceptor: GARCIA ANA\n"
    "  Declarante: COMERCIAL BIDASOA SL\n"
    "    Perceptor: LOPEZ MIREN\n";

// The members are built in this order and destroyed in reverse, so the scripted dialogs are in
// place while the viewer initialises and until it has gone. The Qt application is requested in the
// constructor because a widget cannot be created without one, and the tests create theirs later,
// in their bodies.
class VentanaVisor : public ::testing::Test {
protected:
    VentanaVisor() { testing_support::qtApplication(); }
    testing_support::ScopedScriptedDialogs dialogos;
    Entorno entorno;
};

}  // namespace

TEST_F(VentanaVisor, ACollectiveAndAnIndividualDiskFileHangEachRecordUnderTheLastOfItsParentType) {
    // By index: 0 is the presenter, 1 and 4 are the declarants, 2 and 3 the recipients of the
    // first, and 5 the recipient of the second.
    const std::vector<std::string> registros = entorno.colectiva();
    const std::string colectiva = entorno.carpeta.file("colectiva.txt");
    // A record of a type the viewer does not list, and a blank line, are left out.
    escribir(colectiva, {registros[0], registros[1], entorno.registro("8", {}), registros[2], "", registros[3],
                         registros[4], registros[5]});
    // This file has a name without a dot and lines ended by a bare line feed, so both line endings
    // go through the same loading code.
    const std::string individual = entorno.carpeta.file("RT2006");
    // Individual: the presenter record that comes later is a root of its own.
    escribir(individual, {registros[1], registros[2], registros[0], registros[4], registros[5]}, "\n");

    F_PANTALLA_VISOR ventana(*entorno.visor);
    ASSERT_TRUE(ventana.AbrirFichero(colectiva));
    EXPECT_EQ(forma(*ventana.arbol()), kColectiva);
    // The file that starts with the presenter is taken as collective. The next one starts with a
    // declarant and is taken as individual, although a presenter turns up later in it.
    EXPECT_TRUE(entorno.visor->objGesTipos.booFicheroColectivo);
    // Each node gives back the whole record it was made from, equal to the text before it was
    // encoded, so neither the position nor the decoding has slipped by a character.
    for (const QTreeWidgetItem* nodo : nodos(*ventana.arbol()))
        EXPECT_NE(std::find(registros.begin(), registros.end(), ventana.strRegistroNodo(*nodo)), registros.end())
            << nodo->text(0).toStdString();
    // The position is the offset in the file counted from 0. The first declarant is on the second
    // line, after 250 characters and the two of the line ending: 252. The Ñ of the presenter takes
    // one byte in Windows-1252, so it does not move the offset.
    EXPECT_EQ(F_PANTALLA_VISOR::lngPosicion(*ventana.arbol()->topLevelItem(0)->child(0)), 252);

    // The same window loads a second file, so the flag and the tree of the first must be replaced,
    // not added to.
    ASSERT_TRUE(ventana.AbrirFichero(individual));
    EXPECT_FALSE(entorno.visor->objGesTipos.booFicheroColectivo);
    EXPECT_EQ(forma(*ventana.arbol()),
              "Declarante: TALLERES URIBE SA\n"
              "  Perceptor: ETXEBERRIA JON\n"
              "Presentador: ASESORIA ÑANDU SL\n"
              "Declarante: COMERCIAL BIDASOA SL\n"
              "  Perceptor: LOPEZ MIREN\n");
    // The third root is the second declarant, which is record 4 of the list.
    EXPECT_EQ(ventana.strRegistroNodo(*ventana.arbol()->topLevelItem(2)), registros[4]);
    // Opening a file also stores its path in the viewer's INI, where the next window looks for it.
    EXPECT_EQ(UTL_FINI::strLeerValorINI(entorno.visor->strFicheroConfiguracion, "Visor", "Fichero", ""), individual);

    // A recipient before any declarant cannot be hung: the load stops there, its nodes kept.
    const std::string huerfano = entorno.carpeta.file("huerfano.txt");
    escribir(huerfano, {registros[2], registros[1], registros[3]});
    dialogos->expectMessage("").title = "Cargar Arbol";
    EXPECT_FALSE(ventana.AbrirFichero(huerfano));
    // The orphan is the first line here, so there are no earlier nodes to keep, and the tree of
    // the previous file has been emptied too.
    EXPECT_EQ(ventana.arbol()->topLevelItemCount(), 0);
}

TEST_F(VentanaVisor, ARememberedFileLoadsAtFirstShowAndAMissingOneLeavesTheTreeEmpty) {
    const std::string colectiva = entorno.carpeta.file("colectiva.txt");
    escribir(colectiva, entorno.colectiva());
    // The path must be in the INI before the window is built, since the window takes its
    // remembered file from there.
    UTL_FINI::GuardarValorINI(entorno.visor->strFicheroConfiguracion, "Visor", "Fichero", colectiva);
    {
        F_PANTALLA_VISOR ventana(*entorno.visor);
        ventana.show();
        // The test does not call AbrirFichero here: showing the window starts the load, which
        // needs the event loop to run.
        testing_support::processEvents(200);
        EXPECT_EQ(ventana.etiquetaFichero()->text().toStdString(), colectiva);
        EXPECT_EQ(forma(*ventana.arbol()), kColectiva);
        ventana.arbol()->setCurrentItem(ventana.arbol()->topLevelItem(0)->child(1)->child(0));
        testing_support::saveScreenshot(ventana, entorno.carpeta.file("visor.png"));
        // When TELVO_SCREENSHOTS names a folder, the picture is copied there and replaces an
        // earlier one. Without it the picture stays in the folder of the test.
        if (const char* destino = std::getenv("TELVO_SCREENSHOTS"))
            fs::copy_file(entorno.carpeta.file("visor.png"), fs::path(destino) / "visor.png",
                          fs::copy_options::overwrite_existing);

        // Cancelling the file dialog keeps file and tree.
        dialogos->expectOpenFile(std::nullopt);
        // Button 0 chooses a file, button 1 shows the fields of the selected record and button 2
        // prints the listing. The tests call the click handler directly with that index.
        ventana.cmd_Click(0);
        EXPECT_EQ(forma(*ventana.arbol()), kColectiva);
        EXPECT_EQ(ventana.etiquetaFichero()->text().toStdString(), colectiva);
        ventana.close();
        EXPECT_FALSE(ventana.booActivo);
    }
    // The INI still names the file after it is deleted, so the new window meets a remembered path
    // that leads nowhere and shows three dots instead.
    fs::remove(colectiva);
    F_PANTALLA_VISOR ventana(*entorno.visor);
    EXPECT_EQ(ventana.etiquetaFichero()->text().toStdString(), "...");
    // Opening a file that does not exist is not reported as a failure: the call returns true and
    // the tree stays empty.
    ASSERT_TRUE(ventana.AbrirFichero(colectiva));
    EXPECT_EQ(ventana.arbol()->topLevelItemCount(), 0);
    // With an empty tree no node can be selected, so the button must ask for one instead of
    // opening the field grid.
    dialogos->expectMessage("Seleccione un registro del árbol.");
    ventana.cmd_Click(1);
}

// A remembered file whose path another account wrote as markup (in the names of its folders) shows
// as written, loads by that path, and no file the markup points at is opened.
TEST_F(VentanaVisor, ARememberedPathWrittenAsMarkupShowsAsWrittenAndLoads) {
    // The fifo lives through all the cases, so that one check after the loop covers every window.
    testing_support::FifoVigilado fifo;
    int n = 0;
    for (const auto& [caso, valor] : testing_support::valoresConMarcas(fifo)) {
        SCOPED_TRACE(caso);
        // The value may hold slashes, which then become folders of the path; that is why the
        // parent folders are created before the file is written. The number in front keeps the
        // cases in separate folders.
        const std::string fichero = entorno.carpeta.file(std::to_string(++n)) + "/" + valor + ".txt";
        fs::create_directories(fs::path(fichero).parent_path());
        escribir(fichero, entorno.colectiva());
        UTL_FINI::GuardarValorINI(entorno.visor->strFicheroConfiguracion, "Visor", "Fichero", fichero);
        F_PANTALLA_VISOR ventana(*entorno.visor);
        ventana.show();
        testing_support::processEvents(200);
        // Checked while the window is still open and loaded, with the path expected letter for
        // letter.
        testing_support::muestraComoSeEscribe(ventana, fichero);
        EXPECT_EQ(forma(*ventana.arbol()), kColectiva);
        ventana.close();
    }
    EXPECT_FALSE(fifo.abierto()) << "the viewer opened the image its path points at";
}

TEST_F(VentanaVisor, AnInternetFileOpensWithThePasswordIntoAPrivateFolderThatGoesWithTheWindow) {
    const std::string archivo = ficheroInternet(entorno.carpeta.path().string(), "DECLARACION", entorno.colectiva());
    // Declared outside the block and copied from the window, because the path is needed after the
    // window has closed to see that the folder is gone.
    fs::path carpeta;
    {
        F_PANTALLA_VISOR ventana(*entorno.visor);
        carpeta = ventana.carpetaDescompresion();
        ASSERT_TRUE(fs::is_directory(carpeta));
        // The window creates its folder when it is built, before any file is opened, and only the
        // owner may read, write or enter it.
        EXPECT_EQ(fs::status(carpeta).permissions() & fs::perms::all, fs::perms::owner_all);
        ASSERT_TRUE(ventana.AbrirFichero(archivo));
        EXPECT_EQ(forma(*ventana.arbol()), kColectiva);
        // The second declarant comes back without the SUBREG tags, so the position of a node in an
        // internet file leads to the record inside its line.
        EXPECT_EQ(ventana.strRegistroNodo(*ventana.arbol()->topLevelItem(0)->child(1)), entorno.colectiva()[4]);
        EXPECT_TRUE(fs::exists(carpeta / "DECLARACION.xml"));
        ventana.close();
        // The folder goes when the window closes, not later when the object is destroyed: the
        // window still exists at this point.
        EXPECT_FALSE(fs::exists(carpeta));
    }

    // An archive with a member that climbs out is refused whole: nothing written, nothing shown.
    const std::string malo = entorno.carpeta.file("MALO.190");
    // This archive is built with libzip because ficheroInternet can only pack one member, under a
    // plain name.
    int error = 0;
    zip_t* z = zip_open(malo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    // The buffer is not copied when the source is made, and libzip reads it when the archive is
    // closed, so the text must outlive zip_close.
    const std::string contenido = entorno.colectiva()[0] + "\r\n";
    // The harmless member comes first. If names were checked one by one during extraction,
    // bueno.xml would already be on disk when the second was refused, and the empty folder
    // expected below would not be empty.
    for (const char* nombre : {"bueno.xml", "../fuera.xml"}) {
        zip_source_t* fuente = zip_source_buffer(z, contenido.data(), contenido.size(), 0);
        // Once the member is added the archive owns its source, so the test does not free it.
        ASSERT_GE(zip_file_add(z, nombre, fuente, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
    F_PANTALLA_VISOR ventana(*entorno.visor);
    dialogos->expectMessage("No se ha podido descomprimir").title = "Cargar Arbol";
    EXPECT_FALSE(ventana.AbrirFichero(malo));
    EXPECT_EQ(ventana.arbol()->topLevelItemCount(), 0);
    EXPECT_TRUE(fs::is_empty(ventana.carpetaDescompresion()));
    // The member's name climbs one level, so it would land beside the private folder. The next
    // check looks beside the archive as well.
    EXPECT_FALSE(fs::exists(ventana.carpetaDescompresion().parent_path() / "fuera.xml"));
    EXPECT_FALSE(fs::exists(entorno.carpeta.path() / "fuera.xml"));
}

TEST_F(VentanaVisor, TheFieldGridShowsEveryFieldWithItsLengthAndHidesHiddenOnes) {
    const std::string declarante = entorno.colectiva()[1];
    for (const auto& [idioma, cabecera, total] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"C", "Campo", "Longitud del registro: 250 Caracteres."},
             {"E", "Eremua", "Erregistroaren luzera: 250 Karaktere."}}) {
        // The language is held in two places, the viewer and its message table, and both are set,
        // as the window's texts may come from either.
        entorno.visor->strIdioma = idioma;
        entorno.visor->objGesMsg.strIdioma = idioma;
        F_DatoFormat grid;
        // The grid gets the viewer as a plain pointer, which stays valid because the fixture owns
        // the viewer and outlives the grid. Viewer, name and record are all set before Cargar,
        // which fills the grid from them.
        grid.objVisor = entorno.visor.get();
        grid.strNombre = "Declarante: TALLERES URIBE SA";
        grid.strRegistro = declarante;
        grid.Cargar();
        EXPECT_EQ(grid.windowTitle().toStdString(),
                  (idioma == "C" ? "Registro" : "Erregistroa") + std::string(" ") + grid.strNombre);
        EXPECT_EQ(grid.etiquetaLongitud()->text().toStdString(), total);
        const QTableWidget& tabla = *grid.grid();
        EXPECT_EQ(tabla.horizontalHeaderItem(0)->text().toStdString(), cabecera);
        ASSERT_EQ(tabla.rowCount(), 21);
        const auto celda = [&](int fila, int col) { return tabla.item(fila, col)->text().toStdString(); };
        // The field descriptions read the same in both languages. Only the window's own title,
        // headings and total change.
        EXPECT_EQ(celda(4, 0), "Apellidos y nombre o razón social del declarante");
        EXPECT_EQ(celda(4, 1), "40");
        // The value is shown at its full length, blanks included: 17 letters and 23 blanks make
        // the 40 of the length column.
        EXPECT_EQ(celda(4, 2), "TALLERES URIBE SA" + std::string(23, ' '));
        EXPECT_EQ(celda(18, 0), "");  // ORIGEN_FIC is hidden
        // A hidden field keeps its row and its length, so the lengths in the grid can still be
        // added up to the record's 250. Only its name and value are left blank.
        EXPECT_EQ(celda(18, 1), "1");
        EXPECT_EQ(celda(18, 2), "");
        // One picture is enough, so the grid is shown only in the first language. The checks above
        // read it without showing it.
        if (idioma == "C") {
            grid.show();
            testing_support::processEvents(50);
            testing_support::saveScreenshot(grid, entorno.carpeta.file("grid.png"));
            if (const char* destino = std::getenv("TELVO_SCREENSHOTS"))
                fs::copy_file(entorno.carpeta.file("grid.png"), fs::path(destino) / "grid.png",
                              fs::copy_options::overwrite_existing);
        }
    }
}

TEST_F(VentanaVisor, TheListingPrintsAHeadingAtEachFormatChangeIndentedByTheFormatNumber) {
    const std::string colectiva = entorno.carpeta.file("colectiva.txt");
    escribir(colectiva, entorno.colectiva());
    F_PANTALLA_VISOR ventana(*entorno.visor);
    ASSERT_TRUE(ventana.AbrirFichero(colectiva));
    const std::string pdf = entorno.carpeta.file("listado.pdf");
    // The printer is shared by the whole program, so its target file is set before the click that
    // prints.
    print::printer().setPdfFile(pdf);
    ventana.cmd_Click(2);
    ASSERT_TRUE(fs::exists(pdf));
    if (const char* destino = std::getenv("TELVO_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(destino) / "listado.pdf", fs::copy_options::overwrite_existing);
    EXPECT_EQ(print::printer().orientation(), 2);
    std::vector<double> margenes;  // x of each heading's first word
    std::vector<std::string> lineas;
    // The word stands once in each heading, so collecting its positions both counts the headings
    // and measures their indents.
    for (const auto& palabra : testing_support::pdfWords(pdf))
        if (palabra.text == "Mod") margenes.push_back(palabra.xMin);
    // Formats 0, 1, 2, 1, 2: a heading each.
    ASSERT_EQ(margenes.size(), 5u);
    EXPECT_GT(margenes[1], margenes[0]);
    // The step from format 1 to 2 must equal the step from 0 to 1, within half a unit for rounding
    // in the PDF. The second declarant then returns exactly to the indent of the first.
    EXPECT_NEAR(margenes[2] - margenes[1], margenes[1] - margenes[0], 0.5);
    EXPECT_DOUBLE_EQ(margenes[3], margenes[1]);
    const std::string texto = testing_support::pdfText(pdf);
    // The amounts are stored as digits without a comma: 1234567 prints as 12.345,67 and 12345 as
    // 123,45.
    EXPECT_NE(texto.find("12.345,67"), std::string::npos);  // IMP_TOT_PER_IMPORTE
    EXPECT_NE(texto.find("123,45"), std::string::npos);     // IMP_PERC_INT
    EXPECT_NE(texto.find("ETXEBERRIA JON"), std::string::npos);
    EXPECT_NE(texto.find("ASESORIA ÑANDU SL"), std::string::npos);

    // Without a file of its own the listing is named after the window and the file it lists,
    // and the user is told where it went.
    const fs::path salida = entorno.carpeta.path() / "impresos";
    print::printer().setOutputFolder(salida);
    const fs::path nombrado = salida / "Visor de ficheros de presentación - colectiva.txt.pdf";
    dialogos->expectMessage("El documento se ha guardado en el fichero '" + nombrado.string() + "'.");
    ventana.cmd_Click(2);
    // The folder is cleared because the shared printer outlives this test, and the folder is
    // deleted with it.
    print::printer().setOutputFolder({});
    EXPECT_TRUE(fs::exists(nombrado));
}

TEST_F(VentanaVisor, WhileAFileLoadsTheWindowWillNotCloseAndCancelKeepsTheNodesSoFar) {
    const std::string colectiva = entorno.carpeta.file("colectiva.txt");
    escribir(colectiva, entorno.colectiva());
    F_PANTALLA_VISOR ventana(*entorno.visor);
    ventana.show();
    testing_support::processEvents(50);
    // It starts false and is set only inside the timer, so the test also fails if the load never
    // lets events run.
    bool abiertaTrasCerrar = false;
    // The timer is armed before the load and fires when AbrirFichero processes events, so the
    // lambda acts on the window in the middle of the load. All it captures by reference is still
    // alive then.
    QTimer::singleShot(0, &ventana, [&] {
        ventana.close();
        QTest::keyClick(ventana.arbol(), Qt::Key_Escape);  // Esc is refused as the close is
        abiertaTrasCerrar = ventana.booActivo && ventana.isVisible();
        // While the load runs the buttons are disabled, so that a second load or a listing cannot
        // start on a half-built tree.
        for (QPushButton* boton : ventana.findChildren<QPushButton*>("cmd")) EXPECT_FALSE(boton->isEnabled());
        // Sets the same flag as the cancel button of the progress window. The load looks at it
        // between steps and stops.
        if (auto* avance = ventana.findChild<F_AVANCE*>()) avance->booCancelarPulsado = true;
    });
    // A cancelled load counts as a success, unlike one stopped by a record that cannot be hung.
    ASSERT_TRUE(ventana.AbrirFichero(colectiva));
    EXPECT_TRUE(abiertaTrasCerrar);
    EXPECT_EQ(ventana.arbol()->topLevelItemCount(), 0);  // cancelled as the progress window showed
    const auto botones = ventana.findChildren<QPushButton*>("cmd");
    // The four buttons share the object name cmd, so one search finds them all. They must be
    // enabled again after a cancel too, and the window must then agree to close.
    ASSERT_EQ(botones.size(), 4);
    for (QPushButton* boton : botones) EXPECT_TRUE(boton->isEnabled());
    ventana.close();
    EXPECT_FALSE(ventana.booActivo);
}
