#include "support/qt/NextModalWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace testing_support {

namespace {

// Polls from the running event loop until a modal window shows, then acts once.
void whenModalShows(std::function<void(QWidget&)> act, int timeoutMs) {
    auto* timer = new QTimer(qApp);
    auto elapsed = std::make_shared<int>(0);
    constexpr int step = 10;
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, act = std::move(act), timeoutMs] {
        *elapsed += step;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(*modal);
            return;
        }
        if (*elapsed >= timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window was shown within " << timeoutMs << " ms";
        }
    });
    timer->start(step);
}

}  // namespace

std::shared_ptr<SeenMessageBox> NextModalWindow::answerMessageBox(ui::Answer answer, int timeoutMs) {
    auto seen = std::make_shared<SeenMessageBox>();
    whenModalShows(
        [seen, answer](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            if (!box) {
                ADD_FAILURE() << "the modal window is no message box: " << window.metaObject()->className();
                window.close();
                return;
            }
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            QAbstractButton* target = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                seen->buttons << button->text();
                if (button->property("answer").toInt() == static_cast<int>(answer)) target = button;
            }
            if (auto* defaultButton = box->defaultButton()) seen->defaultButton = defaultButton->text();
            if (!target) {
                ADD_FAILURE() << "the message box has no button for answer " << static_cast<int>(answer);
                box->reject();
                return;
            }
            target->click();
        },
        timeoutMs);
    return seen;
}

void NextModalWindow::acceptDialog(std::function<void(QDialog&)> fill, int timeoutMs) {
    whenModalShows(
        [fill = std::move(fill)](QWidget& window) {
            auto* dialog = qobject_cast<QDialog*>(&window);
            if (!dialog) {
                ADD_FAILURE() << "the modal window is no dialog: " << window.metaObject()->className();
                window.close();
                return;
            }
            QPointer<QDialog> guard(dialog);
            fill(*dialog);
            if (guard && guard->isVisible()) guard->accept();
        },
        timeoutMs);
}

void NextModalWindow::act(std::function<void(QWidget&)> act, int timeoutMs) { whenModalShows(std::move(act), timeoutMs); }

}  // namespace testing_support
