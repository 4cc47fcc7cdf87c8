// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under the offscreen platform: every control is there with
// its default, edits and clicks reach the program, and a run animates and
// stops on a click.

#include "core/num_text.h"
#include "core/panel_sizes.h"
#include "shell/program.h"
#include "ui/view/canvas_view.h"
#include "ui/windows/form1_window.h"
#include "canvas/kept_image.h"
#include "ui/windows/desktop.h"
#include "widget_fixture.h"
#include "ui/qt_toolkit.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace ruvaru2::ui {
namespace {

using fixture::Click;
using fixture::MakeDesktop;
using fixture::RecordingDialogs;
using fixture::Type;

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    // Returning false lets the event go on to the widget, so counting does not keep it from
    // painting.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// The desktop program with its report panel and event pump at hand.
struct PanelDesktop : fixture::TestDesktop {
    // A line of text at the foot of the report panel, so that the scroll
    // range, which follows the printed text, is the whole panel.
    void PrintAtPanelFoot() {
        // The panel's top edge has the larger coordinate, so going down by pixels subtracts units.
        // The text starts 13 pixels above the bottom edge.
        const double unitsPerPixel = (core::kPicMainTop - core::kPicMainBottom) / core::kPicMainHeight;
        picMain.MoveTextTo(0, core::kPicMainTop - (core::kPicMainHeight - 13) * unitsPerPixel);
        picMain.PrintText("foot");
        // The tests move the bar right after this call, and a QScrollBar clamps a value to its
        // range, so the widgets must be up to date with the print by then.
        window->SyncFromControls();
    }

    // Base classes are built before members, so desktop can already be used to bind these two
    // references.
    canvas::TextPanel& picMain = desktop->picMain();
    core::EventPump& pump = desktop->pump();
};

// Picks the widget class to look for and what is compared. Canvas, Box and Scroll rows check only
// that the widget exists.
enum class Kind { Text, Button, Check, Option, Frame, Label, Canvas, Box, Scroll };

struct ControlCase {
    const char* name;
    Kind kind;
    const char* text;  // text, caption or title
    // Read for Check and Option rows only.
    bool checked = false;
};

// Numbers are written with a decimal comma. Some displays start out holding their own name, such
// as Text17, and RunAnimatesAndStopsOnAClick uses that to see that a run has written to one.
const ControlCase kControls[] = {
    {"Text1", Kind::Text, "86,60254"},  {"Text2", Kind::Text, "50"},
    {"Text3", Kind::Text, "6"},         {"Text4", Kind::Text, "10"},
    {"Text5", Kind::Text, "50"},        {"Text6", Kind::Text, "0"},
    {"Text7", Kind::Text, "0"},         {"Text8", Kind::Text, "0"},
    {"Text9", Kind::Text, "1E-3"},      {"Text10", Kind::Text, "20"},
    {"Text12", Kind::Text, "20"},       {"Text13", Kind::Text, "Text13"},
    {"Text14", Kind::Text, "Text14"},   {"Text15", Kind::Text, "Text15"},
    {"Text16", Kind::Text, "Text16"},   {"Text17", Kind::Text, "Text17"},
    {"Text18", Kind::Text, "5"},        {"Text19", Kind::Text, "5"},
    {"Text20", Kind::Text, "0"},        {"Text21", Kind::Text, "1"},
    {"Text22", Kind::Text, "0"},        {"Text23", Kind::Text, "0"},
    {"Text24", Kind::Text, "Text24"},
    {"Command1", Kind::Button, "Начать эксперимент"},
    {"Command2", Kind::Button, "Остановить"},
    {"Command3", Kind::Button, "Продолжить"},
    {"Command4", Kind::Button, "NC0 шагов"},
    {"Command5", Kind::Button, "Очистить"},
    {"Command6", Kind::Button, "Сохранить№"},
    {"Command8", Kind::Button, "About"},
    {"Command9", Kind::Button, "Калькулятор"},
    {"Command10", Kind::Button, "звук"},
    {"Command11", Kind::Button, "свет"},
    {"Command12", Kind::Button, "Построить рафик по"},
    {"Command13", Kind::Button, "Задать T00, с"},
    {"Command14", Kind::Button, "Очистить график"},
    {"Command15", Kind::Button, "*"},
    {"Command16", Kind::Button, "Выход"},
    {"Check1", Kind::Check, "Auto", true},
    {"Check2", Kind::Check, "*G", false},
    {"Check3", Kind::Check, "/G", false},
    {"Check4", Kind::Check, "+sin", true},
    {"Option1", Kind::Option, "Эйнштейна", false},
    {"Option2", Kind::Option, "Duzozize", true},
    {"Option3", Kind::Option, "Лоренца", false},
    {"Option4", Kind::Option, "м", true},
    {"Option5", Kind::Option, "км", false},
    {"Option6", Kind::Option, "V1", true},
    {"Option7", Kind::Option, "V2", false},
    {"Frame1", Kind::Frame, "по формуле"},
    {"Frame2", Kind::Frame, "X, VX"},
    {"Frame3", Kind::Frame, ""},
    {"Label14", Kind::Label, "ML, м/см"},
    {"Picture1", Kind::Canvas, ""},
    {"picMain", Kind::Canvas, ""},
    {"picBox", Kind::Box, ""},
    {"vsbScroll", Kind::Scroll, ""},
};

TEST(Form1Window, EveryControlHasItsTypeAndDefault) {
    PanelDesktop d;
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        switch (c.kind) {
            case Kind::Text: {
                auto* w = d.Find<QLineEdit>(c.name);
                // Ends the test at a missing widget, since the next line dereferences the pointer.
                // The other cases do the same.
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->text(), text);
                break;
            }
            case Kind::Button: {
                auto* w = d.Find<QPushButton>(c.name);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->text(), text);
                break;
            }
            case Kind::Check: {
                auto* w = d.Find<QCheckBox>(c.name);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->text(), text);
                EXPECT_EQ(w->isChecked(), c.checked);
                break;
            }
            case Kind::Option: {
                auto* w = d.Find<QRadioButton>(c.name);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->text(), text);
                EXPECT_EQ(w->isChecked(), c.checked);
                break;
            }
            case Kind::Frame: {
                auto* w = d.Find<QGroupBox>(c.name);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->title(), text);
                break;
            }
            case Kind::Label: {
                auto* w = d.Find<QLabel>(c.name);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->text(), text);
                break;
            }
            case Kind::Canvas: EXPECT_NE(d.Find<CanvasView>(c.name), nullptr); break;
            case Kind::Box: EXPECT_NE(d.Find<QWidget>(c.name), nullptr); break;
            case Kind::Scroll: EXPECT_NE(d.Find<QScrollBar>(c.name), nullptr); break;
        }
    }
}

