/*
 * Arms a timer that polls for an active modal window from whatever event loop is running,
 * including the one a blocking dialog starts. The three factories wrap their action in a callback
 * and hand it to the same polling routine, which runs it once at most. The returned object owns
 * the shared state and the timer's callback only watches it, so ending the object disarms it. It
 * must therefore outlive the call that opens the window.
 */
#include "support/qt/NextModalWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace testing_support {

struct NextModalWindow::State {
    std::function<void(State&, QWidget&)> act;
    // The application owns the timer, so this pointer clears itself when the timer is deleted.
    QPointer<QTimer> timer;
    int waitedMs = 0;
    int timeoutMs = 0;
    bool done = false;
    SeenMessageBox seen;
};

namespace {

// Serves as both the timer's interval and the step added to the waited time, so a 5000 ms limit
// means 500 ticks, however late they come.
constexpr int PollMs = 10;

// Called from the timer's own timeout, where deleting it at once would destroy the object still
// sending the signal; hence the deferred deletion.
void stop(NextModalWindow::State& state) {
    if (state.timer) {
        state.timer->stop();
        state.timer->deleteLater();
    }
}

constexpr const char* EnManos = "nextModalWindowActing";

// Polls from the running event loop until a modal window shows, then acts once.
std::shared_ptr<NextModalWindow::State> arm(std::function<void(NextModalWindow::State&, QWidget&)> act,
                                            int timeoutMs) {
    auto state = std::make_shared<NextModalWindow::State>();
    state->act = std::move(act);
    state->timeoutMs = timeoutMs;
    state->timer = new QTimer(qApp);
    // A strong reference in the callback would keep the state alive as long as the timer. The lock
    // below holds it only for one tick, so it survives even if the owner goes away during the
    // action.
    std::weak_ptr<NextModalWindow::State> weak = state;
    QObject::connect(state->timer, &QTimer::timeout, [weak] {
        const auto state = weak.lock();
        if (!state) return;
        state->waitedMs += PollMs;
        QWidget* modal = QApplication::activeModalWidget();
        // A window another armed object is acting on (it may be waiting for it) is not taken.
        if (modal && modal->isVisible() && !modal->property(EnManos).toBool()) {
            // Stopped and marked done before acting, because the action may run an event loop of
            // its own, in which another tick would act a second time.
            stop(*state);
            state->done = true;
            // The action may close and delete the window, so the mark is cleared only if the
            // window still exists.
            const QPointer<QWidget> ventana(modal);
            modal->setProperty(EnManos, true);
            state->act(*state, *modal);
            if (ventana) ventana->setProperty(EnManos, false);
        } else if (state->waitedMs >= state->timeoutMs) {
            stop(*state);
            ADD_FAILURE() << "no modal window was shown within " << state->timeoutMs << " ms";
        }
    });
    state->timer->start(PollMs);
    return state;
}

}  // namespace

NextModalWindow NextModalWindow::answerMessageBox(ui::Answer answer, int timeoutMs) {
    return NextModalWindow(arm(
        [answer](State& state, QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            if (!box) {
                ADD_FAILURE() << "the modal window is no message box: " << window.metaObject()->className();
                // Closed after the failure so that the code waiting on the window can go on
                // instead of hanging the test.
                window.close();
                return;
            }
            // Recorded before the click, since the box may be gone after it. The loop runs on past
            // the matching button to collect all the texts.
            SeenMessageBox& record = state.seen;
            record.title = box->windowTitle();
            record.text = box->text();
            record.icon = box->icon();
            QAbstractButton* target = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                record.buttons << button->text();
                if (button->property("answer").toInt() == static_cast<int>(answer)) target = button;
            }
            if (auto* defaultButton = box->defaultButton()) record.defaultButton = defaultButton->text();
            if (!target) {
                ADD_FAILURE() << "the message box has no button for answer " << static_cast<int>(answer);
                box->reject();
                return;
            }
            target->click();
        },
        timeoutMs));
}

NextModalWindow NextModalWindow::acceptDialog(std::function<void(QDialog&)> fill, int timeoutMs) {
    return NextModalWindow(arm(
        [fill = std::move(fill)](State&, QWidget& window) {
            auto* dialog = qobject_cast<QDialog*>(&window);
            if (!dialog) {
                ADD_FAILURE() << "the modal window is no dialog: " << window.metaObject()->className();
                window.close();
                return;
            }
            QPointer<QDialog> guard(dialog);
            fill(*dialog);
            // A dialog that the callback closed keeps the result it was given; accepting it again
            // would overwrite that.
            if (guard && guard->isVisible()) guard->accept();
        },
        timeoutMs));
}

NextModalWindow NextModalWindow::act(std::function<void(QWidget&)> act, int timeoutMs) {
    return NextModalWindow(arm(
        [act = std::move(act)](State&, QWidget& window) {
            // Focus moves only inside the active window: let the window take it first.
            window.activateWindow();
            // The result is not checked: after a second at most, the action runs whether or not
            // the window became active.
            QTest::qWaitForWindowActive(&window, 1000);
            act(window);
        },
        timeoutMs));
}

NextModalWindow::NextModalWindow(NextModalWindow&&) noexcept = default;

// Ends the old expectation first, so replacing one that is still waiting fails the test. The
// moved-from object is left empty and its destructor reports nothing.
NextModalWindow& NextModalWindow::operator=(NextModalWindow&& other) noexcept {
    if (this != &other) {
        finish();
        state_ = std::move(other.state_);
    }
    return *this;
}

NextModalWindow::~NextModalWindow() { finish(); }

void NextModalWindow::finish() {
    if (!state_) return;
    // When a timeout has been reported and its timer already deleted, the null pointer keeps a
    // second failure from being added.
    if (!state_->done && state_->timer) ADD_FAILURE() << "an expected modal window was never shown";
    stop(*state_);
    state_.reset();
}

bool NextModalWindow::done() const { return state_ && state_->done; }

// Needs an object that has not been moved from. The record stays empty until a message box is
// handled.
const SeenMessageBox& NextModalWindow::seen() const { return state_->seen; }

}  // namespace testing_support
