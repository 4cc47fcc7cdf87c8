// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/checked.h"
#include "engine/grid.h"
#include "engine_fixture.h"
#include "engine/palette.h"

namespace ruvaru2::tests {
namespace {

using Kind = RecordingCanvas::Kind;

// The scale has to come first, because the coordinates after it are in its units. The axes come
// last so that the grey grid lines do not cover them.
TEST(DrawExperimentGrid, ScalesThenDrawsGridLabelsAndAxesLast) {
    core::SetDecimalSeparator(",");
    RecordingCanvas c;
    engine::DrawExperimentGrid(c);

    ASSERT_FALSE(c.ops.empty());
    EXPECT_EQ(c.ops.front().kind, Kind::Scale);
    // The four values are the left, top, right and bottom edges; top is greater than bottom, so y
    // grows upward.
    EXPECT_EQ(c.ops.front().a, -1);
    EXPECT_EQ(c.ops.front().b, 14);
    EXPECT_EQ(c.ops.front().c, 40);
    EXPECT_EQ(c.ops.front().d, -4);

    const auto lines = c.Of(Kind::Line);
    // 41 lines for x = 0 to 40, 18 for y = -3 to 14, and the two axes.
    ASSERT_EQ(lines.size(), 41u + 18u + 2u);
    // Leaves out the two axes at the end. Writing k + 2 on the left avoids subtracting from an
    // unsigned size.
    for (size_t k = 0; k + 2 < lines.size(); ++k) EXPECT_EQ(lines[k].rgb, engine::kGridGrey);
    const auto& xAxis = lines[lines.size() - 2];
    const auto& yAxis = lines.back();
    EXPECT_EQ(xAxis.rgb, core::kColourOne);
    EXPECT_EQ(yAxis.rgb, core::kColourOne);
    EXPECT_EQ(xAxis.a, 0);
    EXPECT_EQ(xAxis.c, 40);
    EXPECT_EQ(yAxis.b, -3);
    EXPECT_EQ(yAxis.d, 14);
    EXPECT_EQ(c.ops.back().kind, Kind::Line);

    struct LabelCase {
        const char* text;
        double x, y;
    };
    const LabelCase labels[] = {
        {" 0 ", -0.3, -3.3}, {" 40 ", 39.7, -3.3}, {"-3 ", -1, -2.5}, {" 14 ", -1, 14.5},
    };
    // One label for each grid line: 41 + 18.
    EXPECT_EQ(c.Of(Kind::Text).size(), 59u);
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text);
        bool found = false;
        for (const auto& op : c.Of(Kind::Text))
            found = found || (op.text == l.text && std::abs(op.a - l.x) < 1e-12 &&
                              std::abs(op.b - l.y) < 1e-12);
        EXPECT_TRUE(found);
    }
}

// Each test starts from a run stopped in period 3, with the canvas record emptied, so the recorded
// operations come from Draw alone. Tests may then change the state directly to reach a particular
// drawing case.
class FrameTest : public ::testing::Test, public EngineFixture {
protected:
    void SetUp() override {
        // The qualified name is needed: the override of the gtest SetUp hides the fixture's
        // overload that takes the period text.
        EngineFixture::SetUp("5");
        RunUntilPeriod(3);
        picture1.ops.clear();
    }
    void Draw() { engine::DrawExperimentFrame(s, settings.WithSine(), picture1, curve); }
    const RecordingCanvas::Op& Text(const std::string& t) {
        const auto* op = picture1.FindText(t);
        if (!op) ADD_FAILURE() << "no label " << t;
        // Static, so that the returned reference stays valid after the call. The missing label is
        // already reported, and the test can go on without a null pointer.
        static RecordingCanvas::Op none{};
        return op ? *op : none;
    }
};