// Every field has its label just left of it on the same row, so a user reads
// the right name beside each number.
TEST(Form1Window, EachFieldHasItsLabelBesideIt) {
    PanelDesktop d;
    const std::pair<const char*, const char*> kLabels[] = {
        {"Text1", "X1n"},     {"Text2", "X2n"},    {"Text5", "Y1n"},
        {"Text6", "Y2n"},     {"Text3", "VX1"},    {"Text4", "VX2"},
        {"Text7", "VY1"},     {"Text8", "VY2"},    {"Text22", "VXsys"},
        {"Text23", "VYsys"},  {"Text12", "Vs"},    {"Text9", " шаг, с"},
        {"Text10", "NC0"},    {"Text20", "№ условного периода="},
        {"Text17", "T, с ="}, {"Text13", "X1="},   {"Text14", "X2="},
        {"Text15", "Y1="},    {"Text16", "Y2="},   {"Text24", "Nv0, шт"},
    };
    for (const auto& [field, text] : kLabels) {
        SCOPED_TRACE(field);
        const auto* edit = d.Find<QLineEdit>(field);
        // A field's label is named after it with lbl in front: Text1 goes with lblText1.
        const auto* label = d.Find<QLabel>(("lbl" + std::string(field)).c_str());
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(text));
        EXPECT_EQ(label->y(), edit->y());
        // QRect::right is the last column inside the label. For a field at x = 100 the two checks
        // allow 96 to 99, a gap of three to zero pixels.
        EXPECT_LT(label->geometry().right(), edit->x());
        EXPECT_GE(label->geometry().right(), edit->x() - 4);
    }
    // The scale's label is the one the program changes.
    const auto* label14 = d.Find<QLabel>("Label14");
    // Label14 does not follow the lbl naming, so it is checked by itself against Text19, for row
    // and side but not for the width of the gap.
    EXPECT_EQ(label14->y(), d.Find<QLineEdit>("Text19")->y());
    EXPECT_LT(label14->geometry().right(), d.Find<QLineEdit>("Text19")->x());
}

