// The certificate screen offscreen: identification and protected amounts shown but locked,
// an edit recalculated when its field is left, Accept storing, Print handing the screen's
// values to the filing road without storing, and Enter moving on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <filesystem>

#include "CertificadoFixture.h"
#include "main/cert10t/F_M10T.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

using cert10t_test::Certificado;

class PantallaCertificado : public Certificado {
protected:
    PantallaCertificado() {
        testing_support::qtApplication();
        EXPECT_TRUE(pantallas.booCargarGestorPantallas(e.catalogo));
        filas("87654321X", "1",
              {{"A", 0, 0, {{"IMP_PERC_INT", "1000"}, {"CANT_NO_INTEG", "200"}, {"RETEN_PRACT", "150"}}}});
    }

    std::unique_ptr<F_M10T> abrir(bool alta) {
        DatosObjetos datos;
        EXPECT_TRUE(m10t->booCalcularDeclaraciones10T(NifRet, "87654321X", "1", 1, 2006, datos));
        auto f = std::make_unique<F_M10T>(*e.s, registros10T, pantallas, [this](const DatosObjetos& d, const std::string& idioma) {
            impresos.push_back(d);
            idiomas.push_back(idioma);
            return true;
        });
        f->booAlta = alta;
        f->Datos = datos;
        f->show();
        testing_support::processEvents();
        return f;
    }
    static std::string t(F_M10T& f, int i) { return f.txt[i]->text().toStdString(); }
    // Types into the field and leaves it for the next one.
    static void escribir(F_M10T& f, int i, const char* texto) {
        f.txt[i]->setFocus();
        f.txt[i]->selectAll();
        QTest::keyClicks(f.txt[i], texto);
        QTest::keyClick(f.txt[i], Qt::Key_Tab);
        testing_support::processEvents();
    }

    clsGestorPantallas pantallas;
    std::vector<DatosObjetos> impresos;
    std::vector<std::string> idiomas;
};

TEST_F(PantallaCertificado, IdentificationAndProtectedAmountsAreShownButLocked) {
    auto f = abrir(true);
    EXPECT_EQ(t(*f, 0), "2006");
    EXPECT_EQ(t(*f, 1), "87654321X");
    // A represented recipient is shown by the represented person's name.
    EXPECT_EQ(t(*f, 2), "REPRESENTADO 1");
    EXPECT_EQ(t(*f, 4), NifRet);
    EXPECT_EQ(t(*f, 10), "1.000,00");
    EXPECT_EQ(t(*f, 11), "200,00");
    EXPECT_EQ(t(*f, 12), "800,00");
    EXPECT_EQ(t(*f, 13), "150,00");
    for (int i = 0; i < F_M10T::NumeroCampos; ++i) {
        const bool bloqueado = i <= 9 || i == 12 || i == 16 || i == 20;
        EXPECT_EQ(f->txt[i]->isEnabled(), !bloqueado) << "txt " << i;
    }
    EXPECT_EQ(f->windowTitle().toStdString(), "Modelo 10T - Certificado de retenciones e ingresos a cuenta");
    for (QPushButton* b : f->cmd) EXPECT_FALSE(b->isDefault() || b->autoDefault());
    const QPoint centro = f->screen()->geometry().center() - f->frameGeometry().center();
    EXPECT_LE(centro.manhattanLength(), 4) << "the dialog is centred on the screen";
    testing_support::saveScreenshot(*f, (std::filesystem::temp_directory_path() / "F_M10T.png").string());
}

TEST_F(PantallaCertificado, AnEditIsRecalculatedWhenItsFieldIsLeftAndAcceptStoresIt) {
    auto f = abrir(true);
    QApplication::setActiveWindow(f.get());
    escribir(*f, 14, "500");
    escribir(*f, 15, "100");
    EXPECT_EQ(t(*f, 16), "400,00");

    f->cmd[0]->click();
    EXPECT_TRUE(f->booAceptar);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(e.consulta("SELECT M10T_RI_2 || '/' || M10T_CNI_2 || '/' || M10T_RAI_2 || '/' || M10T_RAI_1 FROM M10T"),
              "500/100/400/800");
}

