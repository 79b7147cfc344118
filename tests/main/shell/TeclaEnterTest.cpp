// Enter in the first-run dialogs, typed as the user types it: it presses the dialog's own default
// button or the focused button, and no button that Qt would make default by itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "main/shell/F_RED.h"
#include "main/shell/F_RUTA_BD.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"

namespace {

QPushButton* boton(QWidget& w, int i) { return static_cast<QPushButton*>(qtui::findControl(w, "Cmd", i)); }

// The windows other than `dialogo` that open while it is up; each is closed as it comes.
class OtrasVentanas {
public:
    explicit OtrasVentanas(QWidget& dialogo) {
        QObject::connect(&reloj_, &QTimer::timeout, [this, &dialogo] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &dialogo && w->isVisible() && w->isWindow()) {
                    vistas << w->objectName();
                    w->close();
                }
        });
        reloj_.start(5);
    }
    QStringList vistas;

private:
    QTimer reloj_;
};

void mostrar(QDialog& dialogo) {
    dialogo.show();
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
}

class TeclaEnter : public ::testing::Test {
protected:
    TeclaEnter() { testing_support::qtApplication(); }
    testing_support::ScopedScriptedDialogs cuadros;  // fails on any box
};

// The folder box: Enter opens nothing, whether or not the focus went through "Examinar" first.
TEST_F(TeclaEnter, EnterInTheNetworkFolderBoxOpensNothingAndKeepsTheText) {
    for (const bool pasandoPorExaminar : {false, true}) {
        SCOPED_TRACE(pasandoPorExaminar ? "after Tab to Examinar and back" : "as the dialog opens");
        F_RUTA_BD ruta;
        mostrar(ruta);
        auto* caja = static_cast<QLineEdit*>(qtui::findControl(ruta, "Txt"));
        ASSERT_TRUE(caja->hasFocus());
        if (pasandoPorExaminar) {
            QTest::keyClick(caja, Qt::Key_Tab);
            ASSERT_TRUE(boton(ruta, 0)->hasFocus());
            QTest::keyClick(boton(ruta, 0), Qt::Key_Backtab);
            ASSERT_TRUE(caja->hasFocus());
        }
        OtrasVentanas otras(ruta);
        QTest::keyClicks(caja, "/srv/compartido/telvo");
        QTest::keyClick(caja, Qt::Key_Return);
        QTest::keyClick(caja, Qt::Key_Enter);
        testing_support::processEvents(50);
        EXPECT_TRUE(otras.vistas.isEmpty()) << otras.vistas.join(", ").toStdString();
        EXPECT_TRUE(ruta.isVisible());
        EXPECT_FALSE(ruta.booAceptado);
        EXPECT_EQ(caja->text(), "/srv/compartido/telvo");
    }
}

// A focused button still takes Enter, and a dialog's own default button still answers it.
TEST_F(TeclaEnter, EnterPressesTheFocusedButtonOrTheDialogsOwnDefault) {
    F_RUTA_BD ruta;
    mostrar(ruta);
    boton(ruta, 2)->setFocus();  // "&Cancelar"
    QTest::keyClick(boton(ruta, 2), Qt::Key_Return);
    EXPECT_FALSE(ruta.isVisible());
    EXPECT_EQ(ruta.result(), QDialog::Rejected);

    F_RED red;
    mostrar(red);
    auto* enRed = static_cast<QRadioButton*>(qtui::findControl(red, "Opt", 1));
    enRed->setFocus();
    QTest::keyClick(enRed, Qt::Key_Space);
    QTest::keyClick(enRed, Qt::Key_Return);  // "Continuar", the dialog's default
    EXPECT_FALSE(red.isVisible());
    EXPECT_TRUE(red.booRed);
}

}  // namespace