// Each option belongs to the frame whose group it is in: Qt keeps one
// selected per parent, so a misplaced option would clear another group's.
TEST(Form1Window, OptionsSitInTheirFrames) {
    PanelDesktop d;
    // Check2 and Check3 are listed for their place alone: check boxes are not exclusive in Qt by
    // default, and it is the program that clears one when the other is set.
    const std::pair<const char*, const char*> kOwners[] = {
        {"Option1", "Frame1"}, {"Option2", "Frame1"}, {"Option3", "Frame1"},
        {"Check2", "Frame1"},  {"Check3", "Frame1"},  {"Option4", "Frame2"},
        {"Option5", "Frame2"}, {"Option6", "Frame3"}, {"Option7", "Frame3"},
    };
    for (const auto& [child, frame] : kOwners) {
        SCOPED_TRACE(child);
        QWidget* w = d.Find<QWidget>(child);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(frame));
    }
}

TEST(Form1Window, HasItsFixedSizeCaptionAndRegions) {
    PanelDesktop d;
    EXPECT_EQ(d.window->windowTitle(), QStringLiteral("Ruvaru2"));
    EXPECT_EQ(d.window->size(), QSize(792, 559));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(d.window->minimumSize(), d.window->maximumSize());

    auto* picture1 = d.Find<QWidget>("Picture1");
    auto* picBox = d.Find<QWidget>("picBox");
    auto* picMain = d.Find<QWidget>("picMain");
    auto* bar = d.Find<QScrollBar>("vsbScroll");
    EXPECT_EQ(picture1->size(), QSize(core::kPicture1Width, core::kPicture1Height));
    EXPECT_EQ(picBox->size(), QSize(core::kPicBoxWidth, core::kPicBoxHeight));
    EXPECT_EQ(picMain->size(), QSize(core::kPicMainWidth, core::kPicMainHeight));
    // Qt clips a child to its parent, so picMain scrolls by moving up inside picBox. The bar has
    // to be a child of picBox and not of picMain, or it would move away with the panel.
    EXPECT_EQ(picMain->parentWidget(), picBox);
    EXPECT_EQ(bar->parentWidget(), picBox);
    // The right edge counts as the last column inside, hence the - 1 for a bar flush with the box.
    EXPECT_EQ(bar->geometry().right(), picBox->width() - 1);
    EXPECT_EQ(bar->height(), picBox->height());
    EXPECT_EQ(bar->maximum(), 0);  // nothing printed yet
    EXPECT_EQ(bar->singleStep(), 2);
    EXPECT_EQ(bar->pageStep(), 20);
    // Picture1 across the top, picBox under it on the left.
    EXPECT_LE(picture1->geometry().bottom(), picBox->geometry().top());
    EXPECT_TRUE(d.window->rect().contains(picture1->geometry()));
    EXPECT_TRUE(d.window->rect().contains(picBox->geometry()));
}

// The input area is dense: no control may cover another, leave its parent or
// cut its caption or default text.
TEST(Form1Window, InputAreaControlsNeitherOverlapNorCutTheirText) {
    PanelDesktop d;
    const QWidget* picBox = d.Find<QWidget>("picBox");
    // Grouped by parent because geometry() is in the parent's coordinates; rectangles from two
    // different parents cannot be compared.
    std::map<QWidget*, std::vector<QWidget*>> siblings;
    for (QWidget* w : d.window->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        // picMain is taller than picBox and would fail the containment check, so the box and its
        // children are left out. Names starting with qt_ belong to Qt's internal widgets.
        if (w == picBox || parent == picBox || w->objectName().startsWith("qt_")) continue;
        // Keeps widgets that sit directly in the window or in a group box and skips those nested
        // inside other controls.
        if (parent != d.window && !qobject_cast<QGroupBox*>(parent)) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(parent->rect().contains(w->geometry()));
        const QFontMetrics metrics = w->fontMetrics();
        // QPushButton derives from QAbstractButton, so it has to be tried first; otherwise push
        // buttons would be measured with the 20 pixels meant for an indicator.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(b->text()) + 6, b->width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Indicator, spacing and text.
            EXPECT_LE(metrics.horizontalAdvance(b->text()) + 20, b->width());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(l->text()), l->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(g->title()), g->width());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Frame and margins on both sides.
            EXPECT_LE(metrics.horizontalAdvance(e->text()) + 8, e->width());
        }
        // Picture1 must stay within the window like the rest, but takes no part in the overlap
        // check.
        if (w->objectName() != "Picture1") siblings[parent].push_back(w);
    }
    for (const auto& [parent, placed] : siblings)
        for (size_t i = 0; i < placed.size(); ++i)
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                    << placed[i]->objectName().toStdString() << " and "
                    << placed[j]->objectName().toStdString();
}