// Values are cut to one decimal, not rounded: the boundaries 56.60254, 86.60254 and 116.60254 show
// as 56,6, 86,6 and 116,6.
TEST_F(FrameTest, LabelsEveryCompletedPeriodWithCutValues) {
    ASSERT_EQ(s.PeriodNo, 3);
    Draw();
    // Source emissions every 50 m, receiver boundaries 56.60254 + 30 i.
    const char* expected[] = {
        "Xn1(0)= 56,6", "Tn1(0)= 0",  "Xn2(1)= 0",   "Tn2(1)= 0",  "Xn2(3)= 100", "Tn2(3)= 10",
        "Xn2(2)= 50",   "Tn2(2)= 5",  "Xn1(1)= 86,6", "Tn1(1)= 5", "Xn1(2)= 116,6", "Tn1(2)= 10",
        "Xk1(0)= 86,6", "Tk1(0)= 5",  "Xk2(1)= 49,9", "Xk2(2)= 89", "Xk1(1)= 110",
    };
    for (const char* t : expected) {
        SCOPED_TRACE(t);
        EXPECT_NE(picture1.FindText(t), nullptr);
    }
    const auto& xn2 = Text("Xn2(3)= 100");
    // Metres are divided by the scale ML = 5 and then shifted by a fixed label offset: 100 / 5 -
    // 0.2 = 19.8.
    EXPECT_NEAR(xn2.a, 100 / 5.0 - 0.2, 1e-12);
    EXPECT_NEAR(xn2.b, 0 + 0.9, 1e-12);
    const auto& tk1 = Text("Tk1(0)= 5");
    EXPECT_NEAR(tk1.a, s.Xk1[0] / 5 - 0.2, 1e-12);
    EXPECT_NEAR(tk1.b, s.Yk1[0] / 5 + 3.9, 1e-12);
}

TEST_F(FrameTest, NumbersPeriodsAlongThePathAndBesideReceptions) {
    Draw();
    // PeriodDx = T00 * VX2 / ML = 10: period j's number at 5 + 10 (j - 1).
    std::vector<RecordingCanvas::Op> ones, twos;
    for (const auto& op : picture1.Of(Kind::Text)) {
        if (op.text == " 1 ") ones.push_back(op);
        if (op.text == " 0 " && op.b != -3.3) twos.push_back(op);
    }
    ASSERT_FALSE(ones.empty());
    bool onPath = false;
    // For period 1 the formula gives 5 + 10 * 0 = 5.
    for (const auto& op : ones) onPath = onPath || (op.a == 5 && op.b == 0.3);
    EXPECT_TRUE(onPath);
    bool greenRing = false;
    // The ring is centred 0.3 to the right of the number's text position, so that it surrounds the
    // digit.
    for (const auto& op : picture1.Of(Kind::Circle))
        greenRing = greenRing || (op.a == 5.3 && op.b == 0 && op.c == 0.6 && op.rgb == engine::kSignalGreen);
    EXPECT_TRUE(greenRing);
    // The receiver moves to +x, so the number of the reception sits 2.3 to its left.
    const double q = s.Xk1[0] / 5 - 2.3;
    bool beside = false;
    for (const auto& op : picture1.Of(Kind::Text))
        beside = beside || (op.text == " 0 " && std::abs(op.a - (q - 0.3)) < 1e-12);
    EXPECT_TRUE(beside);
}

// Changing the direction sign after the run is enough, because Draw reads it anew; the offset of
// 2.3 then changes from minus to plus.
TEST_F(FrameTest, ReceiverMovingLeftHasItsNumbersOnTheRight) {
    s.sx1 = -1;
    Draw();
    const double q = s.Xk1[0] / 5 + 2.3;
    bool found = false;
    for (const auto& op : picture1.Of(Kind::Circle))
        found = found || (std::abs(op.a - q) < 1e-12 && op.c == 0.6);
    EXPECT_TRUE(found);
}

// Period 3 is still under way, so two completed periods give 2 * 2000 points.
TEST_F(FrameTest, CurveHas2000PointsPerCompletedPeriod) {
    Draw();
    const auto points = picture1.Of(Kind::Point);
    ASSERT_EQ(points.size(), 4000u);
    // Points are counted from 1, so the first lies one step of 10 / 2000 = 0.005 from the origin
    // and the last falls on the period's end.
    EXPECT_DOUBLE_EQ(points[0].a, 1 * 10.0 / 2000 + 0);
    EXPECT_DOUBLE_EQ(points[0].b, std::sin(1 * 10.0 * 5 / 5 / 2000 / 1 / 1.592));
    EXPECT_EQ(points[0].rgb, engine::kSignalGreen);
    // The argument grows by 6.2814 per conditional period.
    EXPECT_NEAR(points[1999].b, std::sin(6.2814), 1e-4);

    // A second refresh draws the same points from the cache.
    const auto first = points;
    picture1.ops.clear();
    Draw();
    const auto again = picture1.Of(Kind::Point);
    ASSERT_EQ(again.size(), first.size());
    // A sample at a stride of 397 is enough here, as the sizes were already compared.
    for (size_t k = 0; k < first.size(); k += 397) {
        EXPECT_EQ(again[k].a, first[k].a);
        EXPECT_EQ(again[k].b, first[k].b);
    }
}

