/*
 * Creates the single QApplication on demand and pumps its events for a given time or until a
 * condition holds, the condition being tested between short rounds of events.
 */
#include "support/qt/QtTestApplication.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>

#include "platform/qtui/TextoPlano.h"

namespace testing_support {

QApplication& qtApplication() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
    // The final 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static because QApplication keeps references to both for its whole life.
    static int argc = 1;
    static char name[] = "telvo-test";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends; gtest has no hook after the last test.
    static QApplication* application = new QApplication(argc, argv);
    qtui::instalarTextoPlano();
    return *application;
}

void processEvents(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // The body runs before the time is checked, so 0 ms still handles pending events once.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < milliseconds);
}

bool processEventsUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // running events.
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        processEvents(10);
    }
    return true;
}

}  // namespace testing_support
