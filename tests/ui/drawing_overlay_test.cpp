// SPDX-License-Identifier: GPL-3.0-or-later
// The bodies over the drawing: where they are shown, what a drag or the keys
// write into the fields, the set-up that follows, and that a run keeps them.

#include "canvas/kept_image.h"
#include "core/forms.h"
#include "core/num_text.h"
#include "engine/run_steps.h"
#include "engine/texts.h"
#include "shell/program.h"
#include "ui/windows/desktop.h"
#include "ui/view/drawing_overlay.h"
#include "widget_fixture.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace ruvaru2::ui {
namespace {

using core::FormId;
using fixture::TestDesktop;
using fixture::Type;

TypedBodies Defaults() {
    TypedBodies b;
    b.x = {86.60254, 50};
    b.y = {50, 0};
    b.vx = {6, 10};
    b.vy = {0, 0};
    b.ml = 5;
    return b;
}

// A handle put somewhere, in squares of the grid from where it stands, and
// the two texts written.
struct PlacedCase {
    const char* name;
    TypedBodies bodies;
    double seconds;
    Handle handle;
    double dx, dy;
    bool snap;
    const char* x;
    const char* y;
};

TypedBodies With(TypedBodies b, double vxsys, double ml = 5) {
    b.vxsys = vxsys;
    b.ml = ml;
    return b;
}

const PlacedCase kPlaced[] = {
    // Two squares right, one up at ML 5: 10 m and 5 m, to 0.1 m.
    {"receiverAtML5", Defaults(), 5, Handle::Receiver, 2, 1, false, "96,6", "55"},
    // A fraction of a square: 0.26 m a pixel, so to 0.1 m.
    {"receiverBySomePixels", Defaults(), 5, Handle::Receiver, 7 / 19.0, 0, false, "88,4", "50"},
    // At ML 50 a pixel is 2.6 m: whole metres.
    {"receiverAtML50", With(Defaults(), 0, 50), 5, Handle::Receiver, 0.5, 0, false, "112", "50"},
    {"sourceLeftAndDown", Defaults(), 5, Handle::Source, -1, -2, false, "45", "-10"},
    // The tip one square right and two up over T00 = 5 s: 1 m/s and 2 m/s more.
    {"sourceArrow", Defaults(), 5, Handle::SourceVelocity, 1, 2, false, "11", "2"},
    // With the system moving at 3 m/s the arrow shows 13 m/s; the field
    // keeps the relative velocity.
    {"sourceArrowInAMovingSystem", With(Defaults(), 3), 5, Handle::SourceVelocity, 1, 0, false,
     "11", "0"},
    // Before a set-up the arrow spans 1 s: a square is 5 m/s.
    {"receiverArrowBeforeASetUp", Defaults(), 1, Handle::ReceiverVelocity, -2, 0, false, "-4",
     "0"},
    // Shift: whole squares of the grid, 5 m or 1 m/s.
    {"receiverSnapped", Defaults(), 5, Handle::Receiver, 0.3, 0.4, true, "90", "50"},
    {"sourceArrowSnapped", Defaults(), 5, Handle::SourceVelocity, 0.3, -0.7, true, "10", "-1"},
    // Just below zero, rounded: "0", never "-0".
    {"sourceToZero", Defaults(), 5, Handle::Source, 0, -0.001, false, "50", "0"},
};

TEST(DrawingOverlayFields, AHandlePlacedWritesItsFieldsAsTyped) {
    core::SetDecimalSeparator(",");
    for (const PlacedCase& c : kPlaced) {
        SCOPED_TRACE(c.name);
        const HandlePoints points = TypedPoints(c.bodies, c.seconds);
        const QPointF at = points[int(c.handle)] + QPointF(c.dx, c.dy);
        const HandleFields f = FieldsFor(c.bodies, c.seconds, c.handle, at, c.snap);
        EXPECT_EQ(f.texts[0], c.x);
        EXPECT_EQ(f.texts[1], c.y);
    }
}

TEST(DrawingOverlayFields, TypedPointsAreThePositionsAndOnePeriodOfTheAbsoluteVelocity) {
    const HandlePoints p = TypedPoints(With(Defaults(), 3), 5);
    EXPECT_NEAR(p[int(Handle::Receiver)].x(), 17.320508, 1e-6);
    EXPECT_EQ(p[int(Handle::Receiver)].y(), 10);
    // (86.60254 + (6 + 3) * 5) / 5
    EXPECT_NEAR(p[int(Handle::ReceiverVelocity)].x(), 26.320508, 1e-6);
    EXPECT_EQ(p[int(Handle::Source)], QPointF(10, 0));
    EXPECT_EQ(p[int(Handle::SourceVelocity)], QPointF(23, 0));
}

TEST(DrawingOverlayFields, NothingToShowWithoutNumbersOrScale) {
    core::SetDecimalSeparator(",");
    const struct {
        const char* field;
        const char* text;
    } cases[] = {{"Text1", "far"}, {"Text8", ""}, {"Text19", "0"}, {"Text19", "-5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        core::Form1 form;
        auto controls = form.Controls();
        core::FindControl(controls, c.field)->text->text = c.text;
        EXPECT_FALSE(ReadTypedBodies(form).has_value());
    }
    EXPECT_TRUE(ReadTypedBodies(core::Form1()).has_value());
}

// The desktop with the default set-up made (T00 = 5 s), its overlay shown.
struct SetUpDesktop : TestDesktop {
    SetUpDesktop() {
        program->Click(FormId::Form1, "Command13");
        desktop->Refresh();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    DrawingOverlay& overlay() { return desktop->overlay(); }
    std::string Field(const char* name) {
        auto controls = program->form1.Controls();
        return core::FindControl(controls, name)->text->text;
    }
    // A press on the handle, a move by `by` pixels in two steps, a release.
    void Drag(Handle h, QPoint by, Qt::KeyboardModifiers keys = {}) {
        const QPoint from = overlay().HandleAt(h).toPoint();
        QTest::mousePress(&overlay(), Qt::LeftButton, keys, from);
        QTest::mouseMove(&overlay(), from + by / 2);
        QTest::mouseMove(&overlay(), from + by);
        QTest::mouseRelease(&overlay(), Qt::LeftButton, keys, from + by);
    }
    QImage Saved(const QString& name) {
        const QString file = dir.filePath(name);
        program->SavePicture(file.toStdString());
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    QTemporaryDir dir;
};

TEST(DrawingOverlayDrag, WritesTheFieldsAndMakesTheSetUpAgain) {
    SetUpDesktop d;
    const QImage before = d.desktop->picture1().image().copy();
    // 38 pixels are two squares, 10 m at ML 5.
    d.Drag(Handle::Receiver, QPoint(38, -19));
    EXPECT_EQ(d.Field("Text1"), "96,6");
    EXPECT_EQ(d.Field("Text5"), "55");
    EXPECT_EQ(d.window->findChild<QLineEdit*>("Text1")->text(), "96,6");
    // The set-up ran with the new position: 30 m back along VX1 = 6 m/s.
    EXPECT_NEAR(d.program->state.X1, 66.6, 1e-9);
    EXPECT_NE(d.desktop->picture1().image(), before);

    d.Drag(Handle::SourceVelocity, QPoint(19, -38));
    EXPECT_EQ(d.Field("Text4"), "11");
    EXPECT_EQ(d.Field("Text8"), "2");
    EXPECT_EQ(d.program->state.VY2, 2);
    // The set-up's own check, once a drop as after the button: both moves
    // put the receiver farther than T00 of signal from the source's start.
    const std::string warning = "[Ruvaru2] " + std::string(engine::kTooShortPeriod);
    EXPECT_EQ(d.dialogs.messages, (std::vector<std::string>{warning, warning}));
}

// A finger on a touch screen drags as the mouse does, through Qt's mouse
// emulation.
TEST(DrawingOverlayDrag, AFingerDragsLikeTheMouse) {
    SetUpDesktop d;
    QPointingDevice* screen = QTest::createTouchDevice();
    QWidget* window = d.overlay().window();
    const QPoint from = d.overlay().mapTo(window, d.overlay().HandleAt(Handle::Receiver).toPoint());
    QTest::touchEvent(window, screen).press(0, from, window);
    QTest::touchEvent(window, screen).move(0, from + QPoint(19, 0), window);
    QTest::touchEvent(window, screen).move(0, from + QPoint(38, -19), window);
    QTest::touchEvent(window, screen).release(0, from + QPoint(38, -19), window);
    EXPECT_EQ(d.Field("Text1"), "96,6");
    EXPECT_EQ(d.Field("Text5"), "55");
}

TEST(DrawingOverlayDrag, ShiftSnapsToTheGrid) {
    SetUpDesktop d;
    d.Drag(Handle::Receiver, QPoint(25, 4), Qt::ShiftModifier);
    // 86.6 + 6.6 m is 93.2 m: the nearest whole square is 95 m.
    EXPECT_EQ(d.Field("Text1"), "95");
    EXPECT_EQ(d.Field("Text5"), "50");
}

TEST(DrawingOverlayDrag, AClickWithoutAMoveChangesNothing) {
    SetUpDesktop d;
    const auto& stack = d.desktop->inputUndo().stack();
    const int steps = stack.count();
    d.Drag(Handle::Receiver, QPoint(0, 0));
    EXPECT_EQ(d.Field("Text1"), "86,60254");
    EXPECT_EQ(stack.count(), steps);
}

// The picture of a drag is the one of typing its numbers and pressing
// "Задать T00, с": nothing of the overlay goes into it.
TEST(DrawingOverlayDrag, TheSavedPictureIsTheTypedOnes) {
    SetUpDesktop dragged;
    dragged.Drag(Handle::Receiver, QPoint(38, -19));
    dragged.Drag(Handle::SourceVelocity, QPoint(19, -38));

    SetUpDesktop typed;
    Type(typed.window->findChild<QLineEdit*>("Text1"), "96,6");
    Type(typed.window->findChild<QLineEdit*>("Text5"), "55");
    typed.program->Click(FormId::Form1, "Command13");
    Type(typed.window->findChild<QLineEdit*>("Text4"), "11");
    Type(typed.window->findChild<QLineEdit*>("Text8"), "2");
    typed.program->Click(FormId::Form1, "Command13");

    const QImage a = dragged.Saved("dragged.png"), b = typed.Saved("typed.png");
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, b);
    // And the screen does show the bodies over it.
    const QImage shown = dragged.desktop->form1().Drawing().grab().toImage().convertToFormat(
        QImage::Format_RGB32);
    EXPECT_NE(shown, a);
}

// Over the formula graph, whose scale is its own, there are no bodies to
// take; the experiment's grid brings them back.
TEST(DrawingOverlayDrag, NoBodiesOverTheFormulaGraph) {
    SetUpDesktop d;
    d.program->Click(FormId::Form1, "Command14");  // "Очистить график"
    d.program->Click(FormId::Form1, "Command12");  // "Построить рафик по"
    d.desktop->Refresh();
    d.Drag(Handle::Receiver, QPoint(38, -19));
    EXPECT_EQ(d.Field("Text1"), "86,60254");
    d.program->Click(FormId::Form1, "Command5");  // "Очистить"
    d.desktop->Refresh();
    d.Drag(Handle::Receiver, QPoint(38, -19));
    EXPECT_EQ(d.Field("Text1"), "96,6");
}

// Zoomed for a projector, a square of the grid is more pixels and the
// fields change by the same metres a square.
TEST(DrawingOverlayDrag, AtAZoomTheBodiesAndTheDragsScaleWithTheDrawing) {
    SetUpDesktop d;
    const QPointF at100 = d.overlay().HandleAt(Handle::Receiver);
    d.desktop->SetZoom(2);
    EXPECT_EQ(d.overlay().size(), d.desktop->form1().Drawing().size());
    EXPECT_EQ(d.overlay().HandleAt(Handle::Receiver), 2 * at100);
    d.Drag(Handle::Receiver, QPoint(76, -38));
    EXPECT_EQ(d.Field("Text1"), "96,6");
    EXPECT_EQ(d.Field("Text5"), "55");
}

TEST(DrawingOverlayDrag, ARunKeepsTheBodiesWhereItHasThem) {
    SetUpDesktop d;
    bool tried = false, refused = false, followed = false;
    QTimer during;
    during.setInterval(1);
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (engine::RunsGoing() == 0 || tried || d.program->state.PeriodNo < 2) return;
        tried = true;
        d.desktop->Refresh();
        // The marker is where the run has the receiver now.
        const QPointF at = d.overlay().HandleAt(Handle::Receiver);
        const QPointF run = d.overlay().ToWidget(
            QPointF(d.program->state.X1 / d.program->state.ML,
                    d.program->state.Y1 / d.program->state.ML));
        followed = (at - run).manhattanLength() < 0.01;
        const QPoint from = at.toPoint();
        QTest::mousePress(&d.overlay(), Qt::LeftButton, {}, from);
        refused = d.overlay().cursor().shape() == Qt::ForbiddenCursor;
        QTest::mouseMove(&d.overlay(), from + QPoint(38, -19));
        QTest::mouseRelease(&d.overlay(), Qt::LeftButton, {}, from + QPoint(38, -19));
        d.program->Click(FormId::Form1, "Command2");
    });
    during.start();
    d.program->Click(FormId::Form1, "Command1");
    ASSERT_TRUE(tried);
    EXPECT_TRUE(followed);
    EXPECT_TRUE(refused);
    EXPECT_EQ(d.Field("Text1"), "86,60254");
    EXPECT_EQ(d.Field("Text5"), "50");
}

TEST(DrawingOverlayDrag, AnArrivalFlashesTheReceiver) {
    SetUpDesktop d;
    bool flashed = false;
    int periodAtFlash = 0;
    QTimer during;
    during.setInterval(1);
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (engine::RunsGoing() == 0) return;
        if (d.overlay().Flashing() && !flashed) {
            flashed = true;
            periodAtFlash = d.program->state.PeriodNo;
        }
        // A loaded machine may refresh the overlay first some periods in;
        // the run then has until period 9 to show an arrival.
        if (flashed || d.program->state.PeriodNo >= 9) d.program->Click(FormId::Form1, "Command2");
    });
    EXPECT_FALSE(d.overlay().Flashing());
    during.start();
    d.program->Click(FormId::Form1, "Command1");
    EXPECT_TRUE(flashed);
    EXPECT_GE(periodAtFlash, 2);
    // The run over, the marker at rest does not flash.
    d.desktop->Refresh();
    EXPECT_FALSE(d.overlay().Flashing());
}

