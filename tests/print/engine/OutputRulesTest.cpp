// Listing pages, the value-drawing policy of "#", the development stamp, the page list
// dialog and the print log.
#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "print/engine/B_Impresion.h"
#include "print/engine/F_LISTA_PAGINAS.h"
#include "print/packed/clsB64.h"
#include "support/PdfInspection.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace engine_tests {
namespace {

class OutputRulesTest : public EngineFixture {};

TEST_F(OutputRulesTest, ListingPagesTakeTheirRowsFromTheFront) {
    // Gives P2 a field for counter 10, tied to no list, so each listing row prints one field
    // there. It has to be added before origen() loads the page.
    ejecutar("INSERT INTO MI_DEFIMP_CAMPOS VALUES ('DOC','P2',1000,3000,10,9,'T','I','S','S','','','','')");
    auto pi = origen();
    auto salida = pi->objProcesadorImpresion_ModoFichero("I", "", true);
    // A copy of the rows, taken while the temporary list data still exists. The listing removes
    // from it what it prints, so it ends up empty.
    FilasLista filas = *datosLista(25)["L1"].DATOS;
    // Ten rows to a page, 240 twips apart: 25 rows give sheets of 10, 10 and 5.
    salida->MAC_ImprimirListado(datosPagina(), filas, "P2", 10, "Listado", 240);
    salida->FinalizarDocumento();
    EXPECT_TRUE(filas.empty());
    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(salida->strFicheroDOC(), cabecera);
    ASSERT_EQ(indice->size(), 3u);
    // The page's own field and ten rows make 11; on the last sheet it is 1 + 5 = 6.
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto((*indice)[0], "NUM_CAMPOS"), "11");
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto((*indice)[2], "NUM_CAMPOS"), "6");
    const auto primera = B_FUN_IMAGEN::colCargarPagina_PorIndice(salida->strFicheroDOC(), (*indice)[0]);
    // Entry 0 is the page's own field, so entry 3 is row 3, at 3000 + 2 * 240 = 3480.
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(primera->CAMPOS[3], "VALOR"), "FILA3    ");
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(primera->CAMPOS[3], "PY"), "3480");
    pi->DestruirCarpetasTemporales();
}

TEST_F(OutputRulesTest, HashSignIsAnApostropheUnlessTheProgramKeepsIt) {
    struct Caso {
        print_engine::HashSign politica;
        const char* impreso;
        const char* fichero;
    };
    for (const Caso& caso : {Caso{print_engine::HashSign::AsApostrophe, "O'NEIL", "apostrofo"},
                             Caso{print_engine::HashSign::AsIs, "O#NEIL", "almohadilla"}}) {
        auto pi = origen();
        // Set on the origin before the printing processor is made from it, which is how the policy
        // reaches the output.
        pi->almohadilla = caso.politica;
        print::printer().setPdfFile(pdf(caso.fichero));
        auto salida = pi->objProcesadorImpresion_ModoImpresion("PDF");
        DatosImpresion datos = datosPagina();
        datos["K_2"] = "O#NEIL";
        salida->ImprimirPagina(datos, "P2", "", false);
        salida->FinalizarDocumento();
        EXPECT_NE(testing_support::pdfText(pdf(caso.fichero)).find(caso.impreso), std::string::npos) << caso.impreso;
    }
}

TEST_F(OutputRulesTest, DevelopmentBuildsStampEveryPrintedPage) {
    auto pi = std::make_unique<ClsProcesadorImpresion>();
    // Differs from origen() in the last number, 1 instead of 0, which turns development mode on.
    ASSERT_TRUE(pi->booIniciar(*base_, "C", "DOC", carpetaFondos(), "KQ", 1, 0, 1, "MI_DEFIMP_DOCUMENTOS",
                               "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS", "MI_DEFIMP_LISTAS", "MI_MENSAJES_PROIMP"));
    EXPECT_TRUE(pi->booDesarrollo());
    print::printer().setPdfFile(pdf("desarrollo"));
    auto salida = pi->objProcesadorImpresion_ModoImpresion("PDF");
    salida->ImprimirPagina(datosPagina(), "P2", "", false);
    salida->FinalizarDocumento();
    EXPECT_EQ(testing_support::pdfImageEncodings(pdf("desarrollo")).size(), 6u);  // three pictures and their masks
    // The stamp starts at the left edge of the paper.
    const auto sello = testing_support::pdfWord(pdf("desarrollo"), "Ejemplar");
    EXPECT_NEAR(sello.xMin, 0, 1.0);
}

