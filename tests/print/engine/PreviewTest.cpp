// The preview window offscreen, its draft printing with the not-valid-copy stamp, and the
// draft options dialog.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "EngineFixture.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "print/engine/F_OPCIMP.h"
#include "print/engine/F_PREVIEW.h"
#include "support/PdfInspection.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace engine_tests {
namespace {

namespace fs = std::filesystem;

// Drives the preview window without a user. The Preview_Modo calls do not return until the window
// has gone, so a test first leaves a step with a polling timer and then makes the call. The step
// runs inside that wait, on the window found among the visible top-level widgets, and has to close
// or hide it to let the call return. The outcome is read afterwards, from the bool passed by
// reference or from the PDF jobs written. The options dialog is tested both from the preview and
// on its own.
F_PREVIEW* ventanaAbierta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = dynamic_cast<F_PREVIEW*>(w); preview && preview->isVisible()) return preview;
    return nullptr;
}

class PreviewTest : public EngineFixture {
protected:
    // Records four pages: P1 with 35 list rows takes three, the sheet and its annexes, and P2
    // takes one. The document has to be finished here, before a test asks for its preview.
    PreviewTest() {
        pi_ = origen();
        salida_ = pi_->objProcesadorImpresion_ModoFichero("A", "12345678Z", true);
        const DatosImpresionListas listas = datosLista(35);
        salida_->booImprimirPagina_y_Anexos("P1", datosPagina(), &listas, false);
        salida_->ImprimirPagina(datosPagina(), "P2", "", false);
        salida_->FinalizarDocumento();
    }
    // The body runs before the members are destroyed, so pi_ can still be used to remove the
    // folders.
    ~PreviewTest() override { pi_->DestruirCarpetasTemporales(); }

    // Runs `paso` with the window once it is showing its first page.
    static void cuandoSeMuestre(std::function<void(F_PREVIEW&)> paso) {
        auto* temporizador = new QTimer;
        // Both captures are copies because this function returns long before the timer fires.
        QObject::connect(temporizador, &QTimer::timeout, [temporizador, paso] {
            F_PREVIEW* ventana = ventanaAbierta();
            // A visible window with page 0 has not shown a page yet, so the timer tries again 20
            // ms later.
            if (!ventana || ventana->paginaActual() == 0) return;
            // Stopped before the step runs, since a step that opens a dialog starts another event
            // loop in which the timer would fire again. The timer is inside its own signal here,
            // so its deletion is put off.
            temporizador->stop();
            temporizador->deleteLater();
            paso(*ventana);
        });
        temporizador->start(20);
    }

    // Declared before salida_, and so destroyed after the output object it created.
    std::unique_ptr<ClsProcesadorImpresion> pi_;
    std::unique_ptr<ClsProcesadorImpresion> salida_;
};

