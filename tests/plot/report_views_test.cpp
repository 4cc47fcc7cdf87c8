// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window and the tone beside the main window: F8 and the two menu
// entries, following the report.
#include "ui/windows/report_views.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

#include "core/toolkit.h"
#include "engine/report_table.h"
#include "plot/plot_window.h"
#include "shell/program.h"
#include "ui/windows/desktop.h"
#include "ui/windows/form1_window.h"

#include "support/recording_dialogs.h"

namespace ruvaru2::ui {
namespace {

using tests::RecordingDialogs;

// Builds a report of `periods` identical received rows numbered from 1, so only the row count and
// the serial tell one report from another. Report(2, 5) has serial 2 and rows 1 to 5.
engine::LastReport Report(int serial, int periods) {
    engine::LastReport r;
    r.serial = serial;
    r.v0 = 0.2;
    r.T00 = 5;
    for (int i = 1; i <= periods; ++i) {
        engine::ReportRow row;
        row.i = i;
        row.dT = 5;
        row.v = 0.2;
        row.received = true;
        r.rows.push_back(row);
    }
    return r;
}

// Finds the curve by its object name, so the order of the chart's series does not matter. With no
// such series the answer is -1, which keeps a missing curve apart from an empty one, whose count
// is 0. The cast holds only while the series of that name is a line series.
qsizetype ObservedPoints(const plot::FrequencyPlotWindow& w) {
    for (QAbstractSeries* s : w.chart()->series())
        if (s->objectName() == QLatin1String("observed"))
            return static_cast<QLineSeries*>(s)->count();
    return -1;
}

// Follows one plot window through its life: absent, opened by the key, redrawn for a new report,
// closed and shown again.
TEST(ReportViews, FEightOpensThePlotWindowAndItFollowsTheReport) {
    RecordingDialogs dialogs;
    engine::LastReport report = Report(1, 3);
    // The views are given `report` itself, and the test later changes it in place, so it has to
    // outlive them. The null sink means there is no audio output.
    ReportViews views(report, dialogs, [] { return nullptr; });
    QWidget main;
    main.setGeometry(20, 20, 300, 200);
    // This is the only link between the plain widget and the views; without it F8 pressed in
    // `main` would reach nothing.
    views.AttachTo(main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    views.Update();  // nothing to follow before the window exists
    EXPECT_EQ(views.plotWindow(), nullptr);

    QTest::keyClick(&main, Qt::Key_F8);
    // A null pointer stays null through the cast, so the check on the next line still catches a
    // window that was not created.
    auto* plot = static_cast<plot::FrequencyPlotWindow*>(views.plotWindow());
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->isVisible());
    // Without a parent the plot is a top-level window of its own, and Qt does not delete it along
    // with `main`.
    EXPECT_EQ(plot->parent(), nullptr);
    EXPECT_EQ(ObservedPoints(*plot), 3);

    // The assignment overwrites the object the views already look at; Update() then brings the
    // curve from 3 points to 5.
    report = Report(2, 5);
    views.Update();
    EXPECT_EQ(ObservedPoints(*plot), 5);

    // Closed and asked for again: the same window, shown again.
    plot->close();
    // Closing must only hide the window. If it deleted it, `plot` would dangle here and the
    // comparison below would mean nothing.
    views.PlotAction()->trigger();
    EXPECT_EQ(views.plotWindow(), plot);
    EXPECT_TRUE(plot->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(ReportViews, ListenWithNoAudioDeviceSaysSo) {
    RecordingDialogs dialogs;
    // The report has rows to play, so the message can only come from the missing device.
    const engine::LastReport report = Report(1, 2);
    ReportViews views(report, dialogs, [] { return nullptr; });
    views.ToneAction()->trigger();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"[Ruvaru2] Нет устройства вывода звука"});
    // Triggering a checkable action flips its check first, so a tone that did not start has to
    // take the check back.
    EXPECT_FALSE(views.ToneAction()->isChecked());
}

// The program's "Слушать" plays on the desktop's speakers, and pressed again
// stops them; the menu's check follows the command.
TEST(ReportViews, PlayToneIsTheProgramsCommandOnTheDesktop) {
    // Declared before the desktop and so destroyed after it: the sinks keep a reference to this
    // log and must not outlive it.
    struct Log {
        int starts = 0, stops = 0;
        qsizetype bytes = 0;
    } log;
    class Sink : public ToneSink {
    public:
        explicit Sink(Log& log) : log_(log) {}
        // Claims success and drops the callback, so this tone never ends by itself; only a Stop()
        // call can end it.
        bool Start(const QByteArray& pcm, std::function<void()>) override {
            ++log_.starts;
            log_.bytes = pcm.size();
            return true;
        }
        void Stop() override { ++log_.stops; }

    private:
        Log& log_;
    };
    RecordingDialogs dialogs;
    // Each call of the factory makes a new sink, but they all write to one log, so the counts hold
    // however many sinks are made.
    Desktop desktop(&dialogs, [&log] { return std::make_unique<Sink>(log); });
    shell::Program& program = desktop.program();
    program.report = Report(1, 2);

    program.PlayTone();
    EXPECT_EQ(log.starts, 1);
    // Two report rows make three tones, so 3 * 17640 * 2 = 105840 bytes.
    EXPECT_EQ(log.bytes, 3 * 17640 * 2);  // the sent tone and the two periods
    EXPECT_TRUE(desktop.reportViews().ToneAction()->isChecked());
    program.PlayTone();
    // One stop in total also shows that the first PlayTone() did not call Stop() before starting.
    EXPECT_EQ(log.stops, 1);
    EXPECT_FALSE(desktop.reportViews().ToneAction()->isChecked());

    // The menu's entry runs the same command.
    desktop.reportViews().ToneAction()->trigger();
    EXPECT_EQ(log.starts, 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

// The plot window's "Сохранить…" saves through the program's SavePlot, at
// the window's size, and tells a refusal or a failure through the program's
// dialogs.
TEST(ReportViews, ThePlotWindowSavesThroughTheProgram) {
    RecordingDialogs dialogs;
    Desktop desktop(&dialogs, [] { return nullptr; });
    desktop.Start();
    desktop.program().report = Report(1, 3);
    // The report is set before the window opens, so the plot has data and its save button can be
    // enabled.
    desktop.reportViews().ShowPlot();
    auto* plot = static_cast<plot::FrequencyPlotWindow*>(desktop.reportViews().plotWindow());
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
    EXPECT_TRUE(plot->findChild<QPushButton*>(QStringLiteral("savePlot"))->isEnabled());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    struct Case {
        const char* name;
        bool written;
        std::string message;  // empty: none
    };
    // The temporary directory has a new name on each run, so the path expected in the failure
    // message is built here, ahead of the table that uses it.
    const std::string missing = dir.filePath(QStringLiteral("no/p.png")).toStdString();
    for (const Case& c : {
             Case{"p.png", true, ""},
             Case{"p.svg", true, ""},
             Case{"p.gif", false,
                  "[Ruvaru2] Формат файла не поддерживается.\nДопустимые расширения: .png, .svg"},
             Case{"no/p.png", false,
                  "[Ruvaru2] Не удалось сохранить график\n" + missing +
                      ": нет такого файла или каталога"},
         }) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's message, so the comparison below sees only what this file
        // caused.
        dialogs.messages.clear();
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        desktop.reportViews().SavePlotTo(file);
        // For the refused and failed names this also checks that no file is left behind.
        EXPECT_EQ(QFile::exists(file), c.written);
        EXPECT_EQ(dialogs.messages,
                  c.message.empty() ? std::vector<std::string>{}
                                    : std::vector<std::string>{c.message});
    }
    // Reads back the file of the first case. The later cases use other names, so it is still
    // there, and its pixel size must match what the window shows.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("p.png"))).size(), plot->ShownSize());
}

// Compares the whole text, ellipsis included. A miss fails the test but does not stop it, so
// callers check for null before using the entry.
QAction* Entry(QMenu& menu, const char* text) {
    for (QAction* a : menu.actions())
        if (a->text() == QString::fromUtf8(text)) return a;
    ADD_FAILURE() << "no entry " << text;
    return nullptr;
}

// The desktop program with no audio output: before any report the menu's
// entries are greyed and F8 opens nothing; after one the menu offers the plot
// and the tone, F8 opens the plot, which then follows each new report.
TEST(ReportViews, OnTheDesktopTheReportMenuAndFEight) {
    RecordingDialogs dialogs;
    Desktop desktop(&dialogs, [] { return nullptr; });
    desktop.Start();
    Form1Window& main = desktop.form1();
    // Shortcuts go to the active window, so the main window is made active before F8 is pressed.
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    shell::Program& program = desktop.program();

    // The default experiment with T00 5, stopped while period `period` is tracked.
    auto runUntil = [&](int period) {
        program.form1.Text18.text = "5";
        program.Click(core::FormId::Form1, "Command13");
        // The click on Command1 returns only when the run is over, so the stop has to come from
        // inside it, from a timer that fires while the run pumps events.
        QTimer stopper;
        stopper.setInterval(1);
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            // At least, not equal: several periods could pass between two ticks, and an exact
            // match might then be missed.
            if (program.state.PeriodNo >= period) program.Click(core::FormId::Form1, "Command2");
        });
        stopper.start();
        program.Click(core::FormId::Form1, "Command1");
        desktop.Refresh();
    };

