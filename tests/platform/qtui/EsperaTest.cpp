#include "platform/qtui/Espera.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "support/qt/QtTestApplication.h"

namespace {

using namespace std::chrono_literals;

class Espera : public ::testing::Test {
protected:
    void SetUp() override { testing_support::qtApplication(); }
};

TEST_F(Espera, TheWaitRunsTheProgramUntilTheWindowIsDone) {
    bool activa = true;
    QTimer::singleShot(50, [&] { activa = false; });
    EXPECT_TRUE(qtui::esperarMientras([&] { return activa; }));
    EXPECT_FALSE(activa);
}

// The program leaving its event loops ends a wait whose window is still active, and every wait
// begun before its main loop has returned.
TEST_F(Espera, TheProgramsEndEndsEveryWait) {
    std::vector<bool> terminadas;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
        terminadas.push_back(qtui::esperarMientras([] { return true; }));
        terminadas.push_back(qtui::esperarMientras([] { return true; }, 20ms));
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    EXPECT_EQ(terminadas, (std::vector<bool>{false, false}));
}

// A window's signal looks at once: the wait does not sit out its turn. Should it, the program
// is told to end, and the wait gives false.
TEST_F(Espera, ASignalOfTheWindowEndsTheWaitWithoutItsTurn) {
    bool activa = true, terminada = false;
    QTimer aviso, plazo;
    aviso.setSingleShot(true);
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, [] { QCoreApplication::exit(0); });
    QObject::connect(&aviso, &QTimer::timeout, [&] { activa = false; });
    QTimer::singleShot(0, [&] {
        aviso.start(20);
        plazo.start(5000);
        terminada = qtui::esperarMientras([&] { return activa; }, aviso, &QTimer::timeout, 60s);
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    EXPECT_TRUE(terminada);
}

}  // namespace
