// The emblem screen the main window shows on its first activation.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "main/shell/F_ESCUDO.h"
#include "platform/qtui/FormControls.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

TEST(Escudo, ShowsTheEmblemAboveTheTitlesCentredOnTheScreenAndOnlyItsButtonClosesIt) {
    testing_support::qtApplication();
    F_ESCUDO escudo;
    bool visto = false;
    auto ventana = testing_support::NextModalWindow::act([&](QWidget& w) {
        auto* emblema = qobject_cast<QLabel*>(qtui::findControl(w, "Picture2"));
        ASSERT_NE(emblema, nullptr);
        EXPECT_TRUE(emblema->isVisible());
        // The picture is drawn: it holds opaque pixels of more than one colour.
        const QImage imagen = emblema->pixmap().toImage();
        ASSERT_FALSE(imagen.isNull());
        QList<QRgb> colores;
        for (int y = 0; y < imagen.height(); y += 4)
            for (int x = 0; x < imagen.width(); x += 4)
                if (qAlpha(imagen.pixel(x, y)) == 255 && !colores.contains(imagen.pixel(x, y))) colores << imagen.pixel(x, y);
        EXPECT_GE(colores.size(), 3);
        // At the top centre, above both titles.
        EXPECT_NEAR(emblema->geometry().center().x(), w.width() / 2, 2);
        for (int i : {0, 1}) EXPECT_LT(emblema->geometry().bottom(), qtui::findControl(w, "lblTitulo", i)->y());
        const QRect pantalla = w.screen()->availableGeometry();
        EXPECT_NEAR(w.frameGeometry().center().x(), pantalla.center().x(), 2);
        EXPECT_NEAR(w.frameGeometry().center().y(), pantalla.center().y(), 2);
        // No close box: Esc leaves it open; Enter presses "Onartu/Aceptar".
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        visto = true;
        QTest::keyClick(&w, Qt::Key_Return);
    });
    escudo.exec();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(escudo.isVisible());
}

}  // namespace
