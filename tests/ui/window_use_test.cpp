// SPDX-License-Identifier: GPL-3.0-or-later
// What a user meets in the windows beyond their controls: what is on screen
// while a box is open, the keyboard (Return, Tab), where a long number shows,
// tooltips, and the report panel's scroll range.

#include "canvas/kept_image.h"
#include "core/num_text.h"
#include "core/panel_sizes.h"
#include "engine/report.h"
#include "engine/texts.h"
#include "canvas/text_panel.h"
#include "shell/program.h"
#include "ui/windows/desktop.h"
#include "ui/view/drawing_overlay.h"
#include "widget_fixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace ruvaru2::ui {
namespace {

using fixture::Click;
using fixture::Type;

// What the user sees at the moment a box opens.
struct Moment {
    std::string text;
    // What on screen does not show the program's current values: a field
    // whose widget lags behind its control, "screen" when the window's
    // pixels differ from a fresh rendering, or a canvas whose pixels on
    // screen are not its kept image.
    std::vector<std::string> stale;
};

// Boxes are answered at once, after noting what the window shows.
class LookingDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view text, std::string_view) override { Look(text); }
    bool AskYesNo(std::string_view text, std::string_view) override {
        Look(text);
        return yesAnswers-- > 0;
    }

    std::function<void(std::string_view, Moment&)> look;
    std::vector<Moment> seen;
    // Questions answered Yes before the first No.
    int yesAnswers = 0;

private:
    void Look(std::string_view text) {
        Moment m{std::string(text), {}};
        if (look) look(text, m);
        seen.push_back(std::move(m));
    }
};

struct Fixture {
    Fixture() {
        core::SetDecimalSeparator(",");
        desktop = std::make_unique<Desktop>(&dialogs);
        desktop->Start();
        window = &desktop->form1();
    }

    template <class W>
    W* Find(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }

    // Shown and painted once, as a user's screen would be before any command.
    void Expose() {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        QCoreApplication::processEvents();
    }

    LookingDialogs dialogs;
    std::unique_ptr<Desktop> desktop;
    Form1Window* window = nullptr;
};

