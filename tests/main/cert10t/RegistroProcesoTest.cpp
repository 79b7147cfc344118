// The log of a form-10T batch: numbered lines completed with each recipient's result, the
// exit button after a run with a failure, and the window closed only through Cerrar.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <filesystem>

#include "main/cert10t/F_PROCESO10T.h"
#include "platform/qtui/MdiMainWindow.h"
#include "support/main/EntornoModelo.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

// Drives the batch log through the calls a run makes. Mostrar puts it on screen, inside a main
// window or on its own; then each Agregar10T adds a line that the following AsignarValidacion
// completes with its result. One false result sets booMarcaError, and FinValidacion enables the
// exit button when that mark is set, after which EsperarCierre holds the caller until the button
// is clicked. With no failure the caller ends the log itself with Cerrar. Every test gets a new
// log from the fixture, so neither marks nor lines carry over.
class RegistroProceso : public ::testing::Test {
protected:
    // The application object has to exist before the first widget is constructed, so log is made
    // in the body and not in an initialiser.
    RegistroProceso() {
        testing_support::qtApplication();
        log = std::make_unique<F_PROCESO10T>(e.mensajes);
    }

    std::vector<std::string> lineas() {
        std::vector<std::string> l;
        for (int i = 0; i < log->lst10T->count(); ++i) l.push_back(log->lst10T->item(i)->text().toStdString());
        return l;
    }

    // Declared before log and so destroyed after it, because log is built on its mensajes.
    modelo_test::EntornoModelo e;
    std::unique_ptr<F_PROCESO10T> log;
};

TEST_F(RegistroProceso, ARunWithAFailureWaitsForTheExitButton) {
    qtui::MdiMainWindow principal;
    principal.resize(900, 650);
    principal.show();
    log->Mostrar(&principal);
    EXPECT_TRUE(log->booActivo);
    EXPECT_TRUE(principal.mdiArea().subWindowList().front()->isMaximized());
    EXPECT_FALSE(log->cmdSalir->isEnabled());
    log->Agregar10T("GARCIA LOPEZ ANE");
    log->AsignarValidacion(true);
    // The outer spaces are dropped before the fill is worked out: 13 characters remain and 27
    // spaces bring the name to 40.
    log->Agregar10T("  O'NEILL MIKEL ");
    log->AsignarValidacion(false);
    log->Agregar10T("EMPRESA");
    log->AsignarValidacion(true);
    const std::string relleno = std::string(40 - 16, ' ');
    EXPECT_EQ(lineas(), (std::vector<std::string>{
                            "0001.GARCIA LOPEZ ANE" + relleno + " ... Validación correcta.",
                            "0002.O'NEILL MIKEL" + std::string(40 - 13, ' ') + " ... Con errores.",
                            "0003.EMPRESA" + std::string(33, ' ') + " ... Validación correcta."}));
    EXPECT_EQ(log->lst10T->currentRow(), 2);
    testing_support::processEvents();
    EXPECT_EQ(log->lst10T->horizontalScrollBar()->maximum(), 0) << "every line is read whole";
    EXPECT_TRUE(log->booMarcaError);
    log->FinValidacion();
    EXPECT_TRUE(log->cmdSalir->isEnabled());
    testing_support::saveScreenshot(principal, (std::filesystem::temp_directory_path() / "F_PROCESO10T.png").string());

    // Closing the child frame is refused: only the exit button unloads the log.
    principal.mdiArea().subWindowList().front()->close();
    EXPECT_TRUE(log->booActivo);
    // The click is queued first because EsperarCierre does not return until the log is closed; a
    // click written after it would never be reached.
    QTimer::singleShot(150, log->cmdSalir, &QPushButton::click);
    log->EsperarCierre();
    EXPECT_FALSE(log->booActivo);
    EXPECT_TRUE(principal.mdiArea().subWindowList().isEmpty());
}

