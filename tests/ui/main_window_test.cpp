// SPDX-License-Identifier: GPL-3.0-or-later
// The main window around the form, on a laptop's screen (1366 x 768): its
// menu bar, the run's toolbar and state, the report's table, the zoom's
// ceiling, the keys and where the side windows open.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "engine/run_steps.h"
#include "graphs/graphs.h"
#include "engine/texts.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_table_view.h"
#include "ui/texts.h"
#include "widget_fixture.h"

namespace ruvaru2::ui {
namespace {

using core::FormId;
using fixture::TestDesktop;

// Every entry of a menu and of its submenus, a submenu filled as its
// opening fills it; separators left out.
void Walk(QMenu& menu, const std::function<void(QAction*)>& each) {
    emit menu.aboutToShow();
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) Walk(*a->menu(), each);
        else each(a);
    }
}

// Runs the default experiment (set up first) and calls `during` every few
// milliseconds while it goes, until it returns true; a run that goes on
// past a minute is stopped.
void WhileRunning(TestDesktop& d, const std::function<bool()>& during) {
    d.program->Click(FormId::Form1, "Command13");
    bool done = false;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!done && engine::RunsGoing() > 0) done = during();
    });
    poll.start();
    QTimer::singleShot(60000, [&] { d.program->state.StopFlag = 1; });
    d.program->Click(FormId::Form1, "Command1");
    d.desktop->Refresh();
}

// Each command of the drawing's and the report's menus is in the menu bar,
// as the very same action where it is one (its key and its greying too).
TEST(MenuBar, HasEveryCommandOfTheContextMenus) {
    TestDesktop d;
    d.RunStoppedInPeriod3();
    QMenu picture, report;
    d.window->PictureMenu(picture);
    d.window->ReportMenu(report);
    std::set<QAction*> inBar;
    QStringList barTexts;
    for (QAction* top : d.desktop->mainWindow().menuBar()->actions())
        Walk(*top->menu(), [&](QAction* a) {
            inBar.insert(a);
            barTexts << a->text();
        });
    for (QMenu* menu : {&picture, &report}) {
        Walk(*menu, [&](QAction* a) {
            SCOPED_TRACE(a->text().toStdString());
            EXPECT_TRUE(barTexts.contains(a->text()));
            // The languages and the examples are made anew at each opening.
            if (qobject_cast<QMenu*>(a->parent())) return;
            EXPECT_TRUE(inBar.count(a)) << "a second action for the same command";
        });
    }
    // The buttons with a key are there too, each as its key's one action.
    for (const char* button : {"Command13", "Command1", "Command2", "Command3", "Command4",
                               "Command8", "Command16"}) {
        SCOPED_TRACE(button);
        QAction* action = d.window->ButtonAction(button);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(inBar.count(action));
        EXPECT_FALSE(action->shortcut().isEmpty());
    }
    // Each menu has its mnemonic, for Alt and a letter.
    for (QAction* top : d.desktop->mainWindow().menuBar()->actions())
        EXPECT_TRUE(top->text().contains(u'&')) << top->text().toStdString();
}

// Ctrl+= steps up while the main window still fits the screen's available
// area; past that it does nothing and the status bar says why.
TEST(Zoom, StopsAtTheLargestStepThatFitsTheScreen) {
    TestDesktop d;
    MainWindow& main = d.desktop->mainWindow();
    const QRect room = main.screen()->availableGeometry();
    ASSERT_EQ(room.size(), QSize(1366, 768));
    const double fit = Desktop::FittingZoom(room.size(), d.desktop->Chrome());
    const double ceiling = std::floor(fit / 0.25 + 1e-9) * 0.25;
    ASSERT_GE(ceiling, 1.0);
    for (int i = 0; i < 10; ++i) {
        QApplication::setActiveWindow(&main);
        QTest::keySequence(&main, QKeySequence(Qt::CTRL | Qt::Key_Equal));
    }
    EXPECT_EQ(d.desktop->Zoom(), ceiling);
    const QSize framed = main.size() + main.FrameSize();
    EXPECT_LE(framed.width(), room.width());
    EXPECT_LE(framed.height(), room.height());
    const QString notice = main.statusBar()->currentMessage();
    EXPECT_TRUE(notice.contains(QStringLiteral("%1 %").arg(std::lround((ceiling + 0.25) * 100))))
        << notice.toStdString();
    // 300 % is refused outright, whatever the steps before.
    d.desktop->SetZoom(2.75);
    main.statusBar()->clearMessage();
    QTest::keySequence(&main, QKeySequence(Qt::CTRL | Qt::Key_Equal));
    EXPECT_EQ(d.desktop->Zoom(), 2.75);
    EXPECT_TRUE(main.statusBar()->currentMessage().startsWith(QStringLiteral("300 %")));
}