// area of the widget (the main form inside the main window, say) as the
// screen shows it.
QImage OnScreen(QWidget* widget, const QRect& area) {
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, area.topLeft());
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Notes in m what of the main window is not on screen as the program has it.
void LookAtMainWindow(Fixture& f, Moment& m) {
    shell::Program& program = f.desktop->program();
    for (const core::Control& c : program.Controls(core::FormId::Form1)) {
        if (!c.text) continue;
        const QString name = QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
        auto* edit = f.window->findChild<QLineEdit*>(name);
        if (edit && edit->text().toStdString() != c.text->text) m.stale.emplace_back(c.name);
    }
    QWidget* window = f.window;
    const QImage screen = OnScreen(window, window->rect());
    if (screen != window->grab().toImage().convertToFormat(QImage::Format_RGB32))
        m.stale.emplace_back("screen");

    QWidget* picture1 = f.Find<QWidget>("Picture1");
    // The picture with the bodies the drawing shows over it.
    QImage kept1 = f.desktop->picture1().image().convertToFormat(QImage::Format_RGB32);
    {
        QPainter over(&kept1);
        f.desktop->overlay().render(&over, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    if (OnScreen(window, picture1->geometry()) != kept1) m.stale.emplace_back("Picture1");

    // The part of picMain that picBox shows left of the scroll bar and above
    // the horizontal one.
    QWidget* picBox = f.Find<QWidget>("picBox");
    const int shown = f.Find<QWidget>("vsbScroll")->x();
    QWidget* hsb = f.Find<QWidget>("hsbScroll");
    const int under = hsb && hsb->isVisible() ? hsb->height() : 0;
    const QRect inBox(0, -program.form1.picMainTop, shown, picBox->height() - under);
    const QImage kept2 =
        f.desktop->picMain().Rendered(inBox).convertToFormat(QImage::Format_RGB32);
    const QRect onScreen(picBox->pos(), inBox.size());
    if (OnScreen(window, onScreen) != kept2) m.stale.emplace_back("picMain");
}

bool AnyDarkPixel(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

// Every box opens over the values the command has just set: the set-up's
// warning over its new travel time, Nv0 and scene; a start that fails at its
// first step over the legend and the period number 1; the manual-mode
// question over the frame of the arrival it asks about.
TEST(WindowAtABox, ShowsWhatTheProgramHasJustChanged) {
    using engine::kContinueQuestion;
    using engine::kTooShortPeriod;
    struct Case {
        const char* name;
        const char* t00;
        bool manual;
        bool start;
        std::vector<std::string> messages;
    };
    const Case kCases[] = {
        {"set-up with T00 below the travel time", "4", false, false, {kTooShortPeriod}},
        {"start that fails at its first step", "4", false, true,
         {kTooShortPeriod, kTooShortPeriod}},
        {"manual mode asks after the first arrival", "5", true, true, {kContinueQuestion}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        std::vector<std::string> times, periods;
        bool legendShown = false;
        f.dialogs.look = [&](std::string_view, Moment& m) {
            LookAtMainWindow(f, m);
            times.push_back(f.Find<QLineEdit>("Text17")->text().toStdString());
            periods.push_back(f.Find<QLineEdit>("Text20")->text().toStdString());
            legendShown = AnyDarkPixel(f.desktop->picMain().Rendered(), QRect(0, 0, 300, 30));
        };
        f.Expose();
        if (c.manual) Click(f.Find<QCheckBox>("Check1"));
        Type(f.Find<QLineEdit>("Text18"), QString::fromLatin1(c.t00));
        Click(f.Find<QPushButton>("Command13"));
        if (c.start) Click(f.Find<QPushButton>("Command1"));

        ASSERT_EQ(f.dialogs.seen.size(), c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.dialogs.seen[i].text, c.messages[i]);
            EXPECT_EQ(f.dialogs.seen[i].stale, std::vector<std::string>{});
        }
        EXPECT_NE(times.front(), "Text17");
        if (c.start) {
            EXPECT_EQ(periods.back(), "1");
            EXPECT_TRUE(legendShown);
        }
    }
}

// A run paints no more often than the screen shows, yet a stop and a pause
// each leave on screen what it has drawn last, the report too.
TEST(WindowInARun, ShowsItsLatestDrawingWhenStoppedOrPaused) {
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "paused" : "stopped");
        Fixture f;
        f.Expose();
        // The bodies moving together: a run that goes on until stopped.
        Type(f.Find<QLineEdit>("Text1"), "80");
        Type(f.Find<QLineEdit>("Text3"), "10");
        Click(f.Find<QPushButton>("Command13"));
        shell::Program& program = f.desktop->program();
        Moment m;
        bool looked = false;
        const auto stop = [&] { Click(f.Find<QPushButton>("Command2")); };
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (program.state.PeriodNo < 3) return;
            poll.stop();
            if (!pause) return stop();
            f.desktop->pace().TogglePause();
            QTimer::singleShot(50, [&] {
                LookAtMainWindow(f, m);
                looked = true;
                f.desktop->pace().TogglePause();
                stop();
            });
        });
        poll.start();
        QTimer::singleShot(30000, [&] { program.state.StopFlag = 1; });
        Click(f.Find<QPushButton>("Command1"));
        if (!pause) {
            QCoreApplication::processEvents();
            LookAtMainWindow(f, m);
            looked = true;
        }
        EXPECT_TRUE(looked);
        EXPECT_EQ(m.stale, std::vector<std::string>{});
        EXPECT_GE(program.state.PeriodNo, 3);
        EXPECT_EQ(program.state.StopFlag, 1);
        EXPECT_TRUE(f.dialogs.seen.empty());
    }
}

// Return and Enter on a focused button click it, as Space does, in each of
// the three windows.
TEST(WindowKeys, ReturnAndEnterClickTheFocusedButton) {
    Fixture f;
    shell::Program& program = f.desktop->program();
    Click(f.Find<QPushButton>("Command8"));  // "About"
    Click(f.Find<QPushButton>("Command9"));  // "Калькулятор"
    ASSERT_TRUE(program.form2.open);
    ASSERT_TRUE(program.form3.open);
    QWidget* form2 = &f.desktop->Window(core::FormId::Form2);
    QWidget* form3 = &f.desktop->Window(core::FormId::Form3);
    const std::string r = program.form3.Text5.text;

    struct Case {
        QWidget* window;
        const char* button;
        Qt::Key key;
        std::function<bool()> done;
    };
    const Case kCases[] = {
        {f.window, "Command10", Qt::Key_Return, [&] { return program.form1.Text12.text == "331"; }},
        {f.window, "Command11", Qt::Key_Enter,
         [&] { return program.form1.Text12.text == "299792,5"; }},
        {form3, "Command1", Qt::Key_Return, [&] { return program.form3.Text5.text != r; }},
        {form2, "Command1", Qt::Key_Enter, [&] { return !program.form2.open; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.button);
        auto* button = c.window->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->setFocus();
        QTest::keyClick(button, c.key);
        EXPECT_TRUE(c.done());
    }
}

// The names of the widgets Tab visits from `first` until it comes back.
std::vector<std::string> TabChain(QWidget* window, const char* first) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    auto* start = window->findChild<QWidget*>(QString::fromLatin1(first));
    EXPECT_NE(start, nullptr);
    if (!start) return {};
    start->setFocus(Qt::TabFocusReason);
    std::vector<std::string> chain;
    for (int i = 0; i < 100; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (i > 0 && focus == start)) break;
        chain.push_back(focus->objectName().toStdString());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return chain;
}