TEST_F(OutputRulesTest, StampOnAPictureSurfaceSitsWhereItDoesOnPaper) {
    auto pi = origen();
    // The surface is an A4 page in twips and receives the stamp alone, without fields or
    // background.
    print::PageRecorder superficie(QSizeF(11906, 16838));
    B_Impresion::ImprimirMarcarEjemplarNoValido(*pi, superficie, pi->picEjemplarNoValido());
    const print::PageImage imagen = superficie.finish();
    {
        // Writer and painter end with this block, so the PDF is complete before it is inspected.
        // The resolution of 1440 makes a device unit equal to a twip.
        QPdfWriter writer(QString::fromStdString(pdf("sello")));
        writer.setResolution(1440);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        imagen.replay(painter);
    }
    // The same number of pictures and masks as on the printed page with the stamp.
    EXPECT_EQ(testing_support::pdfImageEncodings(pdf("sello")).size(), 6u);
    const auto palabra = testing_support::pdfWord(pdf("sello"), "Ejemplar");
    EXPECT_NEAR(palabra.xMin, 0, 1.0);
    // The text begins 40 twips above the top edge, that is, 2 points outside the page.
    EXPECT_NEAR(palabra.yMin, -40 / 20.0, 1.5);
}

// "Page size" lines of pdfinfo, one per page.
std::vector<std::string> tamanosPagina(const std::string& pdf) {
    std::vector<std::string> tamanos;
    // Needs pdfinfo on the path. If it cannot run, its error output is dropped and the list comes
    // back empty, which the callers' size check reports. The path is put in single quotes and must
    // contain none; pages after the 99th are not listed.
    FILE* salida = popen(("pdfinfo -f 1 -l 99 '" + pdf + "' 2>/dev/null").c_str(), "r");
    char linea[512];
    // Both conditions are needed: the line with the number of pages also begins with "Page", and
    // the line with the file size also contains "size:".
    while (salida && fgets(linea, sizeof linea, salida))
        if (std::string texto = linea; texto.find("size:") != std::string::npos && texto.rfind("Page", 0) == 0)
            tamanos.push_back(texto.substr(texto.find(':') + 1));
    if (salida) pclose(salida);
    return tamanos;
}

TEST_F(OutputRulesTest, StoredPagesKeepTheirOwnOrientation) {
    // The lower-case letter has to be accepted as landscape. P2 is printed before and after the
    // portrait P1, so the orientation must change in both directions within one job.
    ejecutar("UPDATE MI_DEFIMP_PAGINAS SET ORIENTACION = 'h' WHERE ID_PAGINA = 'P2'");
    auto pi = origen();
    auto salida = pi->objProcesadorImpresion_ModoFichero("A", "", true);
    salida->ImprimirPagina(datosPagina(), "P2", "", false);
    const DatosImpresionListas listas = datosLista(2);
    salida->ImprimirPagina(datosPagina(), "P1", "", false, &listas);
    salida->ImprimirPagina(datosPagina(), "P2", "", false);
    salida->FinalizarDocumento();
    print::printer().setPdfFile(pdf("orientaciones"));
    ASSERT_TRUE(pi->booImprimir_DocFichero(salida->strFicheroDOC(), "PDF", true));
    const auto tamanos = tamanosPagina(pdf("orientaciones"));
    ASSERT_EQ(tamanos.size(), 3u);
    // A4 measures 595 by 842 points, so the width comes first as 842 on the landscape sheets.
    EXPECT_NE(tamanos[0].find("842 x 595"), std::string::npos) << tamanos[0];
    EXPECT_NE(tamanos[1].find("595 x 842"), std::string::npos) << tamanos[1];
    EXPECT_NE(tamanos[2].find("842 x 595"), std::string::npos) << tamanos[2];
    pi->DestruirCarpetasTemporales();
}

TEST_F(OutputRulesTest, ASecondHeaderStopsTheFile) {
    auto pi = origen();
    auto salida = pi->objProcesadorImpresion_ModoFichero("A", "", true);
    salida->ImprimirPagina(datosPagina(), "P2", "", false);
    salida->FinalizarDocumento();
    const std::string contenido = os::readFile(salida->strFicheroDOC());
    // The header is the first line, and the + 2 takes its line end along; writing it before the
    // whole content doubles it. Binary mode keeps the line ends as they were read, and the unnamed
    // stream closes at the end of the statement, before the file is printed.
    std::ofstream(salida->strFicheroDOC(), std::ios::binary) << contenido.substr(0, contenido.find("\r\n") + 2)
                                                            << contenido;
    dialogos_->expectMessage("El archivo contiene 2 registros de tipo 'DOC '.");
    print::printer().setPdfFile(pdf("dos_cabeceras"));
    EXPECT_FALSE(pi->booImprimir_DocFichero(salida->strFicheroDOC(), "PDF", true));
    EXPECT_FALSE(print::printer().documentOpen());
    pi->DestruirCarpetasTemporales();
}