// P pauses the run whichever field has the focus and whatever menu was
// opened before, and types nothing into the field; the status bar says so.
TEST(Pause, PAfterTheDrawingsMenuPausesAndTypesNothing) {
    TestDesktop d;
    // Opened with no run going, the menu greys the pause.
    fixture::MenuOf(d.Find<QWidget>("Picture1"));
    auto* field = d.Find<QLineEdit>("Text21");
    ASSERT_NE(field, nullptr);
    const QString before = field->text();
    bool paused = false;
    QString state;
    WhileRunning(d, [&] {
        QApplication::setActiveWindow(&d.desktop->mainWindow());
        field->setFocus();
        QTest::keyClick(field, Qt::Key_P);
        paused = d.desktop->pace().PauseAction()->isChecked();
        state = d.desktop->mainWindow().State();
        QTest::keyClick(field, Qt::Key_P);
        d.program->Click(FormId::Form1, "Command2");
        return true;
    });
    EXPECT_TRUE(paused);
    EXPECT_EQ(state, Text(kPausedState));
    EXPECT_EQ(field->text(), before);
    EXPECT_EQ(d.desktop->mainWindow().State(), Text(kStoppedState));
}

// Shift+F10 and the menu key open the menu of the drawing or the report,
// whichever has the focus; Tab reaches both.
TEST(Keys, TheMenuKeysOpenTheFocusedPanelsMenu) {
    TestDesktop d;
    QApplication::setActiveWindow(&d.desktop->mainWindow());
    const struct {
        const char* panel;
        QKeyCombination key;
        const char* firstEntry;
    } kCases[] = {
        {"Picture1", QKeyCombination(Qt::ShiftModifier, Qt::Key_F10), kCopyPictureEntry},
        {"Picture1", QKeyCombination(Qt::Key_Menu), kCopyPictureEntry},
        {"picBox", QKeyCombination(Qt::ShiftModifier, Qt::Key_F10), kCopyReportEntry},
        {"picBox", QKeyCombination(Qt::Key_Menu), kCopyReportEntry},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.panel);
        auto* panel = d.Find<QWidget>(c.panel);
        EXPECT_NE(panel->focusPolicy() & Qt::TabFocus, 0);
        panel->setFocus(Qt::TabFocusReason);
        QStringList entries;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) entries << a->text();
                menu->close();
            }
        });
        QTest::keyClick(panel, c.key.key(), c.key.keyboardModifiers());
        ASSERT_FALSE(entries.isEmpty());
        EXPECT_EQ(entries.front(), Text(c.firstEntry));
    }
}

// "Один период" with no run starts one and pauses it at the first arrival;
// again, it goes on to the next arrival and pauses there.
TEST(OnePeriod, RunsToTheNextArrivalAndPauses) {
    TestDesktop d;
    d.program->Click(FormId::Form1, "Command13");
    std::vector<int> pausedAt;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!d.desktop->pace().PauseAction()->isChecked()) return;
        pausedAt.push_back(d.program->state.PeriodNo);
        if (pausedAt.size() < 2) d.desktop->OnePeriod();
        else d.program->Click(FormId::Form1, "Command2");
    });
    poll.start();
    QTimer::singleShot(60000, [&] { d.program->state.StopFlag = 1; });
    d.desktop->OnePeriod();
    EXPECT_EQ(pausedAt, (std::vector<int>{2, 3}));
}

