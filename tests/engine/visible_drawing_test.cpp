// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing only what can show (the "+sin" curve's visible points, the labels
// inside the picture) must leave the very picture, and fail at the very
// point, that drawing everything did.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/canvas_pair.h"
#include "canvas/kept_image.h"
#include "core/checked.h"
#include "core/panel_sizes.h"
#include "engine/experiment.h"
#include "engine/frame.h"
#include "engine/palette.h"
#include "engine/state.h"
#include "engine_fixture.h"

namespace ruvaru2::engine {
namespace {

using core::Add;
using core::Div;
using core::Mul;

// Every point in turn, through SetPoint: how the curve was drawn before.
void DrawEveryPoint(const ExperimentState& s, core::Canvas& picture, int i) {
    const double x0 = Div(s.Xn2[1], s.ML);
    // Each period before the i-th adds 2000 points. For i = 1 the count is 0 and for i = 0 it is
    // -2000, so the loop draws nothing. For i = 2000000 the product is 3999998000, beyond 32 bits,
    // before any point is drawn.
    const int count = core::ToInt32(Mul(i - 1, 2000));
    for (int j = 1; j <= count; ++j) {
        const double jDx = Mul(j, s.PeriodDx);
        const double x = Add(Div(jDx, 2000), x0);
        // The order of these operations decides at which j an overflow comes. With PeriodDx 10, ML
        // 5 and Nv0 1e-307 the division by Nv0 gives 5e304 * j, which passes the largest double at
        // j = 3596, where x is 17.98. Dividing by 1.592 first would move that to about j = 5724.
        const double arg = Div(Div(Div(Div(Mul(jDx, s.ML), 5), 2000), s.Nv0), 1.592);
        picture.SetPoint(x, std::sin(arg), kSignalGreen);
    }
}

// The failure's text, if the drawing failed.
template <typename Draw>
std::optional<std::string> FailureOf(Draw draw) {
    // Only core::Failure becomes text; another exception goes through and fails the test. What was
    // drawn before the failure stays on the canvas.
    try {
        draw();
        return std::nullopt;
    } catch (const core::Failure& f) {
        return std::string(f.what());
    }
}

bool SameBytes(const QImage& a, const QImage& b) {
    // Size and format come first, so that the rows compared below have the same length and pixel
    // layout.
    if (a.size() != b.size() || a.format() != b.format()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y),
                        static_cast<size_t>(a.bytesPerLine())) != 0)
            return false;
    return true;
}

// What DrawEveryPoint reads from the state: the curve starts at xn2 / ml and moves by periodDx per
// period, to the left if that is negative.
struct Keys {
    double periodDx, ml, nv0, xn2;
};

struct Scenario {
    const char* name;
    Keys keys;
    std::vector<int> periods;  // refreshes in turn, on one cache
    Keys later{0, 0, 0, 0};    // then with these keys, if ml != 0
    int laterPeriod = 0;
};

// GoogleTest finds this overload by the argument's namespace and prints the name instead of the
// struct's raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

ExperimentState State(const Keys& k) {
    ExperimentState s;
    s.PeriodDx = k.periodDx;
    s.ML = k.ml;
    s.Nv0 = k.nv0;
    s.Xn2[1] = k.xn2;
    return s;
}

class CurveTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(CurveTest, VisiblePointsDrawTheSamePictureAsEveryPoint) {
    const Scenario& sc = GetParam();
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        canvas::KeptImage everyPoint(core::kPicture1Width, core::kPicture1Height, ratio);
        canvas::KeptImage shown(core::kPicture1Width, core::kPicture1Height, ratio);
        // The copies stay at ratio 2 in both passes, so the pair is tested once with images of
        // different resolution and once with equal ones.
        canvas::KeptImage shownCopy(core::kPicture1Width, core::kPicture1Height, 2);
        canvas::KeptImage everyPointCopy(core::kPicture1Width, core::kPicture1Height, 2);
        canvas::CanvasPair pair(shown, &shownCopy);
        // All four images need the same scale; the pair's two get it through the pair. X runs from
        // -1 to 40, so a start at 250 / 5 = 50 is already past the right edge.
        for (core::Canvas* c : {static_cast<core::Canvas*>(&everyPoint),
                                static_cast<core::Canvas*>(&everyPointCopy),
                                static_cast<core::Canvas*>(&pair)})
            c->SetScale(-1, 14, 40, -4);
        // The cache and the images live through all the steps of one ratio, and nothing is cleared
        // between them. In "overflow_in_view" period 2 succeeds, the first 100 fails, and the
        // second 100 runs on what that failure left in the cache.
        CurveCache cache;
        const auto step = [&](const Keys& keys, int i) {
            SCOPED_TRACE(i);
            const ExperimentState s = State(keys);
            const auto before = FailureOf([&] { DrawEveryPoint(s, everyPoint, i); });
            // The outcome is not compared, but a failure has to be caught here too, or it would
            // end the test before DrawCurve runs.
            FailureOf([&] { DrawEveryPoint(s, everyPointCopy, i); });
            const auto after = FailureOf([&] { DrawCurve(s, pair, cache, i); });
            // Equal text alone does not show that both failed at the same point; the image
            // comparisons below do, as far as the points are visible.
            EXPECT_EQ(after, before);
            EXPECT_TRUE(SameBytes(shown.image(), everyPoint.image()));
            EXPECT_TRUE(SameBytes(shownCopy.image(), everyPointCopy.image()));
            EXPECT_EQ(shown.TakeDirty(), everyPoint.TakeDirty());
            EXPECT_EQ(shownCopy.TakeDirty(), everyPointCopy.TakeDirty());
        };
        for (const int i : sc.periods) step(sc.keys, i);
        // ml divides the starting position, so 0 can't belong to a real set of keys and can mark
        // the absence of a second one.
        if (sc.later.ml != 0) step(sc.later, sc.laterPeriod);
    }
}

