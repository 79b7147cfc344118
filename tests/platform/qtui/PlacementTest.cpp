#include "platform/qtui/Placement.h"
#include "platform/qtui/Escudo.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QScreen>

#include "support/qt/QtTestApplication.h"

namespace {

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::qtApplication(); }
};

TEST_F(PlacementTest, AWindowIsCentredOnItsScreen) {
    QDialog ventana;
    ventana.resize(300, 200);
    qtui::centrarEnPantalla(ventana);
    const QRect area = ventana.screen()->availableGeometry();
    EXPECT_LE(std::abs(ventana.frameGeometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(ventana.frameGeometry().center().y() - area.center().y()), 1);
}

TEST_F(PlacementTest, AWindowIsCentredOnItsOwnerAndKeptOnTheScreen) {
    QDialog propietario;
    propietario.setGeometry(100, 80, 400, 300);
    QDialog ventana;
    ventana.resize(200, 100);
    qtui::centrarSobre(ventana, propietario);
    EXPECT_EQ(ventana.frameGeometry(), QRect(200, 180, 200, 100));

    const QRect area = propietario.screen()->availableGeometry();
    propietario.move(area.left(), area.top());
    ventana.resize(area.width() / 2 + 300, 100);  // wider than the room left of the owner's centre
    qtui::centrarSobre(ventana, propietario);
    EXPECT_EQ(ventana.frameGeometry().left(), area.left());
}

// Each placement takes over from the one before, as a window that opens again is placed again;
// the address sanitizer watches the earlier ones go.
TEST_F(PlacementTest, AWindowPlacedAgainAndAgainEndsCentred) {
    QDialog propietario;
    propietario.setGeometry(100, 80, 400, 300);
    QDialog ventana;
    new QObject(&ventana);  // children of the window besides its placement
    ventana.resize(200, 100);
    qtui::centrarEnPantalla(ventana);
    new QObject(&ventana);
    qtui::centrarSobre(ventana, propietario);
    qtui::centrarSobre(ventana, propietario);
    ventana.move(0, 0);
    ventana.show();  // placed once more as it shows, by the last placement alone
    EXPECT_LE((ventana.frameGeometry().center() - propietario.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(PlacementTest, TheEmblemFillsItsCentreAndLeavesTheCornersClear) {
    const QImage imagen = qtui::escudo(QSize(60, 90)).toImage();
    ASSERT_EQ(imagen.size(), QSize(60, 90));
    EXPECT_GT(qAlpha(imagen.pixel(30, 45)), 200);
    EXPECT_EQ(qAlpha(imagen.pixel(0, 89)), 0);   // below the shield's rounded base
    EXPECT_EQ(qAlpha(imagen.pixel(59, 0)), 0);   // beside the taller shield: proportions are kept
    EXPECT_TRUE(qtui::escudo(QSize()).isNull());
}

}  // namespace
