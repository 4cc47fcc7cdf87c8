// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher keeps between lessons and how the program behaves on a
// desktop: experiment files opened and saved from the drawing's menu, the
// start-up example brought back, the keys of the small windows, remembered
// places and folders, and what assistive technology reads.

#include "canvas/text_panel.h"
#include "core/forms.h"
#include "core/save_formats.h"
#include "shell/experiment_file.h"
#include "shell/program.h"
#include "ui/windows/desktop.h"
#include "ui/windows/experiment_files.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/form1_window.h"
#include "plot/plot_window.h"
#include "widget_fixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QDockWidget>
#include <QTest>
#include <QTimer>

namespace ruvaru2::ui {
namespace {

using core::FormId;
using fixture::MakeDesktop;
using fixture::RecordingDialogs;

// A test desktop whose main window is the active one from the start, because Qt hands shortcuts
// and keyboard focus to the active window.
struct LessonDesktop : fixture::TestDesktop {
    LessonDesktop() { QApplication::setActiveWindow(window); }
    // Every control's value of the main window, for "nothing changed".
    std::string Inputs() {
        // One line for each control, such as "Check4=0", so a failed comparison shows which
        // control differs. Labels go in too, so a caption that changes with the unit counts as a
        // change.
        std::string all;
        for (const core::Control& c : program->form1.Controls()) {
            all += std::string(c.name) + "=";
            if (c.text) all += c.text->text;
            if (c.check) all += std::to_string(c.check->value);
            if (c.option) all += c.option->value ? "1" : "0";
            if (c.label) all += c.label->caption;
            all += "\n";
        }
        // v0 has no control of its own here and is written last, so that a test which must ignore
        // it can cut it off the end.
        return all + "v0=" + std::to_string(program->state.v0);
    }
    // The base class is built before this member, so desktop already exists when the address is
    // taken.
    ExperimentFiles* files = &desktop->experimentFiles();
};

void Write(const QString& path, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given. The stream is a temporary and closes at the
    // end of the statement, so the file is complete when the function returns.
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

TEST(ExperimentFiles, TheDrawingsMenuOffersThemWithTheirKeys) {
    LessonDesktop d;
    const QStringList entries = fixture::MenuOf(d.Find<QWidget>("Picture1"));
    for (const char* entry : {"Сохранить опыт…", "Открыть опыт…", "Исходные данные"})
        EXPECT_TRUE(entries.contains(QString::fromUtf8(entry))) << entry;
    EXPECT_EQ(d.files->SaveAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(d.files->OpenAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // A shortcut works only through a widget that holds the action. With the actions on the window
    // itself, the keys do not depend on the menu being open.
    EXPECT_TRUE(d.window->actions().contains(d.files->SaveAction()));
    EXPECT_TRUE(d.window->actions().contains(d.files->OpenAction()));
}

// Saved from one window and opened in another: the widgets show the inputs.
TEST(ExperimentFiles, SavedAndOpenedTheWidgetsShowTheSameInputs) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("урок.r2s"));
    std::string saved;
    {
        // This desktop is destroyed at the end of the block, before the second is built; only the
        // file and the copy in "saved" outlive it.
        LessonDesktop d;
        d.program->Click(FormId::Form1, "Command11");  // "свет"
        d.program->Click(FormId::Form1, "Option3");
        d.program->SetCheck(FormId::Form1, "Check4", 0);
        // The leading space is deliberate: the field's text must come back character for
        // character, not as a number read and printed again.
        fixture::Type(d.Find<QLineEdit>("Text2"), QStringLiteral(" 42,5"));
        ASSERT_TRUE(d.files->SaveTo(file));
        EXPECT_TRUE(d.dialogs.messages.empty());
        saved = d.Inputs();
    }
    LessonDesktop d;
    ASSERT_TRUE(d.files->OpenFile(file.toStdString()));
    EXPECT_TRUE(d.dialogs.messages.empty());
    // The transmitter's frequency is no input: the file leaves it alone.
    auto withoutV0 = [](std::string s) { return s.substr(0, s.rfind("v0=")); };
    // The last "v0=" is the one Inputs appends, so the cut removes that value and keeps every
    // control's line before it.
    EXPECT_EQ(withoutV0(d.Inputs()), withoutV0(saved));
    EXPECT_EQ(d.Find<QLineEdit>("Text2")->text(), QStringLiteral(" 42,5"));
    EXPECT_TRUE(d.Find<QRadioButton>("Option3")->isChecked());
    // Option5 was not clicked in this test: the Command11 preset chose it, and the file has to
    // carry that choice as well.
    EXPECT_TRUE(d.Find<QRadioButton>("Option5")->isChecked());
    EXPECT_FALSE(d.Find<QCheckBox>("Check4")->isChecked());
}

TEST(ExperimentFiles, ARefusedFileChangesNothingAndSaysWhy) {
    QTemporaryDir dir;
    const QString clicks = dir.filePath(QStringLiteral("clicks.r2s"));
    // The refused line stands third on purpose. The two lines before it would change Option1 and
    // Text1 if they were carried out as they are read, so unchanged inputs show that the whole
    // file is judged before any of it is applied.
    Write(clicks, "click Option1\nset Text1 99\nclick Command1\n");
    const QString fifo = dir.filePath(QStringLiteral("fifo.r2s"));
    // Opening a pipe for reading normally waits until somebody writes to it. The kind of file
    // therefore has to be checked without such a wait, or this case would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString big = dir.filePath(QStringLiteral("big.r2s"));
    // One byte over the limit, the smallest size that must be refused.
    Write(big, std::string(shell::kExperimentFileLimit + 1, '#'));
    const struct {
        QString file;
        std::string message;
    } cases[] = {
        {clicks, "Опыт «" + clicks.toStdString() +
                     "» не открыт, исходные данные не изменены.\nСтрока 3: «click Command1» — "
                     "не строка опыта."},
        {dir.filePath(QStringLiteral("none.r2s")),
         "Не удалось прочитать файл опыта «" +
             dir.filePath(QStringLiteral("none.r2s")).toStdString() +
             "»: нет такого файла или каталога"},
        {dir.path(), "Не удалось прочитать файл опыта «" + dir.path().toStdString() +
                         "»: это не обычный файл"},
        {fifo, "Не удалось прочитать файл опыта «" + fifo.toStdString() + "»: это не обычный файл"},
        {big, "Не удалось прочитать файл опыта «" + big.toStdString() +
                  "»: файл больше 1 МиБ, такого файла опыта не бывает"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // A new desktop for each case, so the single message counted below belongs to this file
        // alone.
        LessonDesktop d;
        // The preset moves the inputs away from the start-up ones. Otherwise a failed opening that
        // quietly put the start-up data back would look like no change.
        d.program->Click(FormId::Form1, "Command11");  // "свет"
        const std::string before = d.Inputs();
        EXPECT_FALSE(d.files->OpenFile(c.file.toStdString()));
        EXPECT_EQ(d.Inputs(), before);
        ASSERT_EQ(d.dialogs.messages.size(), 1u);
        // Only the beginning is compared, so a message may go on after the expected words.
        EXPECT_TRUE(d.dialogs.messages[0].starts_with("[Открыть опыт] " + c.message))
            << d.dialogs.messages[0];
    }
}

TEST(ExperimentFiles, ASaveThatFailsSaysTheReason) {
    QTemporaryDir dir;
    LessonDesktop d;
    // Neither folder in this path exists, and saving is expected to fail rather than create them.
    const QString file = dir.filePath(QStringLiteral("no/such/lesson.r2s"));
    EXPECT_FALSE(d.files->SaveTo(file));
    ASSERT_EQ(d.dialogs.messages.size(), 1u);
    // The fixed part ends with a colon; the system's reason follows it and is looked for
    // separately below.
    EXPECT_TRUE(d.dialogs.messages[0].starts_with("[Сохранить опыт] Не удалось сохранить опыт в «" +
                                                  file.toStdString() + "»: "))
        << d.dialogs.messages[0];
    EXPECT_NE(d.dialogs.messages[0].find("нет такого файла или каталога"), std::string::npos);
}

TEST(ExperimentFiles, ANameForAnotherFormatIsRefused) {
    QTemporaryDir dir;
    LessonDesktop d;
    const QString file = dir.filePath(QStringLiteral("lesson.txt"));
    EXPECT_FALSE(d.files->SaveTo(file));
    // The name must be refused before anything is written: not even an empty file may be left
    // behind.
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_EQ(d.dialogs.messages.size(), 1u);
    EXPECT_EQ(d.dialogs.messages[0],
              "[Сохранить опыт] " + core::FormatRefusedText(core::SavedKind::Experiment));
    // The comparison above takes its wording from core, so it would accept any text found there.
    // This line makes sure the text names the ending that would work.
    EXPECT_NE(d.dialogs.messages[0].find(".r2s"), std::string::npos);
}

TEST(ExperimentFiles, StartUpDataBringBackTheExampleAfterAPreset) {
    LessonDesktop d;
    // Inputs ends with v0, so the transmitter's frequency has to come back too, unlike when an
    // experiment file is opened.
    const std::string startUp = d.Inputs();
    d.program->Click(FormId::Form1, "Command11");  // "свет": km, v0, other texts
    d.program->Click(FormId::Form1, "Option1");
    d.program->SetCheck(FormId::Form1, "Check2", 1);
    fixture::Type(d.Find<QLineEdit>("Text21"), QStringLiteral("7"));
    // Without this guard the test would also pass if none of the changes above had taken effect.
    ASSERT_NE(d.Inputs(), startUp);
    d.files->DefaultsAction()->trigger();
    EXPECT_EQ(d.Inputs(), startUp);
    EXPECT_EQ(d.Find<QLineEdit>("Text1")->text(), QStringLiteral("86,60254"));
    EXPECT_TRUE(d.Find<QRadioButton>("Option4")->isChecked());
}

// Each textbook example from the drawing's menu: its inputs over the
// start-up ones, the set-up made (Nv0 shown), and its statement told.
TEST(ExperimentFiles, ExamplesLoadTheirInputsAndSetUp) {
    LessonDesktop d;
    QMenu menu;
    // The examples go into whatever menu is passed, so a local one that is never shown is enough
    // to trigger them.
    d.files->AddExamplesTo(menu);
    const QList<QAction*> examples = menu.actions();
    // The examples are picked by position below, so a new one or another order means changing
    // these indexes.
    ASSERT_EQ(examples.size(), 8);
    EXPECT_EQ(examples[0]->text(), QStringLiteral("Источник приближается"));
    d.program->Click(FormId::Form1, "Command11");  // a preset first: the example still starts clean
    examples[2]->trigger();                          // the receiver approaching a source at rest
    EXPECT_EQ(d.Find<QLineEdit>("Text1")->text(), QStringLiteral("100"));
    EXPECT_EQ(d.Find<QLineEdit>("Text3")->text(), QStringLiteral("-10"));
    EXPECT_EQ(d.Find<QLineEdit>("Text4")->text(), QStringLiteral("0"));
    EXPECT_TRUE(d.Find<QRadioButton>("Option4")->isChecked());
    EXPECT_EQ(d.Find<QLineEdit>("Text24")->text(), QStringLiteral("1"));  // Nv0 of the set-up
    // T00 stays 0 until a set-up is made, so 5 tells that the example made one and did not merely
    // fill in the fields.
    EXPECT_EQ(d.program->state.T00, 5);
    ASSERT_EQ(d.dialogs.messages.size(), 1u);
    EXPECT_NE(d.dialogs.messages[0].find("(c + v)/c = 3/2"), std::string::npos) << d.dialogs.messages[0];
    // With a start position of 0, rfind can match only at the very beginning, so this is a test of
    // the prefix: the box is titled with the example's own name.
    EXPECT_EQ(d.dialogs.messages[0].rfind("[Приемник приближается] ", 0), 0u) << d.dialogs.messages[0];
}

// Each small window closes on Esc and on Ctrl+W; F1 opens the guide from
// any window, Ctrl+Q ends the program; the tooltips name the keys.
TEST(Keys, OpenTheGuideCloseTheSmallWindowsAndQuit) {
    LessonDesktop d;
    auto* about = d.Find<QPushButton>("Command8");
    EXPECT_TRUE(about->toolTip().endsWith(QStringLiteral(" (F1)")))
        << about->toolTip().toStdString();
    EXPECT_TRUE(d.Find<QPushButton>("Command16")->toolTip().endsWith(QStringLiteral(" (Ctrl+Q)")));
    // Looked up inside Form2, because widget names are unique only within a form: the main window
    // has a Command1 too.
    EXPECT_TRUE(d.desktop->Window(FormId::Form2)
                    .findChild<QPushButton*>(QStringLiteral("Command1"))
                    ->toolTip()
                    .endsWith(QStringLiteral(" (Esc, Ctrl+W)")));

    const struct {
        FormId form;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } closes[] = {{FormId::Form2, Qt::Key_Escape, {}},
                  {FormId::Form2, Qt::Key_W, Qt::ControlModifier},
                  {FormId::Form3, Qt::Key_Escape, {}},
                  {FormId::Form3, Qt::Key_W, Qt::ControlModifier}};
    for (const auto& c : closes) {
        if (c.form == FormId::Form2) {
            QApplication::setActiveWindow(d.window);
            // The key is sent to an entry field, so F1 must work while the user is typing and not
            // only when the window itself has the keyboard.
            QTest::keyClick(d.Find<QLineEdit>("Text18"), Qt::Key_F1);
        } else {
            d.program->Click(FormId::Form1, "Command9");  // "Калькулятор"
            // The click went to the program and not to a widget, so the windows are brought in
            // step with it before the key is sent.
            d.desktop->Refresh();
        }
        ASSERT_TRUE(d.program->IsOpen(c.form));
        QWidget& w = d.desktop->Window(c.form);
        QApplication::setActiveWindow(&w);
        QTest::keyClick(&w, c.key, c.modifiers);
        // The program's own record and the widget on the screen are checked apart, since closing
        // has to reach both.
        EXPECT_FALSE(d.program->IsOpen(c.form));
        EXPECT_FALSE(w.isVisible());
    }
    // F1 from the calculator, Esc in the main window still stops, not closes.
    d.program->Click(FormId::Form1, "Command9");
    QWidget& calculator = d.desktop->Window(FormId::Form3);
    QApplication::setActiveWindow(&calculator);
    QTest::keyClick(&calculator, Qt::Key_F1);
    EXPECT_TRUE(d.program->IsOpen(FormId::Form2));
    QApplication::setActiveWindow(d.window);
    QTest::keyClick(d.window, Qt::Key_Escape);
    EXPECT_TRUE(d.program->IsOpen(FormId::Form1));

    QTest::keyClick(d.window, Qt::Key_Q, Qt::ControlModifier);
    // The guide and the calculator are still open at this point, so zero means that Ctrl+Q closes
    // them along with the main window.
    EXPECT_EQ(d.program->OpenWindows(), 0);
}

// The plot floated out of the main window closes by Ctrl+W as a small
// window does; Esc, docked or floating, stays "Остановить" (Qt gives a
// floating dock the main window's keys) and leaves it open.
TEST(Keys, CtrlWClosesThePlotWhenItFloats) {
    LessonDesktop d;
    d.RunStoppedInPeriod3();
    QDockWidget& dock = d.desktop->mainWindow().PlotDock();
    // Docked first and floating second: the dock is still floating after the loop, which is the
    // state the Ctrl+W check needs.
    for (bool floating : {false, true}) {
        d.desktop->reportViews().ShowPlot();
        dock.setFloating(floating);
        // A floating dock is a window of its own and must itself be the active one; a docked plot
        // gets its keys through the main window. The cast gives both branches one pointer type.
        QApplication::setActiveWindow(floating ? static_cast<QWidget*>(&dock)
                                               : &d.desktop->mainWindow());
        QTest::keyClick(d.desktop->reportViews().plotWindow(), Qt::Key_Escape);
        EXPECT_TRUE(dock.isVisible()) << floating;
    }
    QTest::keyClick(d.desktop->reportViews().plotWindow(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(dock.isVisible());
}

TEST(Settings, WindowsOpenWhereTheyWereLeftAndDialogsInTheirLastFolder) {
    QPoint calculatorAt, mainAt;
    {
        LessonDesktop d;
        QWidget& main = d.desktop->Window(FormId::Form1);
        main.move(120, 90);
        // The position is read back instead of assuming 120, 90, because a window system may place
        // the window elsewhere. What counts is that the next start repeats the place it really
        // had.
        mainAt = main.pos();
        d.program->Click(FormId::Form1, "Command9");
        QWidget& calculator = d.desktop->Window(FormId::Form3);
        calculator.move(300, 260);
        calculatorAt = calculator.pos();
        // The first desktop ends through the program's own exit, as a user would end it, and the
        // second one below has to find both positions.
        d.program->Click(FormId::Form1, "Command16");  // "Выход"
    }
    LessonDesktop d;
    EXPECT_EQ(d.desktop->Window(FormId::Form1).pos(), mainAt);
    d.program->Click(FormId::Form1, "Command9");
    EXPECT_EQ(d.desktop->Window(FormId::Form3).pos(), calculatorAt);

    QTemporaryDir dir;
    // Nothing has been remembered for this purpose yet, so the current directory is the answer.
    EXPECT_EQ(LastFolder(QStringLiteral("experiment")), QDir::currentPath());
    // A file's path goes in and its folder comes out. The file a.r2s is never created: only the
    // folder has to exist.
    RememberFolder(QStringLiteral("experiment"), dir.filePath(QStringLiteral("a.r2s")));
    EXPECT_EQ(LastFolder(QStringLiteral("experiment")), dir.path());
    // Each purpose has its own folder, so remembering one for experiments leaves the one for
    // reports alone.
    EXPECT_EQ(LastFolder(QStringLiteral("report")), QDir::currentPath());
    // A folder since removed is not offered.
    const QString gone = dir.path();
    dir.remove();
    // Only the removed folder is ruled out; which folder is offered instead is left open.
    EXPECT_NE(LastFolder(QStringLiteral("experiment")), gone);
}

QString AccessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // A widget without an accessible interface gives an empty name, so the caller reports a
    // missing name and does not crash on a null pointer.
    return a ? a->text(QAccessible::Name) : QString();
}

TEST(Accessibility, EveryFieldButtonAndOptionHasAName) {
    LessonDesktop d;
    d.program->Click(FormId::Form1, "Command8");
    d.program->Click(FormId::Form1, "Command9");
    d.desktop->Refresh();
    for (FormId form : {FormId::Form1, FormId::Form2, FormId::Form3}) {
        QWidget& w = d.desktop->Window(form);
        for (QWidget* control : w.findChildren<QWidget*>()) {
            // QAbstractButton covers push buttons, radio buttons and check boxes alike. Other
            // widgets are passed over.
            if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractButton*>(control))
                continue;
            // Trimmed, so a name made only of spaces counts as none.
            EXPECT_FALSE(AccessibleName(control).trimmed().isEmpty())
                << control->objectName().toStdString() << " " << control->metaObject()->className();
        }
    }
    // The label's text and the unit, which follows the window's choice.
    const struct {
        const char* field;
        const char* metres;
        const char* kilometres;
    } names[] = {{"Text1", "X1n, м", "X1n, км"},
                 {"Text4", "VX2, м/с", "VX2, км/с"},
                 {"Text9", "шаг, с", "шаг, с"},
                 {"Text19", "ML, м/см", "ML,км/см"},
                 {"Text18", "T00, с", "T00, с"}};
    // The metres are checked before Option5 is clicked, so this also fixes the unit chosen at
    // start-up. Text9 and Text18 are in seconds and must read the same in both columns.
    for (const auto& n : names)
        EXPECT_EQ(AccessibleName(d.Find<QWidget>(n.field)), QString::fromUtf8(n.metres));
    d.program->Click(FormId::Form1, "Option5");
    d.desktop->Refresh();
    for (const auto& n : names)
        EXPECT_EQ(AccessibleName(d.Find<QWidget>(n.field)), QString::fromUtf8(n.kilometres));
    // The calculator keeps metres per second although the main window has just been switched to
    // kilometres.
    EXPECT_EQ(AccessibleName(d.desktop->Window(FormId::Form3).findChild<QWidget*>(
                  QStringLiteral("Text7"))),
              QStringLiteral("Vs, м/с"));

    QAccessibleInterface* drawing =
        QAccessible::queryAccessibleInterface(d.Find<QWidget>("Picture1"));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->text(QAccessible::Name), QStringLiteral("Рисунок"));
    // The description only has to exist; its wording is not fixed here.
    EXPECT_FALSE(drawing->text(QAccessible::Description).isEmpty());
}

// What a screen reader reads of the report: a text twin whose text is the
// panel's, with a place for each character. (Its text events need the
// platform's accessibility, which the offscreen platform lacks: the AT-SPI
// test under Xvfb sees them.)
TEST(Accessibility, TheReportTextIsThePanels) {
    LessonDesktop d;
    d.program->form1.Text18.text = "5";
    d.program->Click(FormId::Form1, "Command13");
    QTimer stopper;
    // The timer has to be ticking before Command1 is clicked, because the run is stopped from
    // inside it while that click is still being worked on.
    stopper.setInterval(1);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        // At least 3, not exactly 3, since the period may move on between two ticks. By then
        // periods 1 and 2, which the checks below look for, have been reached.
        if (d.program->state.PeriodNo >= 3) d.program->Click(FormId::Form1, "Command2");
    });
    stopper.start();
    d.program->Click(FormId::Form1, "Command1");
    d.desktop->Refresh();