// Nv0 1e-307 makes the sine's argument overflow near point 3600, inside the
// picture; 1e-306 near point 36000, past it. ML 1e306 overflows the product
// with ML at point 18; PeriodDx 1e305 overflows the first product near 18000.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, CurveTest,
    ::testing::Values(
        Scenario{"defaults", {10, 5, 1, 0}, {1, 2, 10, 100}},
        Scenario{"slow_source", {0.37, 5, 1, 3}, {2, 60}},
        Scenario{"leftward", {-10, 5, 1, 150}, {5, 100}},
        Scenario{"leftward_from_off_right", {-3, 5, 1, 400}, {30, 100}},
        Scenario{"rightward_from_off_left", {7, 1, 1, -200}, {3, 40, 100}},
        Scenario{"past_the_right_edge", {10, 5, 1, 250}, {100}},
        Scenario{"past_the_left_edge", {-10, 5, 1, -250}, {100}},
        Scenario{"standing_source_shown", {0, 5, 1, 50}, {3, 100}},
        Scenario{"standing_source_hidden", {0, 5, 1, 300}, {100}},
        Scenario{"near_the_right_edge", {0.001, 1, 1, 39.97}, {100}},
        Scenario{"keys_change", {10, 5, 1, 0}, {50}, {-4, 2, 3, 60}, 100},
        Scenario{"start_moves", {10, 5, 1, 0}, {50}, {10, 5, 1, -30}, 100},
        Scenario{"overflow_in_view", {10, 5, 1e-307, 0}, {2, 100, 100}},
        Scenario{"overflow_past_view", {10, 5, 1e-306, 0}, {10, 100}},
        Scenario{"overflow_with_ml", {10, 1e306, 1, 0}, {100}},
        Scenario{"overflow_of_the_step", {1e305, 5, 1, 0}, {100}},
        Scenario{"no_frequency", {10, 5, 0, 0}, {1, 100}},
        Scenario{"too_many_points", {10, 5, 1, 0}, {0, 2000000}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// Passes everything on but keeps the canvas defaults: every point and every
// label reaches the picture, as before anything was left out.
class SeeEverything : public core::ForwardingCanvas {
public:
    using ForwardingCanvas::ForwardingCanvas;
    void SetPoints(const double* x, const double* y, std::size_t count, core::Rgb c) override {
        // The qualified call runs Canvas's own version, not an override in ForwardingCanvas.
        Canvas::SetPoints(x, y, count, c);
    }
    Range PointRangeX() const override { return Canvas::PointRangeX(); }
    bool TextMayShow() const override { return Canvas::TextMayShow(); }
};

// The form's values are kept as text, as they are typed, with a decimal comma in "56,60254".
struct Scene {
    const char* name;
    const char* text1;  // receiver's X
    const char* text3;  // its VX
    const char* t00;
    int period;
    bool sin;
    int hugeTime = 0;  // a period whose Tn1 is too large to cut, if not 0
};

void PrintTo(const Scene& r, std::ostream* os) { *os << r.name; }

class FrameTest : public ::testing::TestWithParam<Scene>, public tests::EngineFixture {};

TEST_P(FrameTest, AFrameIsTheSameAsWithEverythingDrawn) {
    const Scene& run = GetParam();
    form.Text1.text = run.text1;
    form.Text3.text = run.text3;
    form.Text10.text = "0";  // no refreshes on the way
    // Both base classes have a SetUp, so the unqualified name would be ambiguous.
    EngineFixture::SetUp(run.t00);
    RunUntilPeriod(run.period);
    // If the run stopped early, the frames would compare some other state than the scene names.
    ASSERT_EQ(s.PeriodNo, run.period);
    // Set after the run, so that the periods themselves are computed with ordinary times and only
    // the drawing meets the huge one.
    if (run.hugeTime != 0) s.Tn1[run.hugeTime] = 1e308;

    canvas::KeptImage shown(core::kPicture1Width, core::kPicture1Height);
    canvas::KeptImage full(core::kPicture1Width, core::kPicture1Height);
    SeeEverything everything(full);
    CurveCache shownCurve, fullCurve;
    // Each drawing gets its own state and cache, equal at the start, so nothing one of them stores
    // can reach the other.
    ExperimentState shownState = s, fullState = s;
    // Twice: the second frame draws the curve from its cache.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const auto before =
            FailureOf([&] { DrawExperimentFrame(fullState, run.sin, everything, fullCurve); });
        const auto after =
            FailureOf([&] { DrawExperimentFrame(shownState, run.sin, shown, shownCurve); });
        EXPECT_EQ(after, before);
        EXPECT_TRUE(SameBytes(shown.image(), full.image()));
        EXPECT_EQ(shown.TakeDirty(), full.TakeDirty());
        // A label that is left out must still move the print position as if it had been printed,
        // or later text would land elsewhere.
        EXPECT_EQ(shown.PrintedBottom(), full.PrintedBottom());
        EXPECT_EQ(shown.CurrentX(), full.CurrentX());
        EXPECT_EQ(shown.CurrentY(), full.CurrentY());
    }
}

// The last two scenes differ only in the period with the huge time: the label of 90 is outside the
// picture, that of 1 inside. Both must fail as the full drawing does, so a hidden label can't
// simply be skipped.
INSTANTIATE_TEST_SUITE_P(
    Runs, FrameTest,
    ::testing::Values(Scene{"defaults_early", "56,60254", "0", "5", 3, true},
                      Scene{"together_to_ten", "80", "10", "5", 10, true},
                      Scene{"together_to_the_limit", "80", "10", "5", 100, true},
                      Scene{"together_without_sin", "80", "10", "5", 100, false},
                      Scene{"a_label_fails_far_off", "80", "10", "5", 100, true, 90},
                      Scene{"a_label_fails_in_view", "80", "10", "5", 100, true, 1}),
    [](const ::testing::TestParamInfo<Scene>& info) { return info.param.name; });

}  // namespace
}  // namespace ruvaru2::engine