using Names = std::vector<std::string>;

// Down each column in reading order, the T00 field before its button, one
// stop for each option group (its selected option), and no stop at a pure
// display; then the drawing and the report, whose menus open from the
// keyboard there.
TEST(WindowKeys, TabFollowsEachColumnDownAndSkipsTheDisplays) {
    Fixture f;
    f.Expose();
    const Names kMain = {
        "Text1",     "Text5",     "Text2",     "Text6",     "Text22",   "Text23",
        "Option4",   "Text3",     "Text7",     "Text4",     "Text8",    "Text9",
        "Text19",    "Command12", "Option6",   "Command14", "Command15", "Command5",
        "Command6",  "Text21",    "Text12",    "Text10",    "Text18",   "Command13",
        "Text24",    "Check1",    "Check4",    "Command1",  "Option2",  "Check2",
        "Check3",    "Command2",  "Command3",  "Command4",  "Command9", "Command10",
        "Command11", "Command8",  "Command16", "vsbScroll", "picBox", "reportText",
        // The drawing, last: a stop for each body and each arrow.
        "drawingOverlay", "drawingOverlay", "drawingOverlay", "drawingOverlay",
    };
    EXPECT_EQ(TabChain(f.window, "Text1"), kMain);

    Click(f.Find<QPushButton>("Command9"));  // "Калькулятор"
    const Names kCalculator = {
        "Option1", "Text1", "Text2",  "Text3",  "Text4", "Text5",  "Text6",    "Command1",
        "Option4", "Text8", "Text9",  "Text10", "Text11", "Text7", "Text12",   "Command2",
    };
    EXPECT_EQ(TabChain(&f.desktop->Window(core::FormId::Form3), "Option1"), kCalculator);

    Click(f.Find<QPushButton>("Command8"));  // "About"
    EXPECT_EQ(TabChain(&f.desktop->Window(core::FormId::Form2), "Text1"),
              (Names{"Text1", "Command1"}));
}

// Tab stops at whichever option is selected, by a click or by the program.
TEST(WindowKeys, TabLandsOnTheSelectedOption) {
    Fixture f;
    f.Expose();
    Click(f.Find<QRadioButton>("Option3"));  // "Лоренца"
    Click(f.Find<QPushButton>("Command11"));  // "свет" selects "км"
    const Names chain = TabChain(f.window, "Text1");
    auto after = [&](const char* name) {
        auto at = std::find(chain.begin(), chain.end(), name);
        return at == chain.end() || at + 1 == chain.end() ? std::string() : *(at + 1);
    };
    EXPECT_EQ(after("Text23"), "Option5");
    EXPECT_EQ(after("Command1"), "Option3");
}

// Displays take focus by a click only, cannot be typed into, and their text
// can still be selected and copied.
TEST(WindowKeys, DisplaysAreForReadingAndCopying) {
    Fixture f;
    Click(f.Find<QPushButton>("Command9"));
    const std::pair<QWidget*, Names> kDisplays[] = {
        {f.window, {"Text13", "Text14", "Text15", "Text16", "Text17", "Text20"}},
        {&f.desktop->Window(core::FormId::Form3), {"Text13", "Text14", "Text15", "Text16"}},
    };
    for (const auto& [window, names] : kDisplays) {
        for (const std::string& name : names) {
            SCOPED_TRACE(window->objectName().toStdString() + " " + name);
            auto* edit = window->findChild<QLineEdit*>(QString::fromStdString(name));
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus);
            EXPECT_TRUE(edit->isReadOnly());
            edit->selectAll();
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
    }
}