// Keys typed right after an Enter are queued behind it, as the window system queues them: each
// reaches the field that has the focus when it is handled. Enter moves on as Tab does, past the
// locked fields, and is typed into none.
TEST_F(PantallaCertificado, KeysTypedAfterEnterReachTheNextFieldAndEnterIsNotTyped) {
    auto f = abrir(true);
    f->activateWindow();
    QTest::qWaitForWindowActive(f.get(), 1000);
    f->txt[14]->setFocus(Qt::TabFocusReason);
    testing_support::processEvents();
    QWindow* ventana = f->windowHandle();
    ASSERT_NE(ventana, nullptr);
    const auto encolar = [ventana](Qt::Key tecla, const QString& texto) {
        QCoreApplication::postEvent(ventana, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, texto));
        QCoreApplication::postEvent(ventana, new QKeyEvent(QEvent::KeyRelease, tecla, Qt::NoModifier, texto));
    };
    const auto intro = [&] { encolar(Qt::Key_Return, "\r"); };
    const auto cifras = [&](const QString& c) {
        for (QChar d : c) encolar(static_cast<Qt::Key>(d.unicode()), d);
    };
    cifras("500");
    intro();
    cifras("100");
    intro();  // past the locked txt(16)
    cifras("75");
    intro();
    testing_support::processEvents(100);
    EXPECT_EQ(t(*f, 14), "500,00");
    EXPECT_EQ(t(*f, 15), "100,00");
    EXPECT_EQ(t(*f, 16), "400,00") << "recalculated as the fields were left";
    EXPECT_EQ(t(*f, 17), "75,00");
    EXPECT_EQ(QApplication::focusWidget(), f->txt[18]);
    EXPECT_TRUE(dialogos->messages().empty());

    // On a command button Enter moves on too: no button is pressed by it.
    f->cmd[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->cmd[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->cmd[1]);
    EXPECT_FALSE(f->booAceptar);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(PantallaCertificado, PrintHandsTheScreenOnWithoutStoringAndCancelStoresNothing) {
    auto f = abrir(true);
    f->strIdioma = "C";
    escribir(*f, 36, "25");
    f->cmd[2]->click();
    ASSERT_EQ(impresos.size(), 1u);
    EXPECT_EQ(impresos[0].item("DEC_10T").item("M10T_DIET").toString(), "25");
    EXPECT_EQ(impresos[0].item("PERCEPTOR").item("NOMBRE").toString(), "REPRESENTADO 1");
    EXPECT_EQ(idiomas[0], "C");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(e.filas("M10T"), 0);

    // Invalid values: the first error, the focus on its field, nothing printed.
    escribir(*f, 13, "5000");
    dialogos->expectMessage("La retención no puede ser mayor").titled("Narvesko Foru Aldundia");
    f->cmd[2]->click();
    EXPECT_EQ(impresos.size(), 1u);
    EXPECT_EQ(f->focusWidget(), f->txt[13]);

    // The close box is Cancel.
    f->close();
    EXPECT_FALSE(f->booAceptar);
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(e.filas("M10T"), 0);
}

TEST_F(PantallaCertificado, AnInsertThatMeetsAStoredCertificateKeepsTheScreenOpen) {
    DatosObjetos datos;
    ASSERT_TRUE(m10t->booCalcularDeclaraciones10T(NifRet, "87654321X", "1", 1, 2006, datos));
    ASSERT_TRUE(m10t->booMEM_BAS(datos, true, "C"));
    auto f = abrir(true);
    dialogos->expectMessage("Ya existe un certificado").titled("Narvesko Foru Aldundia");
    f->cmd[0]->click();
    EXPECT_FALSE(f->booAceptar);
    EXPECT_TRUE(f->isVisible());
    // As an update it goes through.
    f->booAlta = false;
    escribir(*f, 47, "33");
    f->cmd[0]->click();
    EXPECT_TRUE(f->booAceptar);
    EXPECT_EQ(e.consulta("SELECT M10T_COTIZ FROM M10T"), "33");
}

}  // namespace
