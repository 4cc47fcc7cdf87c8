// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator and About windows under the offscreen platform, beside the
// main window: what they show when they open, what they keep while open and
// what they lose when closed, and how "Выход" and the close controls end
// the program.

#include "core/num_text.h"
#include "engine/run_steps.h"
#include "shell/guide.h"
#include "shell/program.h"
#include "ui/windows/desktop.h"
#include "widget_fixture.h"

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QImage>
#include <QTest>
#include <QTimer>

namespace ruvaru2::ui {
namespace {

using fixture::MakeDesktop;
using fixture::RecordingDialogs;

using core::FormId;

// The desktop program, its windows pressed and typed into as a user does.
struct WindowsDesktop : fixture::TestDesktop {
    void Press(FormId form, const char* name) {
        auto* button = Find<QPushButton>(form, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        fixture::Click(button);
    }

    void Type(FormId form, const char* name, const QString& text) {
        SCOPED_TRACE(name);
        fixture::Type(Find<QLineEdit>(form, name), text);
    }

    QString TextOf(FormId form, const char* name) {
        auto* edit = Find<QLineEdit>(form, name);
        return edit ? edit->text() : QStringLiteral("<none>");
    }

    QWidget& Window(FormId form) { return desktop->Window(form); }
};

// --- The calculator ---------------------------------------------------------

struct FieldCase {
    const char* name;
    const char* label;
    const char* text;
};

const FieldCase kCalculatorFields[] = {
    {"Text1", "X2, м", "50"},          {"Text2", "Y2, м", "0"},
    {"Text3", "X1, м", "86,60254"},    {"Text4", "Y1, м", "50"},
    {"Text5", "R, м", "61,966"},       {"Text6", "Alfa, град", "53,794"},
    {"Text8", "VX2, м/с", "10"},       {"Text9", "VY2, м/с", "0"},
    {"Text10", "VX1, м/с", "6"},       {"Text11", "VY1, м/с", "0"},
    {"Text7", "Vs, м/с", "20"},        {"Text12", "v0, Гц", "0,2"},
    {"Text13", "v1, Гц", "Text13"},    {"Text14", " R, м", "Text14"},
    {"Text15", "Alfa, град", "Text15"},
    {"Text16", " при времени движения сигнала до приемника,  с", "Text16"},
};

// The rows of a frame's top and bottom border lines as the frame paints
// itself, read down its right end, where no title text reaches.
std::pair<int, int> FrameBorderRows(QWidget* frame) {
    QImage image(frame->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    frame->render(&image, {}, {}, QWidget::RenderFlags());
    const int x = frame->width() - 4;
    const QRgb background = image.pixel(x, frame->height() / 2);
    int top = -1, bottom = -1;
    for (int y = 0; y < frame->height(); ++y) {
        const QRgb p = image.pixel(x, y);
        if (p == background || p == qRgb(255, 0, 255)) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    return {top, bottom};
}

void ExpectCalculatorDefaults(WindowsDesktop& d) {
    for (const FieldCase& c : kCalculatorFields) {
        SCOPED_TRACE(c.name);
        auto* edit = d.Find<QLineEdit>(FormId::Form3, c.name);
        const std::string labelName = std::string("lbl") + c.name;
        auto* label = d.Find<QLabel>(FormId::Form3, labelName.c_str());
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.label));
        // Its label just left of it on the same row.
        EXPECT_EQ(label->y(), edit->y());
        EXPECT_LT(label->geometry().right(), edit->x());
    }
    const struct {
        const char* option;
        const char* frame;
        const char* caption;
        bool selected;
    } options[] = {
        {"Option1", "Frame1", "декартовы", true},
        {"Option2", "Frame1", "полярные", false},
        {"Option3", "Frame2", "Лоренц", false},
        {"Option4", "Frame2", "Dizuzur", true},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.option);
        auto* option = d.Find<QRadioButton>(FormId::Form3, o.option);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), QString::fromUtf8(o.caption));
        EXPECT_EQ(option->isChecked(), o.selected);
        EXPECT_EQ(option->parentWidget()->objectName(), QString::fromLatin1(o.frame));
        // Inside the frame's box, clear of the border drawn under the title.
        const auto [top, bottom] = FrameBorderRows(option->parentWidget());
        EXPECT_GT(option->geometry().top(), top);
        EXPECT_LT(option->geometry().bottom(), bottom);
    }
}

