// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of a run in the desktop program: the choices, their keys and
// menu, the pause, and a paced run that still answers at once.
#include <gtest/gtest.h>

#include <chrono>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/run_steps.h"
#include "shell/program.h"
#include "ui/run/pace_actions.h"
#include "ui/run/pacer.h"
#include "widget_fixture.h"

namespace ruvaru2::ui {
namespace {

using core::FormId;
struct PacedDesktop : fixture::TestDesktop {
    // Keys reach window shortcuts in the active window only.
    PacedDesktop() {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void Press(const char* name) {
        SCOPED_TRACE(name);
        fixture::Click(Find<QPushButton>(name));
    }
    // A key as the user presses it, in a field of the main window.
    void Key(int key) {
        auto* field = Find<QLineEdit>("Text1");
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key));
    }
};

TEST(Pacer, ChoicesAndTheirEnds) {
    Pacer p;
    EXPECT_EQ(p.SecondsPerPeriod(), 2);
    p.SetSecondsPerPeriod(3);  // not a choice
    EXPECT_EQ(p.SecondsPerPeriod(), 2);
    const double slower[] = {4, 8, 8};
    for (double s : slower) {
        p.Slower();
        EXPECT_EQ(p.SecondsPerPeriod(), s);
    }
    const double faster[] = {4, 2, 1, 0.5, 0, 0};
    for (double s : faster) {
        p.Faster();
        EXPECT_EQ(p.SecondsPerPeriod(), s);
    }
}

// At 1 s a period with T00 = 1, a simulated second takes a wall second. A
// run sleeps only once its time is past the next frame, and then until that
// time: once a shown frame, and never ahead of its pace.
TEST(Pacer, GoesOnUntilItsTimeIsPastTheNextFrameThenSleepsUntilThen) {
    using Clock = Pacer::Clock;
    using std::chrono::duration;
    Pacer p;
    p.SetSecondsPerPeriod(1);
    const auto never = [] { return false; };
    p.Wait(0, 1, Clock::now(), never);  // the pace starts here, at T = 0
    const Clock::time_point start = Clock::now();
    const auto since = [&] { return duration<double>(Clock::now() - start).count(); };

    p.Wait(0.5, 1, start + std::chrono::seconds(1), never);
    EXPECT_LT(since(), 0.45) << "a time due before the next frame waited";
    p.Wait(0.6, 1, start + std::chrono::milliseconds(550), never);
    EXPECT_GE(since(), 0.59) << "woke before its time";
}

TEST(PaceKeys, F2AndF3ChangeThePaceAndTheTooltipSaysIt) {
    PacedDesktop d;
    d.desktop->pace().Choose(2);
    d.Key(Qt::Key_F3);
    EXPECT_EQ(d.desktop->PaceSecondsPerPeriod(), 1);
    d.Key(Qt::Key_F2);
    d.Key(Qt::Key_F2);
    EXPECT_EQ(d.desktop->PaceSecondsPerPeriod(), 4);
    const QString tip = d.desktop->form1().Drawing().toolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("4 с на период"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("F2"))) << tip.toStdString();
}

TEST(PaceSettings, RememberedForTheNextStartAndADefaultForNonsense) {
    const QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("ruvaru2-pace-test"));
    {
        PacedDesktop d;
        d.desktop->UseSettings();
        EXPECT_EQ(d.desktop->PaceSecondsPerPeriod(), 2);
        d.desktop->pace().Choose(0.5);
    }
    {
        PacedDesktop d;
        EXPECT_EQ(d.desktop->PaceSecondsPerPeriod(), 0);  // a test's desktop is unpaced
        d.desktop->UseSettings();
        EXPECT_EQ(d.desktop->PaceSecondsPerPeriod(), 0.5);
    }
    QSettings().setValue(QStringLiteral("view/pace"), QStringLiteral("fast"));
    PacedDesktop d;
    d.desktop->UseSettings();
    EXPECT_EQ(d.desktop->PaceSecondsPerPeriod(), 2);
    QCoreApplication::setOrganizationName(QString());
}

