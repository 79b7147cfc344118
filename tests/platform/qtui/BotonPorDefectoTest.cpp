// Enter in a dialog, typed as the user types it: it presses the form's own default button or the
// focused button, never one that Qt made default by itself; a form that turns Enter into Tab
// still does; message boxes keep their default and the focused button's Enter.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "platform/qtui/QtDialogs.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

// A text box, then the buttons "Uno" and "Dos", in that tab order; each button counts its presses.
struct Dialogo {
    QDialog ventana;
    QLineEdit* caja = new QLineEdit;
    QPushButton* uno = new QPushButton("Uno");
    QPushButton* dos = new QPushButton("Dos");
    QString pulsados;

    Dialogo() {
        auto* capa = new QVBoxLayout(&ventana);
        for (QWidget* w : {static_cast<QWidget*>(caja), static_cast<QWidget*>(uno), static_cast<QWidget*>(dos)})
            capa->addWidget(w);
        QObject::connect(uno, &QPushButton::clicked, [this] { pulsados += "Uno"; });
        QObject::connect(dos, &QPushButton::clicked, [this] { pulsados += "Dos"; });
    }
    void mostrar() {
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        caja->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return caja->hasFocus(); }));
    }
    void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

// A form's own Enter into Tab: the focus moves on.
struct EnterComoTab : QObject {
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Return) return false;
        static_cast<QWidget*>(objeto)->nextInFocusChain()->setFocus(Qt::TabFocusReason);
        return true;
    }
};

class BotonPorDefecto : public ::testing::Test {
protected:
    void SetUp() override { testing_support::qtApplication(); }
};

TEST_F(BotonPorDefecto, EnterPressesOnlyTheFormsDefaultOrTheFocusedButton) {
    struct Caso {
        const char* nombre;
        bool dosPorDefecto;                    // the form made "Dos" its default
        std::function<void(Dialogo&)> antes;   // what the user does before Enter
        const char* pulsados;
        bool focoEnUno = false;  // where the focus is after Enter: "Uno", else the box
    } casos[] = {
        {"Enter in the box of a dialog without a default", false, [](Dialogo&) {}, ""},
        {"after Tab through a button and back", false,
         [](Dialogo& d) {
             QTest::keyClick(d.caja, Qt::Key_Tab);
             QTest::keyClick(d.uno, Qt::Key_Backtab);
         },
         ""},
        {"shown again after a close", false,
         [](Dialogo& d) {
             d.ventana.hide();
             d.mostrar();
         },
         ""},
        {"the form's default", true, [](Dialogo&) {}, "Dos"},
        {"the form's default after Tab through another button and back", true,
         [](Dialogo& d) {
             QTest::keyClick(d.caja, Qt::Key_Tab);
             QTest::keyClick(d.uno, Qt::Key_Backtab);
         },
         "Dos"},
        {"the focused button", false, [](Dialogo& d) { d.uno->setFocus(); }, "Uno", true},
        {"the focused button of a dialog with a default", true, [](Dialogo& d) { d.uno->setFocus(); }, "Uno", true},
        {"a box that turns Enter into Tab", false,
         [](Dialogo& d) {
             auto* filtro = new EnterComoTab;
             filtro->setParent(d.caja);
             d.caja->installEventFilter(filtro);
         },
         "", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Dialogo d;
        if (caso.dosPorDefecto) d.dos->setDefault(true);
        d.mostrar();
        caso.antes(d);
        d.enter();
        EXPECT_EQ(d.pulsados, caso.pulsados);
        EXPECT_EQ(QApplication::focusWidget(), caso.focoEnUno ? static_cast<QWidget*>(d.uno) : d.caja);
    }

    // Message boxes: Enter gives the default answer, or that of the button the user moved to.
    const auto previo = ui::installDialogs(std::make_shared<qtui::QtDialogs>());
    for (const bool aNo : {false, true}) {
        auto siguiente = testing_support::NextModalWindow::act([aNo](QWidget& caja) {
            if (aNo) QTest::keyClick(&caja, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(ui::msgBox("¿Sobrescribir?", ui::style::YesNo + ui::style::Question),
                  aNo ? ui::Answer::No : ui::Answer::Yes);
        EXPECT_TRUE(siguiente.done());
    }
    ui::installDialogs(previo);
}

}  // namespace