    QAccessibleInterface* report =
        QAccessible::queryAccessibleInterface(d.Find<QWidget>("reportText"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->text(QAccessible::Name), QStringLiteral("Текст отчёта"));
    EXPECT_TRUE(report->state().readOnly);
    QAccessibleTextInterface* text = report->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    // Compared with the whole panel and not just with the report, because the panel shows a legend
    // as well.
    EXPECT_EQ(all, QString::fromStdString(d.desktop->picMain().Text()));
    // The report's own lines, as printed, in order.
    QString printed = QString::fromStdString(d.program->report.text);
    // The report ends its lines with "\r\n" and the panel with "\n". Without the replacement the
    // first line would keep a "\r" at its end and not be found in the panel's text.
    printed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString firstLine = printed.section(QLatin1Char('\n'), 0, 0);
    // Every string contains the empty one, so an empty first line would make the next check pass
    // without testing anything.
    ASSERT_FALSE(firstLine.isEmpty());
    EXPECT_TRUE(all.contains(firstLine)) << firstLine.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("обрабатываем сигналы условного периода № 2")));
    EXPECT_LT(all.indexOf(QStringLiteral("периода № 1")),
              all.indexOf(QStringLiteral("периода № 2")));
    // A screen reader needs a character's place to point at it, so even the first one must have a
    // rectangle with some size.
    EXPECT_FALSE(text->characterRect(0).isEmpty());