// A field the program writes shows the start of its number, whether or not
// it has the focus; one the user is typing in keeps the cursor.
TEST(WindowKeys, AFieldTheProgramWritesShowsItsStart) {
    Fixture f;
    f.Expose();
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window));
    core::Form1& form = f.desktop->program().form1;
    const std::pair<const char*, core::TextField*> kFields[] = {
        {"Text14", &form.Text14},  // a display, focused by a click
        {"Text18", &form.Text18},  // an input, focused
        {"Text13", &form.Text13},  // not focused
    };
    for (const auto& [name, field] : kFields) {
        SCOPED_TRACE(name);
        auto* edit = f.Find<QLineEdit>(name);
        if (std::string(name) != "Text13") Click(edit);
        field->text = "212,602540000001234";
        f.desktop->Refresh();
        EXPECT_EQ(edit->text(), QStringLiteral("212,602540000001234"));
        EXPECT_EQ(edit->cursorPosition(), 0);
    }
    auto* edit = f.Find<QLineEdit>("Text18");
    Type(edit, "12345");
    edit->setCursorPosition(3);
    f.desktop->Refresh();
    EXPECT_EQ(edit->cursorPosition(), 3);
}

// A display too narrow for its number shows the number's start, and its
// tooltip the whole number, following every change.
TEST(WindowTooltips, ADisplayShowsItsWholeNumberInItsTooltip) {
    Fixture f;
    core::Form1& form = f.desktop->program().form1;
    auto* edit = f.Find<QLineEdit>("Text14");
    for (const char* value : {"212,602540000001", "-3,14159265358979E-05"}) {
        form.Text14.text = value;
        f.desktop->Refresh();
        EXPECT_EQ(edit->toolTip().toStdString(), value);
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_GT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width())
            << "the case needs a number wider than its field";
    }
}

// Every field the user types into says what it is and in which unit.
TEST(WindowTooltips, EveryInputSaysWhatItIs) {
    Fixture f;
    Click(f.Find<QPushButton>("Command9"));
    for (QWidget* window : {static_cast<QWidget*>(f.window),
                            &f.desktop->Window(core::FormId::Form3)}) {
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (edit->isReadOnly()) continue;
            SCOPED_TRACE(window->objectName().toStdString() + " " +
                         edit->objectName().toStdString());
            // A phrase in Russian, not a name.
            EXPECT_GE(edit->toolTip().size(), 12);
            EXPECT_TRUE(edit->toolTip().contains(QRegularExpression(QStringLiteral("[а-я]"))));
        }
    }
}

// The report panel's scroll bar ends a line below the lowest printed line
// and grows with a longer report; a clear takes the range back to nothing.
TEST(ReportScrollBar, RangeFollowsThePrintedReport) {
    Fixture f;
    auto* bar = f.Find<QScrollBar>("vsbScroll");
    QWidget* panel = f.Find<QWidget>("picMain");
    const int shownWidth = bar->x();
    EXPECT_EQ(bar->maximum(), 0);

    // A manual run stopped at its third arrival: blocks 1 and 2 and the summary.
    Click(f.Find<QCheckBox>("Check1"));
    Click(f.Find<QPushButton>("Command13"));
    f.dialogs.yesAnswers = 2;
    Click(f.Find<QPushButton>("Command1"));
    ASSERT_EQ(f.dialogs.seen.size(), 3u);
    const int twoPeriods = bar->maximum();
    EXPECT_GT(twoPeriods, 0);
    EXPECT_EQ(bar->singleStep(), 2);
    EXPECT_EQ(bar->pageStep(), 20);

    // Dragged to the bottom, the bar shows the summary's last line just above
    // the box's foot, not an empty page.
    bar->setValue(bar->maximum());
    const int top = -panel->y();
    EXPECT_EQ(top, bar->maximum());
    const QImage& report = f.desktop->picMain().Rendered();
    const int lines = 2 * core::kTextLineHeight;
    QWidget* hsb = f.Find<QWidget>("hsbScroll");
    const int under = hsb && hsb->isVisible() ? hsb->height() : 0;
    const QRect foot(0, top + core::kPicBoxHeight - under - lines, shownWidth, lines);
    EXPECT_TRUE(AnyDarkPixel(report, foot));

    // "Продолжить" to two more arrivals: a longer report, a longer range.
    f.dialogs.yesAnswers = 1;
    Click(f.Find<QPushButton>("Command3"));
    EXPECT_GT(bar->maximum(), twoPeriods);

    // "Очистить" leaves the scroll position alone, so the range stays too.
    const int longer = bar->maximum();
    bar->setValue(longer);
    Click(f.Find<QPushButton>("Command5"));  // "Очистить"
    EXPECT_EQ(bar->maximum(), longer);
    EXPECT_EQ(bar->value(), longer);
    EXPECT_EQ(panel->y(), -longer);

    // Text at the panel's foot: the range stops at the panel's end.
    canvas::TextPanel& picMain = f.desktop->picMain();
    const double unitsPerPixel = (core::kPicMainTop - core::kPicMainBottom) / core::kPicMainHeight;
    picMain.MoveTextTo(0, core::kPicMainTop - (core::kPicMainHeight - 5) * unitsPerPixel);
    picMain.PrintText("foot");
    f.desktop->Refresh();
    EXPECT_EQ(bar->maximum(), core::kPicMainHeight - core::kPicBoxHeight);
}