TEST_F(RegistroProceso, ARunWithoutFailuresIsClosedByTheBatch) {
    // The language goes in before Mostrar, since the caption is checked right after it; with none
    // set the button reads "&Salir".
    log->strIdioma = "E";
    log->Mostrar(nullptr);
    EXPECT_EQ(log->cmdSalir->text().toStdString(), "&Irten");
    log->Agregar10T("GARCIA LOPEZ ANE");
    log->AsignarValidacion(true);
    log->FinValidacion();
    EXPECT_FALSE(log->booMarcaError);
    EXPECT_FALSE(log->cmdSalir->isEnabled());
    // The result starts at position 45: 5 for "0001." and 40 for the filled name. substr counts
    // bytes, which works here because the name is plain ASCII.
    EXPECT_EQ(lineas().back().substr(45), " ... Balidazio zuzena.");
    log->Cerrar();
    EXPECT_FALSE(log->booActivo);
    EXPECT_FALSE(log->isVisible());
}

// What the screen holds of a control: nothing else lets the window repaint before the batch
// goes on, and a print module that it starts keeps the program from repainting until it ends.
QImage enPantalla(QWidget& control) {
    // The grab goes through the top-level window's handle, so the control's corner is translated
    // into that window's coordinates. Asking the control for its own winId would turn it into a
    // native window.
    const QPoint origen = control.mapTo(control.window(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(control.window()->winId(), origen.x(), origen.y(), control.width(), control.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(RegistroProceso, EachLineIsOnTheScreenAsSoonAsItIsAddedAndWhenItIsCompleted) {
    qtui::MdiMainWindow principal;
    principal.resize(900, 650);
    principal.show();
    testing_support::processEvents(50);
    log->strIdioma = "E";
    log->Mostrar(&principal);
    QListWidget& lista = *log->lst10T;
    // grab() paints the list afresh, so equality means the screen already shows the current
    // content. Both images take the same format because QImage compares unequal when formats
    // differ. No events are processed between adding a line and comparing, as that would hide a
    // missing repaint.
    const auto comoEnLaLista = [&] { return enPantalla(lista) == lista.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    for (int i = 1; i <= 40 && !HasFailure(); ++i) {
        log->Agregar10T("PERCEPTOR " + std::to_string(i));
        EXPECT_TRUE(comoEnLaLista()) << "line " << i << " added";
        log->AsignarValidacion(i != 7);
        EXPECT_TRUE(comoEnLaLista()) << "line " << i << " completed";
    }
    EXPECT_EQ(lineas().back().substr(45), " ... Balidazio zuzena.");
    EXPECT_EQ(lista.verticalScrollBar()->value(), lista.verticalScrollBar()->maximum()) << "the last line in view";
    log->Cerrar();
}

TEST_F(RegistroProceso, LongNamesAreNeverCutAndNumbersNeverLoseDigits) {
    log->Mostrar(nullptr);
    EXPECT_EQ(log->cmdSalir->text().toStdString(), "&Salir");
    // A result on an empty log changes no line but still marks the failure.
    log->AsignarValidacion(false);
    EXPECT_TRUE(log->booMarcaError);
    EXPECT_EQ(log->lst10T->count(), 0);
    // 6 characters and 39 more make 45, five over the fill width, so the line is longer than the
    // others and gets no fill.
    const std::string cuarenta(40, 'N'), cuarentaYCinco = "ÑANDÚ " + std::string(39, 'X');
    log->Agregar10T(cuarenta);
    log->Agregar10T(cuarentaYCinco);
    EXPECT_EQ(lineas()[0], "0001." + cuarenta + " ...");
    EXPECT_EQ(lineas()[1], "0002." + cuarentaYCinco + " ...");
    // Characters, not bytes, make up the fill.
    log->Agregar10T("ÑANDÚ");
    EXPECT_EQ(lineas()[2], "0003.ÑANDÚ" + std::string(35, ' ') + " ...");
    while (log->lst10T->count() < 10000) log->lst10T->addItem("x");
    // The filler rows went straight into the list, so 10001 shows that the number comes from the
    // list's row count and not from a tally of Agregar10T calls, which would give 4.
    log->Agregar10T("A");
    EXPECT_EQ(lineas().back().substr(0, 7), "10001.A");
    log->Cerrar();
}

}  // namespace
