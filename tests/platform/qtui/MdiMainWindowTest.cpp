/*
 * Shows a real main window and checks what its menu bar, title and keyboard focus do while child
 * windows are added, activated, maximised and closed. A child enters through addChild with an
 * optional list of menus: without one the main window's own menus stay, a filled menu takes their
 * place, and one untitled, empty menu leaves the bar bare. The application object comes first in
 * each test, since Qt can't build a widget without it. Events are processed before checks whose
 * result Qt delivers through its queue.
 */
#include "platform/qtui/MdiMainWindow.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "platform/qtui/FormControls.h"
#include "support/qt/QtTestApplication.h"

namespace {

// Hidden actions are passed over, so a menu that stays in the bar but is out of sight doesn't
// count. Titles keep their ampersands.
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
    // The untitled menu makes the list non-empty, which sets this child apart from the plain one,
    // added with no list.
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

// A maximised child window names itself in the main window's title; when a child closes, the
// one that is active again does, as the first did before the second came.
TEST(MdiMainWindow, TheTitleNamesTheActiveMaximisedChildAgainWhenAnotherCloses) {
    testing_support::qtApplication();
    qtui::MdiMainWindow main;
    main.setWindowTitle("Modelo 190");
    main.resize(800, 600);
    main.show();
    // CustomizeWindowHint with only a title hint leaves out the maximise button, so the child is
    // maximised by code. Events run before returning, so the caller reads a settled title.
    const auto hija = [&](const char* titulo) {
        auto* form = new QWidget;
        form->setWindowTitle(titulo);
        QMdiSubWindow* w = main.addChild(form, {new QMenu(QString(), form)},
                                         Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        w->showMaximized();
        testing_support::processEvents(20);
        return w;
    };
    QMdiSubWindow* lista = hija("Declarantes");
    EXPECT_EQ(main.windowTitle(), "Modelo 190 - [Declarantes]");
    // The new name replaces the former one: "Modelo 190 - [Declarante]", not a second bracket
    // after "[Declarantes]".
    QMdiSubWindow* edicion = hija("Declarante");
    EXPECT_EQ(main.windowTitle(), "Modelo 190 - [Declarante]");
    edicion->close();
    testing_support::processEvents(20);
    EXPECT_EQ(main.mdiArea().activeSubWindow(), lista);
    EXPECT_EQ(main.windowTitle(), "Modelo 190 - [Declarantes]");
    lista->close();
    testing_support::processEvents(20);
    EXPECT_EQ(main.windowTitle(), "Modelo 190");
}

// Alt pressed alone takes the keyboard to a menu bar that shows menus, as usual. A child's empty
// menu leaves the bar empty: Alt alone then leaves the focus in the child, whose access keys
// still work.
TEST(MdiMainWindow, AltAloneTakesTheKeyboardToTheMenuBarOnlyWhenItShowsMenus) {
    testing_support::qtApplication();
    qtui::MdiMainWindow main;
    main.menuBar()->addMenu("&Archivo");
    main.resize(800, 600);
    main.show();
    // The connection keeps a reference to the caller's counter, which must live as long as the
    // button can be clicked.
    const auto hija = [&](bool menuVacio, int& pulsado) {
        auto* form = new QWidget;
        auto* campo = new QLineEdit(form);
        auto* boton = new QPushButton("&Modificar", form);
        boton->move(0, 40);
        QObject::connect(boton, &QPushButton::clicked, [&pulsado] { ++pulsado; });
        main.addChild(form, menuVacio ? QList<QMenu*>{new QMenu(QString(), form)} : QList<QMenu*>{})->showMaximized();
        main.activateWindow();
        // Focus inside an inactive window doesn't show in focusWidget(), so activation comes
        // before setFocus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main, 2000));
        campo->setFocus();
        testing_support::processEvents(20);
        EXPECT_EQ(QApplication::focusWidget(), campo);
        return campo;
    };
    // The keys enter at the window, not at a widget, and no other key comes between press and
    // release: that is what makes it Alt alone.
    const auto altSolo = [&] {
        QTest::keyPress(main.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(main.windowHandle(), Qt::Key_Alt);
        testing_support::processEvents(20);
    };

    int pulsado = 0;
    QLineEdit* campo = hija(true, pulsado);
    altSolo();
    EXPECT_EQ(QApplication::focusWidget(), campo) << "an empty bar took the keyboard";
    QTest::keyClick(main.windowHandle(), Qt::Key_M, Qt::AltModifier);
    // A shortcut clicks a button through a short press animation, so clicked arrives later than
    // the key; 20 ms could be too little.
    testing_support::processEvents(300);
    EXPECT_EQ(pulsado, 1) << "the child's access key";
    main.mdiArea().closeAllSubWindows();

    int otro = 0;
    hija(false, otro);
    altSolo();
    EXPECT_EQ(QApplication::focusWidget(), main.menuBar());
    main.mdiArea().closeAllSubWindows();
}

}  // namespace