// Printed lines wider than the view: the horizontal bar reaches their ends,
// which the view shows past the panel's own width.
TEST(ReportPanel, HorizontalBarReachesTheEndsOfTheLines) {
    Fixture f;
    f.Expose();
    auto* hsb = f.Find<QScrollBar>("hsbScroll");
    ASSERT_NE(hsb, nullptr);
    const int shown = f.Find<QWidget>("vsbScroll")->x();
    canvas::TextPanel& picMain = f.desktop->picMain();
    EXPECT_FALSE(hsb->isVisible());
    // A manual run that stops at its first arrival: the legend and a report.
    Click(f.Find<QCheckBox>("Check1"));
    Click(f.Find<QPushButton>("Command13"));
    Click(f.Find<QPushButton>("Command1"));
    // The legend's longest line is wider than the panel itself.
    ASSERT_GT(picMain.PrintedRight(), core::kPicMainWidth);
    EXPECT_TRUE(hsb->isVisible());
    EXPECT_EQ(hsb->maximum(), picMain.PrintedRight() - shown);
    EXPECT_EQ(hsb->width(), shown);

    hsb->setValue(hsb->maximum());
    QWidget* panel = f.Find<QWidget>("picMain");
    EXPECT_EQ(panel->x(), -hsb->maximum());
    QCoreApplication::processEvents();
    // The last columns of the view hold the ends of lines beyond the panel.
    QWidget* picBox = f.Find<QWidget>("picBox");
    const QImage view = picBox->grab(QRect(0, 0, shown, picBox->height() - hsb->height())).toImage();
    EXPECT_TRUE(AnyDarkPixel(view, QRect(shown - 60, 0, 60, view.height())));

    // Cleared, nothing is wider than the view: no bar.
    f.desktop->program().ClearReport();
    f.desktop->Refresh();
    EXPECT_FALSE(hsb->isVisible());
    EXPECT_EQ(panel->x(), 0);
}

// Each new report scrolls the panel to its first line, wherever the user
// had scrolled; "Очистить отчёт" clears the panel and leaves the drawing.
TEST(ReportPanel, NewReportInViewAndClearReportLeavesTheDrawing) {
    Fixture f;
    f.Expose();
    auto* bar = f.Find<QScrollBar>("vsbScroll");
    canvas::TextPanel& picMain = f.desktop->picMain();
    const int reportRow = picMain.RowOf(engine::BlockTop(1));
    Click(f.Find<QCheckBox>("Check1"));
    Click(f.Find<QPushButton>("Command13"));
    for (int answers : {1, 2}) {
        SCOPED_TRACE(answers);
        bar->setValue(answers == 1 ? 0 : bar->maximum());
        f.dialogs.yesAnswers = answers;
        Click(f.Find<QPushButton>(answers == 1 ? "Command1" : "Command3"));
        const int top = bar->value();
        EXPECT_LE(top, reportRow);
        EXPECT_GT(top + core::kPicBoxHeight / 2, reportRow);
        // The block's first line shows in the upper half of the box.
        const QImage text = picMain.Rendered(QRect(0, reportRow, 300, core::kTextLineHeight));
        EXPECT_TRUE(AnyDarkPixel(text, text.rect()));
        EXPECT_EQ(-f.Find<QWidget>("picMain")->y(), top);
    }

    const QImage drawing = f.desktop->picture1().image();
    QMenu menu;
    f.window->ReportMenu(menu);
    QAction* clear = nullptr;
    for (QAction* a : menu.actions())
        if (a->text() == QStringLiteral("Очистить отчёт")) clear = a;
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(clear->isEnabled());
    clear->trigger();
    EXPECT_EQ(picMain.PrintedBottom(), 0);
    EXPECT_EQ(f.desktop->picture1().image(), drawing);
    // The report itself is still there for the menu's other entries.
    EXPECT_FALSE(f.desktop->program().report.text.empty());
    QMenu again;
    f.window->ReportMenu(again);
    for (QAction* a : again.actions())
        if (a->text() == QStringLiteral("Очистить отчёт")) { EXPECT_FALSE(a->isEnabled()); }
}

}  // namespace
}  // namespace ruvaru2::ui
