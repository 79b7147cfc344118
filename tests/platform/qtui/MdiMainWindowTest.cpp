#include "platform/qtui/MdiMainWindow.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/qtui/FormControls.h"
#include "support/qt/QtTestApplication.h"

namespace {

QStringList visibleMenus(QMainWindow& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        if (action->isVisible()) titles << action->text();
    return titles;
}

TEST(MdiMainWindow, ActiveChildWithItsOwnMenuSwapsTheMenuBar) {
    testing_support::qtApplication();
    qtui::MdiMainWindow main;
    main.menuBar()->addMenu("&Archivo");
    main.menuBar()->addMenu("A&yuda");
    main.show();

    auto* list = new QWidget;
    auto* listMenu = new QMenu("&Perceptor", list);
    listMenu->addAction("Nuevo");
    QMdiSubWindow* listWindow = main.addChild(list, {listMenu});
    auto* plain = new QWidget;
    QMdiSubWindow* plainWindow = main.addChild(plain);
    auto* entry = new QWidget;
    QMdiSubWindow* entryWindow = main.addChild(entry, {new QMenu(QString(), entry)});
    EXPECT_TRUE(qtui::isMdiChild(*list));

    main.mdiArea().setActiveSubWindow(listWindow);
    EXPECT_EQ(main.activeChild(), list);
    EXPECT_EQ(visibleMenus(main), QStringList{"&Perceptor"});

    main.mdiArea().setActiveSubWindow(plainWindow);
    EXPECT_EQ(visibleMenus(main), (QStringList{"&Archivo", "A&yuda"}));

    main.mdiArea().setActiveSubWindow(entryWindow);  // one empty menu: an empty bar
    EXPECT_EQ(visibleMenus(main), QStringList{});

    main.mdiArea().setActiveSubWindow(listWindow);
    EXPECT_EQ(visibleMenus(main), QStringList{"&Perceptor"});
    main.mdiArea().closeAllSubWindows();
    testing_support::processEvents(20);
    EXPECT_EQ(main.mdiArea().subWindowList().size(), 0);
    EXPECT_EQ(visibleMenus(main), (QStringList{"&Archivo", "A&yuda"}));
}

}  // namespace
