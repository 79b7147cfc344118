// The payment-method dialogs that the main program never enables, driven on their own.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QKeyEvent>

#include "EntornoPresentacion.h"
#include "filing/manager/F_AVISOFORMAPAGO.h"
#include "filing/manager/F_CAMBIARFP.h"
#include "filing/manager/F_CARTAPAGO.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "support/qt/NextModalWindow.h"

namespace {

using testing_support::NextModalWindow;

// Types the characters into the box as key presses.
void teclear(QLineEdit* caja, const QString& texto) {
    // Key events pass through the box's own input handling, which setText would not do in the same
    // way. sendEvent delivers each one before returning, so the caller can check the text at once.
    for (QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(caja, &tecla);
    }
}

// Counts how often the dialogs ask for the bank data to be stored and answers with `respuesta`.
// The account, NIF and language are read from the members it inherits.
struct GuardarPrueba : InterfazGrabDatosBanco {
    int llamadas = 0;
    bool respuesta = true;
    bool boomem_bas() override {
        ++llamadas;
        return respuesta;
    }
};

class FormaPago : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::qtApplication();
        gestor = std::make_unique<clsGesPresentacion>();
        gestor->objGrabDatosBanco = guardar;
    }
    testing_support::ScopedScriptedDialogs dialogos;
    // Shared with the manager, so the test can still inspect what the dialogs passed on after they
    // have closed.
    std::shared_ptr<GuardarPrueba> guardar = std::make_shared<GuardarPrueba>();
    std::unique_ptr<clsGesPresentacion> gestor;
};

TEST_F(FormaPago, TheChangeDialogValidatesTheAccountBeforeTheSaverStoresIt) {
    F_CAMBIARFP dialogo;
    dialogo.objGesPresentacion = gestor.get();
    dialogo.booDomiciliacion = true;
    dialogo.strNif = "11111111H";
    dialogos->expectMessage("Datos Bancarios Incorrectos").titled("Narvesko Foru Aldundia");
    // Prepared before exec(), which blocks; the function runs while the dialog is open and must
    // end by closing it.
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        auto& d = static_cast<F_CAMBIARFP&>(w);
        teclear(d.caja(0), "12a-");
        EXPECT_EQ(d.caja(0)->text().toStdString(), "12");  // letters and signs are dropped
        d.caja(1)->setText("0001");
        d.caja(2)->setText("00");
        d.caja(3)->setText("0000000001");
        // The control digits 00 do not match the account, so this press shows the scripted message
        // and the saver is not called.
        d.Pulsar(0);
        EXPECT_TRUE(w.isVisible());  // refused: the window stays
        EXPECT_EQ(guardar->llamadas, 0);
        // The first control digit covers 0012 0001: weighted 4, 8, 5, 10, 9, 7, 3, 6 the sum is 5
        // + 20 + 6 = 31, the remainder by 11 is 9, and 11 - 9 = 2. The second covers the account
        // number, whose final 1 has weight 6: 11 - 6 = 5. Together they give 25, with the entity
        // "12" counted as 0012.
        d.caja(2)->setText("25");  // 0012-0001-25-0000000001
        d.Pulsar(0);
    });
    dialogo.exec();
    EXPECT_TRUE(dialogo.booAceptar);
    EXPECT_EQ(dialogo.strEntidad, "12");  // stored as typed
    EXPECT_EQ(guardar->llamadas, 1);
    EXPECT_EQ(guardar->strEntidad, "12");
    EXPECT_EQ(guardar->strNif, "11111111H");
    // The test sets no language, so this is the one used by default.
    EXPECT_EQ(guardar->strIdioma, "C");
}

TEST_F(FormaPago, APaymentLetterReachesTheSaverWithAnEmptyAccount) {
    F_CAMBIARFP dialogo;
    dialogo.objGesPresentacion = gestor.get();
    dialogo.booDomiciliacion = true;
    dialogo.strEntidad = "2095";
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        auto& d = static_cast<F_CAMBIARFP&>(w);
        // Choosing the payment letter clears and disables the account boxes, which drops the
        // preset entity 2095.
        d.opcion(1)->setChecked(true);
        EXPECT_TRUE(d.caja(0)->text().isEmpty());
        EXPECT_FALSE(d.caja(0)->isEnabled());
        d.opcion(0)->setChecked(true);
        EXPECT_TRUE(d.caja(0)->text().isEmpty());  // not brought back
        d.opcion(1)->setChecked(true);
        // With the payment letter chosen the empty account is accepted: no message is expected and
        // the saver is called once.
        d.Pulsar(0);
    });
    dialogo.exec();
    EXPECT_TRUE(dialogo.booAceptar);
    EXPECT_FALSE(dialogo.booDomiciliacion);
    EXPECT_EQ(guardar->llamadas, 1);
    EXPECT_EQ(guardar->strCuenta, "");
}

