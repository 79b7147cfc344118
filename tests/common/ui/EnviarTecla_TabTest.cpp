// Enter as Tab.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "common/ui/EnviarTecla_Tab.h"
#include "support/qt/QtTestApplication.h"

namespace {

TEST(EnviarTecla_Tab, MovesTheFocusToTheNextControlAndSwallowsTheKey) {
    testing_support::qtApplication();
    QWidget forma;
    auto* capa = new QVBoxLayout(&forma);
    auto* primero = new QLineEdit;
    auto* segundo = new QLineEdit;
    capa->addWidget(primero);
    capa->addWidget(segundo);
    forma.show();
    forma.activateWindow();
    primero->setFocus();
    testing_support::processEvents(20);
    std::int16_t tecla = 13;
    B_Utilidades_Comun::EnviarTecla_Tab(tecla);
    testing_support::processEvents(20);
    EXPECT_EQ(tecla, 0);
    EXPECT_TRUE(segundo->hasFocus());
    EXPECT_TRUE(primero->text().isEmpty());
}

}  // namespace