// Tab picks each handle in turn, the arrows move it a square (Shift: a
// tenth), Enter applies; the name a screen reader reads says what and where.
TEST(DrawingOverlayKeys, TabPicksArrowsMoveEnterApplies) {
    SetUpDesktop d;
    DrawingOverlay& o = d.overlay();
    d.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.window));
    o.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(o.Picked(), Handle::Receiver);
    EXPECT_EQ(o.accessibleName(), "Рисунок, приемник: X1n = 86,60254 м, Y1n = 50 м");
    QTest::keyClick(&o, Qt::Key_Tab);
    QTest::keyClick(&o, Qt::Key_Tab);
    ASSERT_EQ(o.Picked(), Handle::Source);
    QTest::keyClick(&o, Qt::Key_Right);
    QTest::keyClick(&o, Qt::Key_Up, Qt::ShiftModifier);
    // Not applied yet.
    EXPECT_EQ(d.Field("Text2"), "50");
    EXPECT_EQ(o.accessibleName(), "Рисунок, источник: X2n = 55 м, Y2n = 0,5 м");
    QTest::keyClick(&o, Qt::Key_Return);
    EXPECT_EQ(d.Field("Text2"), "55");
    EXPECT_EQ(d.Field("Text6"), "0,5");
    EXPECT_EQ(d.program->state.X2, 5);  // 55 m less T00 × VX2
    // The last handle, then on to the window's next control.
    QTest::keyClick(&o, Qt::Key_Tab);
    ASSERT_EQ(o.Picked(), Handle::SourceVelocity);
    EXPECT_EQ(o.accessibleName(), "Рисунок, скорость источника: VX2 = 10 м/с, VY2 = 0 м/с");
    QTest::keyClick(&o, Qt::Key_Tab);
    EXPECT_FALSE(o.hasFocus());
    EXPECT_EQ(o.accessibleName(), "Рисунок");
}

TEST(DrawingOverlayKeys, AMoveNotAppliedIsForgottenWithTheFocus) {
    SetUpDesktop d;
    DrawingOverlay& o = d.overlay();
    d.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.window));
    o.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&o, Qt::Key_Left);
    d.window->findChild<QLineEdit*>("Text21")->setFocus();
    o.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&o, Qt::Key_Return);
    EXPECT_EQ(d.Field("Text1"), "86,60254");
}

}  // namespace
}  // namespace ruvaru2::ui