    {
        // This menu is filled before the run. A second one is filled afterwards, to show the
        // entries as they stand with a report.
        QMenu menu;
        main.ReportMenu(menu);
        for (const char* entry :
             {"Копировать отчёт", "Сохранить отчёт…", "График частот", "Слушать"}) {
            SCOPED_TRACE(entry);
            QAction* a = Entry(menu, entry);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->isEnabled());
        }
        QTest::keyClick(&main, Qt::Key_F8);
        EXPECT_EQ(desktop.reportViews().plotWindow(), nullptr);
    }

    runUntil(3);
    QMenu menu;
    main.ReportMenu(menu);
    QAction* plotEntry = Entry(menu, "График частот");
    ASSERT_NE(plotEntry, nullptr);
    EXPECT_TRUE(plotEntry->isEnabled());
    EXPECT_EQ(plotEntry->shortcut(), QKeySequence(Qt::Key_F8));
    QAction* listen = Entry(menu, "Слушать");
    ASSERT_NE(listen, nullptr);
    // The entry works although there is no audio output; the lack of a device is told only when it
    // is pressed.
    listen->trigger();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"[Ruvaru2] Нет устройства вывода звука"});

    QTest::keyClick(&main, Qt::Key_F8);
    auto* plot = static_cast<plot::FrequencyPlotWindow*>(desktop.reportViews().plotWindow());
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->isVisible());
    // Stopped while period 3 is tracked, the run leaves two rows.
    ASSERT_EQ(program.report.rows.size(), 2u);
    // The observed curve has one point fewer than a run has rows: 2 rows give 1 point here, and 3
    // rows give 2 below. The rows of Report() are all marked received and give one point each.
    EXPECT_EQ(ObservedPoints(*plot), 1);

    // F8 is not pressed again: the window already open has to pick up the second run's report.
    runUntil(4);
    ASSERT_EQ(program.report.rows.size(), 3u);
    EXPECT_EQ(ObservedPoints(*plot), 2);
}

}  // namespace
}  // namespace ruvaru2::ui