// A run ended by the travel-time check leaves the reason and what to do in
// the status bar, the message box being the Part's own.
TEST(RunState, TheEndOfARunSaysWhyAndWhatNext) {
    TestDesktop d;
    d.program->form1.Text18.text = "4";
    d.program->Click(FormId::Form1, "Command13");
    d.program->Click(FormId::Form1, "Command1");
    d.desktop->Refresh();
    EXPECT_EQ(d.dialogs.messages.back(), "[Ruvaru2] " + std::string(engine::kTooShortPeriod));
    EXPECT_EQ(d.desktop->mainWindow().State(), Text(kTravelEndState));
}

// The table dock: the report's columns, v_exact and v_rel among them, a row
// for each received period of the report and none for the period whose
// signal was still on its way; Ctrl+C copies the selection as
// tab-separated lines.
TEST(ReportTable, ShowsTheReceivedRowsAndCopiesThem) {
    TestDesktop d;
    d.RunStoppedInPeriod3();
    QDockWidget& dock = d.desktop->mainWindow().TableDock();
    dock.show();
    d.desktop->Refresh();
    auto* table = qobject_cast<ReportTableView*>(dock.widget());
    ASSERT_NE(table, nullptr);
    QAbstractItemModel& model = *table->model();
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c) header << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(header.front(), QStringLiteral("i"));
    for (const char* column : {"v", "v_exact", "v_rel", "received"})
        EXPECT_TRUE(header.contains(QLatin1String(column))) << column;
    const auto& rows = d.program->report.rows;
    ASSERT_GE(rows.size(), 2u);
    const long received = std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.received; });
    ASSERT_GE(received, 1);
    ASSERT_LT(received, long(rows.size()));
    ASSERT_EQ(model.rowCount(), int(received));
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("1"));
    const int v = header.indexOf(QStringLiteral("v"));
    EXPECT_EQ(model.index(0, v).data().toString().toDouble(), rows[0].v);

    table->selectionModel()->select(QItemSelection(model.index(0, 0), model.index(0, 1)),
                                    QItemSelectionModel::Select);
    table->setFocus();
    QTest::keySequence(table, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("1\t") + model.index(0, 1).data().toString() + u'\n');
}

// After a report, the formula graph's table (printed at the panel's top)
// is brought into view.
TEST(ReportPanel, TheGraphsTableScrollsIntoView) {
    TestDesktop d;
    d.RunStoppedInPeriod3();
    const core::ScrollBar& scroll = d.program->form1.vsbScroll;
    ASSERT_GT(scroll.value, 0);  // at the report
    fixture::Click(d.Find<QPushButton>("Command12"));  // "Построить рафик по"
    EXPECT_EQ(scroll.value, std::clamp(d.desktop->picMain().RowOf(graphs::kTableTop), 0, scroll.max));
    EXPECT_EQ(d.Find<QScrollBar>("vsbScroll")->value(), scroll.value);
}

// The calculator and the guide open inside the screen's available area and
// over none of the main form's buttons and fields, at the largest zoom that
// fits (on this screen 100 %).
TEST(SideWindows, OpenOnTheScreenAndOffTheFormsControls) {
    TestDesktop d;
    MainWindow& main = d.desktop->mainWindow();
    const QRect room = main.screen()->availableGeometry();
    for (int i = 0; i < 10; ++i) d.desktop->ZoomIn();
    d.program->Click(FormId::Form1, "Command9");  // "Калькулятор"
    d.program->Click(FormId::Form1, "Command8");  // "About": the guide
    d.desktop->Refresh();
    std::vector<QRect> controls;
    for (QWidget* w : d.window->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) && w->isVisible())
            controls.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (FormId side : {FormId::Form3, FormId::Form2}) {
        SCOPED_TRACE(int(side));
        const QRect r = d.desktop->Window(side).frameGeometry();
        EXPECT_TRUE(room.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        for (const QRect& c : controls) EXPECT_FALSE(r.intersects(c));
    }
}

}  // namespace
}  // namespace ruvaru2::ui
