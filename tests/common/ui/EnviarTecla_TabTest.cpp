// Enter as Tab: the focus moves before the next key is handled, and passes over the "..."
// buttons of the pick lists, which Tab still reaches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "common/ui/EnviarTecla_Tab.h"
#include "support/qt/QtTestApplication.h"

namespace {

TEST(EnviarTecla_Tab, TheFocusMovesAtOncePastPickListButtonsAndDisabledFieldsAndTheKeyIsSwallowed) {
    testing_support::qtApplication();
    QWidget forma;
    auto* capa = new QVBoxLayout(&forma);
    auto* codigo = new QLineEdit;
    auto* lista = new QPushButton("...");
    auto* nombre = new QLineEdit;
    auto* apagado = new QLineEdit;
    auto* aceptar = new QPushButton("&Aceptar");
    apagado->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(codigo), static_cast<QWidget*>(lista), static_cast<QWidget*>(nombre),
                       static_cast<QWidget*>(apagado), static_cast<QWidget*>(aceptar)})
        capa->addWidget(w);
    forma.show();
    forma.activateWindow();
    for (int i = 0; i < 50 && !forma.isActiveWindow(); ++i) testing_support::processEvents(10);
    codigo->setFocus();
    testing_support::processEvents();

    const auto intro = [] {
        std::int16_t tecla = 13;
        B_Utilidades_Comun::EnviarTecla_Tab(tecla);
        EXPECT_EQ(tecla, 0);
        return QApplication::focusWidget();
    };
    // No event is processed between the Enter and the check: the next key finds the new field.
    EXPECT_EQ(intro(), nombre);
    EXPECT_EQ(intro(), aceptar);
    EXPECT_EQ(intro(), codigo) << "round to the first field, past the pick-list button";
    QTest::keyClick(codigo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), lista) << "Tab still reaches the pick-list button";
    EXPECT_TRUE(codigo->text().isEmpty());
}

}  // namespace