TEST_F(PreviewTest, DeclarationModePagesAndHandsBackTheFirstCommand) {
    cuandoSeMuestre([](F_PREVIEW& ventana) {
        EXPECT_EQ(ventana.windowTitle().toStdString(), "Previsualización");
        EXPECT_EQ(ventana.cmd(0)->text().toStdString(), "OBTENER DECLARACIÓN");
        EXPECT_EQ(ventana.cmd(1)->text().toStdString(), "CANCELAR");
        EXPECT_TRUE(ventana.cmdPaginacion(4)->isHidden());
        EXPECT_EQ(ventana.txtPagina()->text().toStdString(), "1 / 4");
        EXPECT_FALSE(ventana.cmdPaginacion(0)->isEnabled());
        EXPECT_TRUE(ventana.cmdPaginacion(3)->isEnabled());
        EXPECT_EQ(ventana.lblDescripcionHoja()->text().toStdString(), "Primera");
        EXPECT_EQ(ventana.cmdPaginacion(2)->toolTip().toStdString(), "Página siguiente");
        fs::create_directories(fs::path(TELVO_DATA_DIR).parent_path() / "forms-review");
        testing_support::saveScreenshot(
            ventana, (fs::path(TELVO_DATA_DIR).parent_path() / "forms-review" / "preview.png").string());
        // sendEvent delivers the key before it returns, so the page can be checked on the next
        // line. The moves go 1, 2 with PageDown, 4 with the last-page button and 3 by typing.
        QKeyEvent avance(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(ventana.txtPagina(), &avance);
        EXPECT_EQ(ventana.paginaActual(), 2);
        // Page 2 is the first annex of sheet 1, so the sheet label differs from the page position.
        EXPECT_EQ(ventana.lblNumHoja()->text().toStdString(), "1A");
        ventana.cmdPaginacion(3)->click();
        EXPECT_EQ(ventana.paginaActual(), 4);
        EXPECT_FALSE(ventana.cmdPaginacion(2)->isEnabled());
        ventana.txtPagina()->setText("3 / 4");
        QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ventana.txtPagina(), &intro);
        EXPECT_EQ(ventana.paginaActual(), 3);
        // Accepting also ends the wait, which lets Preview_ModoDeclaracion below return.
        ventana.cmd(0)->click();
    });
    bool solicitada = false;
    salida_->Preview_ModoDeclaracion("12345678Z", "C", "", solicitada);
    EXPECT_TRUE(solicitada);
    EXPECT_EQ(ventanaAbierta(), nullptr);
}

TEST_F(PreviewTest, ClosingTheWindowAnyWayEndsTheWaitWithoutAChoice) {
    cuandoSeMuestre([](F_PREVIEW& ventana) { ventana.close(); });
    // Starts as true so that the false checked below must have been written by the call.
    bool solicitada = true;
    salida_->Preview_ModoLibre("C", "", solicitada);
    EXPECT_FALSE(solicitada);

    // Hiding sends no close event, yet it has to end the wait as well.
    cuandoSeMuestre([](F_PREVIEW& ventana) { ventana.hide(); });
    salida_->Preview_ModoDeclaracion("X", "C", "", solicitada);
    EXPECT_FALSE(solicitada);
}

TEST_F(PreviewTest, PreviewNeedsAFinishedFileModeDocument) {
    bool solicitada = true;
    pi_->Preview_ModoDeclaracion("", "C", "", solicitada);  // the origin has no output mode
    EXPECT_FALSE(solicitada);
    // The document is finished but its file is gone, which brings up the message instead of the
    // window. No step is left with the timer because no window is expected.
    fs::remove(salida_->strFicheroDOC());
    dialogos_->expectMessage("Antes de previsualizar debe realizar la impresión a fichero.");
    salida_->Preview_ModoDeclaracion("", "C", "", solicitada);
    EXPECT_FALSE(solicitada);
}

