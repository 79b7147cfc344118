#include "platform/qtui/MdiMainWindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace qtui {

namespace {

// Alt pressed alone takes the keyboard to the menu bar only while the bar shows an entry. An
// empty bar (a child window's empty menu) leaves the focus where it is, so that the child's
// keys and access keys still reach it.
class MenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_MenuBar_AltKeyNavigation && widget) {
            const QList<QAction*> entries = widget->actions();
            if (std::none_of(entries.begin(), entries.end(), [](const QAction* a) { return a->isVisible(); }))
                return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

MdiMainWindow::MdiMainWindow(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    setCentralWidget(area_);
    // Made after the bar, so that it is released after it.
    auto* barStyle = new MenuBarStyle;
    barStyle->setParent(this);
    menuBar()->setStyle(barStyle);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        showMenusOf(window);
        nameActiveChild();
    });
}

void MdiMainWindow::nameActiveChild() {
    // After the child windows' own changes of the title, which follow one another as one child
    // closes or is restored and the next is maximised.
    QTimer::singleShot(0, this, [this] {
        static const QRegularExpression childNames(QStringLiteral("( - \\[[^\\]]*\\])+$"));
        QString title = windowTitle();
        title.remove(childNames);
        QMdiSubWindow* active = area_->activeSubWindow();
        if (active && active->isMaximized() && !active->windowTitle().isEmpty())
            title += QStringLiteral(" - [%1]").arg(active->windowTitle());
        if (title != windowTitle()) setWindowTitle(title);
    });
}

MdiMainWindow::~MdiMainWindow() {
    // The child windows end after this object's members: they must not call back.
    disconnect(area_, nullptr, this, nullptr);
    for (const auto& entry : childMenus_) disconnect(entry.first, nullptr, this, nullptr);
    for (QMdiSubWindow* window : area_->findChildren<QMdiSubWindow*>()) disconnect(window, nullptr, this, nullptr);
}

QMdiSubWindow* MdiMainWindow::addChild(QWidget* form, const QList<QMenu*>& childMenus, Qt::WindowFlags flags) {
    QMdiSubWindow* window = area_->addSubWindow(form, flags);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QMdiSubWindow::windowStateChanged, this, [this] { nameActiveChild(); });
    connect(window, &QObject::destroyed, this, [this] { nameActiveChild(); });
    if (!childMenus.isEmpty()) {
        QList<QPointer<QMenu>>& menus = childMenus_[window];
        for (QMenu* menu : childMenus) menus << menu;
        connect(window, &QObject::destroyed, this, [this, window] {
            childMenus_.erase(window);
            if (showingChildMenus_ && !area_->activeSubWindow()) showMenusOf(nullptr);
        });
    }
    form->show();
    window->show();
    return window;
}

QWidget* MdiMainWindow::activeChild() const {
    QMdiSubWindow* window = area_->activeSubWindow();
    return window ? window->widget() : nullptr;
}

void MdiMainWindow::showActions(const QList<QAction*>& actions) {
    QMenuBar* bar = menuBar();
    // Removing keeps the actions alive: the menus stay with their owners.
    for (QAction* action : bar->actions()) bar->removeAction(action);
    bar->addActions(actions);
}

void MdiMainWindow::showMenusOf(QMdiSubWindow* window) {
    const auto found = window ? childMenus_.find(window) : childMenus_.end();
    if (found == childMenus_.end()) {
        if (showingChildMenus_) {
            showActions(mainMenus_);
            showingChildMenus_ = false;
        }
        return;
    }
    if (!showingChildMenus_) mainMenus_ = menuBar()->actions();
    QList<QAction*> actions;
    for (const QPointer<QMenu>& menu : found->second) {
        if (!menu) continue;
        menu->menuAction()->setVisible(!menu->title().trimmed().isEmpty());
        actions << menu->menuAction();
    }
    showActions(actions);
    showingChildMenus_ = true;
}

}  // namespace qtui