TEST(Form1Window, EditingAFieldReachesTheProgram) {
    PanelDesktop d;
    auto* edit = d.Find<QLineEdit>("Text18");
    Type(edit, "12,5");
    EXPECT_EQ(d.program->form1.Text18.text, "12,5");

    // A sync while the user is typing leaves the cursor where it was.
    edit->setCursorPosition(1);
    // QLineEdit::setText puts the cursor at the end, so a sync that wrote the same text again
    // would move it from 1 to 4.
    d.window->SyncFromControls();
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
}

TEST(Form1Window, ChecksAndOptionsFollowTheProgram) {
    PanelDesktop d;
    Click(d.Find<QCheckBox>("Check2"));
    // A check box holds a number in the program, 1 when set and 0 when clear, while an option
    // holds a bool.
    EXPECT_EQ(d.program->form1.Check2.value, 1);
    EXPECT_TRUE(d.Find<QCheckBox>("Check2")->isChecked());

    // "*G" and "/G" exclude each other; the program clears the other one.
    Click(d.Find<QCheckBox>("Check3"));
    EXPECT_EQ(d.program->form1.Check2.value, 0);
    EXPECT_EQ(d.program->form1.Check3.value, 1);
    EXPECT_FALSE(d.Find<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(d.Find<QCheckBox>("Check3")->isChecked());

    Click(d.Find<QRadioButton>("Option1"));
    EXPECT_TRUE(d.program->form1.Option1.value);
    // Option2 is the default in Frame1. It must go off in the program as well as on the screen,
    // although only Option1 was clicked.
    EXPECT_FALSE(d.program->form1.Option2.value);
    EXPECT_FALSE(d.Find<QRadioButton>("Option2")->isChecked());
    // The other frames' options are untouched.
    EXPECT_TRUE(d.Find<QRadioButton>("Option4")->isChecked());
    EXPECT_TRUE(d.Find<QRadioButton>("Option6")->isChecked());
}

TEST(Form1Window, ShowsWhatTheProgramSets) {
    PanelDesktop d;
    core::Form1& f = d.program->form1;
    f.Text13.text = "56,6025400000001";
    f.Check1.value = 0;
    f.Option5.value = true;
    f.Option4.value = false;
    // Qt refuses to uncheck the checked button of an exclusive group, so a plain setChecked(false)
    // would leave Option6 on while Option7 is off. The sync has to get past that.
    f.Option6.value = false;  // a group with none selected
    f.Label14.caption = "ML,км/см";
    // Gives the bar a range first; with its starting maximum of 0 it could not show the value 300.
    d.PrintAtPanelFoot();
    f.vsbScroll.value = 300;
    // The value was assigned to the form directly and not through the widget, so the change
    // handler is called by hand before the sync.
    d.program->vsbScrollChange();
    d.window->SyncFromControls();

    auto* display = d.Find<QLineEdit>("Text13");
    EXPECT_EQ(display->text(), QStringLiteral("56,6025400000001"));
    EXPECT_EQ(display->cursorPosition(), 0);  // the leading digits show
    EXPECT_FALSE(d.Find<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(d.Find<QRadioButton>("Option5")->isChecked());
    EXPECT_FALSE(d.Find<QRadioButton>("Option4")->isChecked());
    EXPECT_FALSE(d.Find<QRadioButton>("Option6")->isChecked());
    EXPECT_EQ(d.Find<QLabel>("Label14")->text(), QStringLiteral("ML,км/см"));
    EXPECT_EQ(d.Find<QScrollBar>("vsbScroll")->value(), 300);
    EXPECT_EQ(d.Find<QWidget>("picMain")->y(), -300);
}

TEST(Form1Window, ScrollingMovesTheReportPanel) {
    PanelDesktop d;
    d.PrintAtPanelFoot();
    auto* bar = d.Find<QScrollBar>("vsbScroll");
    // Setting the value on the widget acts like a drag: the handler runs through Qt's signal, with
    // no sync call here. One unit is one pixel, so 500 puts the panel's top at -500.
    bar->setValue(500);
    EXPECT_EQ(d.program->form1.vsbScroll.value, 500);
    EXPECT_EQ(d.program->form1.picMainTop, -500);
    EXPECT_EQ(d.Find<QWidget>("picMain")->y(), -500);

    // The bottom edge is y + height - 1, so the check below holds only if the maximum equals
    // kPicMainHeight - kPicBoxHeight.
    bar->setValue(bar->maximum());
    // The panel's bottom edge meets picBox's: the whole report can be reached.
    EXPECT_EQ(d.Find<QWidget>("picMain")->geometry().bottom(), core::kPicBoxHeight - 1);
}

TEST(Form1Window, MouseWheelOverTheReportScrollsIt) {
    PanelDesktop d;
    d.PrintAtPanelFoot();
    QWidget* panel = d.Find<QWidget>("picMain");
    // Sends the event straight to the panel. The delta is in eighths of a degree, 120 for one
    // notch of a common mouse wheel, and a negative one turns towards the user.
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(50, 50), panel->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(panel, &event);
    };
    wheel(-120);  // one notch towards the user: down the report
    EXPECT_EQ(d.program->form1.vsbScroll.value, 3 * core::kTextLineHeight);
    EXPECT_EQ(panel->y(), -3 * core::kTextLineHeight);
    // Two notches up would go six lines from a position three lines down; the value must stop at 0
    // and not become negative.
    wheel(240);
    EXPECT_EQ(d.program->form1.vsbScroll.value, 0);
    EXPECT_EQ(panel->y(), 0);
}

TEST(Form1Window, ClosingTheWindowClosesForm1) {
    PanelDesktop d;
    d.window->close();
    EXPECT_FALSE(d.program->form1.open);
    EXPECT_EQ(d.program->OpenWindows(), 0);
    // The pump reports 0 once no window is open. ClosingDuringARunEndsItWithoutAReport covers the
    // same close in the middle of a run.
    EXPECT_EQ(d.pump.PumpEvents(), 0);
}

// Stops at the first pixel darker than mid grey. QRect's bottom and right lie inside the
// rectangle, hence <=, and the area must lie within the image. An empty area gives false.
bool AnyDarkPixel(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

// Where the first report block starts: y = 591 of the panel's 0..600 scale.
QRect ReportArea() {
    // Nine units below the top edge, turned into pixels by the panel's height over its span of
    // units and cut to a whole pixel. The area is four text lines high.
    const int top = int((600 - 591) * core::kPicMainHeight / (600 - core::kPicMainBottom));
    return {0, top, core::kPicMainWidth, 4 * core::kTextLineHeight};
}

TEST(Form1Window, RunAnimatesAndStopsOnAClick) {
    PanelDesktop d;
    PaintCounter counter;
    d.Find<QWidget>("Picture1")->installEventFilter(&counter);

    // Bodies moving together: a run that goes on, whatever the machine's speed.
    Type(d.Find<QLineEdit>("Text1"), "80");
    Type(d.Find<QLineEdit>("Text3"), "10");
    Type(d.Find<QLineEdit>("Text18"), "5");
    Click(d.Find<QPushButton>("Command13"));
    ASSERT_TRUE(d.dialogs.messages.empty());
    const int paintsBefore = counter.paints;

    const QRect reportArea = ReportArea();
    ASSERT_FALSE(AnyDarkPixel(d.picMain.Rendered(), reportArea));

    // "Остановить" once a few frames have been shown, as a user would press it.
    QTimer stopper;
    stopper.setInterval(20);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (counter.paints - paintsBefore < 5) return;
        stopper.stop();
        Click(d.Find<QPushButton>("Command2"));
    });
    stopper.start();
    // Should the stop be lost, closing the window still ends the run.
    QTimer::singleShot(30000, d.window, [&] { d.window->close(); });
    Click(d.Find<QPushButton>("Command1"));

    EXPECT_TRUE(d.program->form1.open) << "the run ended only when the window closed";
    EXPECT_EQ(d.program->state.StopFlag, 1);
    EXPECT_TRUE(d.dialogs.messages.empty());
    EXPECT_GE(counter.paints - paintsBefore, 5);
    EXPECT_TRUE(AnyDarkPixel(d.picMain.Rendered(), reportArea));
    // The displays show the run's time, not their defaults.
    EXPECT_NE(d.Find<QLineEdit>("Text17")->text(), QStringLiteral("Text17"));
}