TEST_F(OutputRulesTest, PageListSelectsAndTicks) {
    B_FUN_IMAGEN::IndicePaginas indice;
    // Sheet numbers are ten times the position, so the checks can tell a position from the number
    // shown.
    for (int i = 1; i <= 12; ++i) {
        auto entrada = B_FUN_IMAGEN::colPropiedadesPAG();
        entrada["NUM_HOJA"].VALOR = std::to_string(i * 10);
        entrada["DESCRIPCION"].VALOR = "Hoja " + std::to_string(i);
        indice.push_back(std::move(entrada));
    }
    auto pi = origen();
    {
        F_LISTA_PAGINAS lista;
        lista.objGesMensajes = pi->objGesMensajes();
        lista.colPaginas = &indice;
        // The selection is a position counted from 1: 7 is item 6 of the tree, whose sheet number
        // is 70.
        lista.lngPaginaSeleccionada = 7;
        lista.show();
        testing_support::processEvents();
        EXPECT_EQ(lista.windowTitle().toStdString(), "Páginas del documento");
        std::filesystem::create_directories(std::filesystem::path(TELVO_DATA_DIR).parent_path() / "forms-review");
        testing_support::saveScreenshot(
            lista, (std::filesystem::path(TELVO_DATA_DIR).parent_path() / "forms-review" / "pages.png").string());
        EXPECT_EQ(lista.lvPaginas()->topLevelItemCount(), 12);
        EXPECT_EQ(lista.lvPaginas()->headerItem()->text(1).toStdString(), "Hoja");
        EXPECT_EQ(lista.lvPaginas()->topLevelItem(6)->text(1).toStdString(), "70");
        lista.cmd(0)->click();
        EXPECT_TRUE(lista.booAceptar);
        EXPECT_EQ(lista.lngPaginaSeleccionada, 7);
    }
    {
        F_LISTA_PAGINAS lista;
        lista.objGesMensajes = pi->objGesMensajes();
        lista.colPaginas = &indice;
        lista.booModoSeleccion = true;
        lista.strTituloAlternativo = "Elegir";
        lista.show();
        testing_support::processEvents();
        EXPECT_EQ(lista.windowTitle().toStdString(), "Elegir");
        dialogos_->expectMessage("Debe marcar al menos una página.");
        // Accepting with nothing ticked shows the notice and leaves the dialog unaccepted; it can
        // be used further, as the next click shows.
        lista.cmd(0)->click();
        EXPECT_FALSE(lista.booAceptar);
        // Ticked out of order by index from 0; the result comes back in ascending order and
        // counted from 1: 8, 1, 6 become 2, 7, 9.
        for (int fila : {8, 1, 6}) lista.lvPaginas()->topLevelItem(fila)->setCheckState(0, Qt::Checked);
        lista.cmd(0)->click();
        EXPECT_TRUE(lista.booAceptar);
        EXPECT_EQ(lista.colPaginasSeleccionadas, (std::vector<long>{2, 7, 9}));
    }
}

TEST_F(OutputRulesTest, PrintLogKeepsLinesOnlyWhileSwitchedOnAndSavesThemCoded) {
    B_FUN_IMAGEN::Log log;
    // The switch is global, so it is turned off again before the first ASSERT that follows, and a
    // failed check cannot leave it on for other tests.
    B_FUN_IMAGEN::booLogActivoGlobal = false;
    B_FUN_IMAGEN::AgregarLogInfo("nada", "booCargar", log);
    // While the switch is off a line is dropped and the log is not even created.
    EXPECT_FALSE(log.has_value());
    B_FUN_IMAGEN::booLogActivoGlobal = true;
    // The kind of line is trimmed and put in upper case: " inf " is stored as [INF].
    B_FUN_IMAGEN::AgregarLineaLog("uno", " inf ", "booCargar", log);
    B_FUN_IMAGEN::AgregarLogError("dos", "booCargar", log, true);
    // An empty list of errors adds no line, so the log keeps two.
    B_FUN_IMAGEN::AgregarErroresLog("FTP", {}, log);
    B_FUN_IMAGEN::booLogActivoGlobal = false;
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(*log, (std::vector<std::string>{"[INF]:[booCargar]:uno", "[ERR]:[booCargar]:[EJEC]:dos"}));
    // Saving works with the switch already off, and the file takes the given name with .LOG added.
    B_FUN_IMAGEN::GuardarLog(log, "QVD-LOAD", carpeta_.path().string());
    clsB64 coder;
    ASSERT_TRUE(coder.booDecodificarFichero(carpeta_.file("QVD-LOAD.LOG"), carpeta_.file("claro.txt")));
    // Once decoded, each line ends in a carriage return and line feed, the last one included.
    EXPECT_EQ(os::readFile(carpeta_.file("claro.txt")), "[INF]:[booCargar]:uno\r\n[ERR]:[booCargar]:[EJEC]:dos\r\n");
}

}  // namespace
}  // namespace engine_tests