TEST(CalculatorWindow, OpensWithItsCaptionSizeAndDefaults) {
    WindowsDesktop d;
    QWidget& w = d.Window(FormId::Form3);
    EXPECT_FALSE(w.isVisible());
    d.Press(FormId::Form1, "Command9");
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(d.program->form3.open);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Калькулятор Ruvaru2 "));
    // 4845 × 4755 twips at 15 a pixel, and the user cannot change it.
    EXPECT_EQ(w.size(), QSize(323, 317));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    ExpectCalculatorDefaults(d);

    const std::pair<const char*, const char*> frames[] = {
        {"Frame1", "Координаты приемника "}, {"Frame2", "Формула для расчета"}};
    for (const auto& [name, title] : frames) {
        auto* frame = d.Find<QGroupBox>(FormId::Form3, name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->title(), QString::fromUtf8(title));
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "Задать координаты"}, {"Command2", "Рассчитать частоту приема"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = d.Find<QPushButton>(FormId::Form3, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    }
    auto* label14 = d.Find<QLabel>(FormId::Form3, "Label14");
    ASSERT_NE(label14, nullptr);
    EXPECT_EQ(label14->text(),
              QStringLiteral("координаты источника и приемника задаются для текущего времени, "
                             "но по формуле Duzozize  рассчет ведется с учетом запаздывания по "
                             "координатам, т.е. с учетом времени движения сигнала от источника "
                             "до приемника и получается"));
    EXPECT_TRUE(label14->wordWrap());
    // The whole explanation shows: its wrapped lines fit the label.
    EXPECT_LE(label14->heightForWidth(label14->width()), label14->height());
}

TEST(CalculatorWindow, OpenedAgainKeepsItsContentsAndAfterClosingShowsTheDefaults) {
    WindowsDesktop d;
    d.Press(FormId::Form1, "Command9");
    d.Type(FormId::Form3, "Text1", QStringLiteral("7"));
    d.Find<QRadioButton>(FormId::Form3, "Option2")->click();
    ASSERT_EQ(d.program->form3.Text1.text, "7");
    ASSERT_TRUE(d.program->form3.Option2.value);

    d.Press(FormId::Form1, "Command9");
    EXPECT_TRUE(d.Window(FormId::Form3).isVisible());
    EXPECT_EQ(d.TextOf(FormId::Form3, "Text1"), QStringLiteral("7"));
    EXPECT_TRUE(d.Find<QRadioButton>(FormId::Form3, "Option2")->isChecked());

    d.Window(FormId::Form3).close();  // its own close control
    EXPECT_FALSE(d.Window(FormId::Form3).isVisible());
    EXPECT_FALSE(d.program->form3.open);
    EXPECT_TRUE(d.Window(FormId::Form1).isVisible());

    d.Press(FormId::Form1, "Command9");
    EXPECT_TRUE(d.Window(FormId::Form3).isVisible());
    ExpectCalculatorDefaults(d);
}

TEST(CalculatorWindow, ItsCommandsWriteTheirFields) {
    WindowsDesktop d;
    d.Press(FormId::Form1, "Command9");
    d.Press(FormId::Form3, "Command1");  // "Задать координаты", Cartesian
    // Fifteen digits with the decimal comma.
    EXPECT_TRUE(d.TextOf(FormId::Form3, "Text5").startsWith(QStringLiteral("61,96568352283")));
    EXPECT_EQ(d.TextOf(FormId::Form3, "Text5").size(), 16);
    EXPECT_TRUE(d.TextOf(FormId::Form3, "Text6").startsWith(QStringLiteral("53,7939771693")));

    d.Press(FormId::Form3, "Command2");  // "Рассчитать частоту приема"
    for (const char* result : {"Text13", "Text14", "Text15", "Text16"})
        EXPECT_NE(d.TextOf(FormId::Form3, result), QString::fromLatin1(result)) << result;
    EXPECT_TRUE(d.TextOf(FormId::Form3, "Text13").startsWith(QStringLiteral("0,2610966")))
        << d.TextOf(FormId::Form3, "Text13").toStdString();
    EXPECT_TRUE(d.dialogs.messages.empty());

    // "полярные" writes the Cartesian fields back.
    d.Find<QRadioButton>(FormId::Form3, "Option2")->click();
    d.Type(FormId::Form3, "Text5", QStringLiteral("10"));
    d.Type(FormId::Form3, "Text6", QStringLiteral("0"));
    d.Type(FormId::Form3, "Text1", QStringLiteral("0"));
    d.Type(FormId::Form3, "Text2", QStringLiteral("0"));
    d.Press(FormId::Form3, "Command1");
    EXPECT_EQ(d.TextOf(FormId::Form3, "Text3"), QStringLiteral("10"));
    EXPECT_EQ(d.TextOf(FormId::Form3, "Text4"), QStringLiteral("0"));
}

// --- The About window ------------------------------------------------------

QScrollBar* GuideBar(WindowsDesktop& d) {
    return d.Find<QPlainTextEdit>(FormId::Form2, "Text1")->verticalScrollBar();
}

TEST(AboutWindow, OpensWithItsCaptionSizeAndTheGuide) {
    WindowsDesktop d;
    d.Press(FormId::Form1, "Command8");
    QWidget& w = d.Window(FormId::Form2);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("About Ruvaru2"));
    // 6345 × 4095 twips, and no smaller; it can be made larger.
    EXPECT_EQ(w.size(), QSize(423, 273));
    EXPECT_EQ(w.minimumSize(), QSize(423, 273));
    EXPECT_GT(w.maximumSize().width(), 423);

    auto* text = d.Find<QPlainTextEdit>(FormId::Form2, "Text1");
    ASSERT_NE(text, nullptr);
    QString guide = QString::fromStdString(shell::GuideText());
    guide.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(text->toPlainText(), guide);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_GT(GuideBar(d)->maximum(), 0);  // a long text: it scrolls
    EXPECT_EQ(GuideBar(d)->value(), 0);

    auto* close = d.Find<QPushButton>(FormId::Form2, "Command1");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Закрыть"));
    EXPECT_EQ(close->size(), QSize(81, 20));  // 1215 × 300 twips
    EXPECT_EQ(d.Find<QLabel>(FormId::Form2, "Label2")->text(),
              QString::fromStdString(shell::GuideTitleLine()));
    EXPECT_EQ(d.Find<QLabel>(FormId::Form2, "Label1")->text(),
              QString::fromStdString(shell::GuideAboutLines()));
}