TEST_F(PreviewTest, DraftCopiesAreCollatedStampedAndMarked) {
    const fs::path salidaPdf = carpeta_.path() / "borradores";
    fs::create_directories(salidaPdf);
    print::printer().setOutputFolder(salidaPdf);
    cuandoSeMuestre([](F_PREVIEW& ventana) {
        // Prepared before the click on the print button, because that click does not return until
        // the options dialog has closed.
        auto opciones = testing_support::NextModalWindow::act([](QWidget& w) {
            auto& dialogo = dynamic_cast<F_OPCIMP&>(w);
            dialogo.txtCopias()->setText("2");
            // Choosing this option is what enables the range box filled in below.
            dialogo.optOpciones(2)->click();
            EXPECT_TRUE(dialogo.txtRango()->isEnabled());
            // The order typed is the order printed: with two copies, "4, 1" gives 4, 1, 4, 1 and
            // not 4, 4, 1, 1.
            dialogo.txtRango()->setText("4, 1");
            dialogo.cmd(0)->click();
        });
        ventana.cmdPaginacion(4)->click();
        EXPECT_TRUE(opciones.done());
        ventana.cmd(1)->click();
    });
    dialogos_->expectMessage("Los documentos se han guardado en estos ficheros:");  // the four jobs at once
    salida_->Preview_ModoBorrador("12345678z ", "C", "");
    // The printer is shared by the whole program, so the folder is cleared for the tests that
    // follow.
    print::printer().setOutputFolder({});
    std::vector<std::string> trabajos;
    for (const auto& entrada : fs::directory_iterator(salidaPdf)) trabajos.push_back(entrada.path().string());
    ASSERT_EQ(trabajos.size(), 4u);  // page 4, page 1, page 4, page 1: one job each
    // A directory is read in no fixed order. Sorted, "Documento (2).pdf" comes before
    // "Documento.pdf" because a blank sorts before a dot, so the second job is at index 0.
    std::sort(trabajos.begin(), trabajos.end());
    const std::string& primeraP1 = trabajos[0];  // "Documento (2).pdf": page 1 of the first copy
    // The watermark three times, each picture with its mask.
    EXPECT_EQ(testing_support::pdfImageEncodings(primeraP1).size(), 6u);
    const std::string texto = testing_support::pdfText(primeraP1);
    EXPECT_NE(texto.find("BORRADOR"), std::string::npos);
    // The document was made for 12345678Z and the preview asked with "12345678z ", so the number
    // has to stay out of the draft despite the other case and the trailing blank.
    EXPECT_EQ(texto.find("12345678Z"), std::string::npos);
    EXPECT_NE(texto.find("Ejemplar no válido para su presentación"), std::string::npos);
    const auto sello = testing_support::pdfWord(primeraP1, "Ejemplar");
    EXPECT_NEAR(sello.xMin, 0, 1.0);
}

// The page limits must be set before a range is read, as they decide that 0 and 13 are refused.
TEST_F(PreviewTest, OptionsDialogReadsPageRangesAndRefusesNoCopies) {
    F_OPCIMP dialogo;
    dialogo.objGestorMensajes = pi_->objGesMensajes();
    dialogo.lngPaginaMin = 1;
    dialogo.lngPaginaMax = 12;
    struct Caso {
        const char* texto;
        std::vector<long> paginas;
    };
    // Order and repeats are kept: "1, 5, 4-8" holds page 5 twice. Each call starts a new list,
    // since one dialog reads all the cases. A trailing comma, or a dash after a complete range, is
    // ignored.
    for (const Caso& caso : {Caso{"1, 5, 4-8", {1, 5, 4, 5, 6, 7, 8}}, Caso{"3,", {3}}, Caso{"2 - 4", {2, 3, 4}},
                             Caso{"1-3-", {1, 2, 3}}})
        EXPECT_TRUE(dialogo.booAgregarIntervalo(caso.texto) && dialogo.colPaginas == caso.paginas) << caso.texto;
    // Refused are a descending range, a missing end, an empty item between commas, a page outside
    // 1 to 12, text that is no number and an empty string.
    for (const char* malo : {"8-4", "4-", "-3", "1,,3", "0", "13", "2-13", "x", ""})
        EXPECT_FALSE(dialogo.booAgregarIntervalo(malo)) << malo;

    dialogo.show();
    testing_support::processEvents();
    EXPECT_EQ(dialogo.windowTitle().toStdString(), "Opciones de impresión de BORRADORES");
    testing_support::saveScreenshot(dialogo,
                                    (fs::path(TELVO_DATA_DIR).parent_path() / "forms-review" / "options.png").string());
    EXPECT_TRUE(dialogo.cmd(0)->isEnabled());
    dialogo.txtCopias()->setText("0");
    dialogos_->expectMessage("El número de copias debe ser mayor que cero.");
    dialogo.cmd(0)->click();
    // A refused value leaves the dialog open and unaccepted, so the same window can be corrected
    // and accepted below.
    EXPECT_FALSE(dialogo.booAceptar);
    EXPECT_TRUE(dialogo.isVisible());
    dialogo.txtCopias()->setText("2");
    dialogo.cmd(0)->click();
    EXPECT_TRUE(dialogo.booAceptar);
    EXPECT_EQ(dialogo.lngCopias, 2);
    EXPECT_EQ(dialogo.strImpresora, "PDF");
}

}  // namespace
}  // namespace engine_tests