// The period numbers do not depend on the curve: number 2 still stands at 5 + 10 * 1 = 15.
TEST_F(FrameTest, WithoutSinNoCurveButTheSameNumbers) {
    form.Check4.value = 0;
    Draw();
    EXPECT_TRUE(picture1.Of(Kind::Point).empty());
    bool onPath = false;
    for (const auto& op : picture1.Of(Kind::Text)) onPath = onPath || (op.text == " 2 " && op.a == 15);
    EXPECT_TRUE(onPath);
}

TEST_F(FrameTest, FrontIsErasedThenDrawnOnceEmitted) {
    // Just after an arrival: RsDrawn is 0, so one erasing circle of radius 0.
    s.X2 = s.Xn2[3] + 1;
    s.Rs = 4;
    s.RsDrawn = 0;
    Draw();
    const auto circles = picture1.Of(Kind::Circle);
    ASSERT_GE(circles.size(), 2u);
    EXPECT_EQ(circles[0].rgb, engine::kFrontErase);
    EXPECT_EQ(circles[0].c, 0);
    EXPECT_EQ(circles[1].rgb, engine::kFrontRed);
    EXPECT_DOUBLE_EQ(circles[1].c, 4 / 5.0);
    // Draw stores the radius it has just drawn, because the next refresh must erase that circle
    // and not one of the new radius.
    EXPECT_EQ(s.RsDrawn, 4);

    // A drawn front wider than 0.04 canvas units is erased twice.
    picture1.ops.clear();
    s.Rs = 6;
    Draw();
    const auto next = picture1.Of(Kind::Circle);
    EXPECT_EQ(next[0].rgb, engine::kFrontErase);
    EXPECT_EQ(next[1].rgb, engine::kFrontErase);
    // The second erasing circle is 0.04 narrower than the drawn one: 0.8 - 0.04 = 0.76.
    EXPECT_DOUBLE_EQ(next[1].c, 4 / 5.0 - 0.04);
    EXPECT_EQ(next[2].rgb, engine::kFrontRed);
}

// The source is still 1 m short of the emission point. RsDrawn must keep its 7, as no circle was
// drawn or erased to change it.
TEST_F(FrameTest, FrontNotYetEmittedIsNeitherDrawnNorErased) {
    s.X2 = s.Xn2[3] - 1;
    s.RsDrawn = 7;
    Draw();
    for (const auto& op : picture1.Of(Kind::Circle)) {
        EXPECT_NE(op.rgb, engine::kFrontErase);
        EXPECT_NE(op.rgb, engine::kFrontRed);
    }
    EXPECT_EQ(s.RsDrawn, 7);
}

// With the source moving left the comparison turns round, and standing exactly on the emission
// point already counts as emitted.
TEST_F(FrameTest, SourceMovingLeftShowsFrontAtOrBelowTheEmissionPoint) {
    s.sx2 = -1;
    s.X2 = s.Xn2[3];
    Draw();
    EXPECT_EQ(picture1.Of(Kind::Circle).front().rgb, engine::kFrontErase);
}

// ML is restored before Nv0 is cleared, so the second failure comes from Nv0 alone. Nv0 matters
// just for the curve: with the sine switched off, the same state draws without a fault.
TEST_F(FrameTest, FaultsPropagateToTheCaller) {
    s.ML = 0;
    EXPECT_THROW(Draw(), core::Failure);
    s.ML = 5;
    s.Nv0 = 0;
    EXPECT_THROW(Draw(), core::Failure);
    form.Check4.value = 0;
    EXPECT_NO_THROW(Draw());
}

}  // namespace
}  // namespace ruvaru2::tests