TEST(AboutWindow, OpenedAgainKeepsItsPlaceAndClosingRebuildsIt) {
    WindowsDesktop d;
    d.Press(FormId::Form1, "Command8");
    GuideBar(d)->setValue(GuideBar(d)->maximum() / 2);
    const int scrolled = GuideBar(d)->value();
    ASSERT_GT(scrolled, 0);

    d.Press(FormId::Form1, "Command8");
    EXPECT_EQ(GuideBar(d)->value(), scrolled);

    d.Press(FormId::Form2, "Command1");  // "Закрыть"
    EXPECT_FALSE(d.Window(FormId::Form2).isVisible());
    EXPECT_FALSE(d.program->form2.open);

    // A fresh load: the guide from its top.
    d.Press(FormId::Form1, "Command8");
    ASSERT_TRUE(d.Window(FormId::Form2).isVisible());
    EXPECT_EQ(GuideBar(d)->value(), 0);
    QString guide = QString::fromStdString(shell::GuideText());
    guide.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(d.Find<QPlainTextEdit>(FormId::Form2, "Text1")->toPlainText(), guide);
}

// --- The three windows together --------------------------------------------

TEST(Windows, AboutAndCalculatorAreIndependentAndTheMainWindowStaysUsable) {
    WindowsDesktop d;
    d.Press(FormId::Form1, "Command9");
    d.Press(FormId::Form1, "Command8");
    for (FormId form : {FormId::Form2, FormId::Form3}) {
        QWidget& w = d.Window(form);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isWindow());
        EXPECT_EQ(w.parentWidget(), nullptr);
        EXPECT_EQ(w.windowModality(), Qt::NonModal);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The main window still takes input and runs its commands.
    d.Type(FormId::Form1, "Text18", QStringLiteral("6"));
    d.Press(FormId::Form1, "Command13");
    EXPECT_EQ(d.program->state.T00, 6);
    EXPECT_TRUE(d.dialogs.messages.empty());
}