    // "Очистить отчёт": what the panel keeps, the legend, and no more.
    d.program->ClearReport();
    d.desktop->Refresh();
    // The same interface is asked again, so a pointer a reader got before the clearing must show
    // the new text and its new length.
    EXPECT_EQ(text->text(0, text->characterCount()),
              QString::fromStdString(d.desktop->picMain().Text()));
    EXPECT_FALSE(text->text(0, text->characterCount()).contains(QStringLiteral("периода № 1")));
}

// The windows are windows to a screen reader, not fillers.
TEST(Accessibility, TheWindowsHaveTheWindowRole) {
    LessonDesktop d;
    // The main window is open from the start; these two clicks open the guide and the calculator,
    // so all three are there to be asked for their role.
    d.program->Click(FormId::Form1, "Command8");
    d.program->Click(FormId::Form1, "Command9");
    d.desktop->Refresh();
    for (FormId form : {FormId::Form1, FormId::Form2, FormId::Form3}) {
        QAccessibleInterface* window =
            QAccessible::queryAccessibleInterface(&d.desktop->Window(form));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Window) << int(form);
    }
}

// A dark desktop palette colours the window, never the paper.
TEST(Palette, TheCanvasesStayWhiteInADarkPalette) {
    // The palette belongs to the whole application, so the old one is kept and put back at the
    // end; otherwise later tests in the same process would run dark.
    const QPalette before = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    // Base differs from Window, so a canvas that wrongly took either colour from the palette would
    // show 20 or 30 instead of white.
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    {
        // Built after the dark palette is set and destroyed before the old one returns, so this
        // desktop knows no other colours.
        LessonDesktop d;
        d.window->show();
        const QImage shot = d.window->grab().toImage();
        const QRect picture = d.Find<QWidget>("Picture1")->geometry();
        const QRect box = d.Find<QWidget>("picBox")->geometry();
        // A corner of each, away from the grid's lines and the report's text.
        EXPECT_EQ(shot.pixelColor(picture.topLeft() + QPoint(3, 3)), QColor(Qt::white));
        // y grows downwards, so -3 from the bottom edge moves into the box.
        EXPECT_EQ(shot.pixelColor(box.bottomLeft() + QPoint(3, -3)), QColor(Qt::white));
        // The window's own corner must be dark. This shows that the palette took effect, without
        // which the two white corners would prove nothing.
        EXPECT_EQ(shot.pixelColor(QPoint(2, 2)), QColor(30, 30, 30));
    }
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace ruvaru2::ui