TEST_F(FormaPago, TheNoticeShowsTheNewMethodAtOnceAndStaysOpen) {
    gestor->strIdioma = "E";
    F_AVISOFORMAPAGO aviso;
    aviso.objGesPresentacion = gestor.get();
    aviso.booDomiciliacion = false;
    std::string metodo;
    auto ventana = NextModalWindow::act([&](QWidget& w) {
        auto& a = static_cast<F_AVISOFORMAPAGO&>(w);
        EXPECT_EQ(w.windowTitle().toStdString(), "Ordainketa Mota");
        // Nested inside the outer handler because Pulsar(1) opens the change dialog on top of the
        // notice and returns only after that dialog closes. The label read next therefore shows
        // whether the notice refreshed itself straight away.
        auto cambio = NextModalWindow::act([&](QWidget& c) {
            auto& d = static_cast<F_CAMBIARFP&>(c);
            d.opcion(0)->setChecked(true);
            d.caja(0)->setText("0012");
            d.caja(1)->setText("0001");
            d.caja(2)->setText("25");
            d.caja(3)->setText("0000000001");
            d.Pulsar(0);
        });
        a.Pulsar(1);
        metodo = static_cast<QLabel*>(qtui::findControl(w, "Lbl", 1))->text().toStdString();
        a.Pulsar(2);
    });
    aviso.exec();
    EXPECT_EQ(metodo, "Banku Helbideraketa");
    // Button 2 closes the notice without accepting it, yet the change made through the second
    // dialog remains recorded.
    EXPECT_FALSE(aviso.booAceptar);
    EXPECT_TRUE(aviso.booModificado);
    EXPECT_EQ(aviso.strCuentaMostrada(), "0012-0001-25-0000000001");
}

TEST_F(FormaPago, TheLetterWarningGrowsByOneStepPerLineFromItsDesignAtEveryShowing) {
    F_CARTAPAGO aviso;
    aviso.strIdioma = "C";
    // The same object shown again with as many lines, then with one.
    for (const int lineas : {3, 3, 1}) {
        SCOPED_TRACE(lineas);
        aviso.colMensajes.clear();
        for (int i = 1; i <= lineas; ++i) {
            vb::Collection<std::string> linea;
            linea.add("Modelo 190");
            linea.add("NIF " + std::to_string(i));
            aviso.colMensajes.add(std::move(linea));
        }
        int alto = 0, ventanaAlta = 0, filas = 0;
        auto ventana = NextModalWindow::act([&](QWidget& w) {
            alto = qtui::geometryTwips(*qtui::findControl(w, "Fra", 1)).top;
            ventanaAlta = w.height();
            // isVisibleTo asks whether the row would show along with its window, so rows left
            // hidden from an earlier, longer showing are not counted.
            for (QWidget* l : qtui::controlArray(w, "LblDescripcion")) filas += l->isVisibleTo(&w);
            static_cast<F_CARTAPAGO&>(w).Pulsar(2);
        });
        aviso.exec();
        EXPECT_EQ(aviso.intBoton(), 2);
        // Rows are 240 twips apart: 225, 225 + 240 = 465, 465 + 240 = 705. The comparison takes as
        // many of them as there are lines.
        const std::vector<int> topes = {225, 465, 705};
        EXPECT_EQ(aviso.topesDescripciones(), std::vector<int>(topes.begin(), topes.begin() + lineas));
        EXPECT_EQ(filas, lineas);
        // With three lines this is 630 + 2 * 240 = 1110, and with one line the design value of
        // 630.
        EXPECT_EQ(alto, 630 + (lineas - 1) * 240);  // the lower frame moves down by the rows added
        // The same 240 twips come to 16 pixels at 15 twips per pixel, so three lines add 32 pixels
        // to the window height.
        EXPECT_EQ(ventanaAlta, qtui::twipsToPixels(2535) + (lineas - 1) * 16);
    }
}

}  // namespace