// The run pumps events, so the calculator, About and "Очистить" work while
// it goes on; the run then stops as usual with its report. The bodies are at
// rest where the calculator's defaults put them, so its coordinates, which
// the run shares, change nothing under it.
TEST(Windows, CalculatorAboutAndClearWorkDuringARun) {
    WindowsDesktop d;
    d.Press(FormId::Form1, "Command9");
    d.Type(FormId::Form1, "Text3", QStringLiteral("0"));  // VX1
    d.Type(FormId::Form1, "Text4", QStringLiteral("0"));  // VX2
    d.Press(FormId::Form1, "Command13");
    bool calculated = false, aboutShown = false, cleared = false;
    QTimer::singleShot(50, [&] {
        EXPECT_EQ(d.program->state.StopFlag, 0);
        d.Press(FormId::Form3, "Command1");
        calculated = d.TextOf(FormId::Form3, "Text5").startsWith(QStringLiteral("61,96568352283"));
        d.Press(FormId::Form1, "Command8");
        aboutShown = d.Window(FormId::Form2).isVisible();
        // The legend goes with the report panel's clearing.
        const bool legendWasThere = d.desktop->picMain().PrintedBottom() > 0;
        d.Press(FormId::Form1, "Command5");
        cleared = legendWasThere && d.desktop->picMain().PrintedBottom() == 0;
    });
    // "Остановить" once two periods have been received.
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (!cleared || d.program->state.PeriodNo < 3) return;
        stopper.stop();
        d.Press(FormId::Form1, "Command2");
    });
    stopper.start(20);
    QTimer::singleShot(20000, [&] { d.Window(FormId::Form1).close(); });
    d.Press(FormId::Form1, "Command1");
    EXPECT_TRUE(d.program->form1.open) << "the run ended only when the window closed";
    EXPECT_EQ(d.program->state.StopFlag, 1);
    EXPECT_TRUE(calculated);
    EXPECT_TRUE(aboutShown);
    EXPECT_TRUE(cleared);
    // The report of the periods received, printed on the cleared panel.
    EXPECT_NE(d.program->report.text.find("обрабатываем сигналы условного периода № 2"),
              std::string::npos);
    EXPECT_GT(d.desktop->picMain().PrintedBottom(), 0);
    EXPECT_TRUE(d.dialogs.messages.empty()) << d.dialogs.messages.front();
}

// "Выход" hides all three and ends the application's event loop.
TEST(Windows, ExitHidesAllThreeAndQuits) {
    WindowsDesktop d;
    d.Press(FormId::Form1, "Command9");
    d.Press(FormId::Form1, "Command8");
    bool quitInTime = true;
    QTimer::singleShot(0, [&] { d.Press(FormId::Form1, "Command16"); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        quitInTime = false;
        QCoreApplication::exit(1);
    });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(quitInTime);
    for (FormId form : {FormId::Form1, FormId::Form2, FormId::Form3})
        EXPECT_FALSE(d.Window(form).isVisible());
    EXPECT_EQ(d.program->OpenWindows(), 0);
}

// "Выход" during a run: the run returns at its next pump and the loop ends.
TEST(Windows, ExitDuringARunEndsTheRunAndQuits) {
    WindowsDesktop d;
    d.Press(FormId::Form1, "Command9");
    d.Press(FormId::Form1, "Command13");
    QTimer::singleShot(0, [&] {
        // At the run's first look at the events: a run with nothing to wait
        // for may otherwise be over before any later moment.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(engine::RunsGoing(), 1);
            d.Press(FormId::Form1, "Command16");
        });
        d.Press(FormId::Form1, "Command1");  // returns only when the run does
        EXPECT_EQ(d.program->OpenWindows(), 0);
        EXPECT_EQ(d.program->state.StopFlag, 0);
    });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(d.Window(FormId::Form3).isVisible());
    EXPECT_TRUE(d.dialogs.messages.empty());
}

// The main window's close control is "Выход": a run ends at its next pump
// without a report, the calculator and the plot close with it, and the
// application ends.
TEST(Windows, ClosingTheMainWindowEndsTheProgram) {
    WindowsDesktop d;
    d.Press(FormId::Form1, "Command9");
    d.Press(FormId::Form1, "Command13");
    bool runReturned = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(engine::RunsGoing(), 1);
            d.Window(FormId::Form1).close();
        });
        d.Press(FormId::Form1, "Command1");
        runReturned = true;
        EXPECT_EQ(d.program->state.StopFlag, 0);
        EXPECT_EQ(d.program->report.text, "");
    });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(runReturned);
    EXPECT_EQ(d.program->OpenWindows(), 0);
    for (FormId form : {FormId::Form1, FormId::Form2, FormId::Form3})
        EXPECT_FALSE(d.Window(form).isVisible());
}

}  // namespace
}  // namespace ruvaru2::ui