// The window's own close control during a run ends the run at its next pump,
// without a report.
TEST(Form1Window, ClosingDuringARunEndsItWithoutAReport) {
    PanelDesktop d;
    PaintCounter counter;
    d.Find<QWidget>("Picture1")->installEventFilter(&counter);
    // Bodies moving together: a run that goes on, whatever the machine's speed.
    Type(d.Find<QLineEdit>("Text1"), "80");
    Type(d.Find<QLineEdit>("Text3"), "10");
    Click(d.Find<QPushButton>("Command13"));

    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (counter.paints < 5) return;
        closer.stop();
        d.window->close();
    });
    closer.start();
    Click(d.Find<QPushButton>("Command1"));

    EXPECT_FALSE(d.program->form1.open);
    EXPECT_EQ(d.program->state.StopFlag, 0);
    EXPECT_TRUE(d.dialogs.messages.empty());
    EXPECT_FALSE(AnyDarkPixel(d.picMain.Rendered(), ReportArea()));
}

// Presses a button of the next modal message box once it is shown, after
// noting what the box looks like.
struct BoxSeen {
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    // Starts as an icon the tests do not expect, so that a box that was never examined fails the
    // NoIcon check.
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
};

void PressWhenShown(QMessageBox::StandardButton press, BoxSeen& seen) {
    QTimer::singleShot(0, [press, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return PressWhenShown(press, seen);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen.buttons.append(box->standardButton(b));
        box->button(press)->click();
    });
}

