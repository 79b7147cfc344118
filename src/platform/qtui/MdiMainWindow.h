#pragma once
// The MDI main window: a QMainWindow whose centre is a QMdiArea of child windows. While a
// child that brings menus of its own is active, the menu bar shows its menus in place of
// the main window's; a menu with an empty title shows nothing, so a child carrying one
// empty menu leaves the bar empty. The title names the active child while it is maximised.
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <map>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;

namespace qtui {

class MdiMainWindow : public QMainWindow {
public:
    explicit MdiMainWindow(QWidget* parent = nullptr);
    ~MdiMainWindow() override;

    QMdiArea& mdiArea() { return *area_; }
    // Shows `form` as a child window (the window takes it over) with its menus; `flags`, when
    // given, are the child window's from its first show (a maximised child shows its system
    // menu in the menu bar unless its flags leave that menu out).
    QMdiSubWindow* addChild(QWidget* form, const QList<QMenu*>& childMenus = {}, Qt::WindowFlags flags = {});
    // The form of the active child window, or none.
    QWidget* activeChild() const;

private:
    void showMenusOf(QMdiSubWindow* window);
    // The title names the active child window when it is maximised: "title - [child]".
    void nameActiveChild();
    void showActions(const QList<QAction*>& actions);

    QMdiArea* area_;
    QList<QAction*> mainMenus_;
    bool showingChildMenus_ = false;
    std::map<QMdiSubWindow*, QList<QPointer<QMenu>>> childMenus_;
};

}  // namespace qtui