TEST(PaceMenu, TheDrawingsMenuHasThePauseAndEveryPace) {
    PacedDesktop d;
    d.desktop->pace().Choose(0.5);
    QMenu menu;
    d.desktop->form1().PictureMenu(menu);
    QStringList entries;
    QMenu* pace = nullptr;
    for (QAction* a : menu.actions()) {
        entries << a->text();
        if (a->text() == QStringLiteral("Темп")) pace = a->menu();
    }
    EXPECT_TRUE(entries.contains(QStringLiteral("Пауза")));
    // No run: nothing to pause.
    EXPECT_FALSE(d.desktop->pace().PauseAction()->isEnabled());
    ASSERT_NE(pace, nullptr);
    QStringList checked;
    QStringList names;
    for (QAction* a : pace->actions()) {
        if (a->isSeparator()) continue;
        names << a->text();
        if (a->isChecked()) checked << a->text();
    }
    EXPECT_EQ(names, (QStringList{"8 с на период", "4 с на период", "2 с на период",
                                  "1 с на период", "0,5 с на период", "без задержки",
                                  "Медленнее", "Быстрее"}));
    EXPECT_EQ(checked, QStringList{"0,5 с на период"});
    // A choice from the menu takes effect.
    pace->actions()[5]->trigger();
    EXPECT_EQ(d.desktop->PaceSecondsPerPeriod(), 0);
}

// Paced at half a second a period, the default run needs about 1.3 s to
// reach period 4 (its start leaves at T = 13 s); meanwhile P holds it, a
// field takes no P, and Esc stops it with its report: at most the step the
// pause interrupted is taken after it. How fast that is in wall time is the
// end-to-end test's to measure, on a machine that is not shared.
TEST(PacedRun, WaitsPausesAndStopsAtOnce) {
    using Clock = std::chrono::steady_clock;
    PacedDesktop d;
    d.Press("Command13");
    d.desktop->pace().Choose(0.5);
    auto* field = d.desktop->Window(FormId::Form1).findChild<QLineEdit*>(QStringLiteral("Text21"));
    ASSERT_NE(field, nullptr);

    const Clock::time_point start = Clock::now();
    double reachedPeriod4After = 0;
    double pausedT = -1;
    bool pausedHeld = false;
    bool escPressed = false;
    bool safetyStop = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const auto& s = d.program->state;
        if (reachedPeriod4After == 0 && s.PeriodNo >= 4) {
            reachedPeriod4After = std::chrono::duration<double>(Clock::now() - start).count();
            field->setFocus();
            QTest::keyClick(field, Qt::Key_P);  // pauses, types nothing
            pausedT = s.T;
            QTimer::singleShot(300, [&] {
                pausedHeld = d.program->state.T == pausedT && d.desktop->pace().PauseAction()->isChecked();
                escPressed = true;
                QTest::keyClick(field, Qt::Key_Escape);
            });
        }
    });
    poll.start();
    QTimer::singleShot(0, [&] { d.Press("Command1"); });
    QTimer::singleShot(60000, [&] {
        safetyStop = true;
        d.program->state.StopFlag = 1;
    });
    while (engine::RunsGoing() == 0 && Clock::now() - start < std::chrono::seconds(5))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    while (engine::RunsGoing() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    poll.stop();

    EXPECT_GE(reachedPeriod4After, 1.2);
    EXPECT_TRUE(pausedHeld);
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    EXPECT_TRUE(escPressed);
    EXPECT_FALSE(safetyStop);
    // The step the pause interrupted completes; no further one is taken.
    EXPECT_NEAR(d.program->state.T, pausedT, 1.5 * d.program->state.Step);
    EXPECT_EQ(d.program->state.StopFlag, 1);
    EXPECT_NE(d.program->report.text.find("условного периода № 3"), std::string::npos);
    EXPECT_FALSE(d.desktop->pace().PauseAction()->isChecked());
}

}  // namespace
}  // namespace ruvaru2::ui