TEST(QtDialogs, MessageHasNoIconAndOneOkButton) {
    QtDialogs dialogs;
    BoxSeen seen;
    // Queued ahead of ShowMessage, which returns only after the box has been answered.
    PressWhenShown(QMessageBox::Ok, seen);
    dialogs.ShowMessage("Ошибка решения", "Ruvaru2");
    EXPECT_EQ(seen.title, QStringLiteral("Ruvaru2"));
    EXPECT_EQ(seen.text, QStringLiteral("Ошибка решения"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

TEST(QtDialogs, QuestionIsTrueOnlyForYes) {
    const std::pair<QMessageBox::StandardButton, bool> kAnswers[] = {
        {QMessageBox::Yes, true}, {QMessageBox::No, false}};
    for (const auto& [press, expected] : kAnswers) {
        QtDialogs dialogs;
        // A new one for each answer: PressWhenShown appends to buttons, so a shared one would hold
        // four entries on the second pass.
        BoxSeen seen;
        PressWhenShown(press, seen);
        EXPECT_EQ(dialogs.AskYesNo("ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ", "Ruvaru2"), expected);
        EXPECT_EQ(seen.text, QStringLiteral("ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        // The size together with the two contains checks means exactly Yes and No, in whichever
        // order the platform places them.
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.buttons.contains(QMessageBox::Yes));
        EXPECT_TRUE(seen.buttons.contains(QMessageBox::No));
    }
}

// What a box repeats from a file (its name, a line of it) or a field is
// shown as it stands, never as a heading, a link or a picture; and a
// display field's tooltip likewise.
TEST(QtDialogs, FileNamesAndLinesAreShownAsPlainText) {
    const char* texts[] = {
        "Опыт «/tmp/<b>bold<u>x.r2s» не открыт, исходные данные не изменены.",
        "Строка 1: «<h1>big</h1><a href=\"https://example.org\">link</a>» — не строка опыта.",
        "Не удалось прочитать файл опыта «/tmp/<img src=big.png>.r2s»: это не обычный файл",
        "<qt>a &amp; b</qt>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        QtDialogs dialogs;
        BoxSeen seen;
        PressWhenShown(QMessageBox::Ok, seen);
        dialogs.ShowMessage(text, "<i>Ruvaru2</i>");
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.text, QString::fromUtf8(text));
        PressWhenShown(QMessageBox::No, seen);
        dialogs.AskYesNo(text, "Ruvaru2");
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.text, QString::fromUtf8(text));

        // The tooltip as Qt renders it: rich text where it looks like it.
        const QString tip = PlainToolTip(QString::fromUtf8(text));
        QTextDocument shown;
        if (Qt::mightBeRichText(tip)) shown.setHtml(tip);
        else shown.setPlainText(tip);
        EXPECT_EQ(shown.toPlainText(), QString::fromUtf8(text));
    }
    EXPECT_EQ(PlainToolTip(QStringLiteral("86,60254")), QStringLiteral("86,60254"));
}

}  // namespace
}  // namespace ruvaru2::ui
