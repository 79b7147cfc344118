// A window on a real X server (run by CTest on an X server of its own); skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/qtui/QtDialogs.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

TEST(RealWindow, ShowsActivatesAndAnswersABox) {
    testing_support::qtApplication();
    // With TELVO_REAL_WINDOW set, a platform other than xcb is a failure instead of a skip, so a
    // run meant for an X server can't pass without having used one.
    if (QGuiApplication::platformName() != "xcb") {
        if (std::getenv("TELVO_REAL_WINDOW")) FAIL() << "no X server: " << QGuiApplication::platformName().toStdString();
        GTEST_SKIP() << "needs an X server";
    }
    QWidget form;
    form.setWindowTitle("Narvesko Foru Aldundia");
    qtui::placeTwips(form, 1500, 1500, 4320, 3000);
    auto* layout = new QVBoxLayout(&form);
    auto* caption = new QLabel("Iniciando Aplicación");
    qtui::applyFont(*caption, "Arial", 14.25);
    layout->addWidget(caption);
    form.show();
    // Without a window manager nothing activates a window by itself.
    form.activateWindow();
    form.raise();
    // Activation is confirmed by an event from the X server, so it is polled for up to about two
    // seconds.
    for (int waited = 0; waited < 2000 && !form.isActiveWindow(); waited += 20) testing_support::processEvents(20);
    EXPECT_TRUE(form.isActiveWindow());

    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::saveScreenshot(form, dir.file("form.png")));
    const QImage shot(QString::fromStdString(dir.file("form.png")));
    EXPECT_EQ(shot.size(), form.size());
    // One pixel with a grey value under 100, of 255, is enough; both loops stop there. A form
    // painted without its caption would stay light throughout.
    bool dark = false;  // the caption's letters
    for (int y = 0; y < shot.height() && !dark; ++y)
        for (int x = 0; x < shot.width() && !dark; ++x) dark = qGray(shot.pixel(x, y)) < 100;
    EXPECT_TRUE(dark);

    // The checks from here to the restore are EXPECTs, which carry on after a failure; an ASSERT
    // among them would leave this service installed for later tests.
    auto previous = ui::installDialogs(std::make_shared<qtui::QtDialogs>());
    const auto next = testing_support::NextModalWindow::answerMessageBox(ui::Answer::Retry);
    EXPECT_EQ(ui::msgBox("No se pudo imprimir", ui::style::RetryCancel, "Imprimir"), ui::Answer::Retry);
    EXPECT_EQ(next.seen().buttons, (QStringList{"Reintentar", "Cancelar"}));
    ui::installDialogs(previous);
}

}  // namespace
